// PauseScreen: the sliding pause panel and its four controls.
#include "game/screens/PauseScreen.h"

#include "engine/audio/AudioPlayer.h"
#include "engine/core/ActionEase.h"
#include "engine/core/ActionGroup.h"
#include "engine/core/ActionInstant.h"
#include "engine/core/ActionInterval.h"
#include "engine/core/Director.h"
#include "engine/core/Engine.h"
#include "engine/platform/UrlOpener.h"
#include "game/app/GameState.h"
#include "game/app/Settings.h"
#include "game/bridge/KZPHelper.h"
#include "game/play/Playarea.h"
#include "game/screens/LevelScreen.h"
#include "game/toolkit/Factories.h"
#include "game/toolkit/Feedback.h"

using namespace engine;

namespace {

// Runs the pause overlay as a slide in, a choice and a slide out. The panel and its controls hang
// on popupLayer_, so moving that one layer moves them together, while the backdrop fades on its
// own. The layer's running actions also serve as the lock on taps. Continue goes through HidePopup
// to closed, which resumes a parent Playarea and removes the overlay; the levels button replaces
// the scene instead.
constexpr float screenHeight = 1136.0f;
constexpr float slideSeconds = 1.0f;
// The 0.8 s wait plus the 0.2 s fade equals the 1 s slide, so the backdrop is fully in as the
// panel lands.
constexpr float backdropWait = 0.8f;
constexpr float backdropFadeIn = 0.2f;
constexpr float backdropFadeOut = 0.5f;
constexpr float knobSeconds = 0.1f;
constexpr float continueDelay = 0.3f;
constexpr float levelsDelay = 0.5f;
constexpr float fadeSeconds = 1.0f;

const Vec2 knobOn(45, 47);
const Vec2 knobOff(133, 47);
const Vec2 labelOn(124, 43);
const Vec2 labelOff(53, 43);

// Sound off is music and effects at volume 0; nothing is ever skipped.
void setVolumes(float volume)
{
    AudioPlayer* audio = Engine::get().audio();
    audio->setEffectsVolume(volume);
    audio->setBackgroundMusicVolume(volume);
}

} // namespace

Ptr<Scene> PauseScreen::createScene()
{
    return createScreenScene<PauseScreen>();
}

Ptr<PauseScreen> PauseScreen::create()
{
    return createScreen<PauseScreen>();
}

bool PauseScreen::init()
{
    if (!Layer::init()) {
        return false;
    }
    background_ = createSprite(this, "Shape_BG_Black.png", Vec2(320, 568), 0);
    popupLayer_ = addChild(Layer::create());
    popupLayer_->setPosition(Vec2(0, 0));
    createSprite(popupLayer_, "rateus_panel.png", Vec2(323, 679), 0);
    createSprite(popupLayer_, "RateUs_Pause.png", Vec2(321, 888), 0);
    buildSwitch();
    rateButton_ = createSprite(popupLayer_, "Pause_Back.png", Vec2(323, 637), 0);
    levelsButton_ = createSprite(popupLayer_, "RateUs_Level.png", Vec2(185, 521), 0);
    continueButton_ = createSprite(popupLayer_, "RateUs_Continue.png", Vec2(409, 523), 0);
    startInput({.swallowTouches = true});
    // buildSwitch draws the ON state, so a remembered off state is applied on top of it; this also
    // sets both volumes to 0 again.
    if (!isPlaySond) {
        switchSoundOff();
    }
    return true;
}

void PauseScreen::buildSwitch()
{
    switchTrack_ = createSprite(popupLayer_, "OnBack.png", Vec2(327, 754), 0);
    soundKnob_ = createSprite(switchTrack_, "Soud.png", knobOn, 0);
    soundStateLabel_ = createLabel(switchTrack_, "ON", "Font.otf", 35, labelOn, Vec2(0, 0));
    createLabel(switchTrack_, "SOUND", "Font.otf", 28, Vec2(97, 105), Vec2(0, 0));
}

