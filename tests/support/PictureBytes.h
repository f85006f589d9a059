#pragma once

#include <cstdint>
#include <string>

namespace campz::test {

// The first bytes of picture files of a size, as a server would send them (the picture data is left out).
class PictureBytes {
public:
    static std::string Png(std::uint32_t width, std::uint32_t height) {
        std::string bytes("\x89PNG\r\n\x1a\n", 8);
        bytes += std::string("\0\0\0\x0dIHDR", 8);
        bytes += BigEndian32(width) + BigEndian32(height) + std::string("\x08\x06\0\0\0", 5);
        return bytes;
    }

    // A JFIF header, then the baseline frame header.
    static std::string Jpeg(std::uint32_t width, std::uint32_t height) {
        std::string bytes("\xFF\xD8\xFF\xE0\0\x10JFIF\0\x01\x01\0\0\x01\0\x01\0\0", 20);
        bytes += std::string("\xFF\xC0\0\x11\x08", 5) + BigEndian16(height) + BigEndian16(width);
        bytes += std::string("\x03\x01\x22\0\x02\x11\x01\x03\x11\x01", 10);
        return bytes;
    }

private:
    static std::string BigEndian16(std::uint32_t value) {
        return {static_cast<char>(value >> 8U & 0xFF), static_cast<char>(value & 0xFF)};
    }
    static std::string BigEndian32(std::uint32_t value) {
        return BigEndian16(value >> 16U) + BigEndian16(value);
    }
};

}  // namespace campz::test
