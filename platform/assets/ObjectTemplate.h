#pragma once

#include <string>

#include "platform/assets/Asset.h"
#include "platform/scene/TemplateRegistry.h"

namespace platform {

// A template of scene objects: the function that fills a fresh root object, as the template registry
// keeps it or as read from a template's data. Object::Instantiate makes copies of it.
class ObjectTemplate final : public Asset {
public:
    static constexpr AssetKind kKind = AssetKind::Template;
    using Factory = TemplateRegistry::Factory;

    ObjectTemplate(std::string name, Factory build)
        : Asset(kKind, std::move(name)), build_(std::move(build)) {}

    const Factory& build() const { return build_; }

private:
    Factory build_;
};

}  // namespace platform
