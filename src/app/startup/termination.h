#pragma once

namespace keft {

class Session;
class StartupHost;
class StoreController;

// The end of a run and the saves on the way: every quit asks first (and may be cancelled), the store is saved
// whenever the application stops being the active one.
class Termination
{
public:
    enum class Reply { TerminateNow, TerminateCancel };

    Termination(Session &session, StoreController &store, StartupHost &host);

    // Records the number of documents for the next automatic backup, commits the focused field and saves. A save
    // that fails shows why and asks "Quit anyway?"; "Cancel" keeps the run and every unsaved change.
    Reply applicationShouldTerminate();
    // The last step before the run ends: remembers the selected design.
    void applicationWillTerminate();
    // Saves on the next turn of the main loop.
    void applicationDidResignActive();

private:
    Reply answer(bool fine, Reply reply);

    Session &m_session;
    StoreController &m_store;
    StartupHost &m_host;
};

} // namespace keft
