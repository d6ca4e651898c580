// EventDispatcher: registration, scene-graph ordering and the touch and key dispatch.
//
// During a dispatch the listener list is walked by index up to its length at the start; removals
// only unregister (the list is compacted afterwards) and additions go to the end, so neither
// disturbs the walk. Each handler runs with its node held, so it may remove that node.
#include "engine/core/EventDispatcher.h"

#include <algorithm>

#include "engine/core/EventListenerKeyboard.h"
#include "engine/core/EventListenerMouse.h"
#include "engine/core/EventListenerTouchOneByOne.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace engine {

// Keeps one list of listeners, each with a raw pointer to its node that is set while the listener
// is registered and null otherwise. A touch-down walks the list, collects the listeners that claim
// the touch and stores them under the touch's id; its moves, end or cancel then go to that record
// without walking the list. Keys and wheel turns share one walk that goes on to the end of the
// list. A depth counter is raised around each walk: while it is above zero the list is neither
// sorted nor compacted.
void EventDispatcher::addEventListener(const Ptr<EventListener>& listener, Node* node)
{
    if (!listener || !node) {
        log("addEventListener: a listener and a node are needed");
        return;
    }
    if (listener->node_) {
        log("addEventListener: the listener is registered already");
        return;
    }
    listener->node_ = node;
    // The count lets the node's destructor and cleanup skip the dispatcher when it is zero, and
    // otherwise unregister in time, so that node_ does not outlive the node. Each path that clears
    // node_ must lower it too.
    ++node->listenerCount_;
    listeners_.push_back(listener);
    orderDirty_ = true;
}

void EventDispatcher::removeEventListener(EventListener* listener)
{
    if (!listener || !listener->node_) {
        return;
    }
    // The count goes down first, while node_ still leads to the node. The compaction may release
    // the last reference, so the listener is not touched after it.
    --listener->node_->listenerCount_;
    listener->node_ = nullptr;
    compact();
}

void EventDispatcher::removeEventListenersForNode(Node* node, bool recursive)
{
    if (node->listenerCount_ > 0) {
        for (const Ptr<EventListener>& listener : listeners_) {
            if (listener->node_ == node) {
                listener->node_ = nullptr;
            }
        }
        // Set to zero in one go, since the loop has just unregistered every listener of this node.
        node->listenerCount_ = 0;
        compact();
    }
    if (recursive) {
        for (const Ptr<Node>& child : node->children_) {
            removeEventListenersForNode(child.get(), true);
        }
    }
}

void EventDispatcher::removeAllEventListeners()
{
    // Touch records may still hold these listeners, but with node_ null canReceive turns them
    // away, so a touch under way falls silent too.
    for (const Ptr<EventListener>& listener : listeners_) {
        if (listener->node_) {
            --listener->node_->listenerCount_;
            listener->node_ = nullptr;
        }
    }
    compact();
}

std::size_t EventDispatcher::listenerCount() const
{
    // Counts registered entries instead of taking the list's size, because listeners removed
    // during a dispatch stay in the list until it ends.
    return static_cast<std::size_t>(std::count_if(listeners_.begin(), listeners_.end(),
                                                  [](const Ptr<EventListener>& l) { return l->isRegistered(); }));
}

void EventDispatcher::compact()
{
    // Erasing during a walk would shift the entries and make the index skip some, so nested calls
    // leave the work to the outermost dispatch.
    if (depth_ == 0) {
        std::erase_if(listeners_, [](const Ptr<EventListener>& l) { return !l->isRegistered(); });
    }
}

bool EventDispatcher::canReceive(const EventListener& listener) const
{
    // Asked at each listener's turn, not once per event, so a handler that disables, removes or
    // pauses a later listener takes effect within the same walk. The null test must come before
    // isActive.
    return enabled_ && listener.isEnabled() && listener.node_ && listener.node_->isActive();
}

// Front-most first: nodes get increasing stamps in drawing order; listeners sort by stamp, high
// to low, ties in registration order.
void EventDispatcher::sortIfNeeded(Scene* scene)
{
    // Within a dispatch the old order stands and orderDirty_ stays set, so the next outermost
    // dispatch sorts. At depth 0 the list has been compacted, which is why the comparison below
    // can read node_ without a null test.
    if (depth_ > 0 || (!orderDirty_ && sortedGraph_ == Node::graphRevision() && sortedScene_ == scene)) {
        return;
    }
    if (scene) {
        scene->assignEventOrder(1);
    }
    std::stable_sort(listeners_.begin(), listeners_.end(), [](const Ptr<EventListener>& a, const Ptr<EventListener>& b) {
        return a->node_->eventOrder() > b->node_->eventOrder();
    });
    orderDirty_ = false;
    sortedGraph_ = Node::graphRevision();
    sortedScene_ = scene;
}

