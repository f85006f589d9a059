#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "camp/CampTemplates.h"
#include "game_state/loading/GameManager.h"
#include "game_state/records/PlayerInfo.h"
#include "game_state/toasts/PanelTextAlram.h"
#include "platform/audio/AudioSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Localization.h"
#include "tests/game_state/GameStateFixture.h"
#include "tests/support/LobbyFixture.h"

namespace campz::test {

// The camp's test bench: the engine on its manual clock with a fresh data folder, a new game's World on
// the real tables, the camp's templates registered, a scripted (and recording) random source, a small
// English localisation and readers of the sounds played and the toasts shown.
//
// The localisation leaves some terms without a text on purpose: "Special Skill" and "skill_target_1"
// have none, "skill_target_2" has an empty one, so tests see what a missing or empty text does.
class CampFixture : public GameStateFixture {
protected:
    static constexpr std::string_view kLanguage = "English";

    CampFixture() {
        world();
        CampTemplates::Register(engine().templates());
        platform::Localization& texts = localization();
        for (const auto& [term, text] : Texts()) {
            texts.AddText(kLanguage, term, text);
        }
        texts.currentLanguage(kLanguage);
    }

    platform::Localization& localization() { return engine().System<platform::Localization>(); }

    // The terms of the fixture's localisation and their English texts.
    static const std::vector<std::pair<std::string, std::string>>& Texts() {
        static const std::vector<std::pair<std::string, std::string>> kTexts = {
            {"쿠퍼", "Cooper"},
            {"존", "John"},
            {"리", "Lee"},
            {"스페셜 스킬2", "Special skill"},
            {"skill_target_0", "self"},
            {"skill_target_2", ""},
            {"skill_1102", "{[value01]}% damage, {[value02]}% range, {[value03]} shots to {[target]}"},
            {"공격 데미지 증가", "Attack damage"},
        };
        return kTexts;
    }

    // A new root object of the active scene.
    platform::GameObject& Root(std::string name = "root") {
        return platform::GameObject::Create(std::move(name));
    }

    // The clips played since the start (or the last ClearSounds), in order.
    std::vector<std::string> SoundsPlayed() {
        std::vector<std::string> clips;
        for (const platform::AudioPlayRecord& play :
             engine().System<platform::AudioSystem>().log().entries()) {
            clips.push_back(play.clip);
        }
        return clips;
    }
    void ClearSounds() { engine().System<platform::AudioSystem>().ClearLog(); }

    // What the middle box and the bottom strip of the toasts show now (the game manager is made on the
    // first call).
    std::string MiddleToastText() { return Toasts().middleText->text(); }
    std::string BottomToastText() { return Toasts().bottomText->text(); }

private:
    PanelTextAlram& Toasts() { return *GameManager::Instance()->_PanelTextAlram; }
};

// "Lobby Main" from its builder with the camp registered, so the lobby places the camp's own panels in
// place of their stand-ins; the world map's screens and the store stay recording stand-ins.
class CampLobbyFixture : public LobbyFixture {
protected:
    CampLobbyFixture() { CampTemplates::Register(driver().engine().templates()); }
    explicit CampLobbyFixture(ScreenOptions options) : LobbyFixture(options) {
        CampTemplates::Register(driver().engine().templates());
    }

    // What the bottom strip of the toasts shows now.
    static std::string BottomToast() { return GameManager::Instance()->_PanelTextAlram->bottomText->text(); }
    static std::string MiddleToast() { return GameManager::Instance()->_PanelTextAlram->middleText->text(); }

    // Survivors in place of the new game's, each using the water and food given a day.
    void Survivors(int count, int water, int food, int onSerum = 0) {
        world().listPlayer.clear();
        for (int k = 0; k < count; ++k) {
            auto info = std::make_shared<PlayerInfo>();
            info->index = k;
            info->wasteWater = water;
            info->wasteFood = food;
            info->stateSerum = k < onSerum ? 1 : 0;
            world().listPlayer.push_back(info);
        }
    }
};

}  // namespace campz::test
