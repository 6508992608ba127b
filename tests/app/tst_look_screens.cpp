// The assistant's pages, the small windows and the main window with its boxes, popover and sheet as a user sees
// them, in a light and a dark theme (the small windows also in English and German): no label or button is cut
// short, and text stays readable on the dark theme's backgrounds. With KEFT_SCREENSHOT_DIR set, each is also
// saved there as a PNG to look at.
#include "mainwindowfixture.h"

#include "app/application.h"
#include "app/assistant/assistantsheet.h"
#include "app/mainwindow/popoverhost.h"
#include "app/mainwindow/textsheet.h"
#include "app/smallwindows/smallwindows.h"
#include "app/translations.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QListView>
#include <QNetworkAccessManager>
#include <QStyle>
#include <QStyleFactory>
#include <QtTest>

using namespace keft;

namespace {

QPalette darkPalette()
{
    QPalette p;
    p.setColor(QPalette::Window, QColor(45, 45, 48));
    p.setColor(QPalette::WindowText, QColor(225, 225, 225));
    p.setColor(QPalette::Base, QColor(30, 30, 32));
    p.setColor(QPalette::AlternateBase, QColor(50, 50, 54));
    p.setColor(QPalette::Text, QColor(225, 225, 225));
    p.setColor(QPalette::Button, QColor(60, 60, 64));
    p.setColor(QPalette::ButtonText, QColor(225, 225, 225));
    p.setColor(QPalette::Highlight, QColor(42, 130, 218));
    p.setColor(QPalette::HighlightedText, Qt::white);
    p.setColor(QPalette::PlaceholderText, QColor(140, 140, 140));
    p.setColor(QPalette::Light, QColor(90, 90, 96));
    p.setColor(QPalette::Midlight, QColor(75, 75, 80));
    p.setColor(QPalette::Mid, QColor(55, 55, 58));
    p.setColor(QPalette::Dark, QColor(20, 20, 22));
    return p;
}

} // namespace

class LookScreensTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
        nameApplication();
    }

    void windowsInBothLanguagesAndThemes_data()
    {
        QTest::addColumn<bool>("german");
        QTest::addColumn<bool>("dark");
        QTest::newRow("English, light") << false << false;
        QTest::newRow("English, dark") << false << true;
        QTest::newRow("German, light") << true << false;
        QTest::newRow("German, dark") << true << true; // German rows last: translators stay installed
    }

    void windowsInBothLanguagesAndThemes()
    {
        QFETCH(bool, german);
        QFETCH(bool, dark);
        if (german)
            QVERIFY(installTranslations(QLocale(QLocale::German, QLocale::Germany)) > 0);
        QApplication::setPalette(dark ? darkPalette() : QApplication::style()->standardPalette());
        m_suffix = QStringLiteral("%1-%2").arg(german ? QStringLiteral("de") : QStringLiteral("en"),
                                               dark ? QStringLiteral("dark") : QStringLiteral("light"));

        test::SessionFixture f;
        QWidget mainWindow;
        mainWindow.resize(900, 700);
        mainWindow.show();
        QNetworkAccessManager network;
        AssistantSheet sheet(f.session, network, [] {}, &mainWindow);
        sheet.beginAssistantSheet();
        check(sheet, QStringLiteral("assistant-1-language"), dark);
        f.defaults.setValue(QStringLiteral("languageDefaults"), german ? 1 : 0);
        sheet.firstAssiTabAction();
        check(sheet, QStringLiteral("assistant-2-company"), dark);
        sheet.subscribeAssiTabAction();
        check(sheet, QStringLiteral("assistant-3-subscribe"), dark);
        sheet.hide();

        SmallWindows windows(f.desktop, network, &mainWindow);
        windows.showAbout();
        check(*windows.about(), QStringLiteral("about"), dark);
        windows.showWelcome();
        check(*windows.welcome(), QStringLiteral("welcome"), dark);
        windows.doYouKnowAction();
        check(*windows.tips(), QStringLiteral("tips"), dark);
    }

    void mainWindowInBothThemes_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light") << false;
        QTest::newRow("dark") << true;
    }

    void mainWindowInBothThemes()
    {
        QFETCH(bool, dark);
        QApplication::setPalette(dark ? darkPalette() : QApplication::style()->standardPalette());
        m_suffix = dark ? QStringLiteral("dark") : QStringLiteral("light");
        test::MainWindowFixture f;
        f.document(0, 1, false, {{"customerName", "Beispiel AG"}, {"number", "Q-7"}});
        f.document(1, 2, false, {{"customerName", "Nordlicht KG"}, {"number", "I-41"}});
        f.document(1, 0, true, {{"customerName", "Muster GmbH"}, {"number", "I-42"}});
        f.window.setSelectedToolbarItem(0);
        // The figures' labels are laid out again on the next turn; the picture shows what a user then sees.
        QCoreApplication::processEvents();
        save(f.window.grab().toImage(), QStringLiteral("mainwindow"));

        // An unselected row: its title readable on the theme's list background, the cell box's border line
        // below it darker than the row in a light theme.
        auto *list = f.child<QListView>("invoicesTableView");
        const QImage rows = list->viewport()->grab().toImage();
        int row = 0;
        while (list->selectionModel()->isSelected(list->model()->index(row, 0)))
            ++row;
        const QRect cell = list->visualRect(list->model()->index(row, 0));
        const QColor base = list->palette().color(QPalette::Base);
        int contrast = 0;
        for (int y = cell.top(); y < cell.top() + cell.height() / 2; ++y)
            for (int x = cell.left() + 40; x < cell.left() + 160; ++x)
                contrast = qMax(contrast, qAbs(qGray(rows.pixel(x, y)) - qGray(base.rgb())));
        QVERIFY2(contrast > 110, qPrintable(QString::number(contrast)));
        if (!dark)
            QVERIFY(qGray(rows.pixel(cell.left() + 20, cell.bottom())) + 15
                    < qGray(rows.pixel(cell.left() + 2, cell.center().y())));

        // The toolbar's template images in the theme's text colour: the image above the label stands out.
        QWidget *remove = f.child<QWidget>("deleteInvoice:");
        const QImage button = remove->grab().toImage();
        const int window = qGray(remove->palette().color(QPalette::Window).rgb());
        int image = 0;
        for (int y = 0; y < button.height() / 2; ++y)
            for (int x = 0; x < button.width(); ++x)
                image = qMax(image, qAbs(qGray(button.pixel(x, y)) - window));
        QVERIFY2(image > 110, qPrintable(QString::number(image)));

        f.trigger("showShippingPopover:");
        QVERIFY(f.window.popovers().isShown(Popover::Shipping));
        save(f.window.grab().toImage(), QStringLiteral("mainwindow-popover"));
        f.window.popovers().close(Popover::Shipping);

        f.trigger("openSlipSheet:");
        TextSheet *sheet = f.window.slipSheet();
        QVERIFY(QTest::qWaitForWindowExposed(sheet));
        check(*sheet, QStringLiteral("mainwindow-slip-sheet"), dark);
        sheet->reject();
    }

private:
    void save(const QImage &image, const QString &name)
    {
        const QString folder = qEnvironmentVariable("KEFT_SCREENSHOT_DIR");
        if (!folder.isEmpty())
            image.save(QDir(folder).filePath(QStringLiteral("%1-%2.png").arg(name, m_suffix)));
    }

    void check(QWidget &window, const QString &name, bool dark)
    {
        QCoreApplication::processEvents();
        for (QLabel *label : window.findChildren<QLabel *>()) {
            if (!label->isVisible() || label->text().isEmpty())
                continue;
            QVERIFY2(label->width() >= (label->wordWrap() ? 1 : label->minimumSizeHint().width()),
                     qPrintable(label->text()));
        }
        for (QAbstractButton *button : window.findChildren<QAbstractButton *>())
            if (button->isVisible() && !button->text().isEmpty())
                QVERIFY2(button->width() >= button->minimumSizeHint().width(), qPrintable(button->text()));
        const QImage image = window.grab().toImage();
        // The background behind the texts follows the theme, so the theme's text colour stays readable.
        const int background = qGray(image.pixel(image.width() / 2, image.height() - 4));
        QVERIFY2(dark ? background < 110 : background > 150, qPrintable(name));
        save(image, name);
    }

    QString m_suffix;
};

QTEST_MAIN(LookScreensTest)
#include "tst_look_screens.moc"
