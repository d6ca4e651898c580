// The launch sequence on the real headless backend: first-launch keys and language detection,
// later launches, orientation and design size, the stored engine settings, the music, and the
// background and foreground hand-overs.
#include <gtest/gtest.h>

#include <algorithm>

#include "GameHarness.h"
#include "NamedCase.h"
#include "engine/core/Application.h"
#include "engine/core/Sprite.h"
#include "engine/platform/Store.h"
#include "game/app/EntryHook.h"
#include "game/app/GameState.h"

namespace {

// The store as "key type value" lines, without the key every launch rewrites.
std::vector<std::string> entriesBesidesAdScale(const engine::Store& store)
{
    std::vector<std::string> lines;
    for (const engine::Store::Entry& entry : store.entries()) {
        if (entry.key != "adScaleRation") {
            // Type and value both go into the line, so a key rewritten with another type counts as
            // a change. Comparing two such lists also catches added, lost or reordered keys.
            lines.push_back(entry.key + " " + std::to_string(static_cast<int>(entry.type)) + " " +
                            std::to_string(entry.value));
        }
    }
    return lines;
}

TEST(LaunchTest, FirstLaunchWritesTheMarkersLanguageAndProgressDefaults)
{
    test::GameHarness game({.language = "es"});
    engine::Store& store = game.store();

    // The detected language must reach both the global that the running game reads and the store
    // that the next launch reads.
    EXPECT_EQ(CurrentLanguage, 8);
    EXPECT_EQ(store.getInt("CurrentLanguage"), 8);
    EXPECT_TRUE(store.getBool("isGameLaunchFirstTime"));
    for (int marker = 1; marker <= 11; ++marker) {
        EXPECT_TRUE(store.getBool("isLevelLocked" + std::to_string(marker))) << marker;
    }
    EXPECT_EQ(store.getInt("ReachLevel"), 1);
    EXPECT_EQ(store.getInt("TotalCoins"), 100);
    EXPECT_TRUE(store.getBool("IsInit"));
    EXPECT_FLOAT_EQ(store.getFloat("adScaleRation"), 1.0f);

    // Exactly those keys: no star key, no twelfth marker.
    EXPECT_EQ(store.entries().size(), 17u);
    for (const engine::Store::Entry& entry : store.entries()) {
        // Star keys carry the level number in front, as in 2LevelStar, so the name is looked for
        // anywhere in the key.
        EXPECT_EQ(entry.key.find("LevelStar"), std::string::npos) << entry.key;
    }
}

struct LanguageCase {
    std::string name;
    std::string deviceCode;
    int language;
};

class LanguageDetectionTest : public testing::TestWithParam<LanguageCase> {};

TEST_P(LanguageDetectionTest, DeviceCodeGivesTheGameLanguage)
{
    // Every case starts its own harness without a store path, so each one is a first launch;
    // detection does not run on later ones.
    test::GameHarness game({.language = GetParam().deviceCode});
    EXPECT_EQ(CurrentLanguage, GetParam().language);
    EXPECT_EQ(game.store().getInt("CurrentLanguage"), GetParam().language);
}

// The listed codes map to 0 through 8; codes without a number of their own, such as it and pt,
// share 10 with English. A longer code is cut to two letters first: es_MX becomes es and gives 8.
// No row yields 9.
INSTANTIATE_TEST_SUITE_P(Codes, LanguageDetectionTest,
                         testing::Values(LanguageCase{"Chinese", "zh", 0}, LanguageCase{"French", "fr", 1},
                                         LanguageCase{"Dutch", "nl", 2}, LanguageCase{"Russian", "ru", 3},
                                         LanguageCase{"Japanese", "ja", 4}, LanguageCase{"Arabic", "ar", 5},
                                         LanguageCase{"German", "de", 6}, LanguageCase{"Korean", "ko", 7},
                                         LanguageCase{"Spanish", "es", 8}, LanguageCase{"English", "en", 10},
                                         LanguageCase{"Italian", "it", 10}, LanguageCase{"Portuguese", "pt", 10},
                                         LanguageCase{"LongerCodeUsesItsFirstTwoLetters", "es_MX", 8},
                                         LanguageCase{"Empty", "", 10}),
                         NamedCase());

TEST(LaunchTest, LaterLaunchKeepsTheSavedLanguageAndOnlyRewritesTheAdScale)
{
    // Declared before both harnesses, so the folder outlives the stores opened in it.
    test::TempFolder folder;
    std::string path = folder.file("store.sqlite");
    std::vector<std::string> before;
    {
        // The inner block ends the first harness before the second opens the same file, as when
        // the game is closed and started again.
        test::GameHarness first({.language = "es", .storePath = path});
        // The language pop-up's choice and a host-side change, both saved.
        first.store().setInt("CurrentLanguage", 3);
        // Set away from 1.0, so that the 1.0 read after the second launch can only come from a
        // rewrite.
        first.store().setFloat("adScaleRation", 0.5f);
        first.store().flush();
        // Taken after the changes, so the list holds the chosen language 3 and not the 8 detected
        // from es.
        before = entriesBesidesAdScale(first.store());
    }
    // Three values keep the sources apart: the first launch detected 8, the player chose 3, and
    // detecting en now would give 10.
    test::GameHarness second({.language = "en", .storePath = path});
    EXPECT_EQ(CurrentLanguage, 3) << "no second detection";
    EXPECT_FLOAT_EQ(second.store().getFloat("adScaleRation"), 1.0f);
    EXPECT_EQ(entriesBesidesAdScale(second.store()), before);
}

TEST(LaunchTest, ALaunchOnADamagedStoreReadsEachValueInItsRangeAndSaysSoOnce)
{
    test::TempFolder folder;
    std::string path = folder.file("store.sqlite");
    {
        test::GameHarness first({.storePath = path});
        // Both values are stored as ordinary integers; the damage lies only in their size, so it
        // is the reading that has to notice it.
        first.store().setInt("CurrentLanguage", 42);
        first.store().setInt("2LevelStar", 11);
        first.store().flush();
    }
    test::GameHarness second({.storePath = path});
    // A language out of range is read as 10, the same number that unlisted device codes get.
    EXPECT_EQ(CurrentLanguage, 10);
    // Collects every matching line instead of stopping at the first, because the number of
    // warnings is part of what is tested.
    std::vector<std::string> lines;
    for (const std::string& line : second.logLines()) {
        if (line.find("out of their range") != std::string::npos) {
            lines.push_back(line);
        }
    }
    // Two bad values, one line: the warning is gathered for the whole store and names each key
    // with the value found.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("CurrentLanguage 42"), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find("2LevelStar 11"), std::string::npos) << lines[0];
}

// view is the window in pixels and design is the coordinate area the game lays out in; splashScale
// is the stretch that fits the picture to that area.
struct OrientationCase {
    std::string name;
    engine::Size view;
    std::string logLine;
    engine::Size design;
    engine::Vec2 splashScale;
};

class OrientationTest : public testing::TestWithParam<OrientationCase> {};

TEST_P(OrientationTest, WindowShapeChoosesTheDesignSizeAndSplashScale)
{
    const OrientationCase& c = GetParam();
    test::GameHarness game({.viewPixels = c.view});
    EXPECT_TRUE(game.logContains(c.logLine));
    // The opposite word must be absent as well, so a launch that logged both would fail.
    EXPECT_FALSE(game.logContains(c.logLine == "Portrait" ? "Landscape" : "Portrait"));
    EXPECT_EQ(game.director().getDesignSize(), c.design);
    EXPECT_EQ(game.director().getViewSize(), c.view);

    // One frame has to pass before the splash is looked up in the running scene.
    game.step();
    engine::Node* splash = game.findByType("SplashScreen");
    ASSERT_NE(splash, nullptr);
    ASSERT_EQ(splash->getChildrenCount(), 1u);
    // The cast gives null for a node that is not a sprite, which the next line turns into a clean
    // stop.
    auto* picture = dynamic_cast<engine::Sprite*>(splash->getChildAt(0));
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->pictureName(), "Splash.png");
    // At the centre of the design area, so the stretched picture covers a landscape view too.
    EXPECT_EQ(picture->getPosition(), engine::Vec2(c.design.width / 2, c.design.height / 2));
    EXPECT_EQ(picture->getLocalZOrder(), 0);
    // Compared with a tolerance, since the expected factors are rounded decimals.
    EXPECT_NEAR(picture->getScaleX(), c.splashScale.x, 1e-4);
    EXPECT_NEAR(picture->getScaleY(), c.splashScale.y, 1e-4);
}

