#pragma once

#include <memory>

#include "tools/fake_server/FakeMailBox.h"
#include "tools/fake_server/FakeRouteTable.h"

namespace campz::fake {

// The mail routes of the game API server, answered from the mail box:
//   GET "/api/received-mails"         every mail
//   GET "/api/received-mails/<id>"    marks one read
//   PUT "/api/received-mails/<id>"    claims one mail's rewards
//   PUT "/api/received-mails"         claims every claimable reward
//   GET "/api/received-mail-count"    the claimable mails
// The routes share the box, which lives as long as the longest of them and its other holders.
void AddMailRoutes(FakeRouteTable& routes, std::shared_ptr<FakeMailBox> box);

}  // namespace campz::fake
