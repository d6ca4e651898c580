// KeyCode: the key codes the game reacts to. Backends map their keys to these (the desktop maps
// Escape and the Android back key to Back); any other key arrives with its backend's own number.
#pragma once

namespace engine {

enum KeyCode : int {
    Back = 6,
};

} // namespace engine
