// EventDispatcher: hands touches, keys and mouse-wheel turns to the listeners of the running
// scene, front-most node first (the reverse of drawing order).
//
// Owned by the director, which feeds it from the backend's entry points (Director::touchDown and
// the others). The listeners are sorted by scene-graph order only when the graph has changed.
// Adding or removing listeners from inside a handler is safe: a listener added during a dispatch
// hears the next event, one removed hears nothing more. The listener's node is kept alive while
// its handler runs, so a handler may remove its own node. Frame thread only.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "engine/core/EventListener.h"
#include "engine/core/KeyCode.h"
#include "engine/core/Touch.h"

namespace engine {

class EventListenerTouchOneByOne;
class Node;
class Scene;

class EventDispatcher {
public:
    // Registers a listener with the scene-graph priority of its node. A listener belongs to one
    // node at a time: one already registered is left as it is.
    void addEventListener(const Ptr<EventListener>& listener, Node* node);
    void removeEventListener(EventListener* listener);
    // The node's listeners (and, with recursive, those of its whole subtree).
    void removeEventListenersForNode(Node* node, bool recursive = false);
    void removeAllEventListeners();

    // The global switch: while off, no listener receives anything.
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }
    std::size_t listenerCount() const;

    // Dispatch, called by the director. `scene` is the running scene (for the order of nodes).
    void touchDown(Scene* scene, int id, Vec2 viewPixel);
    void touchMove(Scene* scene, int id, Vec2 viewPixel);
    void touchUp(Scene* scene, int id, Vec2 viewPixel);
    void touchCancel(Scene* scene, int id, Vec2 viewPixel);
    void keyDown(Scene* scene, int code);
    void keyUp(Scene* scene, int code);
    // A turn of the mouse wheel with the pointer at `location` (design coordinates).
    void mouseScroll(Scene* scene, Vec2 location, float notches);
    // Forgets a touch without telling anyone (its events arrived while input was blocked).
    void dropTouch(int id);

private:
    enum class Phase { Moved, Ended, Cancelled };
    struct TouchRecord {
        Ptr<Touch> touch;
        std::vector<Ptr<EventListener>> claimers;
    };

    bool canReceive(const EventListener& listener) const;
    void sortIfNeeded(Scene* scene);
    void followTouch(Scene* scene, int id, Vec2 viewPixel, Phase phase);
    void notify(EventListenerTouchOneByOne& listener, Touch* touch, Phase phase);
    void dispatchKey(Scene* scene, int code, bool pressed);
    // Hands the event to each listener of `kind` that can receive it, in dispatch order, as
    // `call(listener, event)`; listeners may be added or removed meanwhile.
    template <class Listener, class Call>
    void dispatchToEach(Scene* scene, EventListener::Kind kind, Call call);
    void compact();

    std::vector<Ptr<EventListener>> listeners_;
    std::map<int, TouchRecord> touches_;
    bool enabled_ = true;
    int depth_ = 0;                 // > 0 while dispatching
    bool orderDirty_ = true;
    std::uint64_t sortedGraph_ = 0; // graph revision the order was computed for
    Scene* sortedScene_ = nullptr;
};

} // namespace engine
