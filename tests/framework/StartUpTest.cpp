/*
 * Runs Managers::InitAsync over recording starters and checks the order of the steps, the audio
 * pause around them, the flags kept and what a failure does. The recorder notes a step when it
 * begins and when it ends, and the tests compare those notes with the step names that Managers
 * publishes. Most failures stop the start-up and leave audio paused, while those of BackendSdk and
 * Analytics are logged as warnings and passed over. The last tests take away the services'
 * starters or the settings asset to see the start-up stop at step 2.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/ManagerStarters.h"
#include "framework/Managers.h"
#include "framework/ui/UIManager.h"
#include "platform/Log.h"
#include "platform/audio/AudioListener.h"
#include "tests/framework/RecordingStarters.h"
#include "tests/support/EngineFixture.h"

namespace {

using campz::test::StartRecorder;
using OrvaneLib::CI;
using OrvaneLib::Managers;
using OrvaneLib::ManagerStarters;
using OrvaneLib::OrientationType;
using platform::Task;

// Takes the expected order from Managers itself, so the tests follow a change there. The names
// given in RecordingStarters must match these strings exactly.
std::vector<std::string> AllSteps() {
    return {std::begin(Managers::kStepNames), std::end(Managers::kStepNames)};
}

// The named step is included: StepsThrough("BackendSdk") gives UI, RemoteAssets and BackendSdk. A
// name that is not in the list gives all the steps.
std::vector<std::string> StepsThrough(const std::string& last) {
    std::vector<std::string> steps;
    for (const std::string& step : AllSteps()) {
        steps.push_back(step);
        if (step == last) {
            break;
        }
    }
    return steps;
}

// The start-up over recording stand-ins (see RecordingStarters.h), with the shipped settings asset.
class StartUp : public campz::test::EngineFixture {
protected:
    StartUp() = default;
    explicit StartUp(const campz::test::EngineFixtureOptions& options) : EngineFixture(options) {}

    void SetUp() override { ManagerStarters::Installed() = campz::test::RecordingStarters(recorder); }

    // AgeType::None keeps the splash out, so the start-up waits for the recorded steps alone.
    Task<void> Start(bool curTimeCheck = true, bool unclaimedMailCheck = true,
                     OrientationType orientation = OrientationType::Landscape) {
        return Managers::InitAsync(CI::AgeType::None, orientation, true, curTimeCheck, unclaimedMailCheck);
    }
    void RunToEnd(const Task<void>& task) {
        RunUntil([&task] { return task.IsCompleted(); });
    }
    // Result() throws the task's failure again, which is how its text is reached. Call this after
    // RunToEnd; a task that ended well gives an empty text.
    static std::string FailureOf(const Task<void>& task) {
        try {
            task.Result();
        } catch (const std::exception& failure) {
            return failure.what();
        }
        return "";
    }

    std::shared_ptr<StartRecorder> recorder = std::make_shared<StartRecorder>();
};

TEST_F(StartUp, StartsTheFifteenManagersInTheirOrderEachOnceWithAudioPaused) {
    // One flag is true and the other false, so mixed-up arguments would show in the checks below.
    // Portrait differs from this helper's default for the same reason.
    const Task<void> start = Start(true, false, OrientationType::Portrait);
    // Each start is awaited before the next begins.
    EXPECT_EQ(recorder->BegunNames(), std::vector<std::string>{"UI"});
    EXPECT_TRUE(platform::AudioListener::pause());
    RunToEnd(start);
    ASSERT_FALSE(start.IsFaulted()) << FailureOf(start);

    EXPECT_EQ(recorder->BegunNames(), AllSteps());
    EXPECT_EQ(recorder->ended, AllSteps());
    for (const StartRecorder::Begun& step : recorder->begun) {
        EXPECT_TRUE(step.audioPaused) << step.name;
        EXPECT_TRUE(step.hasSettings) << step.name;
        EXPECT_TRUE(step.hasGlue) << step.name;
        EXPECT_EQ(step.orientationType, OrientationType::Portrait) << step.name;
    }
    const Managers& managers = *Managers::Instance();
    EXPECT_TRUE(managers._isInit);
    EXPECT_TRUE(managers._curTimeCheck);
    EXPECT_FALSE(managers._unclaimedMailCheck);
    EXPECT_FALSE(platform::AudioListener::pause());

    // Started: a second call ends at once, starts nothing and keeps the first call's flags.
    platform::AudioListener::pause(true);
    // Both flags are the reverse of the first call's. The pause set just above would be lifted if
    // this call went through the end of the start-up again.
    const Task<void> again = Start(false, true);
    EXPECT_TRUE(again.IsCompleted());
    EXPECT_FALSE(again.IsFaulted());
    EXPECT_EQ(recorder->begun.size(), 15u);
    EXPECT_TRUE(managers._curTimeCheck);
    EXPECT_FALSE(managers._unclaimedMailCheck);
    EXPECT_TRUE(platform::AudioListener::pause());
}

struct FailedStep {
    std::string step;
    StartRecorder::Failure failure;
};

class StartUpFailure : public StartUp, public ::testing::WithParamInterface<FailedStep> {};

TEST_P(StartUpFailure, StopsAtTheStepWithAudioPausedAndALaterCallRunsFromTheTop) {
    recorder->failAt = GetParam().step;
    recorder->failure = GetParam().failure;
    platform::LogCapture capture;
    const Task<void> start = Start();
    RunToEnd(start);

    ASSERT_TRUE(start.IsFaulted());
    // The recorder begins its failure text with the step's name, so finding it here shows that the
    // starter's own error reaches the caller.
    EXPECT_NE(FailureOf(start).find(GetParam().step), std::string::npos) << FailureOf(start);
    // The failing step is in the list as well, because the recorder notes the beginning of a step
    // before it throws or returns a failing task.
    EXPECT_EQ(recorder->BegunNames(), StepsThrough(GetParam().step));
    EXPECT_FALSE(Managers::Instance()->_isInit);
    EXPECT_TRUE(platform::AudioListener::pause());
    EXPECT_TRUE(capture.Contains(platform::LogLevel::Error, "stopped at step"));
    EXPECT_TRUE(capture.Contains(platform::LogLevel::Error, "(" + GetParam().step + ")"));

    // The recorder outlives the first run, so its notes are cleared; otherwise the names of both
    // runs would stand one after the other and the comparison with AllSteps() would fail.
    recorder->failAt.reset();
    recorder->begun.clear();
    const Task<void> retry = Start();
    RunToEnd(retry);
    EXPECT_FALSE(retry.IsFaulted()) << FailureOf(retry);
    EXPECT_EQ(recorder->BegunNames(), AllSteps());
    EXPECT_TRUE(Managers::Instance()->_isInit);
    EXPECT_FALSE(platform::AudioListener::pause());
}

std::vector<FailedStep> StepsThatStopTheStartUp() {
    std::vector<FailedStep> cases;
    int index = 0;
    for (const std::string& step : AllSteps()) {
        // The start-up does not stop when one of these two fails, so they cannot be cases here and
        // have a test of their own.
        if (step != "BackendSdk" && step != "Analytics") {
            // Alternates the two kinds of failure over the steps kept: UI (0) faults, RemoteAssets
            // (1) throws, and since BackendSdk does not advance the index, the step after it (2)
            // faults. The 13 cases come to 7 faults and 6 throws.
            cases.push_back(
                {step, index++ % 2 == 0 ? StartRecorder::Failure::Faults : StartRecorder::Failure::Throws});
        }
    }
    return cases;
}

// The step's name becomes part of the test name, so step names have to be unique and free of
// spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(EveryStepButTheTwoSwallowed, StartUpFailure,
                         ::testing::ValuesIn(StepsThatStopTheStartUp()),
                         [](const auto& info) { return info.param.step; });

TEST_F(StartUp, FailuresOfTheBackendSdkAndAnalyticsStartsAreWarnedAboutAndTheStartUpGoesOn) {
    for (const StartRecorder::Failure failure :
         {StartRecorder::Failure::Throws, StartRecorder::Failure::Faults}) {
        ManagerStarters& starters = ManagerStarters::Installed();
        starters = campz::test::RecordingStarters(recorder);
        // Both fail: the recorder fails the analytics step, a throwing start stands in the back-end SDK's.
        recorder->failAt = "Analytics";
        recorder->failure = failure;
        // failAt holds a single name, so the second failure needs a starter of its own. This one
        // is no coroutine and throws from the call itself in both rounds, whatever `failure` says.
        // It records nothing, which is why BackendSdk is taken out of the expected names below.
        starters.backendSdk = [](auto&, const auto&) -> Task<void> { throw std::runtime_error("no SDK"); };
        recorder->begun.clear();
        // Without this reset the second round would count as already started: it would end at once
        // and record no steps.
        Managers::Instance()->_isInit = false;
        platform::LogCapture capture;

        const Task<void> start = Start();
        RunToEnd(start);
        EXPECT_FALSE(start.IsFaulted()) << FailureOf(start);
        std::vector<std::string> others = AllSteps();
        std::erase(others, "BackendSdk");
        EXPECT_EQ(recorder->BegunNames(), others);
        EXPECT_TRUE(Managers::Instance()->_isInit);
        EXPECT_TRUE(capture.Contains(platform::LogLevel::Warning,
                                     "Step 3 (BackendSdk) failed and the start-up goes on"));
        EXPECT_TRUE(capture.Contains(platform::LogLevel::Warning,
                                     "Step 9 (Analytics) failed and the start-up goes on"));
        EXPECT_TRUE(capture.Texts(platform::LogLevel::Error).empty());
    }
}

TEST_F(StartUp, AStepWithoutAStartFailsTheStartUpWithALineThatSaysWhatIsMissing) {
    // The framework's own starts only: the services' steps are empty until they are installed.
    ManagerStarters::Installed() = ManagerStarters::FrameworkDefaults();
    platform::LogCapture capture;
    const Task<void> start = Start();
    RunToEnd(start);

    ASSERT_TRUE(start.IsFaulted());
    EXPECT_NE(FailureOf(start).find("InstallFrameworkServices"), std::string::npos);
    EXPECT_TRUE(capture.Contains(platform::LogLevel::Error, "step 2 (RemoteAssets)"));
    // Step 1, the framework's own, ran for real.
    ASSERT_NE(OrvaneLib::UIManager::Instance()->impl(), nullptr);
    // What step 1 stored stays in place after the start-up has failed at step 2.
    EXPECT_EQ(Managers::UI(), OrvaneLib::UIManager::Instance());
    EXPECT_EQ(Managers::RemoteAssets(), nullptr);
    EXPECT_TRUE(platform::AudioListener::pause());
}

class StartUpWithoutSettings : public StartUp {
protected:
    // Nothing is written into the private resources, so there is no settings asset to load. The
    // recording starters are still installed by the inherited SetUp.
    StartUpWithoutSettings() : StartUp(campz::test::EngineFixtureOptions{.privateResources = true}) {}
};

TEST_F(StartUpWithoutSettings, StopsAtTheRemoteAssetStep) {
    platform::LogCapture capture;
    const Task<void> start = Start();
    RunToEnd(start);

    ASSERT_TRUE(start.IsFaulted());
    EXPECT_NE(FailureOf(start).find("OrvaneLibSettings"), std::string::npos);
    // The UI step runs without settings. RemoteAssets is absent although its starter is installed,
    // so the start-up stops before calling it; the recorder would have noted the call.
    EXPECT_EQ(recorder->BegunNames(), std::vector<std::string>{"UI"});
    EXPECT_TRUE(capture.Contains(platform::LogLevel::Error, "step 2 (RemoteAssets)"));
    EXPECT_FALSE(Managers::Instance()->_isInit);
}

}  // namespace
