// LabelFonts: the system font name the labels of languages 0 to 9 use, and the bundled bold faces
// it is drawn with, one per script, on every host (no host looks the name up on its machine).
//
// Use: installLabelFonts() once at launch, before the first label is drawn.
#pragma once

#include <string>
#include <vector>

constexpr const char* LabelSystemFont = "Arial Rounded MT Bold";

// The asset files of the faces, in the order they are tried for a text: Latin and Cyrillic,
// Arabic, Chinese, Japanese, Korean.
const std::vector<std::string>& labelFontFaces();

// Tells the engine's graphics service to draw LabelSystemFont with labelFontFaces().
void installLabelFonts();
