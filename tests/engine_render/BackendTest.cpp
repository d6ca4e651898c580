// The headless backend's frame and clock rules, and the window backend's event translation.
#include <gtest/gtest.h>

#include <sstream>

#include "support/NamedCase.h"
#include "RenderTestSupport.h"
#include "engine/core/KeyCode.h"
#include "engine/platform/sdl/SdlInput.h"

namespace rendertest {
namespace {

// Rendering a frame here does not run the drawing; reading the frame does, with the drawing handed
// over last. Five frames therefore cost no calls, and the read costs one.
TEST_F(HeadlessTest, DrawsOnlyWhenAPictureIsAskedFor)
{
    auto texture = graphics().createTexture(solidImage(4, 4, green), "green");
    int calls = 0;
    // Captures by reference, and it runs as late as the read below, so the texture and the counter
    // have to live until then.
    auto drawing = [&](engine::Renderer& r) {
        ++calls;
        r.drawTexture(*texture, Rect(0, 0, 4, 4), yUpToPixels(200), Size(100, 100), white);
    };
    for (int frame = 0; frame < 5; ++frame) {
        backend().renderFrame(drawing);
    }
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(backend().framesDrawn(), 0);
    Image frame = backend().readFrame();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(backend().framesDrawn(), 1);
    EXPECT_EQ(frame.width, 200);
    EXPECT_EQ(frame.height, 200);
    // The picture fills 100 x 100 units from the lower-left corner with y up. Image rows count
    // from the top, so it covers rows 100 to 199 and pixel 50,150 is inside it.
    EXPECT_TRUE(near(frame.pixel(50, 150), green));
    EXPECT_EQ(frame.pixel(150, 50), black); // cleared to opaque black
}

// Resetting the backend first is the point of the test: the handles that remain must still answer
// for their size and must not free their SDL textures a second time.
TEST(HeadlessBackendTest, TexturesMayOutliveTheirBackend)
{
    auto backend = engine::HeadlessBackend::create();
    ASSERT_NE(backend, nullptr);
    engine::Ptr<engine::Texture> texture = backend->graphics().createTexture(solidImage(4, 4, red), "red");
    engine::Ptr<engine::RenderTarget> target = backend->graphics().createRenderTarget(4, 4);
    backend.reset();
    EXPECT_EQ(texture->pixelSize(), Size(4, 4));
    texture.reset(); // nothing left to destroy: SDL freed it with the renderer
    target.reset();
}

TEST_F(HeadlessTest, ClockMovesOnlyWhenAdvanced)
{
    EXPECT_EQ(backend().clockSeconds(), 0.0);
    for (int i = 0; i < 60; ++i) {
        // Sixty additions of 1/60 gather rounding error, hence the small tolerance in the check
        // below.
        backend().advanceClock(1.0 / 60.0);
    }
    EXPECT_NEAR(backend().clockSeconds(), 1.0, 1e-12);
    EXPECT_EQ(backend().viewSize(), Size(200, 200));
}

// Records what reaches the sink, one line per call.
class RecordingSink : public engine::BackendSink {
public:
    void touchDown(int id, Vec2 p) override { add("down", id, p); }
    void touchMove(int id, Vec2 p) override { add("move", id, p); }
    void touchUp(int id, Vec2 p) override { add("up", id, p); }
    void touchCancel(int id, Vec2 p) override { add("cancel", id, p); }
    void keyDown(int code) override { calls.push_back("keyDown " + std::to_string(code)); }
    void keyUp(int code) override { calls.push_back("keyUp " + std::to_string(code)); }
    void enteredBackground() override { calls.push_back("background"); }
    void willEnterForeground() override { calls.push_back("foreground"); }
    void quitRequested() override { calls.push_back("quit"); }
    void mouseScrolled(Vec2 p, float notches) override
    {
        // A stream prints the notches in short form, such as 1 or -0.5, where std::to_string would
        // give 1.000000 and the expected lines would not match.
        std::ostringstream text;
        text << "scroll " << static_cast<int>(p.x) << "," << static_cast<int>(p.y) << " " << notches;
        calls.push_back(text.str());
    }