// The design size depends on the window's shape, not on its size: 480 x 852 still gets 640 x 1136,
// and a square counts as portrait. In landscape the splash is stretched from 640 to 1136 across,
// 1136 / 640 = 1.775, and squeezed from 1136 to 640 upwards, 640 / 1136 = 0.5633803.
INSTANTIATE_TEST_SUITE_P(
    Windows, OrientationTest,
    testing::Values(OrientationCase{"Portrait", {640, 1136}, "Portrait", {640, 1136}, {1, 1}},
                    OrientationCase{"Square", {800, 800}, "Portrait", {640, 1136}, {1, 1}},
                    OrientationCase{"SmallPortraitWindow", {480, 852}, "Portrait", {640, 1136}, {1, 1}},
                    OrientationCase{"Landscape", {1136, 640}, "Landscape", {1136, 640}, {1.775f, 0.5633803f}}),
    NamedCase());

TEST(LaunchTest, EngineSettingsAndMusic)
{
    // Default options run the whole launch, so the values below are what the game itself has set,
    // before any frame.
    test::GameHarness game;
    engine::Director& director = game.director();
    const engine::SurfaceAttributes& surface = director.getSurfaceAttributes();
    EXPECT_EQ(surface.red, 8);
    EXPECT_EQ(surface.green, 8);
    EXPECT_EQ(surface.blue, 8);
    EXPECT_EQ(surface.alpha, 8);
    EXPECT_EQ(surface.depth, 24);
    EXPECT_EQ(surface.stencil, 8);
    EXPECT_EQ(surface.samples, 0);
    // The interval is in seconds per frame, so this is sixty frames a second.
    EXPECT_DOUBLE_EQ(director.getAnimationInterval(), 1.0 / 60.0);
    EXPECT_FLOAT_EQ(director.getContentScaleFactor(), 1.0f);
    EXPECT_FALSE(director.isDisplayStats());
    EXPECT_FALSE(director.isDepthTest());
    EXPECT_EQ(director.getProjection(), engine::Projection::TwoD);

    EXPECT_EQ(game.audio().backgroundMusic(), "BackgroundMusic.mp3");
    EXPECT_TRUE(game.audio().isBackgroundMusicLooping());
    // Looping and playing are separate states: a looping track may still be stopped, so both are
    // checked.
    EXPECT_TRUE(game.audio().isBackgroundMusicPlaying());
}

