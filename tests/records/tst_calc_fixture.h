/*
 * Builds one isolated world per test: a temporary folder holds both the preferences file and the
 * store file, and fake clock, scheduler, alerts, file panels, desktop and log are bundled into the
 * session's services. The constructor opens the store and hands it to the session. Invoice and
 * Item records are then inserted and filled through the helpers. TestAlerts answers every alert
 * from a queue the test fills beforehand. With holdSheets set it keeps sheet callbacks pending
 * until the test answers them.
 */
#pragma once

// A store, settings, fake services and a session in a temporary folder, for the calculation, counts, filter and
// lifecycle tests.

#include "records/services/alerts.h"
#include "records/services/clock.h"
#include "records/services/desktop.h"
#include "records/services/filepanels.h"
#include "records/services/log.h"
#include "records/services/scheduler.h"
#include "records/session/session.h"
#include "records/settings/userdefaults.h"
#include "records/store/objectcontext.h"
#include "recordlines.h"
#include "doubles/fixedclock.h"
#include "doubles/manualscheduler.h"
#include "doubles/memorylog.h"
#include "doubles/recordingdesktop.h"
#include "doubles/scriptedfilepanels.h"

#include <QTemporaryDir>
#include <QTimeZone>

#include <deque>
#include <functional>
#include <memory>

namespace keft::test {

// Builds a time in Berlin local time, at noon unless an hour is given; the fixed clock below
// starts from such a value, so times derived from now land at a known local hour.
inline QDateTime berlin(int year, int month, int day, int hour = 12, int minute = 0)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute), QTimeZone("Europe/Berlin"));
}

// Scripted answers (the default button when none is left), every alert recorded; with `holdSheets` a sheet stays
// open until answerHeldSheet(), as a real sheet does while the user works on.
class TestAlerts final : public Alerts
{
public:
    // Records the alert, then answers from the script in the order answers were queued.
    int runModal(const Alert &alert) override
    {
        shown.push_back(alert);
        return nextAnswer();
    }
    // Without holdSheets the callback runs before showSheet returns; with it the callback waits in
    // held, first in first out, so a test can inspect state while the sheet is still open.
    void showSheet(const Alert &alert, std::function<void(int)> done) override
    {
        shown.push_back(alert);
        if (holdSheets)
            held.push_back(std::move(done));
        else
            done(nextAnswer());
    }
    void answerNext(int answer) { answers.push_back(answer); }
    // Answers the oldest held sheet; held must not be empty when this is called, since front() on
    // an empty deque is undefined.
    void answerHeldSheet(int answer)
    {
        auto done = std::move(held.front());
        held.pop_front();
        done(answer);
    }

    // Every alert passed to either method, in call order, including sheets still held.
    std::vector<Alert> shown;
    // Queued answers; each is consumed by exactly one alert.
    std::deque<int> answers;
    std::deque<std::function<void(int)>> held;
    bool holdSheets = false;

private:
    // Takes the front answer; with none queued it returns DefaultButton, so an unscripted alert
    // takes its default choice.
    int nextAnswer()
    {
        if (answers.empty())
            return DefaultButton;
        const int answer = answers.front();
        answers.pop_front();
        return answer;
    }
};

// Members are built in declaration order: the folder before the preferences file inside it, every
// fake service before the session that takes them; destroyed in reverse, the session goes before
// the store it works on and the folder goes last.
struct DocumentFixture
{
    QTemporaryDir dir;
    UserDefaults defaults{dir.filePath(QStringLiteral("prefs.plist"))};
    std::unique_ptr<ObjectContext> context;
    FixedClock clock{berlin(2025, 3, 3)};
    ManualScheduler scheduler;
    TestAlerts alerts;
    ScriptedFilePanels filePanels;
    RecordingDesktop desktop;
    MemoryLog log;
    Session session{defaults, Services{clock, scheduler, alerts, filePanels, desktop, log}};

    // Opens the store file inside the temporary folder and gives it to the session; a store that
    // fails to open aborts the whole test run with its error text.
    DocumentFixture()
    {
        QString error;
        context = ObjectContext::open(dir.filePath(QStringLiteral("Keft.zdat")), &error);
        if (!context)
            qFatal("cannot open the store: %s", qPrintable(error));
        session.setContext(context.get());
    }

    // Writes each pair as a field of the record; the map's key order decides the order of the
    // writes.
    static void assign(Record &record, const QVariantMap &values)
    {
        for (auto it = values.cbegin(); it != values.cend(); ++it)
            record.setValue(it.key(), it.value());
    }

    // Inserts an Invoice record and fills it; tests call relist() afterwards so the main list
    // includes it.
    Record *document(const QVariantMap &values = {})
    {
        Record *d = context->insert(QStringLiteral("Invoice"));
        assign(*d, values);
        return d;
    }

    // Inserts an Item record and adds it to the owner's items set, so it belongs to that document.
    Record *item(Record *owner, const QVariantMap &values)
    {
        Record *i = context->insert(QStringLiteral("Item"));
        assign(*i, values);
        owner->addToSet(QStringLiteral("items"), i);
        return i;
    }

    // Stores each pair in the user defaults backed by the temporary preferences file.
    void settings(const QVariantMap &values)
    {
        for (auto it = values.cbegin(); it != values.cend(); ++it)
            defaults.setValue(it.key(), it.value());
    }

    // The main list as the window shows it after a change of the store.
    void relist() { session.invoicesController.rearrange(); }
};

} // namespace keft::test
