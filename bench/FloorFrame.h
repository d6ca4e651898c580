// FloorFrame: the hand-written floor the engine's drawing is measured against: the quads of one
// engine frame, captured once and turned into plain SDL calls, then submitted in a bare loop
// (texture modulation and one SDL copy or geometry call per quad) with no scene graph at all.
//
// Use: capture(director) records what the running scene draws now (through a Renderer that only
// listens); submit(renderer) sends the same quads with the same textures straight to SDL. The
// floor keeps a share of every texture it saw, so the scene may change afterwards. Frame thread
// only; the textures must belong to the SDL_Renderer given to submit.
#pragma once

#include <array>
#include <vector>

#include <SDL.h>

#include "engine/core/Director.h"
#include "engine/core/Object.h"
#include "engine/render/Texture.h"

class FloorFrame {
public:
    void capture(engine::Director& director);
    void submit(SDL_Renderer* renderer) const;

    std::size_t quadCount() const { return quads_.size(); }
    // Clip rectangles the scene asked for; the floor draws without clips, so this should be 0.
    int clipCount() const { return clips_; }

    enum class Kind { Copy, CopyEx, Geometry };
    struct Quad {
        Kind kind = Kind::Copy;
        SDL_Texture* texture = nullptr;
        SDL_Color colour{};
        SDL_Rect source{};
        SDL_FRect target{};
        double angle = 0;
        SDL_RendererFlip flip = SDL_FLIP_NONE;
        std::array<SDL_Vertex, 4> corners{};
    };
    void add(const Quad& quad, const engine::Ptr<engine::Texture>& texture);
    void addClip() { ++clips_; }

private:
    std::vector<Quad> quads_;
    std::vector<engine::Ptr<engine::Texture>> textures_;
    int clips_ = 0;
};
