// The program the desktop starts. While Keft runs, a start with links hands them to the running Keft and ends
// before any library but the C and C++ ones is loaded: the application's (the web engine above all) take most of
// a start's time. Otherwise it becomes the application, which hands files over itself when Keft runs, as the paths
// need its rules.
#include "app/instance/instancesocket.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <strings.h>
#include <unistd.h>

namespace {

// Answered without a display, so that a package manager, a script or a user at a console can ask.
bool answerInformationOptions(int argc, char *argv[])
{
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--version") == 0) {
            std::printf("keft %s\n", KEFT_VERSION);
            return true;
        }
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            std::printf("Usage: keft [FILE.keft | keft://LINK]...\n"
                        "Keft keeps quotes and invoices. Started with document files or keft links, it opens them;\n"
                        "while Keft runs, a further start hands them to the running Keft.\n\n"
                        "  --help     show this help and exit\n"
                        "  --version  show the version and exit\n");
            return true;
        }
    }
    return false;
}

// In the build folder the application lies beside the launcher; installed, it lies in the package's own folder
// for helper programs, outside the command search path.
std::filesystem::path applicationProgram()
{
    using keft::instancesocket::kApplicationProgram;
    std::error_code error;
    const std::filesystem::path folder = std::filesystem::read_symlink("/proc/self/exe", error).parent_path();
    const std::filesystem::path beside = folder / kApplicationProgram;
    if (std::filesystem::exists(beside, error))
        return beside;
    return (folder / KEFT_APPLICATION_FROM_LAUNCHER / kApplicationProgram).lexically_normal();
}

} // namespace

int main(int argc, char *argv[])
{
    using namespace keft::instancesocket;
    if (answerInformationOptions(argc, argv))
        return 0;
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
    const std::string application = applicationProgram().string();
    argv[0] = const_cast<char *>(application.c_str());
    ::execv(application.c_str(), argv);
    std::fprintf(stderr, "keft: cannot start %s: %s\n", application.c_str(), std::strerror(errno));
    return 127;
}
