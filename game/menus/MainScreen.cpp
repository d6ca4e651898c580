// MainScreen: the title menu's layout, its twinkling dots and its buttons.
#include "game/menus/MainScreen.h"

#include <array>

#include "engine/audio/AudioPlayer.h"
#include "engine/core/ActionGroup.h"
#include "engine/core/ActionInstant.h"
#include "engine/core/ActionInterval.h"
#include "engine/core/Director.h"
#include "engine/core/Engine.h"
#include "engine/platform/Random.h"
#include "game/app/GameState.h"
#include "game/bridge/JNIConnect.h"
#include "game/bridge/KZPHelper.h"
#include "game/screens/LevelScreen.h"
#include "game/toolkit/Factories.h"

using namespace engine;

namespace {

constexpr const char* ButtonSound = "TpaSound2.mp3";
constexpr int BackgroundZ = 10;
constexpr int TopZ = 12;
constexpr float PlayDelaySeconds = 1.0f;
constexpr float PlayFadeSeconds = 1.0f;

struct Dot {
    const char* picture;
    Vec2 position;
};

constexpr std::array<Dot, 6> Dots{{
    {"Dot_1.png", {600, 843}},
    {"Dot_1.png", {43, 157}},
    {"Dot_2.png", {64, 854}},
    {"Dot_3.png", {571, 785}},
    {"Dot_4.png", {633, 219}},
    {"Dot_5.png", {1, 700}},
}};
constexpr float DotStagger = 0.2f;
constexpr float DotFadeSeconds = 0.5f;

// How long a dot stays lit: 1 + 2 r / 2^32 seconds for a random 32-bit r, so in [1, 3).
float dotHoldSeconds()
{
    // Without a random source r is 0 and each dot holds for 1 s.
    Random* random = Engine::get().random();
    double r = random ? static_cast<double>(random->next()) : 0.0;
    return static_cast<float>(1.0 + 2.0 * r / 4294967296.0);
}

// The endless twinkle of one dot, its hold drawn once.
void twinkle(Node* dot)
{
    // One cycle is the hold plus two fades of 0.5 s, so 2 to 4 s. As each dot keeps its own hold,
    // the dots drift out of step with one another.
    dot->runAction(RepeatForever::create(Sequence::create(
        FadeIn::create(DotFadeSeconds), Delay::create(dotHoldSeconds()), FadeOut::create(DotFadeSeconds))));
}

void setVolumes(float volume)
{
    if (AudioPlayer* audio = Engine::get().audio()) {
        audio->setEffectsVolume(volume);
        audio->setBackgroundMusicVolume(volume);
    }
}

} // namespace

Ptr<Scene> MainScreen::createScene()
{
    return createScreenScene<MainScreen>();
}

Ptr<MainScreen> MainScreen::create()
{
    return createScreen<MainScreen>();
}

bool MainScreen::init()
{
    if (!Layer::init()) {
        return false;
    }
    // The frame is drawn above the boxes and buttons; they show through its openings.
    background_ = createSprite("Mainscreen_Bg.png", Vec2(320, 568), this, BackgroundZ, -1);
    box1_ = createSprite(this, "Mainscreen_Box1.png", Vec2(170, 700), 0);
    box2_ = createSprite(this, "Mainscreen_Box2.png", Vec2(481, 700), 0);
    box3_ = createSprite(this, "Mainscreen_Box3.png", Vec2(163, 269), 0);
    box4_ = createSprite(this, "Mainscreen_Box4.png", Vec2(482, 271), 0);
    playButton_ = createSprite(this, "Mainscreen_PLAY.png", Vec2(321, 491), 0);
    shareButton_ = createSprite(this, "Mainscreen_share.png", Vec2(123, 489), 0);
    soundButton_ = createSprite(this, "SoundOn.png", Vec2(520, 490), 0);
    // The sound choice outlives the screen, and a new main screen is built after a language
    // choice, so the picture has to follow the flag rather than start as on.
    if (!isPlaySond) {
        soundButton_->setPicture("SoundOff.png");
    }
    title1_ = createSprite("Mainscreen_Title1.png", Vec2(320, 1015), this, TopZ, -1);
    title2_ = createSprite("Mainscreen_Title2.png", Vec2(320, 894), this, TopZ, -1);
    addDots();
    startInput({.swallowTouches = false, .logTouchUp = false});
    // Paired with the hide in play(): the widget belongs to the host and not to the scene, so
    // replacing the scene would not remove it.
    JNIConnect::showPrivacyPolicy();
    return true;
}

