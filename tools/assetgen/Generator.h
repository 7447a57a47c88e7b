#pragma once
// One asset from its inventory entry to the bytes of its file.
#include <string>

#include "tools/assetgen/Inventory.h"

namespace assetgen {

std::string generate(const Asset& asset);

}  // namespace assetgen
