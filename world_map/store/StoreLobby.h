#pragma once

#include <functional>
#include <string_view>

// The store's calls into the lobby it sits in, each doing without a lobby what it sensibly can.
class StoreLobby {
public:
    static constexpr std::string_view kAction = "common_btn_action";
    static constexpr std::string_view kWarning = "common_sfx_tooltip_warning";

    // The lobby's network check behind its spinner; without a lobby the reachability alone answers.
    static void CheckWifi(std::function<void(bool online)> callback);
    static constexpr std::string_view kMoveBullet = "Panels/Popup_move_bullet";
    static constexpr const char* kBulletShortTerm = "강화 총알이 부족합니다.";

    // Bullets short: the warning sound, then the popup that offers the bullet tab in the lobby, or the
    // bottom warning without one.
    static void BulletShortage();
    // Goods that would add nothing: the warning sound and the toast that the store is full.
    static void StoreFull();
    // Ends the lobby's spinner when there is a lobby.
    static void EndLoading();
    // The template as a child of the lobby's panel canvas at its local origin and scale 1; false (logged)
    // without a lobby or template.
    static bool OpenPopup(std::string_view key);
};
