#include "game_state/tutorial/TutorialResume.h"

#include <algorithm>
#include <array>

#include "game_state/tutorial/MgrTutorial.h"

namespace {

using Link = ILobby_ResourceDataLink;
using Kind = TutorialToast::Kind;

constexpr std::array<TutorialResume, 13> kResumes{{
    {6, false, &Link::Action_Step07, nullptr, {}},
    {11, false, &Link::Action_Step12, nullptr, {}},
    {16, false, &Link::Action_Step17, nullptr, {}},
    {21, false, &Link::Action_Step22, nullptr, {Kind::FourSeconds, "튜토리얼_STEP 21"}},
    {23, false, &Link::Action_Step24, nullptr, {Kind::FourSeconds, "튜토리얼_STEP 23"}},
    {25, false, &Link::Action_Step26, nullptr, {Kind::FourSeconds, "튜토리얼_STEP 25"}},
    // The key-point guide is made only when the wall's upgrade clears; an entry that left it unanswered
    // shows it again, as nothing else would ever clear the step.
    {27, false, &Link::Action_Step28, nullptr, {}},
    {28, false, &Link::Action_Step29, &MgrTutorial::stateButton_Survivor, {}},
    {29, false, &Link::Action_Step30, &MgrTutorial::stateButton_BookList, {}},
    {31, false, &Link::Action_Step32, &MgrTutorial::stateButton_Store, {}},
    {33, true, nullptr, nullptr, {}},
    {34, true, nullptr, nullptr, {}},
    {35, false, &Link::Action_Step36, &MgrTutorial::stateButton_Dispatch, {}},
}};

}  // namespace

const TutorialResume* TutorialResume::Of(int32_t index) {
    const auto row = std::find_if(kResumes.begin(), kResumes.end(),
                                  [index](const TutorialResume& resume) { return resume.index == index; });
    return row == kResumes.end() ? nullptr : &*row;
}
