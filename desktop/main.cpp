// The glimmerbox launcher's entry point.
#include "desktop/Launcher.h"

int main(int argc, char** argv)
{
    return runLauncher(argc, argv, GB_VERSION);
}
