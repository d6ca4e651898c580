// PauseScreen: the pause menu over a level: sound switch, rate, levels and continue buttons on a sliding panel.
#pragma once

#include "engine/core/Layer.h"
#include "engine/core/Scene.h"

class PauseScreen : public engine::Layer
{
public:
    static engine::Ptr<engine::Scene> createScene();
    static engine::Ptr<PauseScreen> create();

    // Slides the panel in; called right after the overlay is added to the play screen.
    void ShowPopup();
    // Slides the panel out, then resumes the play screen and removes the overlay.
    void HidePopup();
    bool init() override;
    const char* typeName() const override { return "PauseScreen"; }
};
