// Checks the fonts, the particle description and the text catalogue in the asset folder.
#include "AssetPath.h"
#include "CatalogueReader.h"
#include "PixelImage.h"
#include "support/NamedCase.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <pugixml.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace
{

// Loads built data files and checks what is in them: fonts through SDL_ttf, the particle
// description through pugixml and the texts through readCatalogue. Fonts and JSON shapes are
// tables run by parameterised tests, while the particle and catalogue tests gather a file into
// maps and then check keys and values. The reader also has tests on short texts of its own, which
// help tell a fault of the reader from a fault of the file.
struct FontCase
{
    std::string name;
    std::string file;
    std::string magic;  // first bytes of the file: OpenType with CFF outlines, or TrueType
    bool bold = false;
};

// The length 4 is passed because the TrueType mark starts with a zero byte, at which a plain
// literal would end and leave an empty string.
const std::vector<FontCase> fontCases = {
    {"Labels", "Font.otf", "OTTO", true},
    {"Serif", "DroidSerif-Bold.ttf", std::string("\0\1\0\0", 4), true},
    {"Fallback", "Fallback.ttf", std::string("\0\1\0\0", 4), true},
};

class FontFileTest : public testing::TestWithParam<FontCase>
{
protected:
    // Runs once before the suite's first case, since SDL_ttf must be initialised before a font is
    // opened.
    static void SetUpTestSuite() { ASSERT_EQ(TTF_Init(), 0) << TTF_GetError(); }
    static void TearDownTestSuite() { TTF_Quit(); }
};

TEST_P(FontFileTest, OpensAndDrawsText)
{
    const FontCase& c = GetParam();
    // An unreadable file gives an empty string, which fails here without stopping the test, so the
    // open below still reports its own error.
    EXPECT_EQ(readAsset(c.file).substr(0, 4), c.magic);
    TTF_Font* font = TTF_OpenFont(assetPath(c.file).c_str(), 40);
    ASSERT_NE(font, nullptr) << c.file << ": " << TTF_GetError();
    const std::string style = TTF_FontFaceStyleName(font);
    // Compares both ways: a font listed as bold must say so in its style name, and one that is not
    // listed as bold must not.
    EXPECT_EQ(style.find("Bold") != std::string::npos, c.bold) << style;
    SDL_Surface* text = TTF_RenderUTF8_Blended(font, "Level 12", SDL_Color{255, 255, 255, 255});
    ASSERT_NE(text, nullptr) << TTF_GetError();
    // Eight characters at size 40 must average more than 10 pixels each, which rules out an almost
    // empty rendering.
    EXPECT_GT(text->w, 80);
    SDL_FreeSurface(text);
    TTF_CloseFont(font);
}

INSTANTIATE_TEST_SUITE_P(EveryFont, FontFileTest, testing::ValuesIn(fontCases), NamedCase());

TEST(ParticleFileTest, DescribesAShortFadingBurstOfOurOwnStar)
{
    pugi::xml_document plist;
    const pugi::xml_parse_result parsed =
        plist.load_file(assetPath("Tool_Completion_Particle.plist").c_str());
    ASSERT_TRUE(parsed) << parsed.description();
    const pugi::xml_node dict = plist.child("plist").child("dict");
    ASSERT_TRUE(dict);
    std::map<std::string, std::string> values;
    // A plist dictionary is a flat run of key and value elements in turn, so a key's value is its
    // next sibling. Values are kept as text whatever their element type.
    for (pugi::xml_node key = dict.child("key"); key; key = key.next_sibling("key"))
    {
        const pugi::xml_node value = key.next_sibling();
        ASSERT_TRUE(value) << key.text().get();
        values[key.text().get()] = value.text().get();
    }
    for (const char* key :
         {"maxParticles", "duration", "emitterType", "angle", "angleVariance", "speed",
          "speedVariance", "gravityx", "gravityy", "particleLifespan", "particleLifespanVariance",
          "startParticleSize", "startParticleSizeVariance", "finishParticleSize",
          "finishParticleSizeVariance", "startColorRed", "startColorGreen", "startColorBlue",
          "startColorAlpha", "startColorVarianceRed", "startColorVarianceGreen",
          "startColorVarianceBlue", "startColorVarianceAlpha", "finishColorRed",
          "finishColorGreen", "finishColorBlue", "finishColorAlpha", "finishColorVarianceRed",
          "finishColorVarianceGreen", "finishColorVarianceBlue", "finishColorVarianceAlpha",
          "sourcePositionVariancex", "sourcePositionVariancey", "rotationStart", "rotationEnd",
          "blendFuncSource", "blendFuncDestination", "textureFileName"})
    {
        // A missing key is only noted here. Further down, operator[] would give an empty string
        // for it, and std::stod throws on that, which also fails the test.
        EXPECT_EQ(values.count(key), 1u) << key;
    }
    EXPECT_EQ(values["emitterType"], "0");
    const double duration = std::stod(values["duration"]);
    EXPECT_GE(duration, 0.3);
    EXPECT_LE(duration, 1.0);
    // A few dozen particles over the burst, at the stated rate or the one editors derive.
    const double life = std::stod(values["particleLifespan"]);
    const double maxParticles = std::stod(values["maxParticles"]);
    // Without a stated rate, the rate that keeps maxParticles alive is used. For example, 50
    // particles living 0.5 seconds give 100 a second, so a burst of 0.3 seconds emits 30.
    const double rate =
        values.count("emissionRate") != 0 ? std::stod(values["emissionRate"]) : maxParticles / life;
    // The cap matters for longer bursts: the same 100 a second over 1 second would be 100, but
    // counts as 50.
    const double emitted = std::min(maxParticles, rate * duration);
    EXPECT_GE(emitted, 20.0);
    EXPECT_LE(emitted, 80.0);
    // A particle has to end fully transparent, or it would vanish abruptly instead of fading.
    EXPECT_EQ(std::stod(values["finishColorAlpha"]), 0.0);
    EXPECT_FALSE(PixelImage::load(assetPath(values["textureFileName"])).empty())
        << values["textureFileName"];
}

TEST(TextCatalogueTest, HasEveryLanguageForEveryKey)
{
    const std::optional<TextCatalogue> catalogue = readCatalogue(readAsset("Multilanguage.json"));
    ASSERT_TRUE(catalogue.has_value());
    for (const char* key : {"Play", "Levels", "Level", "Start", "Hint", "Sound", "On", "Off",
                            "Level Failed", "Try Again", "Challenge",
                            "All you need to seek %d objects."})
    {
        ASSERT_EQ(catalogue->count(key), 1u) << key;
        // The key is itself the English text, so Lang10 must repeat it exactly.
        EXPECT_EQ(catalogue->at(key).at("Lang10"), key) << "the default language is English";
    }
    for (const auto& [key, texts] : *catalogue)
    {
        // Eleven entries together with the loop over Lang0 to Lang10 leave no room for an extra or
        // misspelt language.
        EXPECT_EQ(texts.size(), 11u) << key;
        for (int language = 0; language <= 10; ++language)
        {
            const std::string languageKey = "Lang" + std::to_string(language);
            ASSERT_EQ(texts.count(languageKey), 1u) << key << " " << languageKey;
            const std::string& text = texts.at(languageKey);
            EXPECT_FALSE(text.empty()) << key << " " << languageKey;
            // The mark must be in both or in neither: a translation that drops "%d" fails, and so
            // does one that adds it to a key without a number.
            EXPECT_EQ(text.find("%d") != std::string::npos, key.find("%d") != std::string::npos)
                << key << " " << languageKey << " must keep the number's place";
        }
    }
}

struct JsonCase
{
    std::string name;
    std::string json;
    bool valid = false;
};

// Each invalid text breaks one rule, so a wrong result points to the part of the reader at fault.
// The valid one also covers an empty inner object.
const std::vector<JsonCase> jsonCases = {
    {"Nested", R"({"Play": {"Lang0": "a", "Lang1": "b"}, "Off": {}})", true},
    {"TrailingComma", R"({"k": {"Lang0": "a",}})", false},
    {"NumberValue", R"({"k": {"Lang0": 3}})", false},
    {"TrailingText", R"({"k": {}} x)", false},
    {"Unterminated", R"({"k": {"Lang0": "a)", false},
};

class CatalogueReaderTest : public testing::TestWithParam<JsonCase>
{
};

TEST_P(CatalogueReaderTest, AcceptsOnlyObjectsOfObjectsOfStrings)
{
    EXPECT_EQ(readCatalogue(GetParam().json).has_value(), GetParam().valid);
}

INSTANTIATE_TEST_SUITE_P(Shapes, CatalogueReaderTest, testing::ValuesIn(jsonCases), NamedCase());

// A plain TEST does not use the fixture class of the same name; it is listed apart from the cases
// under Shapes/CatalogueReaderTest.
TEST(CatalogueReaderTest, DecodesEscapes)
{
    // The raw string keeps the backslashes, so the reader and not the C++ compiler decodes them.
    const auto catalogue = readCatalogue(R"({"k": {"Lang0": "\"q\" \u00e9\n"}})");
    ASSERT_TRUE(catalogue.has_value());
    EXPECT_EQ(catalogue->at("k").at("Lang0"), "\"q\" \xc3\xa9\n");
}

} // namespace
