/*
 * Checks how a bundle catalog is read from JSON text, how it is refused as a whole when one field
 * does not validate, and in which order it gives the bundles of a label. The catalog texts are raw
 * string pieces joined around a hash, and the outcome is read from the returned catalog or its
 * error. The last test writes a bundle archive to bytes, reads it back and then damages the bytes
 * in several ways.
 */
#include "platform/bundles/BundleCatalog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/bundles/BundleArchive.h"
#include "platform/bundles/Sha256.h"

namespace {

using platform::BundleCatalog;

// A SHA-256 digest is 64 hex digits long, and 'a' is such a digit, so this has the right form
// without being the hash of any content here.
const std::string kHash(64, 'a');

// A catalog text with one bundle whose fields are the test's.
std::string OneBundle(const std::string& fields) {
    // The fields of the test come after the defaults, so passing a "size" gives an object with
    // that key twice. Such a case tests its own value only if the reader lets the later of two
    // equal keys win.
    return R"({"catalogVersion": "1", "bundles": [{"id": "a", "address": "GameSettings.RemotePath/a.bundle",
               "size": 10, "sha256": ")" +
           kHash + R"(", )" + fields + "}]}";
}

std::vector<std::string> Ids(const std::vector<const platform::BundleEntry*>& bundles) {
    std::vector<std::string> ids;
    for (const platform::BundleEntry* bundle : bundles) {
        ids.push_back(bundle->id);
    }
    return ids;
}

TEST(BundleCatalog, AValidCatalogReadsAndALabelBringsItsDependenciesFirstEachOnce) {
    // The hash is written with upper-case digits and is compared below with what Sha256::Hex gives
    // for "abc", so after reading both must agree in letter case as well.
    const std::string hash = "BA7816BF8F01CFEA414140DE5DAE2223B00361A396177A9CB410FF61F20015AD";
    // "ui" stands before the bundles it needs, so the order of the text alone cannot give the
    // expected result. "loop-a" and "loop-b" need each other, and "future" has a field the reader
    // must pass over.
    const std::string text = R"({"catalogVersion": "7", "bundles": [
        {"id": "ui", "address": "x/ui", "size": 3, "sha256": ")" +
                             hash + R"(", "labels": ["default"],
         "dependencies": ["fonts", "common"], "assets": [{"key": "UI/Title", "kind": "Text"}]},
        {"id": "common", "address": "x/common", "size": 0, "sha256": ")" +
                             kHash + R"(", "labels": ["default"]},
        {"id": "fonts", "address": "x/fonts", "size": 1, "sha256": ")" +
                             kHash + R"(", "dependencies": ["common"]},
        {"id": "loop-a", "address": "x/a", "size": 1, "sha256": ")" +
                             kHash + R"(", "labels": ["loop"], "dependencies": ["loop-b"]},
        {"id": "loop-b", "address": "x/b", "size": 1, "sha256": ")" +
                             kHash + R"(", "dependencies": ["loop-a"]},
        {"id": "future", "address": "x/f", "size": 1, "sha256": ")" +
                             kHash + R"(", "unknown": {"field": 1}}]})";

    const platform::BundleCatalogRead read = BundleCatalog::Read(text);
    // An assertion, because the next line dereferences the catalog.
    ASSERT_TRUE(read.catalog) << read.error;
    const BundleCatalog& catalog = *read.catalog;
    EXPECT_EQ(catalog.catalogVersion, "7");
    EXPECT_EQ(catalog.Find("ui")->sha256, platform::Sha256::Hex("abc"));
    EXPECT_EQ(catalog.Find("ui")->assets[0].kind, "Text");
    // "ui" needs "fonts", which needs "common", so "common" comes out first. "fonts" has no label
    // and is there only as a dependency; "common" is reached by its label and by two bundles, yet
    // is listed once.
    EXPECT_EQ(Ids(catalog.BundlesFor("default")), (std::vector<std::string>{"common", "fonts", "ui"}));
    // Only "loop-a" has the label. Its dependency "loop-b" goes first, and the link from there
    // back to "loop-a" must not be followed again, or the walk would never end.
    EXPECT_EQ(Ids(catalog.BundlesFor("loop")), (std::vector<std::string>{"loop-b", "loop-a"}));
    EXPECT_TRUE(catalog.BundlesFor("none").empty());
    EXPECT_EQ(BundleCatalog::Read(catalog.ToText()).catalog->ToText(), catalog.ToText());
}

TEST(BundleCatalog, ACatalogThatDoesNotValidateIsRefusedWhole) {
    struct Case {
        const char* name;
        std::string text;
    };
    const std::vector<Case> cases = {
        {"not JSON", "{\"catalogVersion\": "},
        {"not an object", "[]"},
        {"no version", R"({"bundles": []})"},
        {"empty id", OneBundle(R"("id": "")")},
        {"id that climbs out", OneBundle(R"("id": "../a")")},
        {"id with a folder", OneBundle(R"("id": "a/b")")},
        {"hidden id", OneBundle(R"("id": ".a")")},
        {"negative size", OneBundle(R"("size": -1)")},
        {"size over the limit", OneBundle(R"("size": 268435457)")},
        {"size as text", OneBundle(R"("size": "10")")},
        {"short hash", OneBundle(R"("sha256": ")" + std::string(63, 'a') + "\"")},
        {"hash that is not hex", OneBundle(R"("sha256": ")" + std::string(63, 'a') + "g\"")},
        {"no address", OneBundle(R"("address": "")")},
        {"empty label", OneBundle(R"("labels": [""])")},
        {"asset without a key", OneBundle(R"("assets": [{"kind": "Text"}])")},
        {"unknown dependency", OneBundle(R"("dependencies": ["b"])")},
        {"dependency on itself", OneBundle(R"("dependencies": ["a"])")},
        {"repeated id", R"({"catalogVersion": "1", "bundles": [{"id": "a", "address": "x", "sha256": ")" +
                            kHash + R"("}, {"id": "a", "address": "y", "sha256": ")" + kHash + R"("}]})"},
    };
    // Shows that the shared base text is accepted. Without this, a mistake in it would make the
    // OneBundle cases below pass for the wrong reason.
    ASSERT_TRUE(BundleCatalog::Read(OneBundle(R"("labels": ["default"])")).catalog);
    for (const Case& c : cases) {
        const platform::BundleCatalogRead read = BundleCatalog::Read(c.text);
        EXPECT_FALSE(read.catalog) << c.name;
        EXPECT_FALSE(read.error.empty()) << c.name;
    }
}

TEST(BundleArchive, BytesOfAnotherFormatOrWithSizesThatDoNotAddUpDoNotRead) {
    // The data holds a zero byte, so its length of 3 is given; built from the literal alone, the
    // string would end before the first byte.
    const platform::BundleArchive archive{
        "ui", {{"UI/Title", "Text", "Camp Z"}, {"Bin", "Raw", std::string("\0\n\xff", 3)}}};
    const std::string bytes = archive.ToBytes();
    const std::optional<platform::BundleArchive> read = platform::BundleArchive::Read(bytes);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->Find("Bin")->data, std::string("\0\n\xff", 3));

    // One byte less and one byte more are both refused, so the sizes must match the bytes exactly.
    // The last case has the right first line but a header that breaks off.
    for (const std::string& bad :
         {std::string("PK\x03\x04 something else"), bytes.substr(0, bytes.size() - 1), bytes + "x",
          std::string(platform::BundleArchive::kFormatLine) + "{\"id\":"}) {
        EXPECT_FALSE(platform::BundleArchive::Read(bad));
    }
}

}  // namespace
