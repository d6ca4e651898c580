// The interval actions that change one property over time: delay, move, scale, rotate and fade.
#pragma once

#include <cstdint>

#include "engine/core/Action.h"
#include "engine/core/Geometry.h"

namespace engine {

// Waits; ends on the first frame at which its elapsed time reaches the duration.
class Delay : public ActionInterval {
public:
    static Ptr<Delay> create(float seconds);
    explicit Delay(float seconds) : ActionInterval(seconds) {}
    void update(float) override {}
};

// Moves by an offset. Each step adds the change since its previous step to wherever the node is
// now, so a placement made meanwhile (by the game or another action) is carried along.
class MoveBy : public ActionInterval {
public:
    static Ptr<MoveBy> create(float seconds, Vec2 delta);
    MoveBy(float seconds, Vec2 delta) : ActionInterval(seconds), delta_(delta) {}
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    Vec2 delta_;
    Vec2 origin_; // the position at start
    Vec2 end_;    // where the move ends when nothing else moves the node

private:
    Vec2 start_;  // origin plus everything carried along
    Vec2 previous_;
};

// Moves to a point: a move by (end - position at start), with the same carrying-along.
class MoveTo : public MoveBy {
public:
    static Ptr<MoveTo> create(float seconds, Vec2 end);
    MoveTo(float seconds, Vec2 end) : MoveBy(seconds, Vec2()), destination_(end) {}
    void startWithTarget(Node* target) override;

private:
    Vec2 destination_;
};

// Scales from the scales at start to the given ones.
class ScaleTo : public ActionInterval {
public:
    static Ptr<ScaleTo> create(float seconds, float scale);
    static Ptr<ScaleTo> create(float seconds, float scaleX, float scaleY);
    ScaleTo(float seconds, float scaleX, float scaleY);
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    float startX_ = 1.0f, startY_ = 1.0f;
    float endX_, endY_;
};

// Turns to an angle. The start angle is first reduced modulo 360 (keeping its sign); the node then
// turns the shorter way, so "to current + 90" from 360 ends on 90.
class RotateTo : public ActionInterval {
public:
    static Ptr<RotateTo> create(float seconds, float degrees);
    RotateTo(float seconds, float degrees) : ActionInterval(seconds), end_(degrees) {}
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    float end_;
    float start_ = 0.0f;
    float turn_ = 0.0f;
};

// Fades the node's own opacity from its value at start to the given one.
class FadeTo : public ActionInterval {
public:
    static Ptr<FadeTo> create(float seconds, std::uint8_t opacity);
    FadeTo(float seconds, std::uint8_t opacity) : ActionInterval(seconds), end_(opacity) {}
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    std::uint8_t end_;
    std::uint8_t start_ = 255;
};

// Fade to 255.
class FadeIn : public FadeTo {
public:
    static Ptr<FadeIn> create(float seconds);
    explicit FadeIn(float seconds) : FadeTo(seconds, 255) {}
};

// Fade to 0.
class FadeOut : public FadeTo {
public:
    static Ptr<FadeOut> create(float seconds);
    explicit FadeOut(float seconds) : FadeTo(seconds, 0) {}
};

} // namespace engine
