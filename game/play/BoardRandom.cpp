// Random draw that skips one value.
#include "game/play/BoardRandom.h"

#include "engine/core/Engine.h"
#include "engine/platform/Random.h"

int getRandom(int excluded)
{
    engine::Random& random = *engine::Engine::get().random();
    int value = static_cast<int>(random.next() % 6);
    // Drawing again, rather than moving on to the next number, keeps the five remaining values
    // equally likely.
    while (value == excluded) {
        value = static_cast<int>(random.next() % 6);
    }
    return value;
}
