// Widget: a node that takes touches by itself (buttons, scroll views) and can be disabled.
//
// A widget inside scroll views is reachable only where every enclosing scroll view is enabled and
// shows the touched point inside its visible rectangle. Frame thread only.
#pragma once

#include <string>

#include "engine/core/Node.h"

namespace engine {

class Widget : public Node {
public:
    const char* typeName() const override { return "Widget"; }

    virtual void setEnabled(bool enabled) { enabled_ = enabled; markChanged(); }
    bool isEnabled() const { return enabled_; }

    // The picture the widget shows now ("" when none), as the game named it.
    virtual const std::string& pictureName() const;

protected:
    // Whether a touch at the world point may reach this widget through its enclosing scroll views.
    bool isReachableThroughAncestors(Vec2 worldPoint) const;

private:
    bool enabled_ = true;
};

} // namespace engine
