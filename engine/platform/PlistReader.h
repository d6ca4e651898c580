// PlistReader: reads an XML property list file into a Value.
//
// Handles dict, array, string, integer, real, true and false; date and data come back as their
// text. A missing or malformed file gives one log line naming it (with the offset of the fault
// where known) and a null Value; nesting deeper than MaxPlistDepth is refused the same way.
// Stateless; safe from any thread.
#pragma once

#include <string>

#include "engine/platform/Value.h"

namespace engine {

constexpr int MaxPlistDepth = 100;

Value readPlist(const std::string& path);
// The same for text already in memory; `sourceName` names it in log lines.
Value parsePlist(const std::string& text, const std::string& sourceName);

} // namespace engine
