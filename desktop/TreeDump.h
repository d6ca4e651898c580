// TreeDump: a node tree as text, one node per line, for scripted runs and tests to compare.
//
// Each line: two spaces of indent per depth, then
//   Type tag=T z=Z pos=X,Y anchor=AX,AY rot=R scale=SX,SY size=W,H visible=0|1 opacity=O actions=N
// followed by ` image=FILE` for a node showing a picture, ` text="..."` for a label and
// ` enabled=0|1` for a widget. Positions are in the parent's space, as the node holds them.
#pragma once

#include <string>

namespace engine {
class Node;
}

// Plain decimal with at most two decimals and no trailing zeros: 320, 0.5, 1.78, -3.25.
std::string formatNumber(double value);

// The tree below and including `root`, each line ended by a newline.
std::string dumpTree(const engine::Node& root);
