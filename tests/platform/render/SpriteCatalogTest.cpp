/*
 * Fills a resource text with good and bad sprite lists and checks which paths the catalogue then
 * answers, for loading as well as for later registration.
 */
#include "platform/render/SpriteCatalog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "tests/support/EngineFixture.h"

namespace {

using platform::Sprite;

class SpriteCatalogTest : public campz::test::EngineFixture {
protected:
    SpriteCatalogTest() {
        // Before the first use of the catalogue, as a resources file would be.
        engine().resources().AddText("Sprites", R"({"Building_Atlas": ["Building_1", "Building_2"],
                                                   "UI/Icon_cap": ["Icon_cap"],
                                                   "broken": "Icon", "mixed": ["a", 3], "none": [],
                                                   "blank": ["a", ""]})");
    }
    platform::SpriteCatalog& catalog() { return engine().System<platform::SpriteCatalog>(); }
};

TEST_F(SpriteCatalogTest, PicturesComeFromTheResourcesAndEntriesThatAreNotNameListsAreSkipped) {
    // The capture starts before the first catalog() call, which reads the text and writes the
    // warnings.
    platform::LogCapture log;
    EXPECT_EQ(catalog().size(), 2u);
    // One warning per rejected entry: a string, a list holding a number, an empty list and a list
    // with a blank name.
    EXPECT_EQ(log.Texts(platform::LogLevel::Warning).size(), 4u);

    EXPECT_EQ(catalog().LoadAll("Building_Atlas"), (std::vector<Sprite>{{"Building_1"}, {"Building_2"}}));
    EXPECT_EQ(catalog().Load("Building_Atlas"), (Sprite{"Building_1"}));  // a sheet's first sprite
    EXPECT_EQ(catalog().Load("UI/Icon_cap"), (Sprite{"Icon_cap"}));
    EXPECT_EQ(catalog().Load("Icon_cap"), std::nullopt);  // a path, not a sprite's name
    EXPECT_TRUE(catalog().LoadAll("missing").empty());

    EXPECT_TRUE(catalog().Register("Loading/Loading_0", {"Loading_0"}));
    EXPECT_FALSE(catalog().Register("", {"x"}));
    EXPECT_FALSE(catalog().Register("empty", {}));
    EXPECT_EQ(catalog().AddManifest("[1]"), 0u);
    // Two from the text plus Loading/Loading_0; the refused calls and the manifest that is an
    // array add nothing.
    EXPECT_EQ(catalog().size(), 3u);
}

}  // namespace
