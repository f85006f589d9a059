/*
 * Runs the download popup example against a loopback bundle store and checks its texts, slider,
 * buttons and visibility. A test first starts the example and waits for its size check, then
 * subscribes its own recorders to the manager's events, and then presses a button. The recorders
 * note what the label shows at each report, and the tests compare those notes with texts built
 * from the same status. The cases cover a full download, a failed one that is retried, a skip, and
 * a store with nothing left to fetch.
 */
#include "framework_services/remote_assets/examples/RemoteAssetDownloadExample.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <string>
#include <vector>

#include "platform/scene/Object.h"
#include "platform/storage/FileSystem.h"
#include "tests/framework_services/remote_assets/examples/ExamplesTest.h"

namespace {

using OrvaneLib::DownloadProgressStatus;
using OrvaneLib::Examples::RemoteAssetDownloadExample;

// The popup against the loopback store, which has the whole demo data set to fetch.
class DownloadExample : public campz::test::StoreExamplesTest {
protected:
    // Returns only once the size check is done, so callers can look at the popup straight away.
    // The example member is set before the wait because the wait condition reads it.
    RemoteAssetDownloadExample& StartExample(bool withSkipButton = true) {
        RemoteAssetDownloadExample& made = host->AddComponent<RemoteAssetDownloadExample>();
        made.BuildPopup(withSkipButton);
        example = made;
        RunUntilRealTime([this] { return example->sizeChecked(); });
        return made;
    }
    bool PopupShown() const { return example->_downloadPopup->activeSelf(); }
    const std::string& Progress() const { return example->_progressText->text(); }
    // Each text the progress label took when the manager reported, after the example's own handlers.
    void WatchProgressTexts() {
        // Call this after StartExample(): the example's handlers are then subscribed first and
        // have already updated the label when these run. The start adds an entry to texts only,
        // while each progress report adds one to both lists, so texts is one entry longer than
        // expected.
        links_.push_back(manager().OnDownloadStarted().Subscribe([this] { texts.push_back(Progress()); }));
        links_.push_back(
            manager().OnDownloadProgress().Subscribe([this](const DownloadProgressStatus& status) {
                texts.push_back(Progress());
                expected.push_back(fmt::format("다운로드 중... {:.2f} / {:.2f} MB ({:.1f}%)",
                                               status.DownloadedMB(), status.TotalMB(),
                                               status.ProgressPercent()));
                EXPECT_FLOAT_EQ(example->_progressSlider->value(), status.Progress);
            }));
        links_.push_back(manager().OnDownloadFinished().Subscribe([this](bool ok) {
            finished.push_back(ok);
            // Game time in seconds, converted from nanoseconds; the hide delay is measured from
            // here.
            finishedAt = (engine().time().scaledNs / 1e9);
        }));
    }
    // The count covers all downloads since the watch began, not just the latest, so a test waits
    // for 2 after a retry.
    void RunUntilFinished(std::size_t count) {
        RunUntilRealTime([this, count] { return finished.size() == count; });
    }

