#include "app/application.h"

int main(int argc, char *argv[])
{
    return keft::runApplication(argc, argv);
}
