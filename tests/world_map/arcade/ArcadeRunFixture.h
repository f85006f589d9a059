/*
 * Builds an arcade lobby that tests can open and look into. The constructor registers the
 * templates and prepares the game data; a test then adds survivors, sets tickets and preferences,
 * and calls OpenLobby. The panel accessors dereference singletons without a check, so they belong
 * after OpenLobby. State can be read at three levels: the live world, the stored preference text
 * and the saved section.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game_state/events/ServerEventLogger.h"
#include "game_state/records/PlayerInfo.h"
#include "game_state/records/TicketClock.h"
#include "game_state/save/UserGameDataStore.h"
#include "game_state/screens/ICtrPlayerCard.h"
#include "game_state/util/StoredDate.h"
#include "platform/time/Time.h"
#include "tests/world_map/arcade/ArcadeLobbyFixture.h"
#include "title_lobby/lobby/popups/Popup_Move_BulletStore.h"
#include "world_map/arcade/PanelArcadeLobby_PlayInfo.h"
#include "world_map/arcade/PanelArcadeLobby_PlayerInfo.h"
#include "world_map/arcade/PanelArcadeLobby_RewardInfo_Day.h"
#include "world_map/arcade/PanelArcadeLobby_RewardInfo_Season.h"
#include "world_map/arcade/PanelPlayerChange_Arcade.h"

namespace campz::test {

// A survivor card that keeps the id of the last survivor it showed.
class RecordingCard : public platform::Behaviour, public ICtrPlayerCard {
public:
    void SetPlayerData(PlayerInfo& info) override { shown = info.playerID; }
    // Starts at -2 so that a card that was never filled differs from one given an entry with
    // playerID -1.
    int32_t shown = -2;
};

// The arcade lobby with survivors, a recording survivor card, the bullet-store hint and the season's
// weapon 2 (rifle): its ticket, reward and survivor panels.
class ArcadeRunFixture : public ArcadeLobbyFixture {
protected:
    static constexpr int32_t kSeasonWeapon = 2;
    static constexpr const char* kPlayPanel = "Canvas_Arcade/rightpanel/PanelArcadeLobby_PlayInfo/";

    ArcadeRunFixture() {
        platform::Engine& engine = driver.engine();
        // Registered under the template name, so a card created from it carries the component that
        // Shown() looks up.
        engine.templates().Register(std::string(ICtrPlayerCard::kTemplate),
                                    [](platform::GameObject& root) { root.AddComponent<RecordingCard>(); });
        engine.templates().Register(std::string(Popup_Move_BulletStore::kTemplate),
                                    [](platform::GameObject&) {});
        // A started game, whose saves are written.
        world().bStart = true;
        world().InitializeData();
    }

    // A survivor of the weapon with the damage (level 1, weapon level 1, grade 0: damage = raw × 100).
    void AddSurvivor(int32_t weapon, float damage, int32_t id = 3) {
        // Passes raw damage, so 40 goes in as 0.4. The last argument is 100 plus the list size
        // before the call, which keeps two survivors with the default id 3 distinct.
        world().AddPlayer(id, 1, 0, 1, 1, 4, 5, damage / 100.f, 1.f, 6.f, 0.9f, 2.2f, 2.4f, 0.1f, 0.2f, 10,
                          12, 1, -1, -1, -1, 0, 0, static_cast<int32_t>(world().listPlayer.size()) + 100);
        // Writes to the last entry, so it must directly follow AddPlayer.
        world().listPlayer.back()->playerWeaponType = weapon;
    }
    // The lobby open with its season state applied and the panels refreshed.
    void OpenLobby() {
        Open();
        // The panel may not exist in the first frames, hence the null test. A failed ASSERT leaves
        // this helper but not the calling test.
        ASSERT_TRUE(driver.RunUntil([] {
            const PanelArcadeLobby_Left_Rank* season = PanelArcadeLobby_Left_Rank::Instance();
            return season != nullptr && season->objRank->activeSelf();
        }));
    }
    platform::Preferences& prefs() { return driver.engine().preferences(); }
    // "(none)" means the key is missing, which is different from the stored text "null".
    std::string Stored() { return prefs().GetString(TicketClock::kKey, "(none)"); }
    // Counts back from the engine's clock and uses the stored date format, so the result can be
    // written straight to TicketClock::kKey.
    static std::string Ago(double seconds) {
        return StoredDate::LocalText(platform::Time::Now().AddSeconds(-seconds));
    }
    static PanelArcadeLobby_PlayInfo& Play() {
        return *static_cast<PanelArcadeLobby_PlayInfo*>(CtrArcadeLobby::Instance()->playInfo());
    }
    static PanelArcadeLobby_PlayerInfo& Card() { return *PanelArcadeLobby_PlayerInfo::Instance(); }
    static PanelArcadeLobby_RewardInfo_Day& Day() { return *PanelArcadeLobby_RewardInfo_Day::Instance(); }
    static PanelArcadeLobby_RewardInfo_Season& SeasonReward() {
        return *PanelArcadeLobby_RewardInfo_Season::Instance();
    }
    static PanelPlayerChange_Arcade& Choice() {
        return *Card().objChangePlayer->GetComponent<PanelPlayerChange_Arcade>();
    }
    static int32_t Shown(const platform::Ref<platform::GameObject>& card) {
        return card->GetComponent<RecordingCard>()->shown;
    }
    // The tickets of the save as it stands on the device.
    static std::optional<int32_t> SavedTickets() {
        // Reads the stored section instead of world(), so a change that was made in memory but not
        // saved shows up as a difference. No section or no arcade info gives nullopt.
        const auto world = UserGameDataStore::StoredSection(&GameData::UserGameData::worldData);
        if (!world || !world->arcadeInfo) {
            return std::nullopt;
        }
        return world->arcadeInfo->countTicket;
    }
    // Copies the matching events in queue order. Earlier events stay queued, so a test that
    // repeats an action compares against a count taken before it.
    static std::vector<ServerEventLogger::EventEntry> Events(const std::string& type) {
        std::vector<ServerEventLogger::EventEntry> found;
        for (const auto& event : ServerEventLogger::Instance()->QueuedEvents()) {
            if (event.event_type == type) {
                found.push_back(event);
            }
        }
        return found;
    }
    std::size_t Count(const std::string& line) const { return driver.Lines(line).size(); }
};

}  // namespace campz::test
