// EventListener: the common part of touch, keyboard and mouse listeners: the node it belongs to
// and its enabled flag.
//
// A listener is registered for a node with EventDispatcher::addEventListener; the dispatcher owns
// it from then on. It receives events only while it is enabled, its node is running and not
// paused, and the dispatcher is enabled. Handlers are called on the frame thread.
#pragma once

#include "engine/core/Object.h"

namespace engine {

class Node;

class EventListener : public Object {
public:
    enum class Kind { Touch, Keyboard, Mouse };

    Kind kind() const { return kind_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }
    // The node whose place in the scene graph gives the listener's priority; null when unregistered.
    Node* getNode() const { return node_; }
    bool isRegistered() const { return node_ != nullptr; }

protected:
    explicit EventListener(Kind kind) : kind_(kind) {}

private:
    friend class EventDispatcher;

    Kind kind_;
    bool enabled_ = true;
    Node* node_ = nullptr;
};

} // namespace engine
