#pragma once

#include <cstdint>

namespace OrvaneLib {

// The stage of the remote-asset manager's start, catalog check and download.
enum class DownloadState : std::int32_t {
    Idle = 0,
    Initializing = 1,
    UpdatingCatalog = 2,
    CheckingSize = 3,
    Downloading = 4,
    // A download ended well or had nothing to fetch; also where an unavailable manager stays.
    Completed = 5,
    Failed = 6,
};

}  // namespace OrvaneLib
