// The localised text catalogue: the packaged catalogue loaded at launch, texts in the current
// language following a change with no reload, the fallbacks with their log line, and catalogue
// files that are missing or broken.
#include <gtest/gtest.h>

#include <fstream>

#include "MenuFixture.h"
#include "NamedCase.h"
#include "engine/core/Engine.h"
#include "engine/platform/FileUtils.h"
#include "game/app/GameState.h"
#include "game/toolkit/VxMultiLanguage.h"

namespace {

TEST(VxMultiLanguageTest, LaunchLoadsThePackagedCatalogueWithElevenLanguagesPerKey)
{
    test::GameHarness game;
    // Stops here on a null catalogue, as the lines below read through the pointer.
    ASSERT_NE(dict_Multilanguage, nullptr);
    ASSERT_TRUE(dict_Multilanguage->count("Play"));
    for (const auto& [key, texts] : *dict_Multilanguage) {
        EXPECT_EQ(texts.size(), 11u) << key;
        // Lang10 is checked by name because a look-up falls back to it when the current language
        // has no text.
        EXPECT_TRUE(texts.count("Lang10")) << key;
    }
    EXPECT_FALSE(game.logContains("text catalogue"));
}

TEST(VxMultiLanguageTest, FollowsTheLanguagePopUpsChoiceWithNoReload)
{
    test::GameHarness game;
    // Kept to compare at the end: the same address shows that the change of language did not put
    // another catalogue in place.
    const TextCatalogue* catalogue = dict_Multilanguage;
    CurrentLanguage = 10;
    EXPECT_EQ(VxMultiLanguage::create("Play"), "Play");

    menus::showLanguagePopUp(game);
    // This spot in the pop-up chooses language 6, which the next line confirms before the texts
    // are compared.
    game.tap(engine::Vec2(240, 452));
    ASSERT_EQ(CurrentLanguage, 6);
    EXPECT_EQ(VxMultiLanguage::create("Play"), "Spielen");
    EXPECT_EQ(VxMultiLanguage::create("Play"), dict_Multilanguage->at("Play").at("Lang6"));
    EXPECT_EQ(dict_Multilanguage, catalogue);
}

// One look-up: the key and current language that go in, the text that must come out, and whether a
// fallback line is logged.
struct LookUpCase {
    std::string name;
    std::string key;
    int language;
    std::string text;
    bool logged;
};

class LookUpTest : public testing::TestWithParam<LookUpCase> {};

TEST_P(LookUpTest, GivesTheTextOrItsFallback)
{
    test::GameHarness game({.launch = false});
    TextCatalogue catalogue{{"Both", {{"Lang3", "drei"}, {"Lang10", "three"}}}, {"OnlyLang3", {{"Lang3", "drei"}}}};
    // The global only borrows this local map, so look-ups through it must stay within the test.
    dict_Multilanguage = &catalogue;
    CurrentLanguage = GetParam().language;

    EXPECT_EQ(VxMultiLanguage::create(GetParam().key), GetParam().text);
    // Counts the lines that name the key. Together with the total below, a fallback must log
    // exactly one line and that line must hold the key.
    int lines = 0;
    for (const std::string& line : game.logLines()) {
        lines += line.find(GetParam().key) != std::string::npos ? 1 : 0;
    }
    EXPECT_EQ(game.logLines().size(), GetParam().logged ? 1u : 0u);
    EXPECT_EQ(lines, GetParam().logged ? 1 : 0) << "the line names the key";
}

// With language 7, "Both" has no Lang7 and gives its Lang10 text, "three"; "OnlyLang3" has neither
// and gives the key itself. The three fallbacks log a line, the two direct hits none.
INSTANTIATE_TEST_SUITE_P(
    Cases, LookUpTest,
    testing::Values(LookUpCase{"CurrentLanguage", "Both", 3, "drei", false},
                    LookUpCase{"DefaultLanguage", "Both", 10, "three", false},
                    LookUpCase{"MissingLanguageFallsBackToTheDefault", "Both", 7, "three", true},
                    LookUpCase{"MissingLanguageWithoutDefaultGivesTheKey", "OnlyLang3", 7, "OnlyLang3", true},
                    LookUpCase{"MissingKeyGivesTheKey", "Exit", 3, "Exit", true}),
    NamedCase());

TEST(VxMultiLanguageTest, WithNoCatalogueLoadedGivesTheKey)
{
    test::GameHarness game({.launch = false});
    EXPECT_EQ(VxMultiLanguage::create("Play"), "Play");
    EXPECT_EQ(game.logLines().size(), 1u);
}

// The number of keys also tells the outcome: 0 stands for a failed load, which must log one line.
struct FileCase {
    std::string name;
    std::string content; // empty: no file at all
    std::size_t keys;
};

class CatalogueFileTest : public testing::TestWithParam<FileCase> {};

TEST_P(CatalogueFileTest, LoadsAGoodFileAndGivesAnEmptyCatalogueWithOneLineOtherwise)
{
    test::GameHarness game({.launch = false});
    test::TempFolder folder;
    // Makes the temporary folder a search path, so that the bare file name can be found in it.
    engine::Engine::get().files()->addSearchPath(folder.path(), true);
    if (!GetParam().content.empty()) {
        // The unnamed stream closes at the end of this statement, so the content is on disk before
        // loadCatalogue reads it.
        std::ofstream(folder.file("Texts.json")) << GetParam().content;
    }
    VxMultiLanguage::loadCatalogue("Texts.json");
    ASSERT_NE(dict_Multilanguage, nullptr);
    EXPECT_EQ(dict_Multilanguage->size(), GetParam().keys);
    EXPECT_EQ(game.logLines().size(), GetParam().keys ? 0u : 1u);
}

// A key with no texts, as "B" here, still counts, so the good file gives 2. One wrong value, such
// as the number 10 in place of a text, empties the whole catalogue instead of skipping that entry.
INSTANTIATE_TEST_SUITE_P(
    Files, CatalogueFileTest,
    testing::Values(FileCase{"Good", R"({"A": {"Lang0": "a", "Lang10": "A"}, "B": {}})", 2},
                    FileCase{"Missing", "", 0}, FileCase{"TrailingComma", R"({"A": {"Lang10": "A"},})", 0},
                    FileCase{"Truncated", R"({"A": {"Lang10": "A")", 0}, FileCase{"NotAnObject", "[1, 2]", 0},
                    FileCase{"Null", "null", 0}, FileCase{"TextsNotAnObject", R"({"A": "A"})", 0},
                    FileCase{"TextNotAString", R"({"A": {"Lang10": 10}})", 0}),
    NamedCase());

TEST(VxMultiLanguageTest, ABrokenFileEmptiesACatalogueLoadedBefore)
{
    test::GameHarness game;
    // Makes sure that there is something to lose: the failed load must clear the launch catalogue,
    // not keep it, and look-ups then give the key.
    ASSERT_FALSE(dict_Multilanguage->empty());
    VxMultiLanguage::loadCatalogue("NoSuchCatalogue.json");
    EXPECT_TRUE(dict_Multilanguage->empty());
    EXPECT_EQ(VxMultiLanguage::create("Play"), "Play");
}

} // namespace
