/*
 * Reads just enough of a PNG or JPEG to learn its width and height. Read picks the format by the
 * leading bytes, the format's reader finds two big-endian numbers, and Checked turns them into a
 * record or refuses them. The readers test how many bytes there are before they touch them,
 * because the byte helpers do no bounds check.
 */
#include "platform/assets/PictureSize.h"

#include <cstddef>
#include <cstdint>

namespace platform {

namespace {

constexpr std::string_view kPngSignature{"\x89PNG\r\n\x1a\n", 8};

// Where char is signed, 0xFF would widen to 0xFFFFFFFF without the cast and match no marker.
std::uint32_t Byte(std::string_view bytes, std::size_t at) {
    return static_cast<unsigned char>(bytes[at]);
}

std::uint32_t BigEndian16(std::string_view bytes, std::size_t at) {
    return Byte(bytes, at) << 8U | Byte(bytes, at + 1);
}

std::uint32_t BigEndian32(std::string_view bytes, std::size_t at) {
    return BigEndian16(bytes, at) << 16U | BigEndian16(bytes, at + 2);
}

// The frame headers of the JPEG coding processes: baseline, extended, progressive, lossless and their
// arithmetic-coded forms (0xC4 defines tables, 0xC8 is reserved and 0xCC defines conditioning).
bool IsFrameHeader(std::uint32_t marker) {
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

}  // namespace

std::optional<TextureRecord> PictureSize::Read(std::string_view bytes) {
    if (bytes.starts_with(kPngSignature)) {
        return ReadPng(bytes);
    }
    if (bytes.size() >= 2 && Byte(bytes, 0) == 0xFF && Byte(bytes, 1) == 0xD8) {
        return ReadJpeg(bytes);
    }
    return std::nullopt;
}

std::optional<TextureRecord> PictureSize::ReadPng(std::string_view bytes) {
    // The signature, then the first chunk, which must be IHDR: length, type, width, height.
    constexpr std::size_t kType = 12;
    constexpr std::size_t kWidth = 16;
    constexpr std::size_t kHeight = 20;
    // The size test must come first, since substr throws when its start lies past the end; 24
    // bytes reach the end of the height.
    if (bytes.size() < kHeight + 4 || bytes.substr(kType, 4) != "IHDR") {
        return std::nullopt;
    }
    return Checked(BigEndian32(bytes, kWidth), BigEndian32(bytes, kHeight));
}

std::optional<TextureRecord> PictureSize::ReadJpeg(std::string_view bytes) {
    std::size_t at = 2;
    while (at + 4 <= bytes.size()) {
        if (Byte(bytes, at) != 0xFF) {
            return std::nullopt;
        }
        const std::uint32_t marker = Byte(bytes, at + 1);
        if (marker == 0xFF) {
            // Fill bytes before a marker.
            ++at;
            continue;
        }
        const std::uint32_t length = BigEndian16(bytes, at + 2);
        if (length < 2) {
            return std::nullopt;
        }
        if (IsFrameHeader(marker)) {
            // Length, precision, height, width.
            if (length < 7 || at + 9 > bytes.size()) {
                return std::nullopt;
            }
            // JPEG stores the height before the width, while Checked takes the width first.
            return Checked(BigEndian16(bytes, at + 7), BigEndian16(bytes, at + 5));
        }
        // The length counts its own two bytes but not the marker's two: a segment at 2 with length
        // 16 puts the next marker at 20.
        at += 2 + length;
    }
    return std::nullopt;
}

std::optional<TextureRecord> PictureSize::Checked(std::uint32_t width, std::uint32_t height) {
    constexpr auto kMax = static_cast<std::uint32_t>(TextureRecord::kMaxSide);
    // Compared while still unsigned, as a side of 0x80000000 would turn negative in the cast and
    // pass an upper limit.
    if (width == 0 || height == 0 || width > kMax || height > kMax) {
        return std::nullopt;
    }
    return TextureRecord{static_cast<std::int32_t>(width), static_cast<std::int32_t>(height)};
}

}  // namespace platform
