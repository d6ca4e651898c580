// Director: the design-to-view mapping, scene changes with the fade through black, the frame
// step and the input entry points.
#include "engine/core/Director.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Graphics.h"
#include "engine/render/Image.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {

// Slack for float frame steps adding up to a little less than a round fade time.
constexpr double timeSlack = 1e-6;

} // namespace

Director::Director(Size viewPixels) : view_(viewPixels), design_(viewPixels)
{
}

Director::~Director()
{
    // The pending scene has not been entered by this request, so it is dropped without leave().
    // The other two leave while the managers still exist, since their exit and clean-up code may
    // use them.
    pending_.reset();
    leave(outgoing_);
    leave(running_);
    // Nodes that outlive the director (held elsewhere) must not point back into it.
    actions_.clear();
    scheduler_.clear();
    events_.removeAllEventListeners();
    // Another director may have been installed since; only this one's own registration is removed.
    if (Engine::get().director() == this) {
        Engine::get().setDirector(nullptr);
    }
}

void Director::setDesignSize(Size design)
{
    // Both sides must be positive because the view-to-design mapping divides by them.
    if (design.width <= 0 || design.height <= 0) {
        log("setDesignSize: %gx%g is not a size; keeping %gx%g", design.width, design.height, design_.width,
            design_.height);
        return;
    }
    design_ = design;
    sceneChanged();
}

void Director::setViewSize(Size pixels)
{
    view_ = pixels;
    sceneChanged();
}

Vec2 Director::convertToDesign(Vec2 viewPixel) const
{
    // The y axis is flipped after scaling. With a 640x1136 view and a 320x568 design, pixel (320,
    // 284) becomes (160, 568 - 142) = (160, 426).
    return {viewPixel.x * design_.width / view_.width, design_.height - viewPixel.y * design_.height / view_.height};
}

Vec2 Director::convertToView(Vec2 designPoint) const
{
    return {designPoint.x * view_.width / design_.width, (design_.height - designPoint.y) * view_.height / design_.height};
}

AffineTransform Director::designToPixels() const
{
    AffineTransform t;
    t.a = view_.width / design_.width;
    // The negative scale together with ty flips y: design y 0 lands at the view's height and the
    // design's full height lands at 0, as in convertToView.
    t.d = -view_.height / design_.height;
    t.ty = view_.height;
    return t;
}

void Director::runWithScene(const Ptr<Scene>& scene)
{
    if (running_ || hasPending_) {
        log("runWithScene: a scene is already there; replacing it");
    }
    replaceScene(scene);
}

void Director::replaceScene(const Ptr<Scene>& scene)
{
    replaceScene(scene, 0.0f);
}

void Director::replaceScene(const Ptr<Scene>& scene, float fadeSeconds)
{
    if (!scene) {
        log("replaceScene: no scene given; the running one stays");
        return;
    }
    pending_ = scene;
    hasPending_ = true;
    // A negative fade time counts as no fade.
    pendingFade_ = std::max(fadeSeconds, 0.0f);
}

bool Director::isInTransition() const
{
    // A pending fade counts only if a scene is running, the same condition applyPendingScene uses;
    // the first scene has nothing to fade from.
    return fading_ || (hasPending_ && pendingFade_ > 0 && running_);
}

void Director::step(float dt)
{
    if (paused_) {
        return;
    }
    ++frames_;
    // Applied before the managers step, so the new scene's actions and timers can already run in
    // this frame. While paused, a pending change waits too.
    applyPendingScene();
    actions_.step(dt);
    scheduler_.step(dt);
    advanceTransition(dt);
}

// The new scene enters now; without a fade the old one leaves first, with a fade it stays (still
// running, out of reach of input) until the fade completes.
void Director::applyPendingScene()
{
    if (!hasPending_) {
        return;
    }
    // The request is taken out before any scene callback runs, so a replaceScene made in the new
    // scene's onEnter is kept for the next step.
    hasPending_ = false;
    Ptr<Scene> next = std::move(pending_);
    // A fade still under way is cut short, so that outgoing_ is free before another scene is moved
    // into it.
    if (fading_) {
        finishTransition();
    }
    // Replacing the running scene by itself does nothing more: it neither exits nor enters again.
    if (next == running_) {
        return;
    }
    if (pendingFade_ > 0 && running_) {
        outgoing_ = std::move(running_);
        fading_ = true;
        fadeDuration_ = pendingFade_;
        fadeElapsed_ = 0.0;
        fadeFirstStep_ = true;
    } else {
        leave(running_);
    }
    // Set before onEnter, so getRunningScene already returns the new scene inside it.
    running_ = std::move(next);
    running_->onEnter();
    sceneChanged();
}

