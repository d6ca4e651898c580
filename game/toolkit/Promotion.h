// The promotion widgets a screen can drop onto itself: the animated more-games button and the
// "Privacy Policy" text button. They only build the nodes: the screen that places one hit-tests it
// and calls the host itself. Each is added to the parent (which owns it) in the parent's own space
// and returned as a plain pointer. Frame thread only.
#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Label.h"
#include "engine/core/Node.h"
#include "engine/core/Sprite.h"

// A sprite centred at `position` that cycles forever through "Vx_More_1.png", 2, 3 and 2 again,
// 0.3 s each.
engine::Sprite* AddMore(engine::Node* parent, engine::Vec2 position);
// "Privacy Policy" in the system font "Arial Rounded MT Bold" at 25, white with a black outline of
// 2, centred at `position`.
engine::Label* AddPrivacy(engine::Node* parent, engine::Vec2 position);
