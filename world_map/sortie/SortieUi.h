#pragma once

#include <optional>
#include <string_view>

#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Button.h"
#include "title_lobby/ui/ScreenLayout.h"

// What the sortie panels share of the screens' ways: their sounds, and buttons and views that the layout
// may leave out.
class SortieUi {
public:
    static constexpr std::string_view kOpen = "common_btn_in";
    static constexpr std::string_view kClose = "common_btn_close";
    static constexpr std::string_view kOption = "common_btn_option";
    static constexpr std::string_view kWarning = "common_sfx_tooltip_warning";
    static constexpr std::string_view kGo = "play_explore_btn_go";
    static constexpr std::string_view kSurvivorTap = "btn_researcher";

    static void Play(std::string_view effect);
    // The middle toast with the term's text in the current language.
    static void MiddleToast(std::string_view term);

    // A click calls the owner's handler while the owner exists; nothing without a button.
    template <class Owner>
    static void Bind(const platform::Ref<platform::Button>& button, Owner& owner, void (Owner::*handler)()) {
        if (platform::Button* live = button.get()) {
            ScreenLayout::Bind(*live, owner, handler);
        }
    }

    static void Show(const platform::Ref<platform::GameObject>& view, bool shown) {
        if (platform::GameObject* live = view.get()) {
            live->SetActive(shown);
        }
    }

    // A part's anchored place on one axis, at once.
    static void PlaceX(const platform::Ref<platform::GameObject>& part, float x);
    static void PlaceY(const platform::Ref<platform::GameObject>& part, float y);
    static float X(const platform::Ref<platform::GameObject>& part);
    static float Y(const platform::Ref<platform::GameObject>& part);
    // Ends the part's moves where they are.
    static void Stop(const platform::Ref<platform::GameObject>& part);
    // A move of the part's anchored place on one axis, ease-out cubic; none without the part.
    static std::optional<platform::Tween> MoveX(const platform::Ref<platform::GameObject>& part, float x,
                                                float seconds, float delay = 0.f);
    static std::optional<platform::Tween> MoveY(const platform::Ref<platform::GameObject>& part, float y,
                                                float seconds, float delay = 0.f);
};
