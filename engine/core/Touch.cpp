// Touch: design locations through the installed director.
#include "engine/core/Touch.h"

#include "engine/core/Director.h"
#include "engine/core/Engine.h"

namespace engine {
namespace {

// Converts the stored view pixels at each call, so locations follow the director installed at that
// moment; without one the view pixels come back unchanged.
Vec2 toDesign(Vec2 viewPixel)
{
    Director* director = Engine::get().director();
    return director ? director->convertToDesign(viewPixel) : viewPixel;
}

} // namespace

Vec2 Touch::getLocation() const
{
    return toDesign(current_);
}

Vec2 Touch::getStartLocation() const
{
    return toDesign(start_);
}

Vec2 Touch::getPreviousLocation() const
{
    return toDesign(previous_);
}

} // namespace engine
