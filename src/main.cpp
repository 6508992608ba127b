// The program the desktop starts. While Keft runs, a start with links hands them to the running Keft and ends
// before any library but the C and C++ ones is loaded: the application's (the web engine above all) take most of
// a start's time. Otherwise it becomes the application beside it, which hands files over itself when Keft runs,
// as the paths need its rules.
#include "app/instance/instancesocket.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <strings.h>
#include <unistd.h>

int main(int argc, char *argv[])
{
    using namespace keft::instancesocket;
    std::string links;
    bool onlyLinks = true;
    for (int i = 1; i < argc && onlyLinks; ++i) {
        onlyLinks = ::strncasecmp(argv[i], "keft:", 5) == 0;
        links += argv[i];
        links += '\n';
    }
    // A start with nothing to hand over is the user asking for Keft again: one empty line brings it to the front.
    if (argc < 2)
        links.push_back('\n');
    if (onlyLinks && send(links, path()))
        return 0;
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    const std::string application = (self.parent_path() / kApplicationProgram).string();
    argv[0] = const_cast<char *>(application.c_str());
    ::execv(application.c_str(), argv);
    std::fprintf(stderr, "keft: cannot start %s: %s\n", application.c_str(), std::strerror(errno));
    return 127;
}
