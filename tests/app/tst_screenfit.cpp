// Every window, sheet, pane and popover opens whole on a laptop screen: the platform is given a 1280×720 screen and,
// beside it, a 1366×768 one, with window frames, and each window is opened from a main window on one of them, in
// English and in German. The windows that are no dialogs close with Ctrl+W or Escape. With KEFT_SCREENSHOT_DIR set,
// every window is also saved there as a PNG to look at.
#include "previewfixture.h"

#include "app/assistant/assistantsheet.h"
#include "app/mainwindow/textsheet.h"
#include "app/popovers/documentediting.h"
#include "app/popovers/itemsheet.h"
#include "app/preview/previewwindow.h"
#include "app/report/reportwindow.h"
#include "app/smallwindows/screencastwindow.h"
#include "app/smallwindows/smallwindows.h"
#include "app/translations.h"
#include "preferences/window/preferenceswindow.h"
#include "records/calc/invoicecalculation.h"
#include "widgets/screenfit.h"

#include <QDialog>
#include <QFrame>
#include <QMenu>
#include <QNetworkAccessManager>
#include <QPageLayout>
#include <QPushButton>
#include <QScreen>
#include <QToolBar>
#include <QWindow>

using namespace keft;

namespace {

QString describe(const QWidget *window)
{
    return QStringLiteral("%1 (%2) at %3,%4 %5×%6")
        .arg(window->objectName(), QString::fromLatin1(window->metaObject()->className()))
        .arg(window->frameGeometry().x())
        .arg(window->frameGeometry().y())
        .arg(window->frameGeometry().width())
        .arg(window->frameGeometry().height());
}

} // namespace

class ScreenFitTest : public QObject
{
    Q_OBJECT

    QRect m_area;
    QString m_language;

    // Every window on screen lies whole on the chosen screen, none smaller than its contents allow.
    void checkWindows(const QString &what)
    {
        QCoreApplication::processEvents();
        bool any = false;
        for (QWidget *window : QApplication::topLevelWidgets()) {
            if (!window->isVisible() || qobject_cast<QMenu *>(window) || window->inherits("QComboBoxPrivateContainer"))
                continue;
            any = true;
            QVERIFY2(m_area.contains(window->frameGeometry()),
                     qPrintable(what + QStringLiteral(": ") + describe(window)));
            const QSize least = window->minimumSizeHint().expandedTo(window->minimumSize());
            QVERIFY2(window->width() >= least.width() && window->height() >= least.height(),
                     qPrintable(what + QStringLiteral(": cut below its contents: ") + describe(window)));
            save(window, what);
        }
        QVERIFY(any);
    }

    void checkPopover(test::PreviewFixture &f, Popover popover, const QString &what)
    {
        QFrame *frame = f.window.popovers().frame(popover);
        QVERIFY2(frame->isVisible(), qPrintable(what));
        const QRect shown(frame->mapToGlobal(QPoint(0, 0)), frame->size());
        const QRect window(f.window.mapToGlobal(QPoint(0, 0)), f.window.size());
        QVERIFY2(window.contains(shown) && m_area.contains(shown), qPrintable(what));
        QVERIFY2(frame->height() >= frame->minimumSizeHint().height(), qPrintable(what + QStringLiteral(" is cut")));
        save(&f.window, what);
    }

    void save(QWidget *window, const QString &what)
    {
        const QString folder = qEnvironmentVariable("KEFT_SCREENSHOT_DIR");
        if (folder.isEmpty())
            return;
        QString name = QStringLiteral("%1-%2x%3-%4-%5.png")
                           .arg(m_language)
                           .arg(m_area.width())
                           .arg(m_area.height())
                           .arg(what, window->objectName());
        name.replace(QLatin1Char(' '), QLatin1Char('-'));
        window->grab().save(QDir(folder).filePath(name));
    }

    // Closes the window as a user does from the keyboard, with one of the two keys.
    void closeByKeys(QWidget *window, const QKeySequence &keys)
    {
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        QTest::keySequence(window, keys);
        QVERIFY2(!window->isVisible(), qPrintable(window->objectName() + QLatin1Char(' ') + keys.toString()));
    }

    // A sheet lies over the window it belongs to: centred across it, from the top of its contents down.
    void checkOverItsWindow(QDialog *sheet, const QWidget *window, const QString &what)
    {
        QVERIFY2(sheet->parentWidget() && sheet->parentWidget()->window() == window, qPrintable(what));
        const QRect frame = window->frameGeometry();
        const QRect shown = sheet->frameGeometry();
        const QString placed = what + QStringLiteral(": ") + describe(sheet) + QStringLiteral(" over ") + describe(window);
        QVERIFY2(qAbs(shown.center().x() - frame.center().x()) <= 1, qPrintable(placed));
        QVERIFY2(shown.top() >= window->geometry().top() && shown.top() < frame.bottom() - 40, qPrintable(placed));
    }

