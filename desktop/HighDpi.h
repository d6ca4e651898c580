// HighDpi: pixel arithmetic for windows whose drawing surface has more pixels than the window
// has points (high-DPI screens): mouse points to drawable pixels, and the scale text is
// rasterised at so that it stays sharp when the design canvas is stretched over the view.
#pragma once

#include <SDL.h>

#include "engine/core/Geometry.h"

// The design canvas is 640x1136, or 1136x640 on a view wider than high; text is rasterised at
// the larger of the two stretch factors of the view's pixels over it.
float textPixelScale(engine::Size viewPixels);

// A mouse position in window points as drawable pixels; unchanged without a window or when
// both sizes agree.
engine::Vec2 pointToPixels(SDL_Window* window, engine::Vec2 point);
