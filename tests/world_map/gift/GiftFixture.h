/*
 * Gives gift tests a running lobby whose server, clock and save calls they control. The
 * constructor swaps in a world that counts saves, starts the framework, routes gift requests to an
 * account book and signs one guest in. A test then sets the guest's gifts with Hold, opens the
 * box, and reads the outcome from the world, the popup, the recorded requests or the toasts. The
 * book, the clock and the hold flag are shared with the route callbacks, so a change made by a
 * test shows in later replies.
 */
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/Managers.h"
#include "game_state/network/MgrNetwork.h"
#include "game_state/screens/ICtrPlayerUI.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Object.h"
#include "platform/tasks/Task.h"
#include "tests/support/LobbyFixture.h"
#include "tools/fake_server/FakeAccountBook.h"
#include "tools/fake_server/FakeGiftRoutes.h"
#include "tools/fake_server/FakeRouteTable.h"
#include "world_map/WorldMapTemplates.h"
#include "world_map/gift/GiftBox_Item.h"
#include "world_map/gift/Popup_GiftBox.h"

namespace campz::test {

// The game state whose saves are counted instead of written.
class SaveCountingWorld : public World {
public:
    // The base version is not called, so a test can compare the counter before and after an action
    // to see whether it asked for a save.
    void SaveData() override { ++saves; }
    int saves = 0;
};

// A survivor figure that remembers whom it shows.
class RecordingFigure : public platform::Behaviour, public ICtrPlayerUI {
public:
    void SetPlaySkin(int32_t id) override { shown = id; }
    void SetPlaySkin_Random() override {}
    int32_t shown = -1;
};

// "Lobby Main" with the world map's templates, the framework started against the driver's fake server,
// whose gift routes serve an account book with one signed-in guest. Claims can be held until released.
class GiftFixture : public LobbyFixture {
protected:
    static constexpr std::int64_t kNow = 1'714'555'800;
    static constexpr const char* kClaimPath = "/api/gifts/claim";

    GiftFixture() {
        WorldMapTemplates::Register(driver().engine().templates());
        driver().engine().templates().Register(
            std::string(ICtrPlayerUI::kTemplate),
            [](platform::GameObject& root) { root.AddComponent<RecordingFigure>(); });
        // The old world goes first and gets a frame to be destroyed, so that the counting world
        // takes its place before the framework starts.
        platform::Object::Destroy(World::Instance()->gameObject());
        driver().Step();
        platform::GameObject& holder = platform::GameObject::Create("(Singleton) World");
        platform::Object::DontDestroyOnLoad(holder);
        world_ = holder.AddComponent<SaveCountingWorld>();

        const platform::Task<void> start = OrvaneLib::Managers::InitAsync(
            OrvaneLib::CI::AgeType::None, OrvaneLib::OrientationType::Landscape, true, false, false);
        EXPECT_TRUE(driver().RunUntil([&start] { return start.IsCompleted(); }));
        // The clock callback reads now on each call instead of keeping kNow, so a test can let
        // gifts expire by moving the time forward.
        fake::AddGiftRoutes(gifts_, book, [this] { return now.load(); });
        driver().server().On("GET", "/api/gifts",
                             [this](const fake::FakeRequest& r) { return gifts_.Dispatch(r); });
        driver().server().On("POST", kClaimPath, [this](const fake::FakeRequest& r) {
            // The claim is dispatched before the flag is read: with holdClaims set, the account
            // book has already dealt with the claim and only the reply is kept back.
            fake::FakeReply reply = gifts_.Dispatch(r);
            reply.held = holdClaims.load();
            return reply;
        });
        token = book->SignIn("device-1", "GUEST", "Android").token;
        driver().account()->UpdateCredentials(std::nullopt, token, std::nullopt);
        Online(true);
    }

    SaveCountingWorld& world() { return *world_; }
    MgrNetwork& network() { return *MgrNetwork::Instance(); }

    // The account's gifts from now on.
    void Hold(std::vector<fake::FakeAccountBook::Gift> list) {
        // Replaces the guest's list instead of adding to it. The callback moves out of a parameter
        // it captured by reference, so it has to run at most once and before Hold returns.
        book->UpdateByToken(token, [&list](fake::FakeAccountBook::Account& account) {
            account.giftsGiven = true;
            account.gifts = std::move(list);
        });
    }
    // The expiry is an absolute time counted from kNow, not from the movable now. The default of
    // three days is 259,200 s, which gives 1,714,815,000; a negative secondsLeft makes a gift that
    // has expired from the start.
    static fake::FakeAccountBook::Gift Gift(std::string uid, std::string code, int32_t count,
                                            int64_t secondsLeft = 86'400 * 3,
                                            std::optional<std::string> message = std::nullopt) {
        return {std::move(uid), std::move(code), std::move(message), count, kNow + secondsLeft, false};
    }

    void Online(bool online) {
        driver().engine().application().internetReachability(
            online ? platform::NetworkReachability::ReachableViaLocalAreaNetwork
                   : platform::NetworkReachability::NotReachable);
    }

    // Opens the lobby, then the gift box through the lobby's network check, and waits for it.
    Popup_GiftBox* OpenBox() {
        // A lobby that is already open is reused, so a test may call this again. The result is
        // null when no popup appears before the run gives up, or when it is of another type.
        if (LobbyController::Instance() == nullptr) {
            OpenLobby();
        }
        lobby().CheckWifi_GiftBox();
        driver().RunUntil([this] { return network().popup_GiftBox.get() != nullptr; });
        return dynamic_cast<Popup_GiftBox*>(network().popup_GiftBox.get());
    }
    GiftBox_Item& Row(Popup_GiftBox& box, std::size_t index) { return *box.items.at(index); }

    // Counts claims that reached the server, whatever the answer was. A claim stopped on the
    // client's side leaves the number as it is.
    std::size_t Claims() const {
        std::size_t count = 0;
        for (const fake::FakeRequest& request : driver_->server().requests()) {
            count += request.method == "POST" && request.path == kClaimPath ? 1 : 0;
        }
        return count;
    }
    // Runs until the claim under way has ended.
    bool ClaimEnds() {
        return driver().RunUntil([this] { return !network().pendingGiftUid(); });
    }
    std::size_t MiddleToasts(const std::string& text) const {
        return driver_->Lines("toast middle " + text).size();
    }

    std::shared_ptr<fake::FakeAccountBook> book = std::make_shared<fake::FakeAccountBook>();
    std::string token;
    std::atomic<std::int64_t> now{kNow};
    std::atomic<bool> holdClaims{false};

private:
    // Kept apart from the driver's own routes so that the forwarding callbacks can change a reply
    // before it goes out.
    fake::FakeRouteTable gifts_;
    platform::Ref<SaveCountingWorld> world_;
};

}  // namespace campz::test
