/*
 * Serves a temporary store folder through a route table under the /cdn prefix and checks what
 * comes back. Two files are written inside the store and one beside it, so the test can tell a
 * path that leaves the folder from a file that is merely absent.
 */
#include "tools/fake_server/FakeBundleStoreRoute.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/storage/FileSystem.h"
#include "tests/support/TempDir.h"

namespace {

using campz::fake::FakeReply;
using campz::fake::FakeRequest;
using campz::fake::FakeRouteTable;

TEST(FakeBundleStoreRoute, ServesTheFolderReadOnlyAndNothingOutsideIt) {
    const campz::test::TempDir root;
    const std::filesystem::path store = root.path() / "store";
    // The length is passed because the text holds a zero byte, where a plain C string would end: 5
    // + 1 + 1 + 6 = 13.
    const std::string bundle("CAMPZ\0\xff bytes", 13);
    ASSERT_TRUE(platform::FileSystem::WriteAtomic(store / "1.0.0/live/ui.bundle", bundle));
    ASSERT_TRUE(platform::FileSystem::WriteAtomic(store / "1.0.0/live/catalog.json", "{}"));
    ASSERT_TRUE(platform::FileSystem::WriteAtomic(root.path() / "secret.txt", "not for the store"));
    FakeRouteTable routes;
    campz::fake::AddBundleStoreRoute(routes, "/cdn", store);

    const FakeReply served = routes.Dispatch({"GET", "/cdn/1.0.0/live/ui.bundle", "", {}, ""});
    EXPECT_EQ(served.status, 200);
    EXPECT_EQ(served.body, bundle);
    EXPECT_EQ(served.contentType, "application/octet-stream");
    EXPECT_EQ(routes.Dispatch({"GET", "/cdn/1.0.0/live/catalog.json", "", {}, ""}).contentType,
              "application/json");
    // An absent file, a folder and two paths that climb out of the store. secret.txt does exist,
    // so its 404 comes from the path.
    for (const char* path : {"/cdn/1.0.0/live/none.bundle", "/cdn/1.0.0/live", "/cdn/../secret.txt",
                             "/cdn/1.0.0/../../secret.txt"}) {
        EXPECT_EQ(routes.Dispatch({"GET", path, "", {}, ""}).status, 404) << path;
    }
    EXPECT_EQ(routes.Dispatch({"PUT", "/cdn/1.0.0/live/ui.bundle", "", {}, "overwritten"}).status, 404);
    EXPECT_EQ(platform::FileSystem::ReadText(store / "1.0.0/live/ui.bundle"), bundle);

    EXPECT_TRUE(campz::fake::IsBundleStoreRequest({"GET", "/cdn/a", "", {}, ""}, "/cdn"));
    // The prefix must end at a segment border: /cdnx is not /cdn.
    EXPECT_FALSE(campz::fake::IsBundleStoreRequest({"GET", "/cdnx/a", "", {}, ""}, "/cdn"));
    EXPECT_FALSE(campz::fake::IsBundleStoreRequest({"POST", "/cdn/a", "", {}, ""}, "/cdn"));
}

}  // namespace
