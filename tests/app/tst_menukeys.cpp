// The menus from the keyboard, in English and in German: every menu title and every item carries a letter that
// no other title of the bar, or item of its menu, carries; Alt with a title's letter opens that menu and the
// item's letter then runs the item; F10 opens the first menu.
#include "mainwindowfixture.h"

#include "app/translations.h"

#include <QApplication>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

using namespace keft;

namespace {

// What Alt with the letter of `text` is ("" when it has none).
QKeySequence letterOf(const QAction *action)
{
    return QKeySequence::mnemonic(action->text());
}

QString where(const QString &menu, const QAction *action)
{
    return menu + QStringLiteral(" > ") + action->text() + QStringLiteral(" (") + action->objectName() + u')';
}

// Every item of `menu` and of its submenus has a letter of its own within its menu.
void checkMenu(const QMenu *menu, const QString &path)
{
    QHash<QKeySequence, QString> taken;
    for (const QAction *item : menu->actions()) {
        if (item->isSeparator())
            continue;
        const QKeySequence letter = letterOf(item);
        QVERIFY2(!letter.isEmpty(), qPrintable(where(path, item) + QStringLiteral(" has no letter")));
        QVERIFY2(!taken.contains(letter),
                 qPrintable(where(path, item) + QStringLiteral(" shares its letter with ") + taken.value(letter)));
        taken.insert(letter, item->text());
        if (item->menu())
            checkMenu(item->menu(), path + QStringLiteral(" > ") + item->text());
    }
}

void checkBar(QMenuBar *bar)
{
    QHash<QKeySequence, QString> taken;
    for (const QAction *title : bar->actions()) {
        const QKeySequence letter = letterOf(title);
        QVERIFY2(!letter.isEmpty(), qPrintable(title->text() + QStringLiteral(" has no letter")));
        QVERIFY2(!taken.contains(letter),
                 qPrintable(title->text() + QStringLiteral(" shares its letter with ") + taken.value(letter)));
        taken.insert(letter, title->text());
        QVERIFY(title->menu());
        checkMenu(title->menu(), title->text());
    }
    QCOMPARE(taken.size(), 7);
}

QAction *titleOf(QMenuBar *bar, const char *menuName)
{
    for (QAction *title : bar->actions())
        if (title->menu() && title->menu()->objectName() == QLatin1String(menuName))
            return title;
    return nullptr;
}

QAction *itemOf(QMenu *menu, const char *actionName)
{
    for (QAction *item : menu->actions())
        if (item->objectName() == QLatin1String(actionName))
            return item;
    return nullptr;
}

} // namespace

class MenuKeysTest : public QObject
{
    Q_OBJECT

    void speak(bool german)
    {
        if (!german)
            return;
        // Installed once, the German tables stay for the rest of the run: the English rows come first.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        if (!m_german)
            QVERIFY(installTranslations(QLocale(QLocale::German, QLocale::Germany)) > 0);
        m_german = true;
    }

    static void languages()
    {
        QTest::addColumn<bool>("german");
        QTest::newRow("English") << false;
        QTest::newRow("German") << true;
    }

    bool m_german = false;

private slots:
    void lettersAreUniqueInEveryMenu_data() { languages(); }
    // Also with the titles that follow the document: "Delete Quote" for a quote, "Filter On" while a filter is on.
    void lettersAreUniqueInEveryMenu()
    {
        QFETCH(bool, german);
        speak(german);
        test::MainWindowFixture f;
        QMenuBar *bar = f.window.menuBar();
        QVERIFY(f.action("addInvoice:")->text().startsWith(german ? u"Neue" : u"&New"));
        f.document(1, 0);
        f.window.validateActions();
        checkBar(bar);

        f.document(0, 0);
        f.window.validateActions();
        f.window.showFilterImage(QStringLiteral("torchGlow"));
        const QString quoteDelete = f.action("deleteInvoice:")->text();
        QVERIFY2(quoteDelete.contains(german ? u"Angebot" : u"Quote"), qPrintable(quoteDelete));
        QVERIFY2(f.action("openFilterPopover:")->text().contains(german ? u" an" : u" On"),
                 qPrintable(f.action("openFilterPopover:")->text()));
        checkBar(bar);
    }

    void keysOpenTheMenus_data() { languages(); }
    // Alt and a title's letter open its menu, and there the letter of an item runs it; F10 opens the first menu.
    // The document's info tab is up, with its buttons: none of them may take a letter from the bar.
    void keysOpenTheMenus()
    {
        QFETCH(bool, german);
        speak(german);
        test::MainWindowFixture f;
        f.document(1, 0);
        f.trigger("infoItem");
        f.window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&f.window));
        QMenuBar *bar = f.window.menuBar();

        for (QAction *title : bar->actions()) {
            QTest::keySequence(&f.window, letterOf(title));
            QTRY_VERIFY2(title->menu()->isVisible(), qPrintable(title->text()));
            QCOMPARE(bar->activeAction(), title);
            QTest::keyClick(title->menu(), Qt::Key_Escape);
            QTRY_VERIFY(!title->menu()->isVisible());
            QTest::keyClick(bar, Qt::Key_Escape);
        }

        // View, then its Items entry, by their letters alone.
        QAction *view = titleOf(bar, "viewMenu");
        QAction *items = itemOf(view->menu(), "itemsItem");
        QVERIFY(view && items);
        QTest::keySequence(&f.window, letterOf(view));
        QTRY_VERIFY(view->menu()->isVisible());
        const QString itemsLetter = letterOf(items).toString().section(u'+', -1).toLower();
        QTest::keyClicks(view->menu(), itemsLetter);
        QTRY_VERIFY(!view->menu()->isVisible());
        QCOMPARE(f.session.defaults().value(setting::mainTabIndex), 1);

        QTest::keyClick(&f.window, Qt::Key_F10);
        QTRY_VERIFY(bar->actions().constFirst()->menu()->isVisible());
        QCOMPARE(bar->actions().constFirst()->menu()->objectName(), QStringLiteral("keftMenu"));
        QTest::keyClick(bar->actions().constFirst()->menu(), Qt::Key_Escape);
        QTRY_VERIFY(!bar->actions().constFirst()->menu()->isVisible());
    }
};

QTEST_MAIN(MenuKeysTest)
#include "tst_menukeys.moc"
