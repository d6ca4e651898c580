// Navigation: the toolkit's general scene change, a fade of 0.5 s to the given scene.
#pragma once

#include "engine/core/Scene.h"

// Replaces the running scene with `scene` through a 0.5 s fade; the director takes a share of it.
void Navigation(engine::Scene* scene);
