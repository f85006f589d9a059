#pragma once

#include <span>
#include <string>

#include "framework/data_store/DataStoreBase.h"

namespace OrvaneLib {

// The file backend of the build that runs as a web page, where the browser keeps the persistent folder.
// It starts and flushes on going to the background as the plain backend does, and its flush completes
// at once. The data store makes the plain backend on every target; this one is made by no code.
class DataStoreWebGL : public DataStoreBase {
public:
    platform::Task<Outcome<>> InitAsync(std::string subFolder) override {
        return DataStoreBase::InitAsync(std::move(subFolder));
    }
    platform::Task<Outcome<>> FlushAsync() override {
        return platform::Task<Outcome<>>::FromResult(Outcome<>{});
    }
    KeyFailures FlushOnBackgroundBlocking(const DataSnapshots& snapshots,
                                          std::span<const std::string> keysToFlush) override {
        return DataStoreBase::FlushOnBackgroundBlocking(snapshots, keysToFlush);
    }
};

}  // namespace OrvaneLib
