// The text scale of big and high-DPI views.
#include "desktop/HighDpi.h"

#include <algorithm>

namespace {

// Divides the view by the design canvas of the same orientation and keeps the larger ratio; a
// square view counts as upright.
constexpr float DesignLong = 1136;
constexpr float DesignShort = 640;

} // namespace

float textPixelScale(engine::Size viewPixels)
{
    bool landscape = viewPixels.width > viewPixels.height;
    float designWidth = landscape ? DesignLong : DesignShort;
    float designHeight = landscape ? DesignShort : DesignLong;
    // A 1280x1136 view gives max(1.127, 1.775), so 1.775.
    return std::max(viewPixels.width / designWidth, viewPixels.height / designHeight);
}
