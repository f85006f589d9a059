#include "tools/fake_server/FakeBundleStoreRoute.h"

#include <optional>
#include <utility>

#include "platform/storage/FileSystem.h"
#include "tools/fake_server/FakeReply.h"

namespace campz::fake {

void AddBundleStoreRoute(FakeRouteTable& routes, const std::string& prefix, std::filesystem::path folder) {
    routes.On("GET", prefix + "/**", [prefix, folder = std::move(folder)](const FakeRequest& request) {
        const std::optional<std::filesystem::path> path =
            platform::FileSystem::ResolveUnder(folder, request.path.substr(prefix.size() + 1));
        const std::optional<std::string> bytes =
            path ? platform::FileSystem::ReadText(*path) : std::optional<std::string>();
        if (!bytes) {
            return FakeReply::Text(404, "no such file in the bundle store");
        }
        FakeReply reply = FakeReply::Json(200, *bytes);
        if (path->extension() != ".json") {
            reply.contentType = "application/octet-stream";
        }
        return reply;
    });
}

bool IsBundleStoreRequest(const FakeRequest& request, std::string_view prefix) {
    return request.method == "GET" && request.path.size() > prefix.size() + 1 &&
           request.path.starts_with(prefix) && request.path[prefix.size()] == '/';
}

}  // namespace campz::fake
