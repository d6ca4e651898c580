// Scene: the root of a screen's node tree; what the director runs. Fills the design size with
// its lower-left corner at the origin.
#pragma once

#include "engine/core/Node.h"

namespace engine {

class Scene : public Node {
public:
    Scene();
    static Ptr<Scene> create();
    const char* typeName() const override { return "Scene"; }
};

} // namespace engine
