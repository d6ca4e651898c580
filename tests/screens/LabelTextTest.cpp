// Every text of every screen, and every catalogue text, in each of the eleven languages: the font
// each label is drawn with has a glyph for every character, and every label lies inside its panel
// (or, without a panel, inside the canvas).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "support/GameHarness.h"
#include "engine/core/Director.h"
#include "engine/core/Label.h"
#include "engine/core/Scene.h"
#include "engine/platform/Utf8.h"
#include "game/app/GameState.h"
#include "game/menus/LanguageSelection.h"
#include "game/menus/MainScreen.h"
#include "game/play/Playarea.h"
#include "game/screens/HintScreen.h"
#include "game/screens/LevelCompleteScreen.h"
#include "game/screens/LevelFailed.h"
#include "game/screens/LevelScreen.h"
#include "game/screens/LevelStart.h"
#include "game/screens/PauseScreen.h"
#include "game/toolkit/LabelFonts.h"
#include "game/toolkit/VxMultiLanguage.h"

namespace {

// Walks the node tree of one screen after another in one language per test instance and checks the
// labels it finds for glyphs and for position. The fixture prepares fonts, catalogue and language,
// run() shows a scene and lets it settle, and checkLabels() descends through the visible nodes. A
// separate test checks catalogue texts directly, without any screen. The language and the level
// are globals that the screens read, so they are set before a scene is created.
constexpr int LanguageCount = 11;
constexpr int LastLevel = 48;
constexpr float Slack = 1.0f; // design units of rounding
const engine::Rect canvas(0, 0, 640, 1136);

// Turns missing characters into readable text for failure messages: 0xE9 and 0x4E00 give " U+00E9
// U+4E00". An empty list gives "", which is what the checks compare with.
std::string codes(const std::vector<std::uint32_t>& characters)
{
    std::string text;
    for (std::uint32_t c : characters) {
        // Holds the longest result: three characters of prefix, eight hexadecimal digits and the
        // terminator make twelve.
        char code[16];
        std::snprintf(code, sizeof code, " U+%04X", c);
        text += code;
    }
    return text;
}

// Each edge may overstep by the slack: against a width of 640, a right edge at 641 passes and one
// at 641.5 fails.
bool inside(const engine::Rect& box, const engine::Rect& area)
{
    return box.minX() >= area.minX() - Slack && box.maxX() <= area.maxX() + Slack &&
           box.minY() >= area.minY() - Slack && box.maxY() <= area.maxY() + Slack;
}

// The label's box in world coordinates (the corners of its bounding box in its parent's space).
engine::Rect worldBox(const engine::Label& label)
{
    engine::Rect box = label.getBoundingBox();
    engine::Vec2 a = label.getParent()->convertToWorldSpace(engine::Vec2(box.minX(), box.minY()));
    engine::Vec2 b = label.getParent()->convertToWorldSpace(engine::Vec2(box.maxX(), box.maxY()));
    return engine::Rect(std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y));
}

class LabelTextTest : public testing::TestWithParam<int> {
protected:
    // The harness skips the launch sequence, so the fonts and the catalogue are set up here. The
    // test parameter is the language index.
    LabelTextTest() : harness_({.launch = false})
    {
        installLabelFonts();
        VxMultiLanguage::loadCatalogue();
        CurrentLanguage = GetParam();
    }

    // Asks the graphics backend which characters the style's font cannot draw; an empty result
    // means that the whole text can be shown.
    std::vector<std::uint32_t> missing(const std::string& text, const engine::TextStyle& style)
    {
        return harness_.backend().sdlGraphics().missingCharacters(text, style);
    }

    // Steps 30 frames before looking, so labels are measured where they stand after the screen has
    // started, not where they were constructed.
    void run(const engine::Ptr<engine::Scene>& scene, const std::string& screen)
    {
        harness_.engine().runScene(scene);
        harness_.step(30);
        checkLabels(*scene, screen);
    }

