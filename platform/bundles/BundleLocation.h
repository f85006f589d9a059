#pragma once

#include <string>

#include "platform/assets/AssetKind.h"

namespace platform {

// Where an asset of a label is: its key, which loads it, its kind and its bundle.
struct BundleLocation {
    std::string PrimaryKey;
    AssetKind kind = AssetKind::Text;
    std::string bundleId;
};

}  // namespace platform
