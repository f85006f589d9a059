/*
 * Packs small source folders into temporary directories and compares the files on disk with the
 * catalog the packer returns. Two tests share the sample content of BundleSource and cover a
 * successful pack: the written files first, then how the catalog version is chosen. The last one
 * writes its own source folder for each bad manifest and expects an error text, no catalog and no
 * output. Written files are read back through BundleCatalog and BundleArchive, so a change to the
 * written format has to keep those readers working.
 */
#include "tools/bundle_packer/BundlePacker.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/bundles/BundleArchive.h"
#include "platform/bundles/BundleCatalog.h"
#include "platform/bundles/Sha256.h"
#include "platform/storage/FileSystem.h"
#include "platform/text/Json.h"
#include "tests/support/BundleSource.h"
#include "tests/support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using campz::test::BundleSource;
using campz::test::TempDir;
using platform::FileSystem;

TEST(BundlePacker, WritesEachBundleAndACatalogWithItsSizeHashAndAddress) {
    const TempDir output;
    BundleSource source;
    const platform::BundleCatalog catalog = source.Pack(output.path());

    // Both sides are compared as ToText output, so the check covers the catalog's content as
    // parsed and not the exact layout of the file.
    const std::optional<std::string> written = FileSystem::ReadText(output.path() / "catalog.json");
    ASSERT_TRUE(written);
    const platform::BundleCatalogRead reread = platform::BundleCatalog::Read(*written);
    ASSERT_TRUE(reread.catalog) << reread.error;
    EXPECT_EQ(reread.catalog->ToText(), catalog.ToText());
    // Stops here on a wrong count, since the loop below would pass without checking anything on an
    // empty catalog.
    ASSERT_EQ(catalog.bundles.size(), 3u);
    for (const platform::BundleEntry& bundle : catalog.bundles) {
        const std::optional<std::string> bytes =
            FileSystem::ReadText(output.path() / (bundle.id + ".bundle"));
        ASSERT_TRUE(bytes) << bundle.id;
        EXPECT_EQ(bundle.size, static_cast<std::int64_t>(bytes->size())) << bundle.id;
        EXPECT_EQ(bundle.sha256, platform::Sha256::Hex(*bytes)) << bundle.id;
        // The prefix is expected literally in the catalog, not replaced by a real location: the
        // bundle "ui" gets "GameSettings.RemotePath/ui.bundle".
        EXPECT_EQ(bundle.address, "GameSettings.RemotePath/" + bundle.id + ".bundle");
        const std::optional<platform::BundleArchive> archive = platform::BundleArchive::Read(*bytes);
        ASSERT_TRUE(archive) << bundle.id;
        EXPECT_EQ(archive->id, bundle.id);
        // Assets and scenes share one entry list in the archive. For "ui", two assets and one
        // scene make three entries.
        EXPECT_EQ(archive->entries.size(), bundle.assets.size() + bundle.scenes.size()) << bundle.id;
    }

    const platform::BundleEntry& ui = *catalog.Find("ui");
    EXPECT_EQ(ui.labels, std::vector<std::string>{"default"});
    EXPECT_EQ(ui.dependencies, std::vector<std::string>{"common"});
    ASSERT_EQ(ui.assets.size(), 2u);
    EXPECT_EQ(ui.assets[1].key, "UI/Button");
    EXPECT_EQ(ui.assets[1].kind, "Template");
    EXPECT_EQ(ui.scenes, std::vector<std::string>{"Scenes/Menu"});
    const platform::BundleArchive archive =
        *platform::BundleArchive::Read(*FileSystem::ReadText(output.path() / "ui.bundle"));
    // Each asset is kept as the record of its kind: a text wrapped, a template as its tree.
    EXPECT_EQ(archive.Find("UI/Title")->data, R"({"text":"Camp Z"})");
    // The source template is parsed and dumped again before comparing, so its original spacing
    // does not matter.
    EXPECT_EQ(archive.Find("UI/Button")->data,
              platform::JsonDump(*platform::JsonParse(BundleSource::ButtonTemplate())));
    // A scene is found by key like an asset; only its kind tells it apart.
    EXPECT_EQ(archive.Find("Scenes/Menu")->kind, platform::BundleArchive::kSceneKind);
    EXPECT_EQ(archive.Find("UI/None"), nullptr);
}

