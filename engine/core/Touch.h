// Touch: one finger on the screen, from touch-down to touch-up. Locations are kept in view pixels
// (y down) as the backend reports them; the get*Location() functions give design coordinates
// (y up) through the installed director.
#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Object.h"

namespace engine {

class Touch : public Object {
public:
    Touch(int id, Vec2 viewPixel) : id_(id), start_(viewPixel), previous_(viewPixel), current_(viewPixel) {}

    int getId() const { return id_; }
    Vec2 getLocation() const;
    Vec2 getStartLocation() const;
    Vec2 getPreviousLocation() const;
    // Change of the design location since the previous report.
    Vec2 getDelta() const { return getLocation() - getPreviousLocation(); }

    Vec2 getLocationInView() const { return current_; }
    Vec2 getStartLocationInView() const { return start_; }
    Vec2 getPreviousLocationInView() const { return previous_; }

    // A new report from the backend.
    void moveTo(Vec2 viewPixel)
    {
        previous_ = current_;
        current_ = viewPixel;
    }

private:
    int id_;
    Vec2 start_;
    Vec2 previous_;
    Vec2 current_;
};

} // namespace engine
