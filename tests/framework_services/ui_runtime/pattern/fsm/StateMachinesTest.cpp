/*
 * Tests two state machines side by side: one keyed by an enum and one keyed by components. The
 * states of both write each Enter, Tick and Exit into a shared Hooks record, which can also ask
 * for another change from inside a hook. That exposes the rule both machines follow: a change
 * asked for during Exit is refused, while one asked for during Enter runs in full. The tests
 * compare the order of the hooks, the state reached and the log lines, since misuse is reported in
 * the log and not thrown.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework_services/ui_runtime/pattern/fsm/CharacterFSM.h"
#include "framework_services/ui_runtime/pattern/fsm/FsmClass.h"
#include "platform/Log.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"
#include "tests/support/EngineFixture.h"

namespace pose {

// Named through ToString, as the machines' log lines show them; Crouch is left unnamed.
enum class Pose { Idle, Walk, Run, Crouch };

// Must stay in the namespace of Pose: the unqualified calls in PoseState find it only through the
// namespace of their argument.
inline std::string ToString(Pose pose) {
    switch (pose) {
        case Pose::Idle:
            return "Idle";
        case Pose::Walk:
            return "Walk";
        case Pose::Run:
            return "Run";
        default:
            // Crouch is the fourth value, counted from 0, so it is shown as "3".
            return std::to_string(static_cast<int>(pose));
    }
}

}  // namespace pose

namespace {

using platform::LogCapture;
using platform::LogLevel;
using pose::Pose;

// Records the hooks of both machines' states as "<state>.<hook>", with an extra step from Enter or Exit.
struct Hooks {
    std::vector<std::string> calls;
    // Runs at most once for each time it is set, and only in the state named by enterer.
    std::function<void()> onEnter;
    std::function<void()> onExit;
    std::string enterer, exiter;  // the state that runs the extra step

    void Record(const std::string& state, const char* hook) {
        // Written before the extra step runs, so that hooks set off by that step come after this
        // one in the list.
        calls.push_back(state + "." + hook);
        if (std::string_view(hook) == "Enter" && state == enterer && onEnter) {
            // Empties the member before the call, so a change that enters the same state again
            // from inside the step cannot run it a second time. The function taken out lives until
            // the call has returned.
            std::exchange(onEnter, nullptr)();
        }
        if (std::string_view(hook) == "Exit" && state == exiter && onExit) {
            std::exchange(onExit, nullptr)();
        }
    }
};

// ---- FsmClass -------------------------------------------------------------------------------------------

class PoseState : public OrvaneAsset::FsmState<Pose> {
public:
    // Keeps a reference only, so the Hooks object must outlive every call to the state's hooks.
    PoseState(Pose pose, Hooks& hooks) : FsmState(pose), hooks_(hooks) {}
    void Enter() override { hooks_.Record(ToString(StateType), "Enter"); }
    void Tick() override { hooks_.Record(ToString(StateType), "Tick"); }
    void Exit() override { hooks_.Record(ToString(StateType), "Exit"); }

private:
    Hooks& hooks_;
};

struct PoseMachine {
    // Destroyed after hooks, as members go in reverse order, so a state must not write to its
    // Hooks from a destructor.
    OrvaneAsset::FsmClass<Pose> fsm;
    Hooks hooks;

    PoseMachine() {
        // Crouch is left out on purpose of this list and serves the cases as a key without a
        // state.
        for (Pose pose : {Pose::Idle, Pose::Walk, Pose::Run}) {
            fsm.AddState(std::make_unique<PoseState>(pose, hooks));
        }
    }
};

struct FsmCase {
    // Becomes part of the test's name, so it must be unique and hold only letters, digits and
    // underscores.
    const char* name;
    std::function<void(PoseMachine&)> run;
    std::vector<std::string> hooks;
    Pose finalState;
    // Makes no difference when logged is empty, because then no line of any level is allowed.
    LogLevel level;
    std::vector<std::string> logged;  // at that level; the other levels stay empty
};

// Needs no engine fixture, as the enum machine works without scene objects.
class UiRuntimeFsmClass : public ::testing::TestWithParam<FsmCase> {};

TEST_P(UiRuntimeFsmClass, ChangesStatesAndLogsEachMisuse) {
    PoseMachine machine;
    LogCapture log;
    GetParam().run(machine);
    EXPECT_EQ(machine.hooks.calls, GetParam().hooks);
    EXPECT_EQ(machine.fsm.GetStateType(), GetParam().finalState);
    EXPECT_EQ(log.Texts(GetParam().level), GetParam().logged);
    // Together with the check above this rules out lines at other levels: if the total equals the
    // count at the expected level, there are no others.
    EXPECT_EQ(log.Lines().size(), GetParam().logged.size());
}

INSTANTIATE_TEST_SUITE_P(
    UiRuntime, UiRuntimeFsmClass,
    ::testing::Values(FsmCase{"ChangeExitsThenEntersAndTickReachesTheCurrentState",
                              [](PoseMachine& m) {
                                  // The first change leaves no state behind, so the list starts
                                  // with Walk.Enter and has no Exit before it.
                                  m.fsm.SetState(Pose::Walk);
                                  m.fsm.Tick();
                                  m.fsm.SetState(Pose::Run);
                              },
                              {"Walk.Enter", "Walk.Tick", "Walk.Exit", "Run.Enter"},
                              Pose::Run,
                              LogLevel::Error,
                              {}},
                      FsmCase{"ChangeToTheCurrentStateWarns",
                              [](PoseMachine& m) {
                                  m.fsm.SetState(Pose::Walk);
                                  // Warned about and dropped: Walk is neither left nor entered
                                  // again.
                                  m.fsm.SetState(Pose::Walk);
                              },
                              {"Walk.Enter"},
                              Pose::Walk,
                              LogLevel::Warning,
                              {"FsmClass::SetState()[ same state : Walk"}},
                      FsmCase{"UnregisteredKeyIsAnErrorShownByNumberWhenUnnamed",
                              [](PoseMachine& m) {
                                  m.fsm.SetState(Pose::Walk);
                                  // Refused before the current state is left, so there is no
                                  // Walk.Exit and Walk stays current.
                                  m.fsm.SetState(Pose::Crouch);
                              },
                              {"Walk.Enter"},
                              Pose::Walk,
                              LogLevel::Error,
                              {"FsmClass::SetState()[ no have state : 3"}},
                      FsmCase{"ChangeAskedDuringExitIsRefused",
                              [](PoseMachine& m) {
                                  m.fsm.SetState(Pose::Idle);
                                  m.hooks.exiter = "Idle";
                                  // Asked while the change from Idle to Walk is still under way.
                                  // The request for Run is logged and dropped, and the change to
                                  // Walk goes on to its Enter.
                                  m.hooks.onExit = [&m] { m.fsm.SetState(Pose::Run); };
                                  m.fsm.SetState(Pose::Walk);
                              },
                              {"Idle.Enter", "Idle.Exit", "Walk.Enter"},
                              Pose::Walk,
                              LogLevel::Error,
                              {"FsmClass::SetState()[ change state : Run"}},
                      FsmCase{"ChangeAskedDuringEnterRunsInFull",
                              [](PoseMachine& m) {
                                  m.hooks.enterer = "Walk";
                                  // By the time Walk's Enter runs, the change to Walk no longer
                                  // blocks another one, so Walk.Exit and Run.Enter follow inside
                                  // the same outer call.
                                  m.hooks.onEnter = [&m] { m.fsm.SetState(Pose::Run); };
                                  m.fsm.SetState(Pose::Idle);
                                  m.fsm.SetState(Pose::Walk);
                              },
                              {"Idle.Enter", "Idle.Exit", "Walk.Enter", "Walk.Exit", "Run.Enter"},
                              Pose::Run,
                              LogLevel::Error,
                              {}},
                      FsmCase{"AddingNoneOrAKeyTwiceIsAnErrorAndTheFirstStateStays",
                              [](PoseMachine& m) {
                                  m.fsm.AddState(nullptr);
                                  // The machine's constructor has already added a state for Walk,
                                  // so this one is rejected.
                                  m.fsm.AddState(std::make_unique<PoseState>(Pose::Walk, m.hooks));
                                  m.fsm.SetState(Pose::Walk);
                              },
                              {"Walk.Enter"},
                              Pose::Walk,
                              LogLevel::Error,
                              {"FsmClass::AddFsm()[ null == FsmState<T>",
                               "FsmClass::AddFsm()[ have state : Walk"}},
                      FsmCase{"ClearCallsNoExitAndLeavesTheZeroKey",
                              [](PoseMachine& m) {
                                  m.fsm.SetState(Pose::Run);
                                  // Run gets no Exit, the Tick after it reaches no state, and the
                                  // key falls back from Run to Idle, the value 0.
                                  m.fsm.Clear();
                                  m.fsm.Tick();
                              },
                              {"Run.Enter"},
                              Pose::Idle,
                              LogLevel::Error,
                              {}}),
    [](const ::testing::TestParamInfo<FsmCase>& info) { return std::string(info.param.name); });

TEST(UiRuntimeFsmClassStart, HasNoStateAndTheZeroKeyBeforeAnyChange) {
    PoseMachine machine;
    // The key alone cannot tell a machine without a state from one in Idle, as both give the zero
    // value; the null state can.
    EXPECT_EQ(machine.fsm.GetState(), nullptr);
    EXPECT_EQ(machine.fsm.GetStateType(), Pose::Idle);
    machine.fsm.Tick();
    EXPECT_TRUE(machine.hooks.calls.empty());
}

// ---- CharacterFSM ---------------------------------------------------------------------------------------

struct Body : platform::Behaviour {
    // Appears in the machine's log lines in brackets after the object's name, as in "walk
    // (Game.Body)".
    static constexpr std::string_view kTypeName = "Game.Body";
};

// Here the key is itself a component, so states are told apart by the object they are keyed to.
// Owner is the body that all the states act for, and it is separate from the keys.
class BodyState : public OrvaneAsset::CharacterStateBase<Body> {
public:
    BodyState(Body& owner, Body& key, Hooks& hooks) : CharacterStateBase(owner, key), hooks_(hooks) {}
    void Enter() override { hooks_.Record(Name(), "Enter"); }
    void Tick() override { hooks_.Record(Name(), "Tick"); }
    void Exit() override { hooks_.Record(Name(), "Exit"); }
    // Compares addresses, so it holds only for the very same component, not for another one that
    // looks alike.
    bool ownedBy(const Body& body) const { return Owner.get() == &body; }

private:
    // Takes the key's object name, which is what makes the recorded hooks read "idle.Enter"; the
    // key's object must still exist when a hook runs.
    std::string Name() const { return StateType->gameObject().name(); }
    Hooks& hooks_;
};
// Adds no behaviour; it is a type of its own so that a question by type can pick it out from a
// plain BodyState.
class Stunned : public BodyState {
    using BodyState::BodyState;
};

class UiRuntimeCharacterFsm : public campz::test::EngineFixture {
protected:
    UiRuntimeCharacterFsm() {
        for (const char* name : {"idle", "walk", "stunned", "unregistered"}) {
            // The places 0 to 3 stand for idle, walk, stunned and unregistered in all the tests
            // below; no state is added for the last.
            keys.push_back(&platform::GameObject::Create(name).AddComponent<Body>());
        }
        fsm.AddState(std::make_unique<BodyState>(owner, *keys[0], hooks));
        fsm.AddState(std::make_unique<BodyState>(owner, *keys[1], hooks));
        fsm.AddState(std::make_unique<Stunned>(owner, *keys[2], hooks));
    }

    // Made by a member initialiser, after the fixture base is constructed and before the
    // constructor's body hands it to the states.
    Body& owner = platform::GameObject::Create("owner").AddComponent<Body>();
    std::vector<Body*> keys;
    // Declared before the machine, so it is destroyed after the states that refer to it.
    Hooks hooks;
    OrvaneAsset::CharacterFSM<Body> fsm;
};

TEST_F(UiRuntimeCharacterFsm, ChangesStatesSilentlyAndTellsWhichStateIsCurrent) {
    LogCapture log;
    EXPECT_EQ(fsm.CurrentState(), nullptr);
    fsm.ChangeState(*keys[0]);
    fsm.Tick();
    // Idle is already current, so this adds neither an Exit nor an Enter to the list.
    fsm.ChangeState(*keys[0]);
    EXPECT_FALSE(fsm.IsCurrentState<Stunned>());
    fsm.ChangeState(*keys[2]);

    EXPECT_EQ(hooks.calls,
              (std::vector<std::string>{"idle.Enter", "idle.Tick", "idle.Exit", "stunned.Enter"}));
    EXPECT_TRUE(fsm.IsCurrentState<Stunned>());
    // The cast holds because every state this fixture adds is a BodyState.
    EXPECT_TRUE(static_cast<BodyState*>(fsm.CurrentState())->ownedBy(owner));
    EXPECT_TRUE(log.Lines().empty()) << "a change to the current state is silent";
}

TEST_F(UiRuntimeCharacterFsm, ExitRefusesAChangeWithAWarningWhileEnterRunsItInFull) {
    fsm.ChangeState(*keys[0]);
    // Armed only after idle has been entered, so the extra steps belong to the change under test.
    hooks.exiter = "idle";
    hooks.onExit = [this] { fsm.ChangeState(*keys[2]); };
    hooks.enterer = "walk";
    hooks.onEnter = [this] { fsm.ChangeState(*keys[2]); };
    LogCapture log;

    // Leaving idle asks for stunned and is refused with a warning. Walk is then entered as planned
    // and asks for stunned again; this time it is granted, so walk.Exit and stunned.Enter follow.
    fsm.ChangeState(*keys[1]);

    EXPECT_EQ(hooks.calls, (std::vector<std::string>{"idle.Enter", "idle.Exit", "walk.Enter", "walk.Exit",
                                                     "stunned.Enter"}));
    // Exactly one line, from the request in Exit. This machine reports it as a warning, where the
    // enum machine reports an error.
    EXPECT_EQ(log.Texts(LogLevel::Warning),
              std::vector<std::string>{
                  "CharacterFSM::ChangeStateAsync() - already changing to: stunned (Game.Body)"});
}

TEST_F(UiRuntimeCharacterFsm, MisusesAreErrorsThatChangeNothing) {
    // Puts the machine in a state first, so that a misuse which wrongly changed it would show as
    // an extra hook.
    fsm.ChangeState(*keys[0]);
    LogCapture log;

    fsm.AddState(nullptr);
    // A different type under walk's key, so the type of the state entered later tells which of the
    // two was kept.
    fsm.AddState(std::make_unique<Stunned>(owner, *keys[1], hooks));
    fsm.ChangeState(*keys[3]);
    // A valid change after the misuses: it shows that the machine still works, and enters the
    // state held for walk.
    fsm.ChangeState(*keys[1]);

    EXPECT_EQ(log.Texts(LogLevel::Error),
              (std::vector<std::string>{
                  "CharacterFSM::AddState() - state is null",
                  "CharacterFSM::AddState() - state already exists: walk (Game.Body)",
                  "CharacterFSM::ChangeStateAsync() - state not found: unregistered (Game.Body)"}));
    EXPECT_FALSE(fsm.IsCurrentState<Stunned>()) << "the first state of a key stays";
    // Idle.Exit appears once, from the last change only, so the unregistered key did not make the
    // machine leave idle.
    EXPECT_EQ(hooks.calls, (std::vector<std::string>{"idle.Enter", "idle.Exit", "walk.Enter"}));
}

}  // namespace
