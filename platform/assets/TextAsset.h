/*
 * Keeps a string as an asset; text() returns a reference into the asset, valid only as long as the
 * asset lives.
 */
#pragma once

#include <string>

#include "platform/assets/Asset.h"

namespace platform {

// A text, as it stands.
class TextAsset final : public Asset {
public:
    static constexpr AssetKind kKind = AssetKind::Text;

    TextAsset(std::string name, std::string text) : Asset(kKind, std::move(name)), text_(std::move(text)) {}

    const std::string& text() const { return text_; }

private:
    std::string text_;
};

}  // namespace platform
