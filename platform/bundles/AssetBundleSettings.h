#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/text/Json.h"

namespace platform {

// The asset-bundle system's runtime settings, a resource the app ships when it has a remote bundle store
// ("AssetBundles/RuntimeSettings.json"). Without it the system is not set up.
struct AssetBundleSettings {
    static constexpr std::string_view kResourceName = "AssetBundles/RuntimeSettings";

    // Where the catalog is fetched from; the remote folder's placeholder stands where the folder goes,
    // as in the catalog's bundle addresses.
    std::string catalogAddress;
    // Limit on one request of the catalog or of a bundle, from connecting to its last byte.
    std::int64_t timeoutMilliseconds = 300'000;
};
CAMPZ_JSON_RECORD(AssetBundleSettings, catalogAddress, timeoutMilliseconds)

}  // namespace platform
