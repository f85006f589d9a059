#pragma once

#include <filesystem>
#include <string>

#include "platform/bundles/BundleCatalog.h"
#include "tests/support/TempDir.h"

namespace campz::test {

// The asset files of a small remote store, packed with the real packer: "common" (label "default"),
// "ui" (label "default", needs "common") and "extra" (label "extra", needs "common"). The ui bundle's
// title text is the test's, so a test can make a new version of the store.
class BundleSource {
public:
    // Writes the files and packs them into `output`; fails the test when the packer refuses them.
    platform::BundleCatalog Pack(const std::filesystem::path& output, const std::string& uiTitle = "Camp Z");

    const std::filesystem::path& folder() const { return source_.path(); }

private:
    TempDir source_;
};

}  // namespace campz::test
