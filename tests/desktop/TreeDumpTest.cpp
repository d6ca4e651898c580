// The tree dump: its numbers (plain decimal, at most two decimals, no trailing zeros) and its lines.
#include <gtest/gtest.h>

#include <string>

#include "desktop/TreeDump.h"
#include "engine/core/ActionInterval.h"
#include "engine/core/Label.h"
#include "engine/core/Scene.h"
#include "engine/core/Sprite.h"
#include "engine/widgets/Button.h"
#include "support/EngineHarness.h"
#include "support/NamedCase.h"

namespace {

struct NumberCase
{
    std::string name;
    // Held as a double, so a float such as 0.3f arrives widened to about 0.30000001 and has to
    // print as 0.3.
    double value;
    std::string text;
};

class NumberFormat : public testing::TestWithParam<NumberCase>
{
};

TEST_P(NumberFormat, PrintsPlainDecimal)
{
    EXPECT_EQ(formatNumber(GetParam().value), GetParam().text);
}

// Rounding comes before the sign and the zeros are settled: -0.001 rounds to zero and must lose
// its minus, and 2.999 becomes 3.00 and then 3. Zeros go only after the decimal point, so 320 and
// -90 keep theirs. 1.0e20 is beyond a 64-bit integer, so a conversion through one would break it.
INSTANTIATE_TEST_SUITE_P(
    TreeDump, NumberFormat,
    testing::Values(NumberCase{"Whole", 320, "320"}, NumberCase{"Zero", 0, "0"}, NumberCase{"Half", 0.5, "0.5"},
                    NumberCase{"TwoDecimals", 1.78, "1.78"}, NumberCase{"RoundsToTwo", 1.7777, "1.78"},
                    NumberCase{"RoundsUpToWhole", 2.999, "3"}, NumberCase{"Negative", -3.25, "-3.25"},
                    NumberCase{"NegativeWhole", -90, "-90"}, NumberCase{"TinyNegativeIsZero", -0.001, "0"},
                    NumberCase{"NegativeZero", -0.0, "0"}, NumberCase{"Parked", 1000000, "1000000"},
                    NumberCase{"NoExponent", 1.0e20, "100000000000000000000"},
                    NumberCase{"FloatScale", static_cast<double>(0.3f), "0.3"},
                    NumberCase{"TrailingZeroOfTens", 100.5, "100.5"}),
    NamedCase());

TEST(TreeDump, OneLinePerNodeIndentedByDepth)
{
    test::EngineHarness harness;
    engine::Ptr<engine::Scene> scene = engine::Scene::create();
    harness.runScene(scene);

    // The last two arguments are the z order and the tag, as z=3 and tag=42 show in the expected
    // text.
    engine::Node* root = scene->addChild(engine::Node::create(), 3, 42);
    root->setPosition(12.5f, -3.0f);
    // The four children are added in rising z (-1, 0, 1, 2), so the order of adding and the
    // drawing order agree in the expected lines.
    engine::Sprite* coin = root->addChild(engine::Sprite::create("Coin.png"), -1, 7);
    coin->setPosition(320, 568);
    coin->setRotation(90);
    coin->setScale(0.5f, 1.78f);
    coin->setOpacity(254);
    coin->setVisible(false);
    // Five seconds outlast the single step below, so the action is still running and counts as
    // actions=1.
    coin->runAction(engine::Delay::create(5));
    // A sprite without a picture: its size is 0,0 and its line has no image field.
    engine::Sprite* blank = root->addChild(engine::Sprite::create(), 0);
    // The quote and the line break must come out escaped, or this label would spread over two
    // lines of the dump.
    auto text = engine::Label::createWithSystemFont("Say \"hi\"\nnow", "Sans", 20);
    engine::Label* label = root->addChild(text, 1);
    label->setPosition(0.25f, 100);
    // Added after the label but expected straight below its parent, two levels in: the dump
    // finishes a node's subtree before it goes on to the next sibling.
    blank->addChild(engine::Node::create());
    engine::Button* play = root->addChild(engine::Button::create("PlayButton.png"), 2, 9);
    play->setEnabled(false);
    harness.step();

    // The size of the text depends on the font in use, so it is taken from the label instead of
    // being written into the expected text.
    engine::Size labelSize = label->getContentSize();
    // The dump starts at the node it is given, so root has no indent although it is itself a child
    // of the scene.
    EXPECT_EQ(dumpTree(*root),
              "Node tag=42 z=3 pos=12.5,-3 anchor=0,0 rot=0 scale=1,1 size=0,0 visible=1 opacity=255 actions=0\n"
              "  Sprite tag=7 z=-1 pos=320,568 anchor=0.5,0.5 rot=90 scale=0.5,1.78 size=100,100 visible=0 "
              "opacity=254 actions=1 image=Coin.png\n"
              "  Sprite tag=-1 z=0 pos=0,0 anchor=0.5,0.5 rot=0 scale=1,1 size=0,0 visible=1 opacity=255 actions=0\n"
              "    Node tag=-1 z=0 pos=0,0 anchor=0,0 rot=0 scale=1,1 size=0,0 visible=1 opacity=255 actions=0\n"
              "  Label tag=-1 z=1 pos=0.25,100 anchor=0.5,0.5 rot=0 scale=1,1 size=" +
                  formatNumber(labelSize.width) + "," + formatNumber(labelSize.height) +
                  " visible=1 opacity=255 actions=0 text=\"Say \\\"hi\\\"\\nnow\"\n" +
                  "  Button tag=9 z=2 pos=0,0 anchor=0.5,0.5 rot=0 scale=1,1 size=100,100 visible=1 opacity=255 "
                  "actions=0 image=PlayButton.png enabled=0\n");
}

} // namespace
