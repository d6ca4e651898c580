// TextScale: the scale text is rasterised at so that it stays sharp when the design canvas is
// stretched over a view of many pixels (a high-DPI window, a phone's screen).
#pragma once

#include "engine/core/Geometry.h"

namespace host {

// The design canvas is 640x1136, or 1136x640 on a view wider than high; text is rasterised at
// the larger of the two stretch factors of the view's pixels over it.
float textPixelScale(engine::Size viewPixels);

} // namespace host
