/*
 * Carries out the parts of a mission claim that reach outside the row: sounds, the connection
 * check, the payment and the badges. Ask in the header starts a claim and gets its answer through
 * CheckWifi; PayBullets changes and saves the world.
 */
#include "camp/missions/MissionClaim.h"

#include <algorithm>
#include <climits>
#include <string>
#include <utility>

#include "game_state/loading/GameManager.h"
#include "game_state/screens/IMgrNewItems.h"
#include "game_state/sound/SoundManager.h"
#include "game_state/world/World.h"
#include "title_lobby/lobby/LobbyController.h"
#include "title_lobby/ui/ScreenLayout.h"

void MissionClaim::ShowLook(const platform::Ref<platform::GameObject>& disable,
                            const platform::Ref<platform::GameObject>& enable,
                            const platform::Ref<platform::GameObject>& finish, ItemState state) {
    ScreenLayout::Show(disable, state == ItemState::disable);
    ScreenLayout::Show(enable, state == ItemState::enable);
    ScreenLayout::Show(finish, state == ItemState::finish);
}

void MissionClaim::Play(std::string_view sound) {
    SoundManager::Instance()->PlayEffect(sound);
}

void MissionClaim::CheckWifi(std::function<void(bool online)> callback) {
    if (LobbyController* lobby = LobbyController::Instance()) {
        lobby->CheckWifi(std::move(callback));
    } else if (callback) {
        // Answered before CheckWifi returns, so a caller must have its state ready beforehand, as
        // Ask does by setting the busy mark first.
        callback(false);
    }
}

void MissionClaim::PayBullets(int32_t bullets) {
    World& world = *World::Instance();
    // Added in 64 bits because the sum can pass the 32-bit range: 2147483600 + 100 is held at
    // 2147483647 instead of wrapping to a negative count.
    const int64_t total = int64_t{world.CountBullet()} + bullets;
    world.CountBullet(static_cast<int32_t>(std::min<int64_t>(total, INT32_MAX)));
    if (GameManager* manager = GameManager::Instance()) {
        manager->MiddleToastWithVaule(kRewardTerm, std::to_string(bullets), false);
    }
    // Saved after the new count is set, and also when there is no GameManager to show the toast.
    world.SaveData();
}

void MissionClaim::CheckHiddenMenu() {
    if (IMgrNewItems* badges = IMgrNewItems::slot.get()) {
        badges->Check_HiddenMenu();
    }
}
