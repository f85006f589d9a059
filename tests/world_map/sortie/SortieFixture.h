#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game_state/data/MgrData.h"
#include "game_state/events/ServerEventLogger.h"
#include "game_state/loading/GameManager.h"
#include "game_state/records/PlayerInfo.h"
#include "game_state/screens/ICtrPlayerCard.h"
#include "game_state/sound/SoundManager.h"
#include "game_state/toasts/PanelTextAlram.h"
#include "platform/audio/AudioSystem.h"
#include "platform/input/InputSystem.h"
#include "platform/input/KeyCode.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Object.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneRegistry.h"
#include "platform/scene/TemplateRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "tests/game_state/GameManagerFixture.h"
#include "title_lobby/lobby/MgrPopupObject.h"
#include "title_lobby/ui/ScreenLayout.h"
#include "world_map/WorldMapTemplates.h"
#include "world_map/rules/StartSortie.h"
#include "world_map/sortie/PanelItemChange.h"
#include "world_map/sortie/PanelMapDetail.h"
#include "world_map/sortie/PanelPlayerChange.h"
#include "world_map/sortie/SortieTemplates.h"

namespace campz::test {

// A survivor card that keeps the survivors it was given, standing where the camp's card goes.
class RecordingPlayerCard : public platform::Behaviour, public ICtrPlayerCard {
public:
    void SetPlayerData(PlayerInfo& info) override { shown.push_back(info.playerID); }
    std::vector<int32_t> shown;
};

// The sortie panels on a canvas of a small scene over a counting World: the battle scene records its
// loads, the survivor card records what it shows, and readers of sounds, toasts and currency events.
class SortieFixture : public GameManagerFixture {
protected:
    static constexpr int kFramesPerSecond = 60;
    static constexpr int32_t kSearchMap = 203;  // costs 2 fuel

    SortieFixture() {
        platform::TemplateRegistry& templates = engine().templates();
        templates.Register(std::string(ICtrPlayerCard::kTemplate),
                           [](platform::GameObject& root) { root.AddComponent<RecordingPlayerCard>(); });
        WorldMapTemplates::Register(templates);
        engine().sceneRegistry().Register(std::string(StartSortie::kBattleScene),
                                          [this](platform::Scene&) { ++battleLoads; });
        SoundManager::Instance()->IsSoundPreloaded(true);
        MgrData::Instance()->InitMapInfo();
        popups = platform::GameObject::Create("MgrPopupObject").AddComponent<MgrPopupObject>();
        platform::GameObject& canvas = ScreenLayout::Canvas("Canvas_Map", 10).gameObject();
        platform::GameObject* panels = platform::Object::Instantiate(SortieTemplates::kSortiePanels, &canvas);
        detail = *panels->GetChild(0).GetComponent<PanelMapDetail>();
        items = *panels->GetChild(1).GetComponent<PanelItemChange>();
        survivors = *panels->GetChild(2).GetComponent<PanelPlayerChange>();
    }

    // A healthy survivor at home with the weapon type, made current when it is the first.
    PlayerInfo& Survivor(int32_t weaponType = 2, int32_t grade = 0, int32_t playerID = 0) {
        std::shared_ptr<PlayerInfo> info = Own(playerID, static_cast<int32_t>(world().listPlayer.size()) + 1);
        info->playerWeaponType = weaponType;
        info->playerGrade = grade;
        if (world().listPlayer.size() == 1) {
            world().SetPlayerInfo(0);
        }
        return *info;
    }

    // Opens the detail on the map in the mode, as its opener does, and lets it slide in.
    void Open(int32_t mapID = kSearchMap, BattleMode_Type mode = BattleMode_Type::SearchMode) {
        world().battleType = mode;
        detail->gameObject().SetActive(true);
        detail->SetMapData(mapID);
        Run(kFramesPerSecond / 2);
    }

    void Run(int frames) {
        for (int k = 0; k < frames; ++k) {
            engine().Step();
        }
    }
    // The back key held for the frames, from the next frame on.
    void HoldBack(int frames) {
        platform::InputSystem& input = engine().System<platform::InputSystem>();
        input.HoldKey(platform::KeyCode::Escape, engine().time().frameCount + 1, frames);
    }
    static bool Press(const platform::Ref<platform::Button>& button) { return button && button->Press(); }

    // The clips played since the last call, without their folder.
    std::vector<std::string> Sounds() {
        platform::AudioSystem& audio = engine().System<platform::AudioSystem>();
        std::vector<std::string> clips;
        for (const platform::AudioPlayRecord& play : audio.log().entries()) {
            const std::size_t slash = play.clip.rfind('/');
            clips.push_back(slash == std::string::npos ? play.clip : play.clip.substr(slash + 1));
        }
        audio.ClearLog();
        return clips;
    }
    static bool Played(const std::vector<std::string>& clips, std::string_view clip) {
        return std::find(clips.begin(), clips.end(), clip) != clips.end();
    }
    std::string MiddleToast() { return toasts().middleText->text(); }
    static int32_t CurrencyEvents() {
        int32_t count = 0;
        for (const ServerEventLogger::EventEntry& entry : ServerEventLogger::Instance()->QueuedEvents()) {
            count += entry.event_type == "CURRENCY_CHANGE" ? 1 : 0;
        }
        return count;
    }
    RecordingPlayerCard& DetailCard() { return *detail->ctrPlayerCard->GetComponent<RecordingPlayerCard>(); }

    platform::Ref<MgrPopupObject> popups;
    platform::Ref<PanelMapDetail> detail;
    platform::Ref<PanelItemChange> items;
    platform::Ref<PanelPlayerChange> survivors;
    int battleLoads = 0;
};

}  // namespace campz::test