void PauseScreen::ShowPopup()
{
    // Ending earlier actions first keeps an unfinished slide or fade from working against the new
    // one.
    background_->stopAllActions();
    popupLayer_->stopAllActions();
    background_->setOpacity(0);
    popupLayer_->setPosition(Vec2(0, screenHeight));
    background_->runAction(Sequence::create(Delay::create(backdropWait), FadeIn::create(backdropFadeIn)));
    popupLayer_->runAction(EaseBackInOut::create(MoveTo::create(slideSeconds, Vec2(0, 0))));
}

void PauseScreen::HidePopup()
{
    background_->stopAllActions();
    popupLayer_->stopAllActions();
    background_->runAction(FadeOut::create(backdropFadeOut));
    // closed runs as the last step of the sequence, after the 1 s slide; the backdrop's 0.5 s fade
    // has ended by then.
    popupLayer_->runAction(Sequence::create(
        EaseBackInOut::create(MoveTo::create(slideSeconds, Vec2(0, screenHeight))),
        CallFunc::create([this] { closed(); })));
}

void PauseScreen::closed()
{
    // The parent is looked up while the overlay is still attached. If it is not a Playarea, or
    // there is none, nothing is resumed but the overlay still goes. Removal comes last because it
    // can destroy this object.
    if (auto* playarea = dynamic_cast<Playarea*>(getParent())) {
        Playarea::ResumePlayarea(playarea);
    }
    removeFromParent(true);
}

bool PauseScreen::onTouchBegan(Touch* touch, Event*)
{
    Vec2 point = updateTouchPoint(touch);
    // Nothing answers while the panel slides or the continue button's delay runs.
    if (popupLayer_->getNumberOfRunningActions() > 0) {
        return true;
    }
    // The knob, not the whole track, takes the tap, and the hit test follows it to whichever side
    // it stands on.
    if (isTapped(soundKnob_, this, point)) {
        TapSound();
        isPlaySond ? switchSoundOff() : switchSoundOn();
    } else if (isTapped(rateButton_, this, point)) {
        TapSound();
        TapEffect(rateButton_);
        openStorePage();
    } else if (isTapped(levelsButton_, this, point)) {
        TapSound();
        TapEffect(levelsButton_);
        leaveForLevels();
    } else if (isTapped(continueButton_, this, point)) {
        TapSound();
        TapEffect(continueButton_);
        // Run on popupLayer_, the delay itself counts as a running action and blocks further taps
        // until the slide takes over.
        popupLayer_->runAction(Sequence::create(Delay::create(continueDelay),
                                                CallFunc::create([this] { HidePopup(); })));
    }
    return true;
}

void PauseScreen::switchSoundOff()
{
    isPlaySond = false;
    soundStateLabel_->setString("OFF");
    // A second tap can come while the knob still moves; stopping that move lets the new one end
    // exactly at knobOff.
    soundKnob_->stopAllActions();
    soundKnob_->runAction(MoveTo::create(knobSeconds, knobOff));
    soundStateLabel_->setPosition(labelOff);
    switchTrack_->setPicture("OffBack.png");
    setVolumes(0.0f);
}

void PauseScreen::switchSoundOn()
{
    isPlaySond = true;
    soundStateLabel_->setString("ON");
    soundStateLabel_->setPosition(labelOn);
    soundKnob_->stopAllActions();
    soundKnob_->runAction(MoveTo::create(knobSeconds, knobOn));
    switchTrack_->setPicture("OnBack.png");
    setVolumes(1.0f);
}

void PauseScreen::openStorePage()
{
    Engine::get().urlOpener()->openUrl(gameSettings().storePageUrl);
}

// All input stops for the delay; it comes back just before the scene change.
void PauseScreen::leaveForLevels()
{
    EventDispatcher& events = Engine::get().director()->eventDispatcher();
    // The delay runs on this screen and not on popupLayer_, so the tap lock does not cover it. The
    // dispatcher is switched off instead, and must come back on before leaving, or the next scene
    // would get no input.
    events.setEnabled(false);
    runAction(Sequence::create(Delay::create(levelsDelay), CallFunc::create([&events] {
        events.setEnabled(true);
        KZPHelper::ADMOB::showAdmobFullScreenAd();
        Engine::get().director()->replaceScene(LevelScreen::createScene(), fadeSeconds);
    })));
}