    // Kept in order of arrival, so comparing the whole list checks the sequence and also that
    // nothing extra was sent.
    std::vector<std::string> calls;

private:
    void add(const char* what, int id, Vec2 p)
    {
        // Coordinates are cut to whole numbers to keep the expected lines short; a fraction in a
        // position would go unnoticed here.
        calls.push_back(std::string(what) + " " + std::to_string(id) + " " + std::to_string(static_cast<int>(p.x)) +
                        "," + std::to_string(static_cast<int>(p.y)));
    }
};

SDL_Event button(Uint32 type, Uint8 which, int x, int y)
{
    SDL_Event e{};
    e.type = type;
    e.button.button = which;
    e.button.x = x;
    e.button.y = y;
    return e;
}

// Sets the position but no button state, so whether a motion is a drag has to be known from the
// button events before it.
SDL_Event motion(int x, int y)
{
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    return e;
}

SDL_Event key(Uint32 type, SDL_Keycode sym, bool repeat = false)
{
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = sym;
    // SDL marks the repeats of a held key with a non-zero flag on an ordinary key-down event; that
    // flag is all that tells them from a first press.
    e.key.repeat = repeat ? 1 : 0;
    return e;
}

SDL_Event window(Uint8 what)
{
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    return e;
}

// The position is in window points, like that of the button events, so the bars beside the view
// apply to the wheel as well.
SDL_Event wheel(int x, int y, float notches, bool flipped = false)
{
    SDL_Event e{};
    e.type = SDL_MOUSEWHEEL;
    e.wheel.mouseX = x;
    e.wheel.mouseY = y;
    // Only the precise amount is filled in, which lets a case send half a notch; the whole-number
    // field is left alone.
    e.wheel.preciseY = notches;
    // SDL reports a flipped wheel with the opposite sign, so 2 flipped notches are expected at the
    // sink as -2.
    e.wheel.direction = flipped ? SDL_MOUSEWHEEL_FLIPPED : SDL_MOUSEWHEEL_NORMAL;
    return e;
}

// For events whose type says everything, such as quitting or the app entering the background.
SDL_Event plain(Uint32 type)
{
    SDL_Event e{};
    e.type = type;
    return e;
}

struct Translation {
    std::string name;
    // Handled in this order by one input object, so an earlier event can change what a later one
    // does: a motion means nothing until a press has landed in the view.
    std::vector<SDL_Event> events;
    std::vector<std::string> expected;
    // The view's shape in a window of 100 x 100 points and pixels: 1 fills it, 0.5 leaves bars of
    // 25 beside it.
    float aspect = 1;
};

class InputTest : public testing::TestWithParam<Translation> {};

// A fresh input object for each case keeps a held finger or a background state from leaking into
// the next. The placement has to be set before the first event, because positions are turned into
// view pixels through it.
TEST_P(InputTest, EventsReachTheSinkAsTheBackendPromises)
{
    engine::SdlInput input;
    input.setPlacement(engine::ViewPlacement(Size(100, 100), Size(100, 100), GetParam().aspect));
    RecordingSink sink;
    for (const SDL_Event& e : GetParam().events) {
        input.handle(e, sink);
    }
    EXPECT_EQ(sink.calls, GetParam().expected);
}

// With aspect 0.5 the view is 50 wide from x = 25. A press at 30 gives 5, a drag to 90 gives 65
// and stops at 49, and a release at 95,-5 gives 49,0. A press in a bar starts no finger, so its
// motion and release are silent too. Background and foreground are sent on a change of state, so a
// second minimise or restore adds nothing. A cancel carries the last known position, comes before
// "background", and silences the later release.
INSTANTIATE_TEST_SUITE_P(
    Events, InputTest,
    testing::Values(
        Translation{"LeftButtonIsTheFinger",
                    {motion(1, 1), button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 20), motion(15, 25),
                     button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 16, 26), motion(30, 30)},
                    {"down 0 10,20", "move 0 15,25", "up 0 16,26"}},
        Translation{"PressesInTheBarsReachNothingAndDragsOutStopAtTheEdge",
                    {button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 20), motion(40, 20),
                     button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 40, 20),
                     button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 30, 20), motion(90, 30),
                     button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 95, -5)},
                    {"down 0 5,20", "move 0 49,30", "up 0 49,0"},
                    0.5f},
        Translation{"TheWheelOverTheViewTurnsInNotchesAndOverTheBarsReachesNothing",
                    {wheel(30, 40, 1), wheel(60, 40, -0.5f), wheel(50, 50, 2, true), wheel(10, 40, 1),
                     wheel(90, 40, -1), wheel(40, 40, 0)},
                    {"scroll 5,40 1", "scroll 35,40 -0.5", "scroll 25,50 -2"},
                    0.5f},
        Translation{"OtherButtonsAreIgnored",
                    {button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 10, 20), motion(15, 25),
                     button(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT, 16, 26)},
                    {}},
        Translation{"EscapeAndAndroidBackAreTheBackKey",
                    {key(SDL_KEYDOWN, SDLK_ESCAPE), key(SDL_KEYUP, SDLK_ESCAPE), key(SDL_KEYDOWN, SDLK_AC_BACK),
                     key(SDL_KEYUP, SDLK_AC_BACK)},
                    {"keyDown 6", "keyUp 6", "keyDown 6", "keyUp 6"}},
        Translation{"OtherKeysKeepTheirCodeAndRepeatsAreDropped",
                    {key(SDL_KEYDOWN, SDLK_a), key(SDL_KEYDOWN, SDLK_a, true), key(SDL_KEYUP, SDLK_a)},
                    {"keyDown 97", "keyUp 97"}},
        Translation{"MinimiseAndRestoreAreBackgroundAndForeground",
                    {window(SDL_WINDOWEVENT_RESTORED), window(SDL_WINDOWEVENT_MINIMIZED),
                     plain(SDL_APP_DIDENTERBACKGROUND), window(SDL_WINDOWEVENT_RESTORED),
                     window(SDL_WINDOWEVENT_RESTORED)},
                    {"background", "foreground"}},
        Translation{"HiddenAndShownAreBackgroundAndForeground",
                    {window(SDL_WINDOWEVENT_SHOWN), window(SDL_WINDOWEVENT_HIDDEN), window(SDL_WINDOWEVENT_MINIMIZED),
                     window(SDL_WINDOWEVENT_SHOWN), window(SDL_WINDOWEVENT_RESTORED)},
                    {"background", "foreground"}},
        Translation{"FocusLossOrBackgroundCancelsAHeldFinger",
                    {button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 20), motion(15, 25),
                     window(SDL_WINDOWEVENT_FOCUS_LOST), button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 16, 26),
                     button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 30, 30), window(SDL_WINDOWEVENT_MINIMIZED),
                     window(SDL_WINDOWEVENT_FOCUS_LOST)},
                    {"down 0 10,20", "move 0 15,25", "cancel 0 15,25", "down 0 30,30", "cancel 0 30,30",
                     "background"}},
        Translation{"QuitIsPassedOn", {plain(SDL_QUIT)}, {"quit"}}),
    NamedCase());

} // namespace
} // namespace rendertest
