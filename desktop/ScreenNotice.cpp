// The notice's label and its time.
#include "desktop/ScreenNotice.h"

#include "engine/core/Label.h"

namespace {

// Puts one line of text over the game as the director's overlay and takes it down once the
// backend's clock reaches a deadline. show() sets that deadline in until_, and update() compares
// it with the clock. until_ holds a value just while a notice is up, so hide() can be called at
// any time.
constexpr float FontSize = 24;
constexpr float Margin = 20;
constexpr float BoxHeight = 70;
constexpr float Outline = 2;

} // namespace

ScreenNotice::ScreenNotice(engine::Director& director, engine::Backend& backend)
    : director_(director), backend_(backend)
{
}

ScreenNotice::~ScreenNotice() { hide(); }

// White on a dark outline, centred near the bottom, shrunk to fit the view's width.
void ScreenNotice::show(const std::string& text)
{
    engine::Size design = director_.getDesignSize();
    engine::Size box(design.width - 2 * Margin, BoxHeight);
    engine::Ptr<engine::Label> label = engine::Label::createWithSystemFont(
        text, "sans-serif", FontSize, box, engine::HAlign::Center, engine::VAlign::Bottom);
    label->setOverflowShrink(true);
    label->enableOutline(engine::Color4B{0, 0, 0, 255}, Outline);
    label->setPosition(design.width / 2, Margin + BoxHeight / 2);
    director_.setOverlay(label);
    until_ = backend_.clockSeconds() + ShownSeconds;
}

void ScreenNotice::update()
{
    if (until_ && backend_.clockSeconds() >= *until_) {
        hide();
    }
}

void ScreenNotice::hide()
{
    // With no notice up, as when the destructor runs late, the director's overlay is left alone.
    if (until_) {
        until_.reset();
        director_.setOverlay(nullptr);
    }
}
