// Frame animation: an Animation lists sprite frames with one delay per frame; the Animate action
// shows frame i of it on a sprite for that delay each.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Action.h"
#include "engine/core/SpriteFrame.h"

namespace engine {

class Animation : public Object {
public:
    static Ptr<Animation> create(std::vector<SpriteFrame> frames, float delayPerFrame);
    Animation(std::vector<SpriteFrame> frames, float delayPerFrame);

    // Appends a picture file as a frame (through the texture cache); false when it cannot be loaded.
    bool addPicture(const std::string& pictureFile);
    void addFrame(const SpriteFrame& frame) { frames_.push_back(frame); }

    const std::vector<SpriteFrame>& frames() const { return frames_; }
    float delayPerFrame() const { return delay_; }
    float duration() const { return delay_ * static_cast<float>(frames_.size()); }

private:
    std::vector<SpriteFrame> frames_;
    float delay_;
};

// Runs on a Sprite (other nodes are left alone). Its duration is frames x delay.
class Animate : public ActionInterval {
public:
    static Ptr<Animate> create(const Ptr<Animation>& animation);
    explicit Animate(Ptr<Animation> animation);
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    Ptr<Animation> animation_;
    int shown_ = -1;
};

} // namespace engine
