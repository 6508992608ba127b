/*
 * Sets up one test run of the whole application on a home folder, with doubles for clock,
 * scheduler, alerts, file panels, desktop, log and application control. Helpers find named
 * children, trigger named actions, type into fields and read the invoices controller's documents.
 * The window is shown and active before the constructor returns, and `saved` holds the store's
 * save result once the window requests quit.
 */
#pragma once

#include "app/mainwindow.h"
#include "namedaction.h"
#include "records/services/applicationcontrol.h"
#include "records/session/session.h"
#include "records/settings/userdefaults.h"
#include "records/storelocation/storecontroller.h"
#include "records/store/objectcontext.h"
#include "doubles/fixedclock.h"
#include "doubles/manualscheduler.h"
#include "doubles/memorylog.h"
#include "doubles/recordingapplicationcontrol.h"
#include "doubles/recordingdesktop.h"
#include "doubles/scriptedalerts.h"
#include "doubles/scriptedfilepanels.h"

#include <QLineEdit>
#include <QtTest>

namespace keft::test {

// One run of the application on `home`: settings, services, store and the main window, quitting as the
// application does (the quit request saves the store).
struct Run
{
    // Members are built in declaration order, so the defaults and every double exist before the
    // session and the store that receive them; reordering the fields would hand those objects that
    // are not yet built.
    explicit Run(const QString &home)
        : defaults(home + QStringLiteral("/prefs.plist"))
        , session(defaults, {clock, scheduler, alerts, panels, desktop, log})
        , store(session, application, home, {})
    {
        defaults.setValue(QStringLiteral("invHaveNumber"), true);
        defaults.setValue(QStringLiteral("invPattern"), QStringLiteral("RE-%COUNT%"));
        defaults.setValue(QStringLiteral("quotHaveNumber"), true);
        defaults.setValue(QStringLiteral("quotPattern"), QStringLiteral("AN-%COUNT%"));
        window.setSession(&session);
        QObject::connect(&window, &MainWindow::quitRequested, [this] { saved = store.saveAction(); });
        store.managedObjectContext();
        window.show();
        window.activateWindow();
        // On failure QVERIFY records it and returns from the constructor.
        QVERIFY(QTest::qWaitForWindowActive(&window));
    }
    ~Run() { window.setSession(nullptr); }

    template<typename T = QWidget>
    T *child(const char *name) { return window.findChild<T *>(QLatin1String(name)); }
    void trigger(const char *name) { namedAction(window, QLatin1String(name))->trigger(); }
    void type(const char *field, const QString &text, bool returnAfter = false)
    {
        QWidget *widget = child(field);
        widget->setFocus();
        // Selecting first makes the typed text replace a line edit's contents; other widgets get
        // the keys on top of what they already hold.
        if (auto *line = qobject_cast<QLineEdit *>(widget))
            line->selectAll();
        QTest::keyClicks(widget, text);
        if (returnAfter)
            QTest::keyClick(widget, Qt::Key_Return);
    }
    QList<Record *> documents() const { return session.invoicesController.arrangedObjects(); }

    UserDefaults defaults;
    FixedClock clock{QDateTime(QDate(2025, 3, 1), QTime(9, 30))};
    ManualScheduler scheduler;
    ScriptedAlerts alerts;
    ScriptedFilePanels panels;
    RecordingDesktop desktop;
    MemoryLog log;
    RecordingApplicationControl application;
    Session session;
    StoreController store;
    MainWindow window;
    bool saved = false;
};


} // namespace keft::test
