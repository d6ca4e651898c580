// Points, pixels and the text scale of high-DPI windows.
#include "desktop/HighDpi.h"

#include <algorithm>

namespace {

constexpr float DesignLong = 1136;
constexpr float DesignShort = 640;

} // namespace

float textPixelScale(engine::Size viewPixels)
{
    bool landscape = viewPixels.width > viewPixels.height;
    float designWidth = landscape ? DesignLong : DesignShort;
    float designHeight = landscape ? DesignShort : DesignLong;
    return std::max(viewPixels.width / designWidth, viewPixels.height / designHeight);
}

engine::Vec2 pointToPixels(SDL_Window* window, engine::Vec2 point)
{
    if (!window) {
        return point;
    }
    int points = 0;
    int pointsHigh = 0;
    int pixels = 0;
    int pixelsHigh = 0;
    SDL_GetWindowSize(window, &points, &pointsHigh);
    SDL_GetRendererOutputSize(SDL_GetRenderer(window), &pixels, &pixelsHigh);
    if (points <= 0 || pointsHigh <= 0 || pixels <= 0 || pixelsHigh <= 0) {
        return point;
    }
    return engine::Vec2(point.x * static_cast<float>(pixels) / static_cast<float>(points),
                        point.y * static_cast<float>(pixelsHigh) / static_cast<float>(pointsHigh));
}
