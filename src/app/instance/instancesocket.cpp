#include "app/instance/instancesocket.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <sys/socket.h>
#include <sys/time.h>
#include <sys/un.h>
#include <unistd.h>

namespace keft::instancesocket {

namespace {

// A running Keft that does not take a connection in this time is stuck; the start then goes on as the first.
constexpr timeval kTimeout{2, 0};

std::string variable(const char *name)
{
    const char *value = std::getenv(name);
    return value ? value : "";
}

bool sendAll(int socket, const std::string &bytes)
{
    for (std::size_t sent = 0; sent < bytes.size();) {
        const ssize_t n = ::send(socket, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        sent += std::size_t(n);
    }
    return true;
}

} // namespace

std::string runtimeFile(const char *name)
{
    std::string folder = variable("XDG_RUNTIME_DIR");
    if (folder.empty())
        folder = variable("TMPDIR");
    if (folder.empty())
        folder = "/tmp";
    while (folder.size() > 1 && folder.back() == '/')
        folder.pop_back();
    return folder + '/' + name;
}

std::string path()
{
    return runtimeFile("com.zembrova.Keft.socket");
}

bool send(const std::string &message, const std::string &socketPath)
{
    sockaddr_un address{};
    if (socketPath.empty() || socketPath.size() >= sizeof address.sun_path)
        return false;
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, socketPath.data(), socketPath.size());
    const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (socket < 0)
        return false;
    // The send timeout bounds the connect as well, which waits while the listener's queue is full.
    const bool sent = ::setsockopt(socket, SOL_SOCKET, SO_SNDTIMEO, &kTimeout, sizeof kTimeout) == 0
                      && ::connect(socket, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0
                      && sendAll(socket, message);
    ::close(socket);
    return sent;
}

} // namespace keft::instancesocket
