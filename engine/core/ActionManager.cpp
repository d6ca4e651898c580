// ActionManager: one pass over the nodes that have actions.
#include "engine/core/ActionManager.h"

#include <algorithm>

#include "engine/core/Node.h"

namespace engine {

void ActionManager::step(float dt)
{
    ++pass_;
    stepping_ = true;
    std::size_t count = nodes_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Node* node = nodes_[i];
        if (node && node->isActive()) {
            Ptr<Node> keep(node); // its actions may remove it from the tree
            node->stepActions(dt, pass_);
        }
    }
    stepping_ = false;
    compact();
}

std::size_t ActionManager::nodeCount() const
{
    return static_cast<std::size_t>(std::count_if(nodes_.begin(), nodes_.end(), [](Node* n) { return n != nullptr; }));
}

void ActionManager::clear()
{
    for (Node* node : nodes_) {
        if (node) {
            node->actionSlot_ = -1;
        }
    }
    nodes_.clear();
    holes_ = false;
}

void ActionManager::addNode(Node* node)
{
    node->actionSlot_ = static_cast<int>(nodes_.size());
    nodes_.push_back(node);
}

void ActionManager::removeNode(Node* node)
{
    if (node->actionSlot_ < 0) {
        return;
    }
    nodes_[static_cast<std::size_t>(node->actionSlot_)] = nullptr;
    node->actionSlot_ = -1;
    holes_ = true;
    if (!stepping_ && nodes_.size() > 64 && holes_) {
        compact();
    }
}

// Keeps the order of the remaining nodes, so nodes step in the order they got their first action.
void ActionManager::compact()
{
    if (!holes_) {
        return;
    }
    std::erase(nodes_, nullptr);
    for (std::size_t i = 0; i < nodes_.size(); ++i) {
        nodes_[i]->actionSlot_ = static_cast<int>(i);
    }
    holes_ = false;
}

} // namespace engine
