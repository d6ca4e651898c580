// RedrawCheck: whether a still screen asks for drawing: the game is brought (headless, by touch)
// to the level list after its sweep or to the pause overlay, and the frames in which the
// director's revision moved are counted; the windowed loop draws exactly on those frames.
#pragma once

#include <optional>
#include <string>

inline constexpr int redrawCheckFrames = 240;

// Frames out of redrawCheckFrames that would be drawn; none when the screen was not reached.
// scene: "levels" or "pause".
std::optional<int> framesDrawnWhileStill(const std::string& scene);