TEST(BundlePacker, TheDerivedVersionFollowsTheContentAndAGivenOneIsKept) {
    const TempDir output;
    BundleSource source;
    const std::string first = source.Pack(output.path()).catalogVersion;
    // Packing again into the same, already filled folder must give the same version, so neither
    // the time nor earlier output may enter it.
    EXPECT_EQ(source.Pack(output.path()).catalogVersion, first);
    EXPECT_NE(source.Pack(output.path(), "Camp Z 2").catalogVersion, first);

    // substr(1) drops the manifest's opening brace and the literal supplies a new one with the
    // version in front: {"bundles": ...} becomes {"catalogVersion": "2024.06-a", "bundles": ...}.
    // This needs the text to start with the brace and hold at least one member, or the comma would
    // dangle.
    const std::string manifest = *FileSystem::ReadText(source.folder() / "pack.json");
    ASSERT_TRUE(FileSystem::WriteAtomic(source.folder() / "pack.json",
                                        R"({"catalogVersion": "2024.06-a", )" + manifest.substr(1)));
    const campz::tools::BundlePackResult given = campz::tools::PackBundles(source.folder(), output.path());
    ASSERT_TRUE(given.catalog) << given.error;
    EXPECT_EQ(given.catalog->catalogVersion, "2024.06-a");
}

TEST(BundlePacker, RefusesWhatWouldNotMakeAValidStoreAndWritesNothing) {
    struct Case {
        const char* name;
        // An empty text means that no pack.json is written at all.
        std::string manifest;
        // A part of the expected message, matched anywhere in it.
        const char* error;
    };
    const std::vector<Case> cases = {
        {"no manifest", "", "no pack.json"},
        {"unreadable manifest", "{bundles", "does not read"},
        {"missing file",
         R"({"bundles": [{"id": "a", "assets": [{"key": "k", "kind": "Text", "file": "none.txt"}]}]})",
         "\"none.txt\" of bundle \"a\" does not read"},
        {"file outside the folder",
         R"({"bundles": [{"id": "a", "assets": [{"key": "k", "kind": "Text", "file": "../secret.txt"}]}]})",
         "does not read"},
        {"id that leaves the folder", R"({"bundles": [{"id": "../a"}]})", "id is not valid"},
        {"unknown dependency", R"({"bundles": [{"id": "a", "dependencies": ["b"]}]})", "depends on \"b\""},
        {"asset without a kind",
         R"({"bundles": [{"id": "a", "assets": [{"key": "k", "file": "here.txt"}]}]})",
         "is none of Text, Data, Texture, Template"},
        {"unknown kind",
         R"({"bundles": [{"id": "a", "assets": [{"key": "k", "kind": "Sound", "file": "here.txt"}]}]})",
         "the kind \"Sound\" of \"k\" is none of"},
        {"data that is no JSON object",
         R"({"bundles": [{"id": "a", "assets": [{"key": "k", "kind": "Data", "file": "here.txt"}]}]})",
         "\"here.txt\" of bundle \"a\" is no Data: not a JSON object"},
        {"texture without a size",
         R"({"bundles": [{"id": "a", "assets": [{"key": "k", "kind": "Texture", "file": "empty.json"}]}]})",
         "is no Texture: not a texture"},
        {"template whose children are no list",
         R"({"bundles": [{"id": "a", "assets": [{"key": "k", "kind": "Template", "file": "node.json"}]}]})",
         "is no Template: the children of \"n\" are not a list"},
        {"scene without roots",
         R"({"bundles": [{"id": "a", "scenes": [{"key": "s", "file": "empty.json"}]}]})",
         "is no scene: a scene is an object with a list of roots"},
    };
    for (const Case& c : cases) {
        // A fresh root for each case keeps one case's files from affecting the next.
        const TempDir root;
        const fs::path source = root.path() / "source";
        // Only named here, never created, so its existence after the call would mean the packer
        // had written something.
        const fs::path output = root.path() / "output";
        // Lies beside the source folder, where "../secret.txt" points, so that case cannot pass
        // merely because the file is missing.
        ASSERT_TRUE(FileSystem::WriteAtomic(root.path() / "secret.txt", "secret"));
        ASSERT_TRUE(FileSystem::WriteAtomic(source / "here.txt", "here"));
        ASSERT_TRUE(FileSystem::WriteAtomic(source / "empty.json", "{}"));
        ASSERT_TRUE(FileSystem::WriteAtomic(source / "node.json", R"({"name": "n", "children": {}})"));
        if (!c.manifest.empty()) {
            ASSERT_TRUE(FileSystem::WriteAtomic(source / "pack.json", c.manifest));
        }
        const campz::tools::BundlePackResult result = campz::tools::PackBundles(source, output);
        EXPECT_FALSE(result.catalog) << c.name;
        EXPECT_NE(result.error.find(c.error), std::string::npos) << c.name << ": " << result.error;
        EXPECT_FALSE(FileSystem::Exists(output)) << c.name;
    }
}

}  // namespace