    // Every visible label below `root`: glyphs for all its characters, and inside its panel.
    void checkLabels(const engine::Node& root, const std::string& screen)
    {
        for (const auto& child : root.getChildren()) {
            // Skips the whole subtree, since the recursion comes after this: a label under a
            // hidden panel is not checked.
            if (!child->isVisible()) {
                continue;
            }
            // An empty label is not counted or measured, but its children are still visited below.
            if (auto* label = dynamic_cast<engine::Label*>(child.get()); label && !label->getString().empty()) {
                ++labelsChecked_;
                const std::string where = screen + ", \"" + label->getString() + "\"";
                EXPECT_EQ(codes(missing(label->getString(), label->getStyle())), "") << where;
                // The label's bounding box is in its parent's coordinates, so the panel to compare
                // with starts at 0, 0. A parent without a size gives no panel, and the canvas is
                // used in world coordinates instead.
                engine::Size room = root.getContentSize();
                if (room.width > 0 && room.height > 0) {
                    EXPECT_TRUE(inside(label->getBoundingBox(), engine::Rect(0, 0, room.width, room.height)))
                        << where << " leaves its " << root.typeName() << " of " << room.width << " x "
                        << room.height << " (box at " << label->getBoundingBox().minX() << ", "
                        << label->getBoundingBox().minY() << ", size " << label->getBoundingBox().size.width
                        << " x " << label->getBoundingBox().size.height << ")";
                } else {
                    EXPECT_TRUE(inside(worldBox(*label), canvas)) << where << " leaves the canvas";
                }
            }
            // The child becomes the new root, so a label is measured against its direct parent and
            // not against an outer panel.
            checkLabels(*child, screen);
        }
    }

    test::GameHarness harness_;
    // Counts checked labels so that a walk that finds none cannot pass unnoticed.
    int labelsChecked_ = 0;
};

TEST_P(LabelTextTest, EveryCatalogueTextHasItsGlyphs)
{
    engine::TextStyle style;
    // Indices 0 to 9 are checked with the system font, index 10 with the font file.
    if (CurrentLanguage < 10) {
        style.systemFont = LabelSystemFont;
    } else {
        style.fontFile = "Font.otf";
    }
    for (const char* key : {"Play", "Levels", "Level", "Start", "Hint", "Sound", "On", "Off", "Level Failed",
                            "Try Again", "Challenge", "All you need to seek %d objects.", "Pause", "Continue",
                            "Time"}) {
        std::string text = VxMultiLanguage::create(key);
        ASSERT_FALSE(text.empty()) << key;
        // Puts digits in place of the two placeholder characters, so the check covers "48 objects"
        // and not the percent sign.
        if (std::size_t at = text.find("%d"); at != std::string::npos) {
            text.replace(at, 2, "48");
        }
        EXPECT_EQ(codes(missing(text, style)), "") << key << ": " << text;
    }
}

TEST_P(LabelTextTest, EveryScreenTextHasItsGlyphsAndStaysInItsPanel)
{
    run(MainScreen::createScene(), "main screen");
    run(LanguageSelection::createScene(), "language pop-up");
    run(LevelScreen::createScene(), "level select");
    for (int level = 1; level <= LastLevel; ++level) {
        CurrentLevel = level;
        run(LevelStart::createScene(), "intro of level " + std::to_string(level));
    }
    CurrentLevel = LastLevel;
    TotalSeconds = 120;
    // A null create stands for the play screen with nothing on it.
    struct Overlay {
        std::string name;
        std::function<engine::Ptr<engine::Node>()> create;
    };
    const std::vector<Overlay> overlays{
        {"play screen", nullptr},
        {"pause", [] { return PauseScreen::create(); }},
        {"solution", [] { return HintScreen::create(); }},
        {"level complete", [] { return LevelCompleteScreen::create(); }},
        {"level failed", [] { return LevelFailed::create(); }},
    };
    for (const Overlay& overlay : overlays) {
        // A new play screen for each entry keeps the overlays from piling up on one another.
        engine::Ptr<engine::Scene> scene = Playarea::createScene();
        if (overlay.create) {
            // Child 0 of the scene is the screen itself; the overlay joins it before the scene
            // runs.
            scene->getChildAt(0)->addChild(overlay.create(), 1000, 2373);
        }
        run(scene, overlay.name);
    }
    EXPECT_GT(labelsChecked_, 0);
}

// The range excludes its end, so the instances are Lang0 to Lang10.
INSTANTIATE_TEST_SUITE_P(EveryLanguage, LabelTextTest, testing::Range(0, LanguageCount),
                         [](const testing::TestParamInfo<int>& info) { return "Lang" + std::to_string(info.param); });

} // namespace
