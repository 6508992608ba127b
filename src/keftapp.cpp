#include "app/application.h"

#include <cstdio>
#include <cstdlib>

int main(int argc, char *argv[])
{
    const int code = keft::runApplication(argc, argv);
    // Everything of the user's is saved and closed once the application has returned. What the libraries still
    // tear down at exit (the web engine's threads above all) holds nothing of theirs and took seconds, a quit
    // that a logout would cut short.
    std::fflush(nullptr);
    std::_Exit(code);
}
