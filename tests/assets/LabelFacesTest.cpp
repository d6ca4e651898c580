// The faces behind the labels' system font: every catalogue text of languages 0 to 9 is drawn with
// the bundled bold face of its own script (the Chinese, Japanese and Korean ones each with their
// own face, not one another's), and the screens' own Latin texts with the Latin one.
#include "AssetPath.h"
#include "CatalogueReader.h"
#include "support/NamedCase.h"

#include <SDL_ttf.h>

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/render/sdl/SdlFontLibrary.h"
#include "game/toolkit/LabelFonts.h"

namespace
{

struct LanguageFace
{
    std::string name;
    int language = 0;
    std::string family;
};

const std::vector<LanguageFace> languageFaces = {
    {"Chinese", 0, "Noto Sans CJK SC"}, {"French", 1, "Comfortaa"},
    {"Dutch", 2, "Comfortaa"},          {"Russian", 3, "Comfortaa"},
    {"Japanese", 4, "Noto Sans CJK JP"}, {"Arabic", 5, "Noto Sans Arabic"},
    {"German", 6, "Comfortaa"},         {"Korean", 7, "Noto Sans CJK KR"},
    {"Spanish", 8, "Comfortaa"},        {"Portuguese", 9, "Comfortaa"},
};

void PrintTo(const LanguageFace& c, std::ostream* out)
{
    *out << c.name;
}

// The label faces as the game defines them, opened from the asset folder; SDL_ttf runs while
// they are open.
class LabelFaces
{
public:
    LabelFaces()
    {
        EXPECT_EQ(TTF_Init(), 0) << TTF_GetError();
        fonts_ = std::make_unique<engine::SdlFontLibrary>([](const std::string& file) { return assetPath(file); });
        fonts_->defineSystemFont(LabelSystemFont, labelFontFaces());
        style_.systemFont = LabelSystemFont;
    }
    ~LabelFaces()
    {
        fonts_.reset();
        TTF_Quit();
    }
    LabelFaces(const LabelFaces&) = delete;
    LabelFaces& operator=(const LabelFaces&) = delete;

    // The text is drawn with a bold face of the family.
    void expectFace(const std::string& text, const std::string& family)
    {
        TTF_Font* font = fonts_->font(style_, text, 30);
        ASSERT_NE(font, nullptr) << text;
        EXPECT_EQ(TTF_FontFaceFamilyName(font), family) << text;
        const std::string faceStyle = TTF_FontFaceStyleName(font);
        EXPECT_NE(faceStyle.find("Bold"), std::string::npos) << text << ": " << faceStyle;
    }

private:
    std::unique_ptr<engine::SdlFontLibrary> fonts_;
    engine::TextStyle style_;
};

class LabelFaceTest : public testing::TestWithParam<LanguageFace>
{
};

TEST_P(LabelFaceTest, EveryCatalogueTextIsDrawnWithItsScriptsBoldFace)
{
    const LanguageFace& c = GetParam();
    const std::optional<TextCatalogue> catalogue = readCatalogue(readAsset("Multilanguage.json"));
    ASSERT_TRUE(catalogue.has_value());
    LabelFaces faces;
    for (const auto& [key, texts] : *catalogue)
    {
        std::string text = texts.at("Lang" + std::to_string(c.language));
        // As shown: with its number filled in.
        if (const std::size_t at = text.find("%d"); at != std::string::npos)
        {
            text.replace(at, 2, "48");
        }
        faces.expectFace(text, c.family);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryLabelLanguage, LabelFaceTest, testing::ValuesIn(languageFaces),
                         NamedCase());

// The screens keep their own texts in every language: they are drawn with the Latin face.
TEST(LabelFacesTest, TheScreensTextsAreDrawnWithTheLatinFace)
{
    LabelFaces faces;
    for (const char* text : {"Level", "Start", "Challange 48", "02:00", "Level Failed \n\n Try Again"})
    {
        faces.expectFace(text, "Comfortaa");
    }
}

} // namespace
