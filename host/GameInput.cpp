// GameInput: the engine context's director, graphics and application take the input.
#include "host/GameInput.h"

#include "engine/core/Application.h"
#include "engine/core/Director.h"
#include "engine/core/Engine.h"
#include "engine/render/Graphics.h"
#include "host/TextScale.h"

namespace host {
namespace {

// Looked up for each event, so input goes to the director installed at that moment. It is
// dereferenced unchecked: one must be installed before the first input arrives.
engine::Director& director()
{
    return *engine::Engine::get().director();
}

} // namespace

// Positions stay in view pixels here; this class converts nothing.
void GameInput::touchDown(int id, engine::Vec2 viewPixel) { director().touchDown(id, viewPixel); }
void GameInput::touchMove(int id, engine::Vec2 viewPixel) { director().touchMove(id, viewPixel); }
void GameInput::touchUp(int id, engine::Vec2 viewPixel) { director().touchUp(id, viewPixel); }
void GameInput::touchCancel(int id, engine::Vec2 viewPixel) { director().touchCancel(id, viewPixel); }
void GameInput::keyDown(int code) { director().keyDown(code); }
void GameInput::keyUp(int code) { director().keyUp(code); }
void GameInput::mouseScrolled(engine::Vec2 viewPixel, float notches) { director().mouseScroll(viewPixel, notches); }
void GameInput::enteredBackground() { engine::Application::getInstance()->applicationDidEnterBackground(); }
void GameInput::willEnterForeground() { engine::Application::getInstance()->applicationWillEnterForeground(); }

void GameInput::viewResized(engine::Size pixels)
{
    director().setViewSize(pixels);
    // Without graphics only the director learns the size and the text scale is not updated later
    // by itself, so a host installs the graphics before reporting the first size, as
    // WindowGame::launch() does.
    if (engine::Graphics* graphics = engine::Engine::get().graphics()) {
        graphics->setTextPixelScale(textPixelScale(pixels));
    }
}

} // namespace host
