// A German user's tour of Keft (windowtour.h): every text its windows, sheets, popovers, panes and alerts look up in
// the string table, built at run time or not, has a finished German translation, and none of the table's English
// texts is shown as it is.
// With KEFT_SCREENSHOT_DIR set, each window, sheet and alert is also saved there as a PNG to look at.
#include "translationtables.h"
#include "windowtour.h"

#include "app/application.h"
#include "app/translations.h"
#include "records/helpers/localizedstring.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSet>
#include <QTabWidget>
#include <QTranslator>

using namespace keft;
using namespace keft::test;

namespace {

// Installed before the German tables, so it is asked last: it sees every string table lookup no table answered.
class MissedLookups final : public QTranslator
{
public:
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        if (source && *source && qstrcmp(context, kStringTableContext) == 0)
            m_missed.insert(QString::fromUtf8(source));
        return {};
    }
    QStringList missed() const
    {
        QStringList texts(m_missed.cbegin(), m_missed.cend());
        texts.sort();
        return texts;
    }

private:
    mutable QSet<QString> m_missed;
};

// The English texts of the table whose German differs: shown as they are, they are English a German user reads.
QSet<QString> englishTexts()
{
    QSet<QString> texts;
    for (const QString &path : tableFiles(QStringLiteral("de")))
        for (const TableEntry &entry : tableEntriesOf(path))
            if (!entry.translation.isEmpty() && entry.translation != entry.source)
                texts.insert(entry.source);
    return texts;
}

// Every text a widget shows or tells assistive technology: labels, buttons, titles, tool tips, accessible names,
// list and table headers, combo box entries, tabs and the actions of its menus and toolbars.
QStringList textsOf(QWidget *root)
{
    QStringList texts;
    QList<QWidget *> widgets = root->findChildren<QWidget *>();
    widgets.prepend(root);
    for (QWidget *w : std::as_const(widgets)) {
        if (w != root && !w->isVisibleTo(root))
            continue;
        texts << w->windowTitle() << w->toolTip() << w->accessibleName();
        if (auto *label = qobject_cast<QLabel *>(w))
            texts << label->text();
        if (auto *button = qobject_cast<QAbstractButton *>(w))
            texts << button->text();
        if (auto *line = qobject_cast<QLineEdit *>(w))
            texts << line->placeholderText();
        if (auto *box = qobject_cast<QGroupBox *>(w))
            texts << box->title();
        if (auto *combo = qobject_cast<QComboBox *>(w))
            for (int i = 0; i < combo->count(); ++i)
                texts << combo->itemText(i);
        if (auto *tabs = qobject_cast<QTabWidget *>(w))
            for (int i = 0; i < tabs->count(); ++i)
                texts << tabs->tabText(i) << tabs->tabToolTip(i);
        if (auto *view = qobject_cast<QAbstractItemView *>(w); view && view->model())
            for (int column = 0; column < view->model()->columnCount(); ++column)
                texts << view->model()->headerData(column, Qt::Horizontal).toString();
        for (QAction *action : w->actions())
            texts << action->text() << action->toolTip() << action->iconText();
    }
    return texts;
}

} // namespace

class GermanWindowsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        nameApplication();
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        QVERIFY(QCoreApplication::installTranslator(&m_missed));
        QVERIFY(installTranslations(QLocale(QLocale::German, QLocale::Germany)) > 0);
        m_english = englishTexts();
        QVERIFY(!m_english.isEmpty());
    }

    void mainWindowSheetsAndAlerts()
    {
        PreviewFixture f;
        // A first start: the assistant proposes German, loads its defaults and adds the built-in designs.
        tourMainWindow(f, [this, &f](QWidget &window, const QString &name) {
            if (name == QLatin1String("preview")) {
                const QString printed = pdfText(f.workingFolder + QStringLiteral("/Preview.pdf"));
                QVERIFY2(printed.contains(QStringLiteral("USt-IdNr.")) && !printed.contains(QStringLiteral("VAT ID")),
                         qPrintable(printed));
            }
            look(window, name);
        });
    }

    void assistantAndSmallWindows()
    {
        SessionFixture f;
        tourAssistantAndSmallWindows(f, [this](QWidget &window, const QString &name) {
            if (name == QLatin1String("qt-file-dialog")) {
                const QStringList texts = textsOf(&window);
                QVERIFY2(texts.contains(QStringLiteral("Suchen in:")), qPrintable(texts.join(u'|')));
            }
            look(window, name);
        });
    }

    void everyPreferencesPane()
    {
        SessionFixture f;
        tourPreferences(f, [this](QWidget &window, const QString &name) { look(window, name); });
    }

    // Last: what every window before looked up.
    void everyLookupHasAGermanTranslation()
    {
        QVERIFY2(m_missed.missed().isEmpty(), qPrintable(m_missed.missed().join(QLatin1Char('\n'))));
        QVERIFY2(m_shownInEnglish.isEmpty(), qPrintable(m_shownInEnglish.join(QLatin1Char('\n'))));
    }

private:
    // Notes each table text the window shows in English and keeps a picture of it.
    void look(QWidget &window, const QString &name)
    {
        QCoreApplication::processEvents();
        for (const QString &text : textsOf(&window)) {
            QString bare = text;
            if (bare.endsWith(QLatin1Char(':')))
                bare.chop(1);
            if (m_english.contains(text) || m_english.contains(bare))
                m_shownInEnglish << QStringLiteral("%1: %2").arg(name, text);
        }
        const QString folder = qEnvironmentVariable("KEFT_SCREENSHOT_DIR");
        if (!folder.isEmpty())
            window.grab().save(QDir(folder).filePath(QStringLiteral("de-%1.png").arg(name)));
    }

    MissedLookups m_missed;
    QSet<QString> m_english;
    QStringList m_shownInEnglish;
};

QTEST_MAIN(GermanWindowsTest)
#include "tst_germanwindows.moc"
