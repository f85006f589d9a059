/*
 * Binds the mail requests to one mail box. Each handler holds its own shared pointer to the box,
 * and the two wildcard routes hand over the id as unparsed text cut from the path.
 */
#include "tools/fake_server/FakeMailRoutes.h"

#include <string_view>
#include <utility>

#include "tools/fake_server/FakeRequest.h"

namespace campz::fake {
namespace {

// The last segment of the path: the mail id of "/api/received-mails/<id>".
std::string_view LastSegment(std::string_view path) {
    // For "/api/received-mails/12" this gives "12". Without a slash rfind gives npos, and npos + 1
    // wraps to 0, so the whole path comes back.
    return path.substr(path.rfind('/') + 1);
}

}  // namespace

void AddMailRoutes(FakeRouteTable& routes, std::shared_ptr<FakeMailBox> box) {
    routes.On("GET", "/api/received-mails", [box](const FakeRequest&) { return box->List(); });
    routes.On("PUT", "/api/received-mails", [box](const FakeRequest&) { return box->ClaimAll(); });
    routes.On("GET", "/api/received-mails/*",
              [box](const FakeRequest& request) { return box->Read(LastSegment(request.path)); });
    routes.On("PUT", "/api/received-mails/*",
              [box](const FakeRequest& request) { return box->Claim(LastSegment(request.path)); });
    routes.On("GET", "/api/received-mail-count", [box](const FakeRequest&) { return box->UnclaimedCount(); });
}

}  // namespace campz::fake
