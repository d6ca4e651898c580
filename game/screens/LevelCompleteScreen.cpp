// LevelCompleteScreen: stars from the coin count, the coin flight and the timed return.
#include "game/screens/LevelCompleteScreen.h"

#include <cstdint>
#include <string>

#include "engine/core/ActionEase.h"
#include "engine/core/ActionGroup.h"
#include "engine/core/ActionInstant.h"
#include "engine/core/ActionInterval.h"
#include "engine/core/Director.h"
#include "engine/core/Engine.h"
#include "engine/effects/SpriteBatchNode.h"
#include "engine/platform/Random.h"
#include "game/app/GameState.h"
#include "game/app/Progress.h"
#include "game/play/BoardRules.h"
#include "game/screens/LevelScreen.h"
#include "game/toolkit/Factories.h"

using namespace engine;

namespace {

// Pays out the coins of a won level on an overlay. The total so far is shown first; addCoins then
// stores the stars and gives each coin its own delayed flight. Each landing credits one coin and
// redraws the total, so the balance grows with the flight and not up front. The return to level
// select runs on a separate timer that no landing triggers, so its delay has to outlast the last
// flight.
const Vec2 counterPosition(282, 1071);
constexpr int batchCapacity = 29;
constexpr int coinZOrder = 100;
constexpr float firstCoinDelay = 1.0f;
constexpr float coinSpacing = 0.03f;
constexpr float flightSeconds = 0.5f;
constexpr float shrinkSeconds = 0.3f;
constexpr float landedScale = 0.6f;
constexpr float returnAfterLastCoin = 1.0f;
constexpr float fadeSeconds = 1.0f;

} // namespace

Ptr<Scene> LevelCompleteScreen::createScene()
{
    return createScreenScene<LevelCompleteScreen>();
}

Ptr<LevelCompleteScreen> LevelCompleteScreen::create()
{
    return createScreen<LevelCompleteScreen>();
}

bool LevelCompleteScreen::init()
{
    if (!Layer::init()) {
        return false;
    }
    background_ = createSprite(this, "Shape_BG_Black.png", Vec2(320, 568), 0);
    Sprite* panel = createSprite(this, "ScorePanel_2.png", Vec2(340, 1073), 0);
    coinLabel_ = createLabel(panel, "", "Font.otf", 30, Vec2(127, 42), Vec2(0, 0));
    coinLabel_->enableOutline(Color4B{53, 94, 200, 255}, 3);
    // The label was created empty, so this shows the total before the first coin lands.
    showCoins();
    startInput({.swallowTouches = true});
    return true;
}

void LevelCompleteScreen::addCoins(int coins)
{
    // The batch node only loads the coin texture once; the coins themselves are the overlay's.
    SpriteBatchNode* batch = addChild(SpriteBatchNode::create("Coin.png", batchCapacity));
    const Ptr<Texture>& texture = batch->getTexture();
    setNumberOfStar(CurrentLevel, starsForCoins(coins));

    float delay = firstCoinDelay;
    for (int i = 0; i < coins; ++i) {
        flyCoin(texture, delay);
        delay += coinSpacing;
    }
    // After the loop, delay is one spacing past the last coin's start. With 10 coins the last one
    // starts at 1.27 s and lands at 1.77 s, and the scene changes at 2.3 s; the 0.53 s margin is
    // the same for any positive count.
    runAction(Sequence::create(Delay::create(delay + returnAfterLastCoin), CallFunc::create([] {
        Engine::get().director()->replaceScene(LevelScreen::createScene(), fadeSeconds);
    })));
}

void LevelCompleteScreen::flyCoin(const Ptr<Texture>& texture, float delay)
{
    Random& random = *Engine::get().random();
    // Two draws, x first: a start point with x in 30..640 and y in 120..600.
    std::uint32_t x = random.next();
    // Drawn inside the Vec2 call, the two values could come in either order, as C++ does not fix
    // the order of such arguments.
    std::uint32_t y = random.next();
    Sprite* coin = addChild(Sprite::createWithTexture(texture), coinZOrder);
    coin->setPosition(Vec2(static_cast<float>(30 + x % 611), static_cast<float>(120 + y % 481)));
    // The shrink ends 0.2 s before the move, and the credit waits for the longer of the two.
    coin->runAction(Sequence::create(
        Delay::create(delay),
        Spawn::create(EaseBackIn::create(MoveTo::create(flightSeconds, counterPosition)),
                      ScaleTo::create(shrinkSeconds, landedScale)),
        CallFunc::create([this] { coinLanded(); }), RemoveSelf::create()));
}

void LevelCompleteScreen::coinLanded()
{
    // Credit first: showCoins reads the total back through getCoins.
    IncCoins(1);
    showCoins();
}

void LevelCompleteScreen::showCoins()
{
    coinLabel_->setString(std::to_string(getCoins()));
}

// Back does not cut the payout short: it only turns input off, while the flights and the armed
// return run on.
void LevelCompleteScreen::onBackKey()
{
    DisabledTouch();
    DisabledKeyBack();
}
