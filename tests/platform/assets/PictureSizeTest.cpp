#include "platform/assets/PictureSize.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "tests/support/PictureBytes.h"

namespace campz::test {
namespace {

using platform::PictureSize;

TEST(PictureSize, PngAndJpegHeadersGiveTheirSize) {
    const struct {
        const char* label;
        std::string bytes;
        int width, height;
    } cases[] = {
        {"png", PictureBytes::Png(640, 200), 640, 200},
        {"jpeg", PictureBytes::Jpeg(1334, 750), 1334, 750},
        {"jpeg after fill bytes",
         [] {
             std::string bytes = PictureBytes::Jpeg(8, 9);
             return bytes.insert(20, "\xFF\xFF");
         }(),
         8, 9},
        {"largest", PictureBytes::Png(16384, 1), 16384, 1},
    };
    for (const auto& c : cases) {
        const std::optional<platform::TextureRecord> size = PictureSize::Read(c.bytes);
        ASSERT_TRUE(size) << c.label;
        EXPECT_EQ(size->width, c.width) << c.label;
        EXPECT_EQ(size->height, c.height) << c.label;
    }
}

TEST(PictureSize, AnythingElseIsNoPicture) {
    const std::string png = PictureBytes::Png(10, 10);
    const std::string jpeg = PictureBytes::Jpeg(10, 10);
    const struct {
        const char* label;
        std::string bytes;
    } cases[] = {
        {"empty", ""},
        {"text", "<html>not found</html>"},
        {"png cut short", png.substr(0, 20)},
        {"png without IHDR first", [&] { return std::string(png).replace(12, 4, "IDAT"); }()},
        {"zero width", PictureBytes::Png(0, 10)},
        {"too tall", PictureBytes::Png(10, 16385)},
        {"jpeg cut short", jpeg.substr(0, 26)},
        {"jpeg without a frame header", jpeg.substr(0, 20)},
        {"jpeg with a broken marker", [&] { return std::string(jpeg).replace(20, 1, "\x00", 1); }()},
        {"jpeg with a zero length", [&] { return std::string(jpeg).replace(4, 2, "\0\0", 2); }()},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(PictureSize::Read(c.bytes)) << c.label;
    }
}

}  // namespace
}  // namespace campz::test
