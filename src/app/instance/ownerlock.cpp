#include "app/instance/ownerlock.h"

#include "app/instance/instancesocket.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace keft {

std::string OwnerLock::defaultPath()
{
    return instancesocket::runtimeFile("com.zembrova.Keft.lock");
}

OwnerLock::OwnerLock(std::string path) : m_path(std::move(path)) {}

OwnerLock::~OwnerLock()
{
    if (m_descriptor >= 0)
        ::close(m_descriptor);
}

OwnerLock::State OwnerLock::tryTake()
{
    if (m_owned)
        return State::Owned;
    if (m_descriptor < 0) {
        // Close-on-exec: a program the owner starts (the relaunch after a move of the store above all) must not
        // inherit the lock and keep it from the Keft it starts.
        m_descriptor = ::open(m_path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
        if (m_descriptor < 0) {
            m_error = m_path + ": " + std::strerror(errno);
            return State::Unavailable;
        }
    }
    int result;
    do
        result = ::flock(m_descriptor, LOCK_EX | LOCK_NB);
    while (result != 0 && errno == EINTR);
    if (result == 0) {
        m_owned = true;
        return State::Owned;
    }
    if (errno == EWOULDBLOCK)
        return State::HeldByAnother;
    m_error = m_path + ": " + std::strerror(errno);
    return State::Unavailable;
}

} // namespace keft
