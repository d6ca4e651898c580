// StorePrinter: the saved store as text, one `key type value` line per key, sorted by key
// (`ReachLevel int 2`, `IsInit bool true`, `adScaleRation float 1`).
#pragma once

#include <ostream>
#include <string>

#include "engine/platform/Store.h"

void printStore(const engine::Store& store, std::ostream& out);

// The store file inside a data folder.
std::string storePath(const std::string& dataDir);
