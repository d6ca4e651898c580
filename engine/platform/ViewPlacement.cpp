// ViewPlacement: the kept-aspect view in a window and the mouse's way into it.
#include "engine/platform/ViewPlacement.h"

#include <algorithm>
#include <cmath>

namespace engine {

// The constructor fits the view into the drawable once and stores its rectangle and the pixels per
// point; the mapping methods only read them. A window point is scaled to drawable pixels, then
// shifted by the view's origin. inside rejects what falls outside the view, while clamped pulls it
// to the nearest edge pixel.
ViewPlacement::ViewPlacement(Size windowPoints, Size drawablePixels, float aspect)
{
    float width = std::floor(drawablePixels.width);
    float height = std::floor(drawablePixels.height);
    // Written as a negated comparison so that a NaN aspect is refused too; the view then stays at
    // its default.
    if (width <= 0 || height <= 0 || !(aspect > 0)) {
        return;
    }
    float viewWidth = width;
    float viewHeight = std::round(width / aspect);
    // Full width is tried first. A 1000x500 drawable with aspect 0.5 would need a height of 2000,
    // so the height becomes 500, the width 250 and the origin (375, 0).
    if (viewHeight > height) {
        viewHeight = height;
        viewWidth = std::min(width, std::round(height * aspect));
    }
    viewWidth = std::max(viewWidth, 1.0f);
    viewHeight = std::max(viewHeight, 1.0f);
    view_ = Rect(std::floor((width - viewWidth) / 2), std::floor((height - viewHeight) / 2), viewWidth, viewHeight);
    if (windowPoints.width > 0 && windowPoints.height > 0) {
        pixelsPerPointX_ = drawablePixels.width / windowPoints.width;
        pixelsPerPointY_ = drawablePixels.height / windowPoints.height;
    }
}

Vec2 ViewPlacement::toViewPixels(Vec2 windowPoint) const
{
    return Vec2(windowPoint.x * pixelsPerPointX_, windowPoint.y * pixelsPerPointY_) - view_.origin;
}

std::optional<Vec2> ViewPlacement::inside(Vec2 windowPoint) const
{
    Vec2 pixel = toViewPixels(windowPoint);
    if (view_.size.width <= 0 || pixel.x < 0 || pixel.y < 0 || pixel.x >= view_.size.width ||
        pixel.y >= view_.size.height) {
        return std::nullopt;
    }
    return pixel;
}

Vec2 ViewPlacement::clamped(Vec2 windowPoint) const
{
    Vec2 pixel = toViewPixels(windowPoint);
    // The last pixel is size - 1, matching the excluded far edge in inside. The inner max keeps
    // the upper bound from dropping below 0, which std::clamp does not allow.
    return Vec2(std::clamp(pixel.x, 0.0f, std::max(view_.size.width - 1, 0.0f)),
                std::clamp(pixel.y, 0.0f, std::max(view_.size.height - 1, 0.0f)));
}

// A long side within a thousandth of a whole number is that number, not the next one up.
Size smallestWindowFor(float aspect, float shortSide)
{
    constexpr float Slack = 1e-3f;
    if (aspect >= 1) {
        return Size(std::ceil(shortSide * aspect - Slack), shortSide);
    }
    return Size(shortSide, std::ceil(shortSide / aspect - Slack));
}

} // namespace engine
