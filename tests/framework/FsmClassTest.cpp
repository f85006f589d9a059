/*
 * Drives a state machine through transitions and compares the exact sequence of hook calls. Each
 * state appends to a log shared with its Machine, and a state can be given a callback that asks
 * for another change in the middle of a transition. The parameterised cases each run one script on
 * a fresh Machine, then check the log and the final key.
 */
#include "framework/pattern/fsm/FsmClass.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using OrvaneLib::Pattern::FSM::FsmClass;
using OrvaneLib::Pattern::FSM::FsmState;

enum class Phase { Idle, Walk, Run, Jump };

const char* Name(Phase phase) {
    switch (phase) {
        case Phase::Idle:
            return "Idle";
        case Phase::Walk:
            return "Walk";
        case Phase::Run:
            return "Run";
        case Phase::Jump:
            return "Jump";
    }
    // Reached only by a value outside the enumerators.
    return "?";
}

// Records its hooks as "<state>.<hook>" and can run an extra step from inside Enter or End.
class Recording : public FsmState<Phase> {
public:
    // The tag defaults to the phase name; another one is needed only to tell two states with the
    // same key apart in the log.
    Recording(Phase phase, std::vector<std::string>& log, std::string tag = "")
        : FsmState(phase), log_(log), tag_(tag.empty() ? Name(phase) : std::move(tag)) {}

    std::function<void()> onEnter;
    std::function<void()> onEnd;

    void Enter() override {
        // Logged before the callback, so hooks set off by a nested change appear after this one.
        log_.push_back(tag_ + ".Enter");
        if (onEnter) {
            onEnter();
        }
    }
    void Update() override { log_.push_back(tag_ + ".Update"); }
    void End() override {
        log_.push_back(tag_ + ".End");
        if (onEnd) {
            onEnd();
        }
    }

private:
    std::vector<std::string>& log_;
    std::string tag_;
};

struct Machine {
    FsmClass<Phase> fsm;
    std::vector<std::string> log;
    // Plain pointers for reaching the callbacks; the machine owns the states. The slot for Jump
    // stays null, so do not index with it.
    Recording* states[4] = {};

    Machine() {
        // Jump is left out so that a case can ask for a key with no state.
        for (Phase phase : {Phase::Idle, Phase::Walk, Phase::Run}) {
            // The pointer has to be taken before the state is moved into the machine.
            auto state = std::make_unique<Recording>(phase, log);
            states[static_cast<int>(phase)] = state.get();
            fsm.AddState(std::move(state));
        }
    }
    Recording& operator[](Phase phase) { return *states[static_cast<int>(phase)]; }
};

struct Case {
    const char* name;
    std::function<void(Machine&)> run;
    std::vector<std::string> hooks;
    Phase finalState;
};

class FsmHookOrder : public ::testing::TestWithParam<Case> {};

TEST_P(FsmHookOrder, CallsHooksInOrder) {
    Machine machine;
    GetParam().run(machine);
    // The whole log is compared, so an extra hook fails the case as surely as a missing one.
    EXPECT_EQ(machine.log, GetParam().hooks);
    EXPECT_EQ(machine.fsm.GetStateType(), GetParam().finalState);
}

INSTANTIATE_TEST_SUITE_P(
    Transitions, FsmHookOrder,
    ::testing::Values(Case{"FirstChangeOnlyEnters",
                           [](Machine& m) { m.fsm.SetState(Phase::Walk); },
                           {"Walk.Enter"},
                           Phase::Walk},
                      Case{"ChangeEndsThenEntersAndUpdateReachesTheCurrentState",
                           [](Machine& m) {
                               m.fsm.SetState(Phase::Idle);
                               m.fsm.Update();
                               m.fsm.SetState(Phase::Run);
                               m.fsm.Update();
                           },
                           {"Idle.Enter", "Idle.Update", "Idle.End", "Run.Enter", "Run.Update"},
                           Phase::Run},
                      Case{"ChangeToTheCurrentStateCallsNothing",
                           [](Machine& m) {
                               m.fsm.SetState(Phase::Walk);
                               m.fsm.SetState(Phase::Walk);
                           },
                           {"Walk.Enter"},
                           Phase::Walk},
                      Case{"UnregisteredKeyChangesNothing",
                           [](Machine& m) {
                               m.fsm.SetState(Phase::Walk);
                               // The missing state is noticed before Walk is ended: Walk gets no
                               // End and stays current.
                               m.fsm.SetState(Phase::Jump);
                           },
                           {"Walk.Enter"},
                           Phase::Walk},
                      Case{"ChangeAskedWhileEndingIsIgnored",
                           [](Machine& m) {
                               m.fsm.SetState(Phase::Idle);
                               // Idle is already on its way out to Walk, so the request for Run is
                               // dropped and Walk is entered.
                               m[Phase::Idle].onEnd = [&m] { m.fsm.SetState(Phase::Run); };
                               m.fsm.SetState(Phase::Walk);
                           },
                           {"Idle.Enter", "Idle.End", "Walk.Enter"},
                           Phase::Walk},
                      Case{"ChangeAskedWhileEnteringRunsInFull",
                           [](Machine& m) {
                               // Walk is already current when its Enter runs, so the nested change
                               // ends Walk and enters Run before the outer SetState returns. The
                               // outer call must not put Walk back afterwards.
                               m[Phase::Walk].onEnter = [&m] { m.fsm.SetState(Phase::Run); };
                               m.fsm.SetState(Phase::Idle);
                               m.fsm.SetState(Phase::Walk);
                           },
                           {"Idle.Enter", "Idle.End", "Walk.Enter", "Walk.End", "Run.Enter"},
                           Phase::Run},
                      Case{"SecondStateUnderAKeyIsIgnored",
                           [](Machine& m) {
                               // The first state keeps the key, so the log shows Walk and not
                               // SecondWalk. A null state is ignored too.
                               m.fsm.AddState(std::make_unique<Recording>(Phase::Walk, m.log, "SecondWalk"));
                               m.fsm.AddState(nullptr);
                               m.fsm.SetState(Phase::Walk);
                           },
                           {"Walk.Enter"},
                           Phase::Walk},
                      Case{"ClearCallsNoHookAndLeavesNoState",
                           [](Machine& m) {
                               m.fsm.SetState(Phase::Run);
                               // Run gets no End. The states are gone as well, so the later Update
                               // and SetState do nothing and the key reads Idle again.
                               m.fsm.Clear();
                               m.fsm.Update();
                               m.fsm.SetState(Phase::Run);
                           },
                           {"Run.Enter"},
                           Phase::Idle}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

TEST(FsmClass, NoStateBeforeTheFirstChange) {
    FsmClass<Phase> fsm;
    EXPECT_EQ(fsm.GetState(), nullptr);
    // Idle is also what an empty machine reports, so only a null GetState tells no state from a
    // real Idle.
    EXPECT_EQ(fsm.GetStateType(), Phase::Idle);
    // Must do nothing, as there is no state to pass the update to.
    fsm.Update();
}

}  // namespace