// musicAfter is given on its own because the volume after the return is not the one from before.
struct LifeCycleCase {
    std::string name;
    bool soundOn;
    float musicBefore;
    float musicAfter;
    float effectsAfter;
};

class LifeCycleTest : public testing::TestWithParam<LifeCycleCase> {};

TEST_P(LifeCycleTest, BackgroundSilencesAndForegroundRestoresWithSoundOn)
{
    const LifeCycleCase& c = GetParam();
    test::GameHarness game;
    game.step();
    // The flag and the effects volume are set together, as the two sides of one sound switch; the
    // flag decides what the return to the foreground restores.
    isPlaySond = c.soundOn;
    game.audio().setBackgroundMusicVolume(c.musicBefore);
    game.audio().setEffectsVolume(c.soundOn ? 1.0f : 0.0f);
    engine::Application& application = *engine::Application::getInstance();

    // The test calls the life-cycle hooks directly, in the order in which a platform host would.
    application.applicationDidEnterBackground();
    EXPECT_TRUE(game.director().isPaused());
    EXPECT_FLOAT_EQ(game.audio().getBackgroundMusicVolume(), 0.0f);
    EXPECT_FLOAT_EQ(game.audio().getEffectsVolume(), 0.0f);
    EXPECT_TRUE(game.audio().isBackgroundMusicPlaying()) << "the music plays on, silently";

    // Nothing moves while in the background: the splash does not hand over.
    game.runSeconds(3.0);
    EXPECT_NE(game.findByType("SplashScreen"), nullptr);

    application.applicationWillEnterForeground();
    EXPECT_FALSE(game.director().isPaused());
    // The earlier music volume is not remembered: from 1.0 as well as from 0.1 it comes back at
    // 0.3.
    EXPECT_FLOAT_EQ(game.audio().getBackgroundMusicVolume(), c.musicAfter);
    EXPECT_FLOAT_EQ(game.audio().getEffectsVolume(), c.effectsAfter);
}

// The third row guards the flag: with sound off, coming back must not make the game audible again,
// so both volumes stay at 0.
INSTANTIATE_TEST_SUITE_P(Sound, LifeCycleTest,
                         testing::Values(LifeCycleCase{"SoundOnFromFullVolume", true, 1.0f, 0.3f, 1.0f},
                                         LifeCycleCase{"SoundOnFromLowVolume", true, 0.1f, 0.3f, 1.0f},
                                         LifeCycleCase{"SoundOffStaysSilent", false, 0.0f, 0.0f, 0.0f}),
                         NamedCase());

TEST(EntryHookTest, EachCallReplacesTheDelegate)
{
    // No launch here, so the first delegate and the first log line both come from the calls below.
    test::GameHarness game({.launch = false});
    glimmerbox_main();
    engine::Application* first = engine::Application::getInstance();
    ASSERT_NE(first, nullptr);
    // The first delegate's address is kept only for comparison; it is not used again after this
    // call.
    glimmerbox_main();
    engine::Application* second = engine::Application::getInstance();
    EXPECT_NE(second, first);
    // One matching line for each of the two calls, so a repeated entry runs in full and is not
    // skipped.
    EXPECT_EQ(std::count_if(game.logLines().begin(), game.logLines().end(),
                            [](const std::string& line) { return line.find("glimmerbox") != std::string::npos; }),
              2);
}

} // namespace
