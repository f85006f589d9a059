#pragma once

#include "platform/Task.h"

namespace OrvaneLib {

// Named documents kept in memory, in files on the device and, for configured keys, on the server.
class IDataStoreManager {
public:
    virtual ~IDataStoreManager() = default;

    // Deletes every stored file, then quits the app.
    virtual platform::Task<void> DeleteAllAsync(bool clearCache) = 0;
};

}  // namespace OrvaneLib
