#pragma once

#include <string>
#include <string_view>

#include "platform/storage/ResourceName.h"

namespace platform {

// A reference to a template of the engine's TemplateRegistry by its resource path, as scene content holds
// one (a pool's list of panels, say); the loaded template itself is an ObjectTemplate asset. Its name is
// the last part of the path, which is also the name Object::Instantiate gives the copy (with "(Clone)").
struct TemplateRef {
    std::string path;

    std::string_view name() const { return ResourceBaseName(path); }
    bool operator==(const TemplateRef&) const = default;
};

}  // namespace platform
