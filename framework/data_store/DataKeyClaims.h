#pragma once

#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <string_view>

#include "framework/Outcome.h"

namespace OrvaneLib {

// Which key each file of the data store belongs to in this run. The mapping from keys to files is fixed
// (DataKeyPath) and folds some distinct keys into one file: "x" and "/x", "a//b" and "a/b", a blank piece
// and "_", a name and the same name between tabs. The first key to use a file in a run keeps it; another
// key that names the same file is refused, so two keys never read or overwrite each other's document.
// Safe to use from any thread.
class DataKeyClaims {
public:
    // Succeeds when the file is free or the key's already; otherwise an Argument failure that names the
    // key holding the file.
    Outcome<> Claim(const std::filesystem::path& file, std::string_view key);

private:
    std::mutex mutex_;
    std::map<std::filesystem::path, std::string> owners_;
};

}  // namespace OrvaneLib
