// System font names: each text is drawn with the first bundled face that has all its characters,
// never with a font the machine happens to have.
#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "RenderTestSupport.h"
#include "support/NamedCase.h"
#include "engine/render/sdl/SdlFontLibrary.h"

namespace rendertest {
namespace {

// Checks which face SdlFontLibrary picks for a text when the style names a system font. Each case
// defines "Rounded" as a list of face files, asks for a font for its text, and compares the family
// found, the characters reported missing and the number of log lines. The resolver ties the short
// file names in the cases to two installed fonts, which the fixture requires before a case runs.
const std::string cjkFontPath = "/usr/share/fonts/truetype/droid/DroidSansFallbackFull.ttf";

// "Latin.ttf" is DejaVu Sans (Latin, Cyrillic, Arabic; no Han, kana or Hangul), "Cjk.ttf" is
// Droid Sans Fallback (Han and kana; no Latin); "Gone.ttf" is not there.
engine::PathResolver faceResolver()
{
    return [](const std::string& file) -> std::string {
        if (file == "Latin.ttf" || file == "Fallback.ttf") {
            return testFontPath();
        }
        // An empty string means the file cannot be found, which is how "Gone.ttf" plays the absent
        // face.
        return file == "Cjk.ttf" ? cjkFontPath : std::string();
    };
}

struct FaceCase {
    std::string name;
    std::string systemFont;
    std::vector<std::string> faces;
    std::string text;
    std::string expectedFamily;
    std::vector<std::uint32_t> expectedMissing;
    // Cases that leave this out expect a silent lookup.
    int expectedLogLines = 0;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// FaceCase.
void PrintTo(const FaceCase& c, std::ostream* out)
{
    *out << c.name;
}

class SystemFontTest : public testing::TestWithParam<FaceCase> {
protected:
    void SetUp() override
    {
        ASSERT_FALSE(testFontPath().empty()) << "DejaVu Sans (fonts-dejavu-core) is not installed";
        ASSERT_TRUE(std::filesystem::exists(cjkFontPath)) << "fonts-droid-fallback is not installed";
    }
};

TEST_P(SystemFontTest, PicksTheFirstFaceThatHasEveryCharacter)
{
    const FaceCase& c = GetParam();
    engine::SdlFontLibrary fonts(faceResolver());
    fonts.defineSystemFont("Rounded", c.faces);
    engine::TextStyle style;
    style.systemFont = c.systemFont;
    // Capture starts after the faces are defined, so only the two lookups below are counted; an
    // absent face must give one line over both.
    LogCapture log;
    TTF_Font* font = fonts.font(style, c.text, 20);
    ASSERT_NE(font, nullptr);
    EXPECT_EQ(TTF_FontFaceFamilyName(font), c.expectedFamily);
    EXPECT_EQ(fonts.missingCharacters(style, c.text), c.expectedMissing);
    EXPECT_EQ(static_cast<int>(log.lines().size()), c.expectedLogLines);
}

const std::vector<std::string> latinThenCjk{"Latin.ttf", "Cjk.ttf"};

// In the gap case no listed face has 开 (U+5F00), so the first face is taken and only that
// character is reported. "Arial" is never defined here, so its list of faces plays no part.
INSTANTIATE_TEST_SUITE_P(
    Faces, SystemFontTest,
    testing::Values(
        FaceCase{"LatinTextTakesTheFirstFace", "Rounded", latinThenCjk, "Play 12", "DejaVu Sans", {}},
        FaceCase{"CyrillicAndArabicStayOnTheFirstFace", "Rounded", latinThenCjk, "Играть العب", "DejaVu Sans", {}},
        FaceCase{"ChineseMovesToTheFaceThatHasIt", "Rounded", latinThenCjk, "开始游戏", "Droid Sans Fallback", {}},
        FaceCase{"KanaMovesToTheFaceThatHasIt", "Rounded", latinThenCjk, "レベル", "Droid Sans Fallback", {}},
        FaceCase{"LineBreaksNeedNoGlyph", "Rounded", latinThenCjk, "Level\n\nTry", "DejaVu Sans", {}},
        FaceCase{"NoFaceHasAllThenTheFirstAndItsGaps", "Rounded", {"Latin.ttf"}, "A开", "DejaVu Sans", {0x5F00}},
        FaceCase{"AFaceThatIsNotThereIsReportedAndSkipped", "Rounded", {"Gone.ttf", "Cjk.ttf"}, "开始",
                 "Droid Sans Fallback", {}, 1},
        FaceCase{"AnUndefinedNameUsesTheBundledFallback", "Arial", latinThenCjk, "Play", "DejaVu Sans", {}}),
    NamedCase{});

} // namespace
} // namespace rendertest