void Director::advanceTransition(float dt)
{
    if (!fading_) {
        return;
    }
    // The first step counts as zero whatever dt is, so a long frame spent entering the scene does
    // not eat into the fade. A 1 s fade stepped by 0.25 goes 0, 0.25, 0.5, 0.75, 1 and ends on the
    // fifth step.
    fadeElapsed_ = fadeFirstStep_ ? 0.0 : fadeElapsed_ + dt;
    fadeFirstStep_ = false;
    sceneChanged();
    if (fadeElapsed_ + timeSlack >= fadeDuration_) {
        finishTransition();
    }
}

void Director::finishTransition()
{
    fading_ = false;
    leave(outgoing_);
    sceneChanged();
}

void Director::leave(Ptr<Scene>& scene)
{
    // The local reference keeps the scene alive until both onExit and cleanup have returned.
    Ptr<Scene> leaving = std::move(scene);
    if (!leaving) {
        return;
    }
    if (leaving->isRunning()) {
        leaving->onExit();
    }
    leaving->cleanup();
}

void Director::drawScene(Renderer& renderer)
{
    AffineTransform root = designToPixels();
    if (!fading_) {
        if (running_) {
            running_->visit(renderer, root);
        }
    } else {
        // For a 1 s fade, 0.25 s draws the old scene under a half-opaque veil and 0.75 s the new
        // scene under the same. At 0.5 s the veil is fully black, which hides the switch.
        float half = fadeDuration_ / 2;
        float t = static_cast<float>(fadeElapsed_);
        if (t < half) {
            outgoing_->visit(renderer, root);
            drawVeil(renderer, t / half);
        } else {
            running_->visit(renderer, root);
            drawVeil(renderer, 1.0f - (t - half) / half);
        }
    }
    if (overlay_) {
        overlay_->visit(renderer, root);
    }
}

void Director::setOverlay(const Ptr<Node>& node)
{
    overlay_ = node;
    sceneChanged();
}

// The black veil of a fade: a white texel stretched over the design space, tinted black.
void Director::drawVeil(Renderer& renderer, float alpha)
{
    // Made on first use and kept for later fades. Without graphics or a texture the scene is drawn
    // undimmed, and the next draw tries again.
    if (!veil_) {
        Graphics* graphics = Engine::get().graphics();
        if (!graphics) {
            return;
        }
        Image white{1, 1, {255, 255, 255, 255}};
        veil_ = graphics->createTexture(white, "fade-veil");
        if (!veil_) {
            return;
        }
    }
    // Adding 0.5 rounds to the nearest step, so an alpha of 0.5 gives 128.
    auto opacity = static_cast<std::uint8_t>(std::clamp(alpha, 0.0f, 1.0f) * 255.0f + 0.5f);
    AffineTransform toPixels = designToPixels();
    renderer.drawTexture(*veil_, Rect(0, 0, 1, 1), toPixels, design_, Color4B{0, 0, 0, opacity});
}

void Director::touchDown(int id, Vec2 viewPixel)
{
    // During a fade the id goes to dropTouch instead of the running scene; touchUp and touchCancel
    // do the same.
    if (isInTransition()) {
        events_.dropTouch(id);
        return;
    }
    events_.touchDown(running_.get(), id, viewPixel);
}

void Director::touchMove(int id, Vec2 viewPixel)
{
    // A move in a fade is just ignored; the touch's later up or cancel deals with its id.
    if (!isInTransition()) {
        events_.touchMove(running_.get(), id, viewPixel);
    }
}

void Director::touchUp(int id, Vec2 viewPixel)
{
    if (isInTransition()) {
        events_.dropTouch(id);
        return;
    }
    events_.touchUp(running_.get(), id, viewPixel);
}

void Director::touchCancel(int id, Vec2 viewPixel)
{
    if (isInTransition()) {
        events_.dropTouch(id);
        return;
    }
    events_.touchCancel(running_.get(), id, viewPixel);
}

void Director::keyDown(int code)
{
    if (!isInTransition()) {
        events_.keyDown(running_.get(), code);
    }
}

void Director::keyUp(int code)
{
    if (!isInTransition()) {
        events_.keyUp(running_.get(), code);
    }
}

void Director::mouseScroll(Vec2 viewPixel, float notches)
{
    if (!isInTransition()) {
        // The wheel position is converted to design points here, whereas touches are passed on in
        // view pixels.
        events_.mouseScroll(running_.get(), convertToDesign(viewPixel), notches);
    }
}

} // namespace engine
