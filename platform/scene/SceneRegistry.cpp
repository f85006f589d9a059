/*
 * Keeps the scenes in a vector whose positions are the build indices, so entries are appended or
 * given a new builder, never moved or removed.
 */
#include "platform/scene/SceneRegistry.h"

namespace platform {

int SceneRegistry::Register(std::string name, Builder builder) {
    // Registering A, B and then A again returns 0 and leaves B at 1.
    if (auto existing = IndexOf(name)) {
        entries_[*existing].builder = std::move(builder);
        return *existing;
    }
    entries_.push_back({std::move(name), std::move(builder)});
    return count() - 1;
}

std::optional<int> SceneRegistry::IndexOf(std::string_view name) const {
    for (int i = 0; i < count(); ++i) {
        if (entries_[i].name == name) {
            return i;
        }
    }
    return std::nullopt;
}

// The pointer leads into the vector, so a later Register that appends can invalidate it.
const std::string* SceneRegistry::NameAt(int buildIndex) const {
    return buildIndex >= 0 && buildIndex < count() ? &entries_[buildIndex].name : nullptr;
}

const SceneRegistry::Builder* SceneRegistry::BuilderAt(int buildIndex) const {
    return buildIndex >= 0 && buildIndex < count() ? &entries_[buildIndex].builder : nullptr;
}

}  // namespace platform
