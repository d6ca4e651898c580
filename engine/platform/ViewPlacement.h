// ViewPlacement: where a window shows the game's view. The view keeps one aspect (width over
// height) in any window: the largest rectangle of that aspect, in whole drawable pixels, centred,
// with bars beside it or above and below. Mouse positions come in window points, which on a
// high-DPI screen are fewer than the drawable pixels; they map to view pixels (y down) here.
#pragma once

#include <optional>

#include "engine/core/Geometry.h"

namespace engine {

class ViewPlacement {
public:
    ViewPlacement() = default;
    // windowPoints: the window's size in points; drawablePixels: its drawing surface in pixels.
    ViewPlacement(Size windowPoints, Size drawablePixels, float aspect);

    // The view in drawable pixels, origin at the top left.
    Rect view() const { return view_; }
    Size viewSize() const { return view_.size; }
    // A window point as a view pixel; none when it lies in a bar (or there is no view).
    std::optional<Vec2> inside(Vec2 windowPoint) const;
    // A window point as a view pixel, moved to the nearest edge of the view when outside it.
    Vec2 clamped(Vec2 windowPoint) const;

private:
    Vec2 toViewPixels(Vec2 windowPoint) const;

    Rect view_;
    float pixelsPerPointX_ = 1;
    float pixelsPerPointY_ = 1;
};

// The smallest window (in points) whose view, of the given aspect, has a short side of
// `shortSide`: 320 x 568 for the portrait design aspect.
Size smallestWindowFor(float aspect, float shortSide);

} // namespace engine
