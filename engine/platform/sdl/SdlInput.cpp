// SdlInput: mouse, keyboard, window and application events to the backend sink.
#include "engine/platform/sdl/SdlInput.h"

#include "engine/core/KeyCode.h"

namespace engine {
namespace {

// SDL events come in through handle, which turns them into sink calls. Mouse positions pass
// through the current placement, and fingerDown_ carries a press across events: only a press
// inside the view sets it, and moves and releases are ignored without it. The window and
// application events share the same background and foreground helpers, with background_
// remembering which side was last reported.
Vec2 point(int x, int y)
{
    return Vec2(static_cast<float>(x), static_cast<float>(y));
}

} // namespace

int SdlInput::keyCode(SDL_Keycode key)
{
    return key == SDLK_ESCAPE || key == SDLK_AC_BACK ? KeyCode::Back : static_cast<int>(key);
}

void SdlInput::handle(const SDL_Event& event, BackendSink& sink)
{
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT && !fingerDown_) {
            if (std::optional<Vec2> inView = placement_.inside(point(event.button.x, event.button.y))) {
                fingerDown_ = true;
                // Kept because a later cancel comes from an event without a mouse position;
                // cancelFinger reports this place.
                fingerAt_ = *inView;
                sink.touchDown(0, *inView);
            }
        }
        break;
    case SDL_MOUSEMOTION:
        if (fingerDown_) {
            fingerAt_ = placement_.clamped(point(event.motion.x, event.motion.y));
            sink.touchMove(0, fingerAt_);
        }
        break;
    case SDL_MOUSEBUTTONUP:
        // After a cancel fingerDown_ is already false, so a late release is dropped and the sink
        // never gets both a cancel and an up for one press.
        if (event.button.button == SDL_BUTTON_LEFT && fingerDown_) {
            fingerDown_ = false;
            // Clamped rather than tested with inside, so a release over a bar or outside the
            // window still ends the touch.
            sink.touchUp(0, placement_.clamped(point(event.button.x, event.button.y)));
        }
        break;
    case SDL_MOUSEWHEEL:
        wheel(event.wheel, sink);
        break;
    case SDL_KEYDOWN:
        if (!event.key.repeat) {
            sink.keyDown(keyCode(event.key.keysym.sym));
        }
        break;
    case SDL_KEYUP:
        sink.keyUp(keyCode(event.key.keysym.sym));
        break;
    case SDL_WINDOWEVENT:
        handleWindow(event.window, sink);
        break;
    case SDL_APP_DIDENTERBACKGROUND:
        enterBackground(sink);
        break;
    case SDL_APP_WILLENTERFOREGROUND:
        enterForeground(sink);
        break;
    case SDL_QUIT:
        sink.quitRequested();
        break;
    default:
        break;
    }
}

// A turn over the view goes to the game with the pointer's place; one over a bar reaches nothing.
void SdlInput::wheel(const SDL_MouseWheelEvent& event, BackendSink& sink)
{
    // A flipped wheel reports its turns with the opposite sign, so a preciseY of -1 becomes 1
    // notch here.
    float notches = event.direction == SDL_MOUSEWHEEL_FLIPPED ? -event.preciseY : event.preciseY;
    std::optional<Vec2> inView = placement_.inside(point(event.mouseX, event.mouseY));
    if (inView && notches != 0) {
        sink.mouseScrolled(*inView, notches);
    }
}

void SdlInput::handleWindow(const SDL_WindowEvent& event, BackendSink& sink)
{
    // Losing the focus only ends the touch; the application is not sent to the background, as its
    // window may still be visible.
    if (event.event == SDL_WINDOWEVENT_FOCUS_LOST) {
        cancelFinger(sink);
    } else if (event.event == SDL_WINDOWEVENT_MINIMIZED || event.event == SDL_WINDOWEVENT_HIDDEN) {
        enterBackground(sink);
    } else if (event.event == SDL_WINDOWEVENT_RESTORED || event.event == SDL_WINDOWEVENT_SHOWN) {
        enterForeground(sink);
    }
}

// Each side is told once per change, however many SDL events announce it.
void SdlInput::enterBackground(BackendSink& sink)
{
    // The touch is cancelled before the background call, so the sink sees the finger end first. It
    // sits outside the check below and does nothing when no finger is down.
    cancelFinger(sink);
    if (!background_) {
        background_ = true;
        sink.enteredBackground();
    }
}

void SdlInput::cancelFinger(BackendSink& sink)
{
    if (fingerDown_) {
        // Cleared before the sink is called, so a repeated focus loss or background event cannot
        // cancel the same touch twice.
        fingerDown_ = false;
        sink.touchCancel(0, fingerAt_);
    }
}

void SdlInput::enterForeground(BackendSink& sink)
{
    // A window's first SHOWN event arrives with background_ false and so is not reported as a
    // return.
    if (background_) {
        background_ = false;
        sink.willEnterForeground();
    }
}

} // namespace engine
