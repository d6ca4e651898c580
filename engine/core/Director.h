// Director: runs the scenes. It owns the frame loop's managers (actions, scheduler, events) and
// the texture and sprite-frame caches, maps the design space onto the view, and takes the
// backend's input.
//
// Use: make one, install it with Engine::get().setDirector for its whole life (it uninstalls
// itself when destroyed), runWithScene, then call step(dt) once
// a frame (fixed 1/60 s in tests) and drawScene when a picture is wanted. Input arrives through
// touchDown/touchMove/touchUp/touchCancel/keyDown/keyUp in view pixels (y down). A frame: apply a
// pending scene change; step actions; timers and updates; advance a running transition. Scene
// changes take effect at the start of the next step. Frame thread only.
#pragma once

#include <cstdint>

#include "engine/core/ActionManager.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/Geometry.h"
#include "engine/core/Scene.h"
#include "engine/core/Scheduler.h"
#include "engine/core/SpriteFrameCache.h"
#include "engine/core/TextureCache.h"

namespace engine {

class Renderer;

// What the drawing surface is asked for (bits per channel, multisampling samples).
struct SurfaceAttributes {
    int red = 8;
    int green = 8;
    int blue = 8;
    int alpha = 8;
    int depth = 24;
    int stencil = 8;
    int samples = 0;
};

enum class Projection { TwoD, ThreeD };

class Director {
public:
    // viewPixels: the size of the drawing view; the design size starts equal to it.
    explicit Director(Size viewPixels = Size(640, 1136));
    ~Director();
    Director(const Director&) = delete;
    Director& operator=(const Director&) = delete;

    // Design space, stretched over the whole view (each axis scaled by itself).
    void setDesignSize(Size design);
    Size getDesignSize() const { return design_; }
    Size getVisibleSize() const { return design_; }
    Vec2 getVisibleOrigin() const { return Vec2(); }
    void setViewSize(Size pixels);
    Size getViewSize() const { return view_; }
    // View pixel (y down) to design point (y up), and back.
    Vec2 convertToDesign(Vec2 viewPixel) const;
    Vec2 convertToView(Vec2 designPoint) const;
    // Design units (y up) to view pixels (y down): the root transform for drawing.
    AffineTransform designToPixels() const;

    // Scenes. The change takes effect at the start of the next step; a later request replaces a
    // pending one. With a fade, the new scene enters at once and fades in from black over the
    // second half; the old one fades out over the first half and leaves when the fade ends.
    void runWithScene(const Ptr<Scene>& scene);
    void replaceScene(const Ptr<Scene>& scene);
    void replaceScene(const Ptr<Scene>& scene, float fadeSeconds);
    Scene* getRunningScene() const { return running_.get(); }
    // A fade is pending or running: input is held back.
    bool isInTransition() const;

    // Pause stops everything (actions, timers, updates, transitions) until resume.
    void pause() { paused_ = true; }
    void resume() { paused_ = false; }
    bool isPaused() const { return paused_; }

    // One frame of dt seconds.
    void step(float dt);
    std::uint64_t frameCount() const { return frames_; }
    // Draws the running scene (and during a fade the outgoing one and the black veil), then the
    // overlay.
    void drawScene(Renderer& renderer);
    // A node drawn over every scene and fade in design coordinates, such as a host's notice; it
    // is not stepped and takes no input. Null: none.
    void setOverlay(const Ptr<Node>& node);
    Node* getOverlay() const { return overlay_.get(); }
    // Goes up whenever anything visible may have changed since the last look.
    std::uint64_t revision() const { return Node::revision(); }
    static void sceneChanged() { Node::markChanged(); }

    // Input from the backend, in view pixels. Nothing reaches a listener during a fade.
    void touchDown(int id, Vec2 viewPixel);
    void touchMove(int id, Vec2 viewPixel);
    void touchUp(int id, Vec2 viewPixel);
    void touchCancel(int id, Vec2 viewPixel);
    void keyDown(int code);
    void keyUp(int code);
    // A turn of the mouse wheel (notches, positive away from the player) with the pointer at a
    // view pixel.
    void mouseScroll(Vec2 viewPixel, float notches);

    // Stored settings, honoured by the backend where it can.
    void setAnimationInterval(double seconds) { animationInterval_ = seconds; }
    double getAnimationInterval() const { return animationInterval_; }
    void setContentScaleFactor(float factor) { contentScaleFactor_ = factor; }
    float getContentScaleFactor() const { return contentScaleFactor_; }
    void setDepthTest(bool on) { depthTest_ = on; }
    bool isDepthTest() const { return depthTest_; }
    void setProjection(Projection projection) { projection_ = projection; }
    Projection getProjection() const { return projection_; }
    void setDisplayStats(bool on) { displayStats_ = on; }
    bool isDisplayStats() const { return displayStats_; }
    void setSurfaceAttributes(const SurfaceAttributes& attributes) { surface_ = attributes; }
    const SurfaceAttributes& getSurfaceAttributes() const { return surface_; }

    ActionManager& actionManager() { return actions_; }
    Scheduler& scheduler() { return scheduler_; }
    EventDispatcher& eventDispatcher() { return events_; }
    TextureCache& textureCache() { return textures_; }
    SpriteFrameCache& spriteFrameCache() { return spriteFrames_; }

private:
    void applyPendingScene();
    void finishTransition();
    void advanceTransition(float dt);
    void leave(Ptr<Scene>& scene);
    void drawVeil(Renderer& renderer, float alpha);

    ActionManager actions_;
    Scheduler scheduler_;
    EventDispatcher events_;
    TextureCache textures_;
    SpriteFrameCache spriteFrames_;

    Size view_;
    Size design_;
    Ptr<Scene> running_;
    Ptr<Scene> outgoing_;   // fading out during a transition
    Ptr<Scene> pending_;
    bool hasPending_ = false;
    float pendingFade_ = 0.0f; // 0: replace at once
    float fadeDuration_ = 0.0f;
    double fadeElapsed_ = 0.0;
    bool fadeFirstStep_ = true;
    bool fading_ = false;
    Ptr<Texture> veil_;
    Ptr<Node> overlay_;
    bool paused_ = false;
    std::uint64_t frames_ = 0;

    double animationInterval_ = 1.0 / 60.0;
    float contentScaleFactor_ = 1.0f;
    bool depthTest_ = false;
    Projection projection_ = Projection::TwoD;
    bool displayStats_ = false;
    SurfaceAttributes surface_;
};

} // namespace engine
