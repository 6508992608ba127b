// The assistant's pages and the small windows as a user sees them, in English and German, in a light and a dark
// theme: no label or button is cut short, and text stays readable on the dark theme's backgrounds. With
// KEFT_SCREENSHOT_DIR set, each is also saved there as a PNG to look at.
#include "../records/sessionfixture.h"

#include "app/assistant/assistantsheet.h"
#include "app/smallwindows/smallwindows.h"
#include "app/translations.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QLabel>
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
    return p;
}

} // namespace

class LookScreensTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion"))); }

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

private:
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
        const QString folder = qEnvironmentVariable("KEFT_SCREENSHOT_DIR");
        if (!folder.isEmpty())
            image.save(QDir(folder).filePath(QStringLiteral("%1-%2.png").arg(name, m_suffix)));
    }

    QString m_suffix;
};

QTEST_MAIN(LookScreensTest)
#include "tst_look_screens.moc"
