/*
 * Describes the lobby tutorial's actions as a constant table, so that a step is changed by editing
 * a row and not code. Of uses an Id's value as the row index and returns a reference to a row that
 * lives until the program ends. Hand positions are pointers to members of Lobby_ResourceDataLink:
 * a row names the field, and its user applies it to an instance. Button flags are combined with |.
 */
#include "title_lobby/tutorial/LobbyTutorialAction.h"

#include <array>
#include <cstddef>

#include "title_lobby/tutorial/Lobby_ResourceDataLink.h"

namespace {

using A = LobbyTutorialAction;
using L = Lobby_ResourceDataLink;
using T = TutotialHand_Type;
using E = A::Effect;
// Rows with this blocker have no hand position. The reverse does not hold: the Action_Click_Friend
// row uses kCam and has a null position too, so code that reads a row must test the position
// itself.
constexpr A::Blocker kNone = A::Blocker::None;
constexpr A::Blocker kCam = A::Blocker::Camera;
// Goes with the Action_Map_ and Action_Play_ hand types; the other rows use kCam or kNone.
constexpr A::Blocker kScreen = A::Blocker::Screen;
// Names for the bare bools of a row. The second column is the scroll flag, the third the side and
// the last the saved flag; a plain false in the second or last means not scrolled or not saved.
constexpr bool kLeft = false;
constexpr bool kRight = true;
// Set in the rows for the Stream, Farm and Alley maps. The two Stream rows share posHand_Step03,
// so a change to that position affects both.
constexpr bool kScrolled = true;
// A row with a step text is also saved, but not the other way round: the EnterLastStep and
// Action_Click_Survival_Close rows are saved without a text.
constexpr bool kSaved = true;

// Rows in the order of LobbyTutorialAction::Id.
const std::array<A, A::kCount> kActions{{
    {kNone, false, kLeft, nullptr, T::Action_GoToMap, {}, 0, E::ButtonsThenClear, false},
    {kCam, false, kLeft, &L::posHand_Step02, T::Action_GoToMap, {}, 0, E::None, false},
    {kScreen, kScrolled, kRight, &L::posHand_Step03, T::Action_Map_Stream, {}, 0, E::None, false},
    {kScreen, false, kLeft, &L::posHand_Step04, T::Action_Map_Ready, {}, 0, E::None, false},
    {kScreen, false, kLeft, &L::posHand_Step05, T::Action_Play_Search, {}, 0, E::None, false},
    {kCam, false, kLeft, &L::posHand_Step07, T::Action_GoToMap, {}, 0, E::None, false},
    {kScreen, kScrolled, kLeft, &L::posHand_Step08, T::Action_Map_Farm, {}, 0, E::None, false},
    {kScreen, false, kLeft, &L::posHand_Step09, T::Action_Map_Ready, {}, 0, E::None, false},
    {kScreen, false, kLeft, &L::posHand_Step10, T::Action_Play_Search, {}, 0, E::None, false},
    {kCam, false, kLeft, &L::posHand_Step12, T::Action_GoToMap, {}, 0, E::HelpMap, false},
    {kScreen, kScrolled, kRight, &L::posHand_Step03, T::Action_Map_Stream, {}, 0, E::None, false},
    {kScreen, false, kLeft, &L::posHand_Step14, T::Action_Map_Ready, {}, 0, E::None, false},
    {kScreen, false, kLeft, &L::posHand_Step15, T::Action_Play_Search, {}, 0, E::None, false},
    {kCam, false, kLeft, &L::posHand_Step17, T::Action_GoToMap, {}, 0, E::None, false},
    {kScreen, kScrolled, kLeft, &L::posHand_Step18, T::Action_Map_Alley, {}, 0, E::None, false},
    {kScreen, false, kLeft, &L::posHand_Step19, T::Action_Map_Ready, {}, 0, E::None, false},
    {kScreen, false, kLeft, &L::posHand_Step20, T::Action_Play_Search, {}, 0, E::None, false},
    {kCam, false, kRight, &L::posHand_Step22, T::Action_Click_WaterTank, {}, 0, E::None, false},
    {kCam, false, kRight, &L::posHand_Step23, T::Action_Upgrade_WaterTank, {}, 0, E::None, false},
    {kCam, false, kLeft, &L::posHand_Step24, T::Action_Click_FoodInven, {}, 0, E::None, false},
    {kCam, false, kLeft, &L::posHand_Step25, T::Action_Upgrade_FoodInven, {}, 0, E::None, false},
    {kCam, false, kLeft, &L::posHand_Step26, T::Action_Click_Wall, {}, 0, E::None, false},
    {kCam, false, kLeft, &L::posHand_Step27, T::Action_Upgrade_Wall, {}, 0, E::None, false},
    {kNone, false, kLeft, nullptr, T::Action_GoToMap, {}, 0, E::KeyPointGuide, false},
    {kCam, false, kRight, &L::posHand_Step_Survival, T::Action_Click_Survival, "튜토리얼_STEP 30",
     A::Survivor, E::None, kSaved},
    {kCam, false, kLeft, &L::posHand_Step_BookList, T::Action_Click_BookList, "튜토리얼_STEP 도감",
     A::BookList, E::None, kSaved},
    {kNone, false, kLeft, nullptr, T::Action_GoToMap, {}, 0, E::Clear, false},
    {kCam, false, kRight, &L::posHand_Step_Store, T::Action_Click_Store, "튜토리얼_STEP 34", A::Store,
     E::None, kSaved},
    {kNone, false, kLeft, nullptr, T::Action_GoToMap, {}, 0, E::Clear, false},
    {kCam, false, kRight, nullptr, T::Action_Click_Friend, "튜토리얼_STEP 37",
     A::Store | A::Survivor | A::BookList, E::None, kSaved},
    {kNone,
     false,
     kLeft,
     nullptr,
     T::Action_GoToMap,
     {},
     A::Arcade | A::Store | A::Survivor | A::BookList,
     E::EnterLastStep,
     kSaved},
    {kCam, false, kLeft, &L::posHand_Step_Dispatch, T::Action_Click_Dispatch, "튜토리얼_STEP 파견",
     A::kAllButtons, E::FirstDispatch, kSaved},
    {kCam, false, kLeft, &L::posHand_Survival_LevelUp, T::Action_Click_Survival_LevelUp, "튜토리얼_STEP 35-1",
     0, E::None, kSaved},
    {kCam, false, kLeft, &L::posHand_Survival_Upgrade, T::Action_Click_Survival_Upgrade, "튜토리얼_STEP 35-2",
     0, E::None, kSaved},
    {kCam, false, kLeft, &L::posHand_Upgrade_Upgrade, T::Action_Click_Upgrade_Upgrade, "튜토리얼_STEP 35-3",
     0, E::None, kSaved},
    {kCam, false, kRight, &L::posHand_Upgrade_Close, T::Action_Click_Upgrade_Close, "튜토리얼_STEP 35-4", 0,
     E::None, kSaved},
    {kCam, false, kRight, &L::posHand_Survival_Close, T::Action_Click_Survival_Close, {}, 0, E::None, kSaved},
}};

}  // namespace

const LobbyTutorialAction& LobbyTutorialAction::Of(Id id) {
    // Id 0 gives the first row, with E::ButtonsThenClear, and Id 1 the row with posHand_Step02.
    // The id must be below kCount, since operator[] does no range check. A new Id needs its row at
    // the same place in the table: added to the middle of the enum alone, it would shift each
    // later Id onto its neighbour's row.
    return kActions[static_cast<std::size_t>(id)];
}
