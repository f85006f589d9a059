#pragma once

#include <filesystem>
#include <string>

#include "platform/bundles/BundleCatalog.h"
#include "tests/support/TempDir.h"

namespace campz::test {

// The asset files of a small remote store, packed with the real packer: "common" (label "default": the
// text "Common/Palette", the data asset "Common/Config" {"waves": 12} and the texture "Common/Logo"
// 256 × 128), "ui" (label "default", needs "common": the text "UI/Title", the template "UI/Button" and the
// scene "Scenes/Menu", a "Canvas" root with a "Title" child) and "extra" (label "extra", needs "common":
// the text "Extra/Notes"). The ui bundle's title text is the test's, so a test can make a new version of
// the store.
class BundleSource {
public:
    // Writes the files and packs them into `output`; fails the test when the packer refuses them.
    platform::BundleCatalog Pack(const std::filesystem::path& output, const std::string& uiTitle = "Camp Z");
    // Packs them as the asset-bundle system keeps a downloaded store: the catalog in the cache's folder,
    // the bundles in its "bundles" folder.
    platform::BundleCatalog PackAsCached(const std::filesystem::path& cacheFolder);

    const std::filesystem::path& folder() const { return source_.path(); }
    // The ui bundle's button: a template of one "Label" component with a long text.
    static std::string ButtonTemplate();

private:
    TempDir source_;
};

}  // namespace campz::test
