/*
 * Decides and records how a run ends. applicationShouldTerminate stores the invoice count, commits
 * the focused edit and saves, asking the user only when the save fails. Each reply goes through
 * answer, which writes isTerminatedFine so the next start can see whether the last quit went
 * through. applicationWillTerminate stores the design selection, and resigning active schedules a
 * save.
 */
#include "app/startup/termination.h"

#include "app/startup/startuphost.h"
#include "records/helpers/localizedstring.h"
#include "records/session/session.h"
#include "records/settings/userdefaults.h"
#include "records/store/objectcontext.h"
#include "records/storelocation/storecontroller.h"

namespace keft {

Termination::Termination(Session &session, StoreController &store, StartupHost &host)
    : m_session(session)
    , m_store(store)
    , m_host(host)
{
}

Termination::Reply Termination::answer(bool fine, Reply reply)
{
    // Callers pair true with TerminateNow and false with TerminateCancel.
    m_session.defaults().set(setting::isTerminatedFine, fine);
    return reply;
}

Termination::Reply Termination::applicationShouldTerminate()
{
    UserDefaults &defaults = m_session.defaults();
    // Set before any early return, so it becomes true once any quit is asked for, even one that is
    // cancelled.
    defaults.set(setting::isNONMASAppSwitchedV2, true);
    // The store as it is open now: a store that could not be opened is not tried again on the way out.
    ObjectContext *context = m_session.context();
    // Counted by fetching every Invoice object, so 12 invoices store 12; 0 when no store is open.
    defaults.set(setting::fetchedObjectsCount,
                      context ? qint64(context->fetchAll(QStringLiteral("Invoice")).size()) : 0);
    if (!context)
        return answer(true, Reply::TerminateNow);
    if (!m_host.commitEditing()) {
        m_session.services().log.line(
            QStringLiteral("AppDelegate:applicationShouldTerminate: unable to commit editing to terminate"));
        return answer(false, Reply::TerminateCancel);
    }
    // The failure of a save is shown by the save itself; there is nothing it could recover.
    if (!context->hasChanges() || m_store.saveAction())
        return answer(true, Reply::TerminateNow);
    const int choice = m_session.services().alerts.runModal(
        {localizedString("Could not save changes while quitting. Quit anyway?"),
         localizedString("Quitting now will lose any changes you have made since the last successful save"),
         {localizedString("Quit anyway"), localizedString("Cancel")}});
    // Only DefaultButton quits; any other answer cancels and keeps the unsaved changes.
    return choice == DefaultButton ? answer(true, Reply::TerminateNow) : answer(false, Reply::TerminateCancel);
}

void Termination::applicationWillTerminate()
{
    UserDefaults &defaults = m_session.defaults();
    defaults.set(setting::selectedDesign, m_session.designArrayController.storedSelectionIndex());
    defaults.set(setting::isNONMASAppSwitchedV2, true);
}

void Termination::applicationDidResignActive()
{
    // A delay of 0 runs the save after the current event is handled; its result is ignored.
    m_session.services().scheduler.schedule(0, [this] { m_store.saveAction(); }, &m_session);
}

} // namespace keft