    platform::Ref<RemoteAssetDownloadExample> example;
    std::vector<std::string> texts;
    std::vector<std::string> expected;
    std::vector<bool> finished;
    double finishedAt = 0;
};

TEST_F(DownloadExample, ShowsTheSizeFollowsEveryFrameOfOneDownloadAndHidesASecondOfGameTimeAfterIt) {
    StartExample();
    ASSERT_TRUE(PopupShown());
    // Nothing has been fetched yet, so the size is the sum of all bundles. A MB is 1,048,576 bytes
    // here: 1,572,864 bytes would show as 1.50 MB.
    EXPECT_EQ(example->_downloadSizeText->text(),
              fmt::format("다운로드 크기: {:.2f} MB", static_cast<float>(DemoSize()) / 1048576.f));
    EXPECT_EQ(Progress(), "다운로드 버튼을 눌러주세요");
    EXPECT_EQ(example->_progressSlider->value(), 0.f);

    WatchProgressTexts();
    ASSERT_TRUE(example->_downloadButton->Press());
    EXPECT_TRUE(example->isDownloading());
    // A second press while it runs starts nothing.
    EXPECT_FALSE(example->_downloadButton->Press());
    RunUntilFinished(1);
    EXPECT_EQ(finished, std::vector<bool>{true});
    // Needs the start text and at least one progress text, or the range that skips the first entry
    // would compare nothing.
    ASSERT_GE(texts.size(), 2u);
    EXPECT_EQ(texts.front(), "다운로드 중...");
    EXPECT_EQ(std::vector<std::string>(texts.begin() + 1, texts.end()), expected);
    EXPECT_EQ(Progress(), "다운로드 완료!");
    EXPECT_EQ(example->_progressSlider->value(), 1.f);
    EXPECT_FALSE(example->isDownloading());

    RunUntil([this] { return !PopupShown(); });
    // The tolerance of 1.5 / 60 is 0.025 seconds, one and a half frames at 60 a second, because
    // the popup can only hide on a frame.
    EXPECT_NEAR((engine().time().scaledNs / 1e9) - finishedAt, 1.0, 1.5 / 60);
    EXPECT_EQ(Finish(manager().GetDownloadSizeAsync()), 0);
}

TEST_F(DownloadExample, AFailedDownloadKeepsThePopupAndItsTextsAndThePressWorksAgain) {
    StartExample();
    const std::filesystem::path scenes = Live() / "scenes.bundle";
    // The bytes are kept before the delete so that the identical bundle can be put back for the
    // retry; the catalog was packed from them.
    const std::string bytes = *platform::FileSystem::ReadText(scenes);
    ASSERT_TRUE(platform::FileSystem::Delete(scenes));
    WatchProgressTexts();
    ASSERT_TRUE(example->_downloadButton->Press());
    RunUntilFinished(1);
    EXPECT_EQ(finished, std::vector<bool>{false});
    EXPECT_TRUE(PopupShown());
    // The label still holds the last text recorded, so the failure wrote nothing over it.
    EXPECT_EQ(Progress(), texts.back());
    EXPECT_FALSE(example->isDownloading());
    EXPECT_TRUE(example->_downloadButton->interactable());

    ASSERT_TRUE(platform::FileSystem::WriteAtomic(scenes, bytes));
    ASSERT_TRUE(example->_downloadButton->Press());
    RunUntilFinished(2);
    EXPECT_EQ(finished, (std::vector<bool>{false, true}));
    EXPECT_EQ(Progress(), "다운로드 완료!");
}

TEST_F(DownloadExample, SkipHidesThePopupAndFetchesNothingAndTheExampleOutlivesItsManager) {
    StartExample();
    WatchProgressTexts();
    ASSERT_TRUE(example->_skipButton->Press());
    EXPECT_FALSE(PopupShown());
    engine().RunFrames(3);
    EXPECT_TRUE(finished.empty());
    EXPECT_FALSE(manager().IsDownloading());
    // The full size is still outstanding, which shows that no bundle was fetched. This must be
    // asked before the manager is destroyed below.
    EXPECT_EQ(Finish(manager().GetDownloadSizeAsync()), DemoSize());

    // The manager goes first, with a step to carry out the destruction, so the example is then
    // torn down while the manager it subscribed to no longer exists.
    platform::Object::Destroy(manager().gameObject());
    engine().Step();
    platform::Object::Destroy(*example);
    engine().Step();
    EXPECT_FALSE(example.alive());
}

TEST_F(DownloadExample, WithNothingToFetchThePopupNeverShows) {
    // Fetches everything beforehand, so the example's own size check finds 0 bytes to download.
    ASSERT_TRUE(Await(manager().CheckAndDownloadAsync()));
    StartExample(false);
    // The size check is already complete at this point; the extra frames give a popup that opens
    // late the chance to appear.
    engine().RunFrames(2);
    EXPECT_FALSE(PopupShown());
    // The size label was never filled in.
    EXPECT_EQ(example->_downloadSizeText->text(), "");
}

}  // namespace