void MainScreen::addDots()
{
    for (std::size_t i = 0; i < Dots.size(); ++i) {
        Sprite* dot = createSprite(Dots[i].picture, Dots[i].position, this, TopZ, -1);
        // Dots start invisible, so that none shows during its start delay.
        dot->setOpacity(0);
        // The dot at index 3 waits 0.6 s, is fully lit at 1.1 s and then enters its endless
        // twinkle. The callback may hold the bare pointer because the dot itself runs the action.
        dot->runAction(Sequence::create(Delay::create(static_cast<float>(i) * DotStagger),
                                        FadeIn::create(DotFadeSeconds), CallFunc::create([dot] { twinkle(dot); })));
    }
}

void MainScreen::TapSound()
{
    playSound(ButtonSound);
}

// Tests the title first, then play, sound and share, and acts on the first hit only. The touch is
// claimed even when it hits nothing.
bool MainScreen::onTouchBegan(Touch* touch, Event*)
{
    Vec2 point = updateTouchPoint(touch);
    if (tapTitle(point)) {
        return true;
    }
    if (isTapped(playButton_, this, point)) {
        play();
    } else if (isTapped(soundButton_, this, point)) {
        // The cue and the pulse come before the switch, so the cue is started under the old
        // volume.
        TapSound();
        TapEffect(soundButton_);
        switchSound();
    } else if (isTapped(shareButton_, this, point)) {
        TapSound();
        TapEffect(shareButton_);
        KZPHelper::Bridge::Share();
    }
    return true;
}

// The title fades out and back in; a tap while it still runs goes on to the buttons.
bool MainScreen::tapTitle(Vec2 point)
{
    // Both titles run for 2.0 s (1.0 + 1.0 and 1.2 + 0.8), so checking the first one's actions
    // covers the second as well.
    if (!isTapped(title1_, this, point) || title1_->getNumberOfRunningActions() > 0) {
        return false;
    }
    title1_->runAction(Sequence::create(FadeOut::create(1.0f), FadeIn::create(1.0f)));
    title2_->runAction(Sequence::create(FadeOut::create(1.2f), FadeIn::create(0.8f)));
    return true;
}

void MainScreen::play()
{
    TapEffect(playButton_);
    TapSound();
    // Back key and touches go off before the 1 s wait; otherwise a second tap could queue another
    // scene change, or the exit dialog could open while the screen is leaving.
    DisabledKeyBack();
    touchOff();
    JNIConnect::hidePrivacyPolicy();
    // The wait leaves time for the button's pulse and cue. It runs as an action of this layer, and
    // the callback captures nothing from the screen.
    runAction(Sequence::create(Delay::create(PlayDelaySeconds), CallFunc::create([] {
        Engine::get().director()->replaceScene(LevelScreen::createScene(), PlayFadeSeconds);
    })));
}

// Sound off is both volumes at 0; the choice lasts for this process only.
void MainScreen::switchSound()
{
    // The flag flips first; the picture and both volumes are then taken from its new value, which
    // keeps all three in agreement.
    isPlaySond = !isPlaySond;
    soundButton_->setPicture(isPlaySond ? "SoundOn.png" : "SoundOff.png");
    setVolumes(isPlaySond ? 1.0f : 0.0f);
}

void MainScreen::onBackKey()
{
    JNIConnect::showExitDialog();
}
