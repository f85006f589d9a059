#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "tools/fake_server/FakeRequest.h"
#include "tools/fake_server/FakeRouteTable.h"

namespace campz::fake {

// The remote bundle store's route: GET "<prefix>/<path>" answers the file at that path inside `folder`,
// read from the disk for each request and never written. A path that is missing, is not a regular file
// or leaves the folder gets 404. `prefix` starts with "/" and does not end with one ("/cdn").
void AddBundleStoreRoute(FakeRouteTable& routes, const std::string& prefix, std::filesystem::path folder);

// Whether the request is one for the store under the prefix (which asks no bearer token).
bool IsBundleStoreRequest(const FakeRequest& request, std::string_view prefix);

}  // namespace campz::fake
