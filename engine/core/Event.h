// Event: what a listener's handler is told besides the touch or key: the node the listener belongs to.
#pragma once

namespace engine {

class Node;

class Event {
public:
    explicit Event(Node* target = nullptr) : target_(target) {}
    Node* getCurrentTarget() const { return target_; }

private:
    Node* target_;
};

} // namespace engine
