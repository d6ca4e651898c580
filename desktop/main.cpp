// The glimmerbox launcher's entry point (the game itself is not wired in yet).
#include <cstdio>

int main()
{
    std::puts("glimmerbox " GB_VERSION ": the game is being built; nothing to play yet.");
    return 0;
}