void EventDispatcher::touchDown(Scene* scene, int id, Vec2 viewPixel)
{
    // A record left under this id, from a touch whose end did not arrive, is dropped even while
    // the dispatcher is disabled; its claimers are not told.
    touches_.erase(id);
    if (!enabled_) {
        return;
    }
    sortIfNeeded(scene);
    Ptr<Touch> touch = make<Touch>(id, viewPixel);
    std::vector<Ptr<EventListener>> claimers;
    ++depth_;
    std::size_t count = listeners_.size();
    for (std::size_t i = 0; i < count; ++i) {
        // A copy of the pointer, not a reference: a handler that adds a listener can make the
        // vector reallocate, and one that removes this listener must not destroy it while it runs.
        Ptr<EventListener> listener = listeners_[i];
        if (listener->kind() != EventListener::Kind::Touch || !canReceive(*listener)) {
            continue;
        }
        auto* touchListener = static_cast<EventListenerTouchOneByOne*>(listener.get());
        if (!touchListener->onTouchBegan) {
            continue;
        }
        Ptr<Node> keep(listener->node_);
        Event event(keep.get());
        // With listeners at stamps 5, 3 and 1, where 5 claims without swallowing and 3 claims with
        // it, both are recorded and 1 is not asked. Swallowing counts only together with a claim.
        if (touchListener->onTouchBegan(touch.get(), &event)) {
            claimers.push_back(listener);
            if (touchListener->isSwallowTouches()) {
                break;
            }
        }
    }
    --depth_;
    compact();
    if (!claimers.empty()) {
        touches_[id] = TouchRecord{touch, std::move(claimers)};
    }
}

void EventDispatcher::touchMove(Scene* scene, int id, Vec2 viewPixel)
{
    followTouch(scene, id, viewPixel, Phase::Moved);
}

void EventDispatcher::touchUp(Scene* scene, int id, Vec2 viewPixel)
{
    followTouch(scene, id, viewPixel, Phase::Ended);
}

void EventDispatcher::touchCancel(Scene* scene, int id, Vec2 viewPixel)
{
    followTouch(scene, id, viewPixel, Phase::Cancelled);
}

void EventDispatcher::dropTouch(int id)
{
    touches_.erase(id);
}

// Only the listeners that claimed the touch hear of it again. A move leaves the record in place;
// an end or cancel takes it out first.
void EventDispatcher::followTouch(Scene*, int id, Vec2 viewPixel, Phase phase)
{
    auto found = touches_.find(id);
    if (found == touches_.end()) {
        return;
    }
    TouchRecord ended;
    if (phase != Phase::Moved) {
        // Moved out before any handler runs, so a touch-down with the same id from inside a
        // handler starts a fresh record. This happens even if no claimer can receive the event, so
        // an end while disabled still closes the touch.
        ended = std::move(found->second);
        touches_.erase(found);
    }
    TouchRecord& record = phase == Phase::Moved ? found->second : ended;
    Ptr<Touch> touch = record.touch;
    // The claimers share this one Touch, so it is updated once, before the first of them is
    // called.
    touch->moveTo(viewPixel);
    ++depth_;
    for (std::size_t i = 0; i < record.claimers.size(); ++i) {
        Ptr<EventListener> listener = record.claimers[i];
        if (canReceive(*listener)) {
            notify(*static_cast<EventListenerTouchOneByOne*>(listener.get()), touch.get(), phase);
        }
    }
    --depth_;
    compact();
}

void EventDispatcher::notify(EventListenerTouchOneByOne& listener, Touch* touch, Phase phase)
{
    // Picked by reference without copying the function; the caller's pointer keeps the listener,
    // and so the handler, alive during the call.
    const auto& handler = phase == Phase::Moved   ? listener.onTouchMoved
                          : phase == Phase::Ended ? listener.onTouchEnded
                                                  : listener.onTouchCancelled;
    if (handler) {
        Ptr<Node> keep(listener.getNode());
        Event event(keep.get());
        handler(touch, &event);
    }
}

void EventDispatcher::keyDown(Scene* scene, int code)
{
    dispatchKey(scene, code, true);
}

void EventDispatcher::keyUp(Scene* scene, int code)
{
    dispatchKey(scene, code, false);
}

// The kind must match the Listener type, as the static_cast below relies on it. Unlike a
// touch-down, no handler's answer can stop the walk.
template <class Listener, class Call>
void EventDispatcher::dispatchToEach(Scene* scene, EventListener::Kind kind, Call call)
{
    if (!enabled_) {
        return;
    }
    sortIfNeeded(scene);
    ++depth_;
    std::size_t count = listeners_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Ptr<EventListener> listener = listeners_[i];
        if (listener->kind() != kind || !canReceive(*listener)) {
            continue;
        }
        Ptr<Node> keep(listener->node_);
        Event event(keep.get());
        call(static_cast<Listener&>(*listener), &event);
    }
    --depth_;
    compact();
}

void EventDispatcher::mouseScroll(Scene* scene, Vec2 location, float notches)
{
    auto call = [&](EventListenerMouse& listener, Event* event) {
        if (listener.onMouseScroll) {
            listener.onMouseScroll(location, notches, event);
        }
    };
    dispatchToEach<EventListenerMouse>(scene, EventListener::Kind::Mouse, call);
}

void EventDispatcher::dispatchKey(Scene* scene, int code, bool pressed)
{
    auto call = [&](EventListenerKeyboard& listener, Event* event) {
        const auto& handler = pressed ? listener.onKeyPressed : listener.onKeyReleased;
        if (handler) {
            // KeyCode has int as its fixed underlying type, so a code without an enumerator passes
            // through with its number unchanged.
            handler(static_cast<KeyCode>(code), event);
        }
    };
    dispatchToEach<EventListenerKeyboard>(scene, EventListener::Kind::Keyboard, call);
}

} // namespace engine
