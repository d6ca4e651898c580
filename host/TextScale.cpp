// The text scale of a view.
#include "host/TextScale.h"

#include <algorithm>

namespace host {
namespace {

constexpr float DesignLong = 1136;
constexpr float DesignShort = 640;

} // namespace

float textPixelScale(engine::Size viewPixels)
{
    // A square view counts as portrait.
    bool landscape = viewPixels.width > viewPixels.height;
    float designWidth = landscape ? DesignLong : DesignShort;
    float designHeight = landscape ? DesignShort : DesignLong;
    // A 1280x1704 view gives max(2, 1.5) = 2, so text is sharp enough for the more stretched axis.
    return std::max(viewPixels.width / designWidth, viewPixels.height / designHeight);
}

} // namespace host
