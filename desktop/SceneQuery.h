// SceneQuery: looks at the running scene the way a player does: which screen is up, which
// controls show which pictures, whether a control is on screen, and where its centre lies in
// design coordinates (the coordinates touches are given in).
//
// Used by the demo pilot and by the end-to-end tests; it only reads the scene graph. The nodes
// returned belong to the scene graph (plain pointers, valid until the scene changes). Frame
// thread only.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Node.h"
#include "engine/core/Sprite.h"

using NodePredicate = std::function<bool(const engine::Node&)>;

// Every node under root (root included) that passes, depth first in child order.
std::vector<engine::Node*> findNodes(engine::Node& root, const NodePredicate& predicate);
// The first such node, or null.
engine::Node* findNode(engine::Node& root, const NodePredicate& predicate);
// The first node whose type name is the given one, or null.
engine::Node* findType(engine::Node& root, const std::string& typeName);
// The sprites showing the picture, in tree order.
std::vector<engine::Sprite*> findPictures(engine::Node& root, const std::string& picture);
// The first sprite showing the picture that a player can see, or null.
engine::Sprite* findShownPicture(engine::Node& root, const std::string& picture, engine::Size design);

// The play screen's own four boxes ("BoardBox.png" children of the screen, in box order; an
// overlay's board copy is not among them), and the piece sprite a box carries.
std::vector<engine::Sprite*> boardBoxes(engine::Node& playarea);
engine::Sprite* pieceOn(engine::Sprite& box);

// The centre of the node's content in world (design) coordinates.
engine::Vec2 worldCentre(const engine::Node& node);
// The node and all its ancestors are visible and its centre lies inside the design rectangle.
bool isShown(const engine::Node& node, engine::Size design);
