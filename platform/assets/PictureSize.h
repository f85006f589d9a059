#pragma once

#include <optional>
#include <string_view>

#include "platform/assets/TextureAsset.h"

namespace platform {

// The size of a picture file, read from its header: PNG (the IHDR chunk) and JPEG (the first frame
// header). Nothing for other bytes, a header cut short, or a side outside 1 to TextureRecord::kMaxSide;
// the picture data itself is not checked, since nothing is drawn.
class PictureSize {
public:
    static std::optional<TextureRecord> Read(std::string_view bytes);

private:
    static std::optional<TextureRecord> ReadPng(std::string_view bytes);
    static std::optional<TextureRecord> ReadJpeg(std::string_view bytes);
    static std::optional<TextureRecord> Checked(std::uint32_t width, std::uint32_t height);
};

}  // namespace platform
