// The entry hook and the one delegate it keeps.
#include "game/app/EntryHook.h"

#include <memory>

#include "engine/core/Log.h"
#include "game/app/AppDelegate.h"

namespace {

std::unique_ptr<AppDelegate> delegate;

} // namespace

extern "C" void glimmerbox_main()
{
    engine::log("glimmerbox: making the application delegate");
    // The new delegate becomes the current application before the old one goes.
    delegate = std::make_unique<AppDelegate>();
}