    void waitForSheet(const QString &what, const QWidget *window)
    {
        QTRY_VERIFY2_WITH_TIMEOUT(QApplication::activeModalWidget() || !visibleDialogs().isEmpty(), qPrintable(what),
                                  60000);
        checkWindows(what);
        for (QDialog *dialog : visibleDialogs()) {
            if (dialog->windowModality() == Qt::WindowModal)
                checkOverItsWindow(dialog, window, what);
            dialog->reject();
        }
        QTRY_VERIFY(visibleDialogs().isEmpty());
    }

    static QList<QDialog *> visibleDialogs()
    {
        QList<QDialog *> shown;
        for (QWidget *window : QApplication::topLevelWidgets())
            if (auto *dialog = qobject_cast<QDialog *>(window); dialog && dialog->isVisible())
                shown << dialog;
        return shown;
    }

private slots:
    void everyWindowOpensWhole_data()
    {
        QTest::addColumn<int>("screen");
        QTest::addColumn<bool>("german");
        // English first: the translations, once installed, stay for the rest of the run.
        QTest::newRow("English, 1280×720") << 0 << false;
        QTest::newRow("English, 1366×768") << 1 << false;
        QTest::newRow("German, 1280×720") << 0 << true;
        QTest::newRow("German, 1366×768") << 1 << true;
    }
    void everyWindowOpensWhole()
    {
        QFETCH(int, screen);
        QFETCH(bool, german);
        QCOMPARE(QGuiApplication::screens().size(), 2);
        m_area = QGuiApplication::screens().at(screen)->availableGeometry();
        m_language = german ? QStringLiteral("de") : QStringLiteral("en");
        if (german) {
            QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
            QVERIFY(installTranslations(QLocale(QLocale::German, QLocale::Germany)) > 0);
        }

        test::PreviewFixture f;
        f.window.hide();
        f.window.windowHandle()->setScreen(QGuiApplication::screens().at(screen));
        f.window.move(m_area.topLeft() + QPoint(40, 30));
        f.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f.window));
        QCOMPARE(f.window.screen(), QGuiApplication::screens().at(screen));
        checkWindows(QStringLiteral("main window"));

        f.design(QStringLiteral("Plain"), {QStringLiteral("Page one")});
        f.session.designArrayController.setSelectionIndex(0);
        Record *invoice = f.document(1, 2, true, {{"number", "RE-7"}, {"customerName", "Muster GmbH"}});
        Record *item = f.context->insert(QStringLiteral("Item"));
        item->setValue(QStringLiteral("title"), QStringLiteral("Consulting"));
        item->setValue(QStringLiteral("unitCount"), 2.0);
        item->setValue(QStringLiteral("baseAmount"), 50.0);
        invoice->addToSet(QStringLiteral("items"), item);
        f.session.itemsController.rearrange();
        calculateInvoice(f.session, *invoice);

        // The popovers of a document not yet sent.
        invoice->setValue(QStringLiteral("status"), 0);
        const std::pair<const char *, Popover> popovers[] = {
            {"showAddressPopover:", Popover::Address}, {"showItemPopover:", Popover::Item},
            {"showShippingPopover:", Popover::Shipping}, {"showDiscountPopover:", Popover::Discount},
            {"showTemplatePopover:", Popover::Template}, {"openFilterPopover:", Popover::Filter}};
        for (const auto &[command, popover] : popovers) {
            f.trigger(command);
            checkPopover(f, popover, QString::fromLatin1(command).chopped(1) + QStringLiteral(" popover"));
            f.window.popovers().close(popover);
        }
        invoice->setValue(QStringLiteral("status"), 2);

        // The sheets of the main window: the reminder is offered for an overdue invoice, the others for one that
        // can still be changed.
        f.window.validateActions();
        f.trigger("openReminderSheet:");
        waitForSheet(QStringLiteral("openReminderSheet"), &f.window);
        invoice->setValue(QStringLiteral("status"), 0);
        f.window.validateActions();
        for (const char *command : {"openSlipSheet:", "showTemplateSheet:", "openEnvoiceDetailsSheet:"}) {
            f.trigger(command);
            waitForSheet(QString::fromLatin1(command).chopped(1), &f.window);
        }
        f.window.editing()->itemSheet()->edit(*item);
        waitForSheet(QStringLiteral("item sheet"), &f.window);
        for (const char *command : {"printInvoice:", "pdfInvoice:", "emailInvoice:"}) {
            f.trigger(command);
            waitForSheet(QString::fromLatin1(command).chopped(1) + QStringLiteral(" sheet"), &f.window);
        }

        // The preview window.
        QSignalSpy previewShown(&f.preview(), &PreviewActions::previewShown);
        f.trigger("showPreview:");
        QVERIFY(previewShown.wait(60000));
        QVERIFY(f.preview().previewWindow()->isVisible());
        checkWindows(QStringLiteral("preview"));
        // Its buttons open the export sheet over the preview.
        PreviewWindow *previewWindow = f.preview().previewWindow();
        for (const char *button : {"printInvoice:", "pdfInvoice:", "emailInvoice:"}) {
            QTest::mouseClick(previewWindow->findChild<QPushButton *>(QLatin1String(button)), Qt::LeftButton);
            waitForSheet(QStringLiteral("preview ") + QString::fromLatin1(button).chopped(1) + QStringLiteral(" sheet"),
                         previewWindow);
        }
        const QKeySequence closeKey(Qt::CTRL | Qt::Key_W), escape(Qt::Key_Escape);
        closeByKeys(f.preview().previewWindow(), closeKey);

        // The first-run assistant.
        QNetworkAccessManager network;
        {
            AssistantSheet assistant(f.session, network, [] {}, &f.window);
            assistant.beginAssistantSheet();
            waitForSheet(QStringLiteral("assistant"), &f.window);
        }

        // The preferences window, pane by pane.
        {
            PreferencesWindow preferences(f.session, {}, &f.window);
            centreOnScreen(preferences);
            preferences.show();
            QVERIFY(QTest::qWaitForWindowExposed(&preferences));
            const QList<QAction *> panes = preferences.findChild<QToolBar *>()->actions();
            for (QAction *pane : panes) {
                pane->trigger();
                // The window grows or shrinks to the pane in a short animation; where it comes to rest counts.
                QTRY_VERIFY2(m_area.contains(preferences.frameGeometry()), qPrintable(describe(&preferences)));
                checkWindows(QStringLiteral("preferences ") + pane->objectName());
            }
        }

        // The report window.
        {
            QPageLayout printSettings;
            ReportWindow report(f.session, printSettings, &f.window);
            report.showReportsWindow();
            QVERIFY(report.isVisible());
            checkWindows(QStringLiteral("report"));
            closeByKeys(&report, escape);
        }

        // The small windows of the menus.
        {
            SmallWindows small(f.desktop, network, &f.window, QUrl(QStringLiteral("http://127.0.0.1:9/screencast")));
            small.showAbout();
            checkWindows(QStringLiteral("about"));
            closeByKeys(small.about(), closeKey);
            small.showWelcome();
            checkWindows(QStringLiteral("welcome"));
            closeByKeys(small.welcome(), escape);
            small.doYouKnowAction();
            checkWindows(QStringLiteral("tips"));
            closeByKeys(small.tips(), closeKey);
            small.showScreenCast();
            // Its page is told apart from the offline text before the window goes: a page must not go mid-load.
            QSignalSpy contentShown(small.screencast(), &ScreencastWindow::contentShown);
            QVERIFY(contentShown.wait(30000));
            checkWindows(QStringLiteral("screencast"));
            closeByKeys(small.screencast(), escape);
        }
    }

    // A dialog taller than the screen opens centred across its window and whole on the screen, not in the corner
    // of the screen where it was made.
    void tallDialogOpensOverItsWindow()
    {
        const QRect area = QGuiApplication::screens().at(0)->availableGeometry();
        QWidget window;
        window.setGeometry(area.left() + 300, area.top() + 100, 700, 500);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QDialog dialog(&window);
        dialog.resize(400, area.height() + 100);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QVERIFY2(area.contains(dialog.frameGeometry()), qPrintable(describe(&dialog)));
        QVERIFY2(qAbs(dialog.frameGeometry().center().x() - window.frameGeometry().center().x()) <= 1,
                 qPrintable(describe(&dialog) + QStringLiteral(" over ") + describe(&window)));
    }

    // A window larger than its screen is made smaller and put on it; one that fits is only moved.
    void framesAreFittedToTheArea_data()
    {
        QTest::addColumn<QRect>("frame");
        QTest::addColumn<QSize>("minimum");
        QTest::addColumn<QRect>("fitted");
        const QRect area(0, 0, 1280, 720);
        QTest::newRow("fits") << QRect(100, 100, 600, 400) << QSize(0, 0) << QRect(100, 100, 600, 400);
        QTest::newRow("too tall, above the top") << QRect(190, -50, 900, 900) << QSize(300, 300)
                                                 << QRect(190, 0, 900, 720);
        QTest::newRow("past the right and bottom") << QRect(700, 500, 960, 600) << QSize(0, 0)
                                                   << QRect(320, 120, 960, 600);
        QTest::newRow("cannot shrink enough") << QRect(0, 100, 640, 820) << QSize(640, 800)
                                              << QRect(0, 0, 640, 800);
    }
    void framesAreFittedToTheArea()
    {
        QFETCH(QRect, frame);
        QFETCH(QSize, minimum);
        QTEST(fittedFrame(frame, minimum, QRect(0, 0, 1280, 720)), "fitted");
    }
};

// Two screens side by side, the second one beyond the right edge of the first, each window with a frame.
int main(int argc, char *argv[])
{
    QTemporaryDir folder;
    const QString config = folder.filePath(QStringLiteral("screens.json"));
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly))
        return 1;
    file.write(R"({"windowFrameMargins": true, "screens": [
        {"name": "laptop", "x": 0, "y": 0, "width": 1280, "height": 720, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1},
        {"name": "wide", "x": 1280, "y": 0, "width": 1366, "height": 768, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}
    ]})");
    file.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.toLocal8Bit());
    QApplication application(argc, argv);
    keepWindowsOnScreen(application);
    ScreenFitTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_screenfit.moc"
