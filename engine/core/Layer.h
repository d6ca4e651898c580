// Layer: the base of screens and overlays. Fills the design size with its lower-left corner at
// its position (anchor (0, 0)).
#pragma once

#include "engine/core/Node.h"

namespace engine {

class Layer : public Node {
public:
    Layer();
    static Ptr<Layer> create();
    const char* typeName() const override { return "Layer"; }
};

} // namespace engine
