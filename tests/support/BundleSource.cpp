/*
 * Writes a fixed set of small asset files and their manifest into the object's temporary folder,
 * runs the bundle packer over them and hands back the resulting catalog. PackAsCached builds on
 * Pack and then only moves the catalog file. Failed steps are recorded with EXPECT_TRUE, which
 * does not stop the code, so a caller gets a catalog either way.
 */
#include "tests/support/BundleSource.h"

#include <gtest/gtest.h>

#include "platform/storage/FileSystem.h"
#include "tools/bundle_packer/BundlePacker.h"

namespace campz::test {

namespace {

constexpr const char* kManifest = R"({"bundles": [
  {"id": "common", "labels": ["default"],
   "assets": [{"key": "Common/Palette", "kind": "Text", "file": "common/palette.json"},
              {"key": "Common/Config", "kind": "Data", "file": "common/config.json"},
              {"key": "Common/Logo", "kind": "Texture", "file": "common/logo.json"}]},
  {"id": "ui", "labels": ["default"], "dependencies": ["common"],
   "assets": [{"key": "UI/Title", "kind": "Text", "file": "ui/title.txt"},
              {"key": "UI/Button", "kind": "Template", "file": "ui/button.json"}],
   "scenes": [{"key": "Scenes/Menu", "file": "ui/menu.json"}]},
  {"id": "extra", "labels": ["extra"], "dependencies": ["common"],
   "assets": [{"key": "Extra/Notes", "kind": "Text", "file": "extra/notes.txt"}]}
]})";

}  // namespace

// The first literal ends with the opening quote of the text value and the second starts with its
// closing quote, so the 40,000 letters form one JSON string.
std::string BundleSource::ButtonTemplate() {
    // Large enough that a download of its bundle takes frames.
    return R"({"name": "Button", "components": [{"type": "Label", "fields": {"text": ")" +
           std::string(40'000, 'b') + R"("}}]})";
}

platform::BundleCatalog BundleSource::Pack(const std::filesystem::path& output, const std::string& uiTitle) {
    const std::filesystem::path& source = source_.path();
    const auto write = [&](const char* name, const std::string& text) {
        EXPECT_TRUE(platform::FileSystem::WriteAtomic(source / name, text)) << name;
    };
    // Each "file" in the manifest must be written below under the same relative path.
    write("pack.json", kManifest);
    write("common/palette.json", R"({"sand": "#d8c9a3", "rust": "#8b3a1a"})");
    write("common/config.json", R"({"waves": 12})");
    write("common/logo.json", R"({"width": 256, "height": 128})");
    write("ui/title.txt", uiTitle);
    write("ui/button.json", ButtonTemplate());
    write("ui/menu.json", R"({"roots": [{"name": "Canvas", "children": [{"name": "Title"}]}]})");
    write("extra/notes.txt", "field notes");
    const tools::BundlePackResult packed = tools::PackBundles(source, output);
    EXPECT_TRUE(packed.catalog) << packed.error;
    // A refused pack gives a default-made catalog, after its error was recorded above.
    return packed.catalog.value_or(platform::BundleCatalog{});
}

platform::BundleCatalog BundleSource::PackAsCached(const std::filesystem::path& cacheFolder) {
    platform::BundleCatalog catalog = Pack(cacheFolder / "bundles");
    // Runs after Pack, which leaves catalog.json among the bundles; the cache layout wants it one
    // level up.
    EXPECT_TRUE(
        platform::FileSystem::Move(cacheFolder / "bundles" / "catalog.json", cacheFolder / "catalog.json"));
    return catalog;
}

}  // namespace campz::test
