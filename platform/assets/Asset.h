#pragma once

#include <string>
#include <string_view>

#include "platform/assets/AssetKind.h"

namespace platform {

// A loaded asset: immutable data of one kind, shared by whoever holds it (std::shared_ptr<const T>).
// Each kind is a type of its own with its kind as kKind, so a typed load answers none for another kind.
class Asset {
public:
    virtual ~Asset() = default;
    Asset(const Asset&) = delete;
    Asset& operator=(const Asset&) = delete;

    AssetKind kind() const { return kind_; }
    const std::string& name() const { return name_; }

    // The name of the asset (or scene) at a path or key: its last segment without its extension.
    static std::string NameOf(std::string_view path);

protected:
    Asset(AssetKind kind, std::string name) : kind_(kind), name_(std::move(name)) {}

private:
    AssetKind kind_;
    std::string name_;
};

}  // namespace platform
