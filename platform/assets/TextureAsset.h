#pragma once

#include <cstdint>
#include <string>

#include "platform/assets/Asset.h"
#include "platform/text/Json.h"

namespace platform {

// What a texture record holds: nothing is drawn here, so a texture is its size.
struct TextureRecord {
    // Sides are whole pixels from 1 to this.
    static constexpr std::int32_t kMaxSide = 16384;

    std::int32_t width = 0;
    std::int32_t height = 0;
};
CAMPZ_JSON_RECORD(TextureRecord, width, height)

class TextureAsset final : public Asset {
public:
    static constexpr AssetKind kKind = AssetKind::Texture;

    TextureAsset(std::string name, TextureRecord record) : Asset(kKind, std::move(name)), record_(record) {}

    std::int32_t width() const { return record_.width; }
    std::int32_t height() const { return record_.height; }

private:
    TextureRecord record_;
};

}  // namespace platform
