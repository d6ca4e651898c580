// JsonReader: a strict JSON reader (RFC 8259) that builds a Value.
//
// Numbers without a fraction or exponent that fit in 64 bits are Int, the rest Real; strings must
// be valid UTF-8, and \u escapes (with surrogate pairs) become UTF-8. Anything malformed (trailing
// commas, comments, stray text after the value, nesting deeper than MaxJsonDepth) gives one log
// line naming the source with the line and column of the fault, and a null Value. Stateless; safe
// from any thread.
#pragma once

#include <string>

#include "engine/platform/Value.h"

namespace engine {

constexpr int MaxJsonDepth = 100;

Value readJson(const std::string& path);
// `sourceName` names the text in log lines.
Value parseJson(const std::string& text, const std::string& sourceName = "JSON text");

} // namespace engine
