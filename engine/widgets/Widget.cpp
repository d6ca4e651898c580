// Widget: the enabled flag and the reachability rule shared by all touchable widgets.
#include "engine/widgets/Widget.h"

#include <string>

#include "engine/core/Action.h"
#include "engine/widgets/ScrollView.h"

namespace engine {

const std::string& Widget::pictureName() const
{
    static const std::string none;
    return none;
}

bool Widget::isReachableThroughAncestors(Vec2 worldPoint) const
{
    for (const Node* node = getParent(); node != nullptr; node = node->getParent()) {
        if (const auto* list = dynamic_cast<const ScrollView*>(node)) {
            if (!list->isEnabled()) {
                return false;
            }
            if (list->isClippingEnabled() && !list->visibleWorldRect().containsPoint(worldPoint)) {
                return false;
            }
        }
    }
    return true;
}

} // namespace engine
