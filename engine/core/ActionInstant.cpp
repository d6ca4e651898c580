// The instant actions.
#include "engine/core/ActionInstant.h"

#include "engine/core/Node.h"

namespace engine {

Ptr<CallFunc> CallFunc::create(std::function<void()> fn)
{
    return make<CallFunc>(std::move(fn));
}

void CallFunc::act()
{
    // Calling an empty std::function would throw, so without a function the action simply does
    // nothing.
    if (fn_) {
        fn_();
    }
}

Ptr<Place> Place::create(Vec2 position)
{
    return make<Place>(position);
}

void Place::act()
{
    target_->setPosition(position_);
}

Ptr<Show> Show::create()
{
    return make<Show>();
}

void Show::act()
{
    target_->setVisible(true);
}

Ptr<Hide> Hide::create()
{
    return make<Hide>();
}

void Hide::act()
{
    target_->setVisible(false);
}

Ptr<RemoveSelf> RemoveSelf::create()
{
    return make<RemoveSelf>();
}

void RemoveSelf::act()
{
    // Kept as the last use of target_: removal may stop this action and clear it. done_ is already
    // set, so it cannot act twice.
    target_->removeFromParent(true);
}

} // namespace engine
