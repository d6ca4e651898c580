// Frame animations.
#include "engine/core/Animate.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Director.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Sprite.h"

namespace engine {

Ptr<Animation> Animation::create(std::vector<SpriteFrame> frames, float delayPerFrame)
{
    return make<Animation>(std::move(frames), delayPerFrame);
}

Animation::Animation(std::vector<SpriteFrame> frames, float delayPerFrame)
    : frames_(std::move(frames)), delay_(delayPerFrame)
{
}

// Needs an installed director, whose texture cache loads the file. On failure the frame list is
// left as it was.
bool Animation::addPicture(const std::string& pictureFile)
{
    Director* director = Engine::get().director();
    Ptr<Texture> texture = director ? director->textureCache().addImage(pictureFile) : nullptr;
    if (!texture) {
        return false;
    }
    SpriteFrame frame = SpriteFrame::whole(texture);
    frame.name = pictureFile;
    frames_.push_back(std::move(frame));
    return true;
}

// Null is refused here because the constructor dereferences the animation to get its duration.
Ptr<Animate> Animate::create(const Ptr<Animation>& animation)
{
    if (!animation) {
        log("Animate: no animation");
        return nullptr;
    }
    return make<Animate>(animation);
}

// The duration is read before the pointer is moved, as the base is initialised first. It is passed
// on once, so frames added to the animation later do not lengthen this action.
Animate::Animate(Ptr<Animation> animation) : ActionInterval(animation->duration()), animation_(std::move(animation))
{
}

void Animate::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    // No frame has index -1, so the first update of each run sets its frame even if the last run
    // ended on the same one.
    shown_ = -1;
}

void Animate::update(float t)
{
    auto* sprite = dynamic_cast<Sprite*>(target_);
    const std::vector<SpriteFrame>& frames = animation_->frames();
    if (!sprite || frames.empty()) {
        return;
    }
    // With 4 frames, t = 0.5 gives index 2, and t = 1 gives 4, which the clamp brings back to the
    // last frame, 3.
    int count = static_cast<int>(frames.size());
    // A little slack so that float progress landing just below a frame boundary still turns over.
    int index = std::clamp(static_cast<int>(std::floor(t * static_cast<float>(count) + 1e-4f)), 0, count - 1);
    if (index != shown_) {
        shown_ = index;
        sprite->setSpriteFrame(frames[static_cast<std::size_t>(index)]);
    }
}

} // namespace engine
