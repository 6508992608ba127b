// The whole application as the program builds it (the controller, its main window and every window it opens), with
// scripted services: every command of the menus and toolbar on a document of each kind and status.
#include "app/appdelegate.h"
#include "app/mainwindow.h"
#include "namedaction.h"
#include "doubles/fixedclock.h"
#include "doubles/manualscheduler.h"
#include "doubles/memorylog.h"
#include "doubles/recordingdesktop.h"
#include "doubles/scriptedalerts.h"
#include "doubles/scriptedfilepanels.h"
#include "records/services/alerts.h"
#include "records/services/clock.h"
#include "records/services/desktop.h"
#include "records/services/filepanels.h"
#include "records/services/log.h"
#include "records/services/scheduler.h"
#include "records/store/objectcontext.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QMenu>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

using namespace keft;

namespace {

// Commands that end the run (one of them per row) or leave no document; they run after all the others.
const QStringList kEndingCommands{QStringLiteral("terminate:"), QStringLiteral("performClose:")};

// Words of an alert that reports a failure: no command may meet one on a sound document.
bool reportsAFailure(const Alert &alert)
{
    const QString text = alert.title + QLatin1Char(' ') + alert.message;
    for (const char *word : {"Ooops", "could not", "couldn't", "Could not", "failed", "Failed", "unable"})
        if (text.contains(QLatin1String(word)))
            return true;
    return false;
}

} // namespace

class TestAppDelegate : public QObject
{
    Q_OBJECT

private slots:
    void everyCommandOnEveryKindOfDocument_data()
    {
        QTest::addColumn<qint64>("kind");
        QTest::addColumn<qint64>("status");
        QTest::addColumn<QString>("ending");
        QTest::newRow("quote") << qint64(0) << qint64(0) << kEndingCommands[0];
        for (qint64 status = 0; status <= 4; ++status)
            QTest::addRow("invoice of status %lld", status) << qint64(1) << status << kEndingCommands[status % 2];
    }

    void everyCommandOnEveryKindOfDocument()
    {
        QFETCH(qint64, kind);
        QFETCH(qint64, status);
        QFETCH(QString, ending);
        QTemporaryDir home;
        for (const auto &[name, folder] : {std::pair{"HOME", ""}, {"XDG_CONFIG_HOME", "/.config"},
                                            {"XDG_DATA_HOME", "/.local/share"}, {"XDG_RUNTIME_DIR", ""}})
            qputenv(name, (home.path() + QLatin1String(folder)).toUtf8());
        {
            UserDefaults seen;
            seen.setValue(QStringLiteral("isAssiDone"), true);
            seen.setValue(QStringLiteral("loadEvoiceAlert_0.1"), true);
            seen.synchronize();
        }
        FixedClock clock{QDateTime(QDate(2025, 3, 1), QTime(9, 30))};
        ManualScheduler scheduler;
        ScriptedAlerts alerts;
        ScriptedFilePanels panels;
        RecordingDesktop desktop;
        MemoryLog log;
        AppDelegate delegate(home.path(), Services{clock, scheduler, alerts, panels, desktop, log});
        delegate.start();
        scheduler.advance(2);
        MainWindow *window = nullptr;
        for (QWidget *widget : QApplication::topLevelWidgets())
            if (auto *main = qobject_cast<MainWindow *>(widget))
                window = main;
        QVERIFY(window);
        QVERIFY(QTest::qWaitForWindowExposed(window));

        Session &session = delegate.session();
        Record *document = session.context()->insert(QStringLiteral("Invoice"));
        document->setValue(QStringLiteral("kind"), kind);
        document->setValue(QStringLiteral("status"), status);
        document->setValue(QStringLiteral("number"), QStringLiteral("RE-1"));
        document->setValue(QStringLiteral("date"), clock.now());
        document->setValue(QStringLiteral("due"), clock.now().addDays(-3));
        document->setValue(QStringLiteral("amount"), 100.0);
        session.invoicesController.rearrange();

        // Whatever a command opens modally that the scripted services do not answer (a print dialog, a sheet's
        // own dialog) is dismissed, as a person would; a message box of its own would be an alert past the
        // services, which no command may show.
        QStringList dialogs;
        int sweeps = 0;
        QTimer dismiss;
        connect(&dismiss, &QTimer::timeout, this, [&] {
            ++sweeps;
            for (QWidget *widget : QApplication::topLevelWidgets()) {
                auto *dialog = qobject_cast<QDialog *>(widget);
                if (dialog && dialog->isVisible() && dialog->isModal()) {
                    dialogs << QString::fromLatin1(dialog->metaObject()->className());
                    dialog->reject();
                }
            }
            if (QWidget *popup = QApplication::activePopupWidget())
                popup->close();
        });
        dismiss.start(20);

        QList<QAction *> commands;
        for (QAction *action : window->actions().actions())
            if (!kEndingCommands.contains(action->objectName()) && action->objectName() != QLatin1String("deleteInvoice:"))
                commands << action;
        commands << window->actions().action(ActionId::deleteInvoice);
        for (QAction *command : commands) {
            const QString name = command->objectName();
            if (session.context()->fetchAll(QStringLiteral("Invoice")).contains(document))
                session.invoicesController.setSelectedObjects({document});
            alerts.clear();
            dialogs.clear();
            command->trigger();
            scheduler.advance(5);
            // What the command left open is seen by a sweep that starts after it.
            const int sweepsBefore = sweeps;
            QTRY_VERIFY(sweeps > sweepsBefore);
            for (const Alert &alert : alerts.shown())
                QVERIFY2(!reportsAFailure(alert), qPrintable(name + QStringLiteral(": ") + alert.title
                                                             + QStringLiteral(" / ") + alert.message));
            QVERIFY2(!dialogs.contains(QLatin1String("QMessageBox")),
                     qPrintable(name + QStringLiteral(": an alert outside the alert service")));
        }
        // The run ends as the program's does: its event loop returns, with 0, whatever the commands left open.
        // Window > Close closes the window in front; it is the main window's turn once the others are closed.
        if (ending == QLatin1String("performClose:")) {
            for (QWidget *widget : QApplication::topLevelWidgets())
                if (widget != window && widget->isVisible())
                    widget->close();
            window->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(window));
        }
        QTimer::singleShot(0, test::namedAction(*window, ending), &QAction::trigger);
        QTimer watchdog;
        watchdog.setSingleShot(true);
        connect(&watchdog, &QTimer::timeout, this, [] { QCoreApplication::exit(1); });
        watchdog.start(5000);
        QCOMPARE(QCoreApplication::exec(), 0);
        QVERIFY(delegate.hasTerminated());
        for (const QString &line : log.lines)
            QVERIFY2(!line.contains(QLatin1String("unable")), qPrintable(line));
    }
};

QTEST_MAIN(TestAppDelegate)
#include "tst_appdelegate.moc"
