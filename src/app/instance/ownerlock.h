#pragma once

#include <string>

namespace keft {

// Whoever holds this lock owns the user's store and main window: one process at a time, whatever the timing of
// the starts. It is taken before the owner listens for later starts and held until the process ends; the kernel
// releases it then, a crash or a kill included, so an owner that died leaves nothing that blocks the next start.
class OwnerLock
{
public:
    enum class State { Owned, HeldByAnother, Unavailable };

    // "$XDG_RUNTIME_DIR/com.zembrova.Keft.lock", beside the socket (instancesocket::runtimeFile).
    static std::string defaultPath();

    explicit OwnerLock(std::string path = defaultPath());
    ~OwnerLock();
    OwnerLock(const OwnerLock &) = delete;
    OwnerLock &operator=(const OwnerLock &) = delete;

    // Takes the lock without waiting. Unavailable: the lock file cannot be opened or locked at all (`error()` says
    // why), so ownership cannot be decided.
    State tryTake();
    bool owned() const { return m_owned; }
    const std::string &path() const { return m_path; }
    const std::string &error() const { return m_error; }

private:
    std::string m_path;
    std::string m_error;
    int m_descriptor = -1;
    bool m_owned = false;
};

} // namespace keft
