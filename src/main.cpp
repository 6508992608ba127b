// The program the desktop starts. While Keft runs, a start hands its links and files to the running Keft and ends
// before any of the application's libraries (the web engine above all) are loaded, which is most of a start's time;
// otherwise it becomes the application beside it.
#include "app/instance/handover.h"

#include <QFile>
#include <QString>
#include <QStringList>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <unistd.h>

int main(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    if (keft::handOverRequests(keft::instanceRequests(arguments)))
        return 0;
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    const std::string application = (self.parent_path() / keft::kApplicationProgram.toStdString()).string();
    argv[0] = const_cast<char *>(application.c_str());
    ::execv(application.c_str(), argv);
    std::fprintf(stderr, "keft: cannot start %s: %s\n", application.c_str(), std::strerror(errno));
    return 127;
}
