#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "camp/rules/ItemState.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"

// What both kinds of mission row share: the three button looks, and a claim's calls out of the panel
// (the lobby's connection check, the payment in bullets, the side-menu badges).
class MissionClaim {
public:
    static constexpr std::string_view kAction = "common_btn_action";
    static constexpr std::string_view kClose = "common_btn_close";
    static constexpr const char* kRewardTerm = "강화 총알 {[value01]}개를 획득했습니다.";

    // Shows only the look of the state: disabled, claimable or finished.
    static void ShowLook(const platform::Ref<platform::GameObject>& disable,
                         const platform::Ref<platform::GameObject>& enable,
                         const platform::Ref<platform::GameObject>& finish, ItemState state);
    static void Play(std::string_view sound);
    // A press of the row's claim: the action sound and the lobby's connection check, whose answer goes to
    // the row's CheckWifi_Success or CheckWifi_Fail while the row exists. Nothing while the row's busy
    // mark shows a check running.
    template <class Row>
    static void Ask(Row& row, bool Row::*busy) {
        if (row.*busy) {
            return;
        }
        row.*busy = true;
        Play(kAction);
        const platform::Ref<Row> self(row);
        CheckWifi([self, busy](bool online) {
            if (Row* live = self.get()) {
                live->*busy = false;
                online ? live->CheckWifi_Success() : live->CheckWifi_Fail();
            }
        });
    }
    // The lobby's check behind its spinner; without a lobby nothing is claimed, so the answer is false.
    static void CheckWifi(std::function<void(bool online)> callback);
    // The bullets, their toast, and the world saved.
    static void PayBullets(int32_t bullets);
    // The side menu's badges again, when the lobby's badge manager exists.
    static void CheckHiddenMenu();
};
