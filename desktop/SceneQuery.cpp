// Scene look-ups by type, picture and place.
#include "desktop/SceneQuery.h"

namespace {

// Searches the scene graph by walking it recursively and testing nodes with a predicate. collect()
// does the walk and findNodes() returns its matches; the other look-ups build on these, adding a
// type, picture, parent or visibility test. Matches come in tree order, a parent before its
// children, which decides what counts as the first one.
void collect(engine::Node& node, const NodePredicate& predicate, std::vector<engine::Node*>& found)
{
    if (predicate(node)) {
        found.push_back(&node);
    }
    for (const engine::Ptr<engine::Node>& child : node.getChildren()) {
        collect(*child, predicate, found);
    }
}

bool showsPicture(const engine::Node& node, const std::string& picture)
{
    // The cast gives null for a node that is not a sprite, so such nodes simply do not match.
    auto sprite = dynamic_cast<const engine::Sprite*>(&node);
    return sprite && sprite->pictureName() == picture;
}

} // namespace

std::vector<engine::Node*> findNodes(engine::Node& root, const NodePredicate& predicate)
{
    std::vector<engine::Node*> found;
    collect(root, predicate, found);
    return found;
}

engine::Node* findNode(engine::Node& root, const NodePredicate& predicate)
{
    // Walks the whole tree even when an early node matches, so the predicate runs on every node.
    std::vector<engine::Node*> found = findNodes(root, predicate);
    return found.empty() ? nullptr : found.front();
}

engine::Node* findType(engine::Node& root, const std::string& typeName)
{
    return findNode(root, [&typeName](const engine::Node& node) { return typeName == node.typeName(); });
}

std::vector<engine::Sprite*> findPictures(engine::Node& root, const std::string& picture)
{
    std::vector<engine::Sprite*> sprites;
    for (engine::Node* node : findNodes(root, [&picture](const engine::Node& n) { return showsPicture(n, picture); })) {
        // showsPicture() has already established that the node is a Sprite, so no second
        // dynamic_cast is needed.
        sprites.push_back(static_cast<engine::Sprite*>(node));
    }
    return sprites;
}

engine::Sprite* findShownPicture(engine::Node& root, const std::string& picture, engine::Size design)
{
    for (engine::Sprite* sprite : findPictures(root, picture)) {
        if (isShown(*sprite, design)) {
            return sprite;
        }
    }
    return nullptr;
}

std::vector<engine::Sprite*> boardBoxes(engine::Node& playarea)
{
    std::vector<engine::Sprite*> boxes;
    for (engine::Sprite* box : findPictures(playarea, "BoardBox.png")) {
        // Only direct children count; the search itself also reaches boxes deeper down.
        if (box->getParent() == &playarea) {
            boxes.push_back(box);
        }
    }
    return boxes;
}

engine::Sprite* pieceOn(engine::Sprite& box)
{
    // The search starts at the box itself, but its own picture name lacks the prefix, so a match
    // lies below it.
    engine::Node* piece = findNode(box, [](const engine::Node& node) {
        auto sprite = dynamic_cast<const engine::Sprite*>(&node);
        return sprite && sprite->pictureName().starts_with("UsePieces_");
    });
    // An empty box gives null, which the cast passes on; callers must check for it.
    return static_cast<engine::Sprite*>(piece);
}

engine::Vec2 worldCentre(const engine::Node& node)
{
    engine::Size size = node.getContentSize();
    // The centre is taken in the node's own coordinates and then converted: a 100x60 node starts
    // from (50, 30).
    return node.convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
}

bool isShown(const engine::Node& node, engine::Size design)
{
    // Starts at the node and climbs to the root, since one hidden ancestor is enough to hide it.
    for (const engine::Node* n = &node; n; n = n->getParent()) {
        if (!n->isVisible()) {
            return false;
        }
    }
    engine::Vec2 centre = worldCentre(node);
    // The edges count as inside. A node partly in view is still not shown if its centre lies
    // outside.
    return centre.x >= 0 && centre.y >= 0 && centre.x <= design.width && centre.y <= design.height;
}
