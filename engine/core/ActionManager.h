// ActionManager: steps the actions of every node that has some, once a frame.
//
// Owned by the director; nodes register themselves when they get their first action. An action
// added during a pass waits for the next one; nodes and actions removed or stopped during a pass
// are skipped safely (a node is kept alive while its actions step). Cost per pass is linear in the
// nodes with actions. Frame thread only.
#pragma once

#include <cstdint>
#include <vector>

namespace engine {

class Node;

class ActionManager {
public:
    void step(float dt);
    // The number of the current or last pass; actions remember the pass they were added in.
    std::uint64_t pass() const { return pass_; }
    bool isStepping() const { return stepping_; }
    std::size_t nodeCount() const;

    // Forgets every node (their actions stay with them, unstepped).
    void clear();

    // Called by Node.
    void addNode(Node* node);
    void removeNode(Node* node);

private:
    void compact();

    std::vector<Node*> nodes_;
    std::uint64_t pass_ = 0;
    bool stepping_ = false;
    bool holes_ = false;
};

} // namespace engine
