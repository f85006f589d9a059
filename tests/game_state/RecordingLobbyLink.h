/*
 * Takes the lobby's place in tutorial tests by adding the name of each call to one list, which a
 * test reads for the order of calls or counts by name. Placing the first step also clears the
 * tutorial's step, so the tutorial can go on without a real lobby. Tests that must act in the
 * middle of a sequence set the hook, which runs inside the call itself.
 */
#pragma once

#include <algorithm>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "game_state/screens/ILobby_ResourceDataLink.h"
#include "game_state/tutorial/MgrTutorial.h"
#include "platform/scene/Behaviour.h"

namespace campz::test {

// The lobby's tutorial link, noting each call by name. Like the lobby's own, its first placement clears
// the tutorial's step at once; each call may also run a test's hook as it arrives.
class RecordingLobbyLink : public platform::Behaviour, public ILobby_ResourceDataLink {
public:
    // The text repeats the method's name by hand. A slip in it would still compile, and Count
    // would then give 0 for the real name.
    void SetLobbyButton() override { Note("SetLobbyButton"); }
    void SetData() override { Note("SetData"); }
    void Action_Step01() override {
        Note("Action_Step01");
        // The step is cleared after the note, so the hook runs before the clearing and any call
        // that the clearing sets off is listed later.
        MgrTutorial::Instance()->ClearStep();
    }
    void Action_Step02() override { Note("Action_Step02"); }
    void Action_Step03() override { Note("Action_Step03"); }
    void Action_Step04() override { Note("Action_Step04"); }
    void Action_Step05() override { Note("Action_Step05"); }
    void Action_Step07() override { Note("Action_Step07"); }
    void Action_Step08() override { Note("Action_Step08"); }
    void Action_Step09() override { Note("Action_Step09"); }
    void Action_Step10() override { Note("Action_Step10"); }
    void Action_Step12() override { Note("Action_Step12"); }
    void Action_Step13() override { Note("Action_Step13"); }
    void Action_Step14() override { Note("Action_Step14"); }
    void Action_Step15() override { Note("Action_Step15"); }
    void Action_Step17() override { Note("Action_Step17"); }
    void Action_Step18() override { Note("Action_Step18"); }
    void Action_Step19() override { Note("Action_Step19"); }
    void Action_Step20() override { Note("Action_Step20"); }
    void Action_Step22() override { Note("Action_Step22"); }
    void Action_Step23() override { Note("Action_Step23"); }
    void Action_Step24() override { Note("Action_Step24"); }
    void Action_Step25() override { Note("Action_Step25"); }
    void Action_Step26() override { Note("Action_Step26"); }
    void Action_Step27() override { Note("Action_Step27"); }
    void Action_Step28() override { Note("Action_Step28"); }
    void Action_Step29() override { Note("Action_Step29"); }
    void Action_Step30() override { Note("Action_Step30"); }
    void Action_Step32() override { Note("Action_Step32"); }
    void Action_Step36() override { Note("Action_Step36"); }
    void Action_Upgrade_Step01() override { Note("Action_Upgrade_Step01"); }
    void Action_Upgrade_Step02() override { Note("Action_Upgrade_Step02"); }
    void Action_Upgrade_Step03() override { Note("Action_Upgrade_Step03"); }
    void Action_Upgrade_Step04() override { Note("Action_Upgrade_Step04"); }
    void Action_Upgrade_Step05() override { Note("Action_Upgrade_Step05"); }

    // Matches whole names only, so "Action_Step01" does not count "Action_Upgrade_Step01"; a name
    // never called gives 0.
    std::size_t Count(std::string_view name) const {
        return static_cast<std::size_t>(std::count(calls.begin(), calls.end(), name));
    }

    std::vector<std::string> calls;
    std::function<void(std::string_view)> onCall;

private:
    void Note(std::string_view name) {
        // Stored before the hook runs, so a hook that counts calls finds the present one included,
        // and calls made from within it follow in the list.
        calls.emplace_back(name);
        if (onCall) {
            onCall(name);
        }
    }
};

}  // namespace campz::test
