#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "framework/Managers.h"
#include "game_state/sound/SoundManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/device/BuildTarget.h"
#include "platform/tasks/Task.h"
#include "platform/ui/Localization.h"
#include "tests/support/LobbyFixture.h"
#include "title_lobby/settings/PanelSetting.h"

namespace campz::test {

// "Lobby Main" with the framework started (as the title would have), its entry over, and the settings
// screen reachable by the paths of its buttons.
class SettingsFixture : public LobbyFixture {
protected:
    static constexpr std::string_view kScreen = "Canvas_Panels/PanelSetting/";
    static constexpr std::string_view kContent = "Canvas_Panels/PanelSetting/panelRight/objSetting/";

    // The app as the target runs it, in the lobby.
    void StartLobby(platform::BuildTarget target = platform::BuildTarget::Android) {
        driver().engine().application().target(target);
        const platform::Task<void> start = OrvaneLib::Managers::InitAsync(
            OrvaneLib::CI::AgeType::None, OrvaneLib::OrientationType::Landscape, true, false, false);
        ASSERT_TRUE(driver().RunUntil([&start] { return start.IsCompleted(); }));
        OpenLobby();
        driver().Run(40);
    }

    PanelSetting& settings() { return *lobby().panelSetting; }
    // Shows the screen and lets it slide in.
    void ShowSettings() {
        settings().gameObject().SetActive(true);
        driver().Run(20);
    }
    bool PressContent(std::string_view button) {
        return driver().Press(std::string(kContent) + std::string(button));
    }
    bool PressScreen(std::string_view path) {
        return driver().Press(std::string(kScreen) + std::string(path));
    }

    platform::Localization& localization() { return driver().engine().System<platform::Localization>(); }
    static std::string Music() {
        const platform::AudioSource* source = SoundManager::Instance()->activeBGM.get();
        return source != nullptr && source->isPlaying() && source->clip() ? source->clip()->name
                                                                          : std::string();
    }
    std::size_t Toasts(const std::string& text) const {
        return driver_->Lines("toast middle " + text).size();
    }
};

}  // namespace campz::test
