/*
 * Keeps the first key to use each file, under one mutex; later claims succeed only when their key
 * text matches the recorded owner exactly.
 */
#include "framework/data_store/DataKeyClaims.h"

namespace OrvaneLib {

Outcome<> DataKeyClaims::Claim(const std::filesystem::path& file, std::string_view key) {
    const std::lock_guard lock(mutex_);
    const auto [owner, claimed] = owners_.try_emplace(file, key);
    if (claimed || owner->second == key) {
        return {};
    }
    return Failure{
        FailureKind::Argument,
        "the key names the file of the key \"" + owner->second + "\", which used it first in this run",
        "key"};
}

}  // namespace OrvaneLib
