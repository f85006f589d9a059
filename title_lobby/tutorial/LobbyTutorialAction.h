#pragma once

#include <cstdint>
#include <string_view>

#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "title_lobby/tutorial/TutotialHand_Type.h"

class Lobby_ResourceDataLink;

// One action of the lobby's tutorial link as data: where the hand goes and what else the step does.
struct LobbyTutorialAction {
    enum class Id {
        Step01,
        Step02,
        Step03,
        Step04,
        Step05,
        Step07,
        Step08,
        Step09,
        Step10,
        Step12,
        Step13,
        Step14,
        Step15,
        Step17,
        Step18,
        Step19,
        Step20,
        Step22,
        Step23,
        Step24,
        Step25,
        Step26,
        Step27,
        Step28,
        Step29,
        Step30,
        Step31,
        Step32,
        Step33,
        Step34,
        Step35,
        Step36,
        Upgrade_Step01,
        Upgrade_Step02,
        Upgrade_Step03,
        Upgrade_Step04,
        Upgrade_Step05,
    };
    using enum Id;
    static constexpr int kCount = static_cast<int>(Upgrade_Step05) + 1;

    // Which blocker shows, and with it which canvas the hand lives under: the camera's (the lobby and
    // the camp) or the screen's (the world map).
    enum class Blocker { None, Camera, Screen };
    // What the step does besides the hand.
    enum class Effect {
        None,
        // The bottom bar by the tutorial's flags, then the step is cleared.
        ButtonsThenClear,
        Clear,
        // The rescue's map is the help event's.
        HelpMap,
        KeyPointGuide,
        // The last step is entered.
        EnterLastStep,
        FirstDispatch,
    };
    // The bottom-bar buttons, as bits of `unlocks`.
    enum Button : unsigned { Survivor = 1, Store = 2, Arcade = 4, BookList = 8, Dispatch = 16 };
    static constexpr unsigned kAllButtons = Survivor | Store | Arcade | BookList | Dispatch;

    Blocker blocker = Blocker::None;
    bool scrolled = false;
    bool right = false;
    // The hand's anchor; none: the hand stays where it last stood (with a blocker) or is not placed.
    platform::Ref<platform::GameObject> Lobby_ResourceDataLink::*anchor = nullptr;
    TutotialHand_Type type = TutotialHand_Type::Action_GoToMap;
    // A tutorial toast's term; empty for none.
    std::string_view toast;
    unsigned unlocks = 0;
    Effect effect = Effect::None;
    bool saved = false;

    static const LobbyTutorialAction& Of(Id id);
};
