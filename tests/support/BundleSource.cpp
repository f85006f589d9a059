#include "tests/support/BundleSource.h"

#include <gtest/gtest.h>

#include "platform/storage/FileSystem.h"
#include "tools/bundle_packer/BundlePacker.h"

namespace campz::test {

namespace {

constexpr const char* kManifest = R"({"bundles": [
  {"id": "common", "labels": ["default"],
   "assets": [{"key": "Common/Palette", "kind": "Text", "file": "common/palette.json"}]},
  {"id": "ui", "labels": ["default"], "dependencies": ["common"],
   "assets": [{"key": "UI/Title", "kind": "Text", "file": "ui/title.txt"},
              {"key": "UI/Button", "kind": "Template", "file": "ui/button.json"}],
   "scenes": [{"key": "Scenes/Menu", "file": "ui/menu.json"}]},
  {"id": "extra", "labels": ["extra"], "dependencies": ["common"],
   "assets": [{"key": "Extra/Notes", "kind": "Text", "file": "extra/notes.txt"}]}
]})";

}  // namespace

platform::BundleCatalog BundleSource::Pack(const std::filesystem::path& output, const std::string& uiTitle) {
    const std::filesystem::path& source = source_.path();
    const auto write = [&](const char* name, const std::string& text) {
        EXPECT_TRUE(platform::FileSystem::WriteAtomic(source / name, text)) << name;
    };
    write("pack.json", kManifest);
    write("common/palette.json", R"({"sand": "#d8c9a3", "rust": "#8b3a1a"})");
    write("ui/title.txt", uiTitle);
    write("ui/button.json", std::string(40'000, 'b'));
    write("ui/menu.json", R"({"objects": ["Canvas", "Title"]})");
    write("extra/notes.txt", "field notes");
    const tools::BundlePackResult packed = tools::PackBundles(source, output);
    EXPECT_TRUE(packed.catalog) << packed.error;
    return packed.catalog.value_or(platform::BundleCatalog{});
}

}  // namespace campz::test
