/*
 * Drives a download popup from two sources: button clicks, which start work, and the remote-asset
 * manager's events, which alone report size, progress and outcome. Start links both before it
 * launches the size check, since the check is what brings up the popup through
 * OnHasBundlesToDownload. A click runs DownloadAsync, which handles only failure; a good end
 * arrives through OnDownloadFinished, which clears _isDownloading and hides the popup after a
 * delay. Each coroutine that outlives a frame guards against the example's destruction before it
 * touches a field again.
 */
#include "framework_services/remote_assets/examples/RemoteAssetDownloadExample.h"

#include <fmt/format.h>

#include <utility>

#include "framework/Managers.h"
#include "framework_services/remote_assets/examples/ExampleCommand.h"
#include "platform/math/Vector2.h"
#include "platform/tasks/Wait.h"
#include "platform/ui/Canvas.h"

namespace OrvaneLib::Examples {

namespace {

// Sizes are shown in binary megabytes: 1572864 bytes divided by this gives 1.50.
constexpr float kBytesPerMegabyte = 1048576.f;

platform::GameObject& MakeRect(const std::string& name, platform::GameObject& parent,
                               platform::Vector2 anchored, platform::Vector2 size) {
    platform::GameObject& object = platform::GameObject::Create(name, &parent);
    object.transform().anchoredPosition(anchored);
    object.transform().sizeDelta(size);
    return object;
}

}  // namespace

// The buttons must exist before Start runs, because Start subscribes to whichever buttons the
// fields hold at that moment and does not look again.
void RemoteAssetDownloadExample::BuildPopup(bool withSkipButton) {
    platform::GameObject& popup = platform::GameObject::Create("DownloadPopup", &gameObject());
    popup.AddComponent<platform::Canvas>();
    _downloadPopup = popup;
    _downloadSizeText =
        MakeRect("DownloadSizeText", popup, {0.f, 120.f}, {600.f, 60.f}).AddComponent<platform::Text>();
    _progressText =
        MakeRect("ProgressText", popup, {0.f, 40.f}, {600.f, 60.f}).AddComponent<platform::Text>();
    _progressSlider =
        MakeRect("ProgressSlider", popup, {0.f, -40.f}, {600.f, 40.f}).AddComponent<platform::Slider>();
    _downloadButton =
        MakeRect("DownloadButton", popup, {-150.f, -140.f}, {200.f, 80.f}).AddComponent<platform::Button>();
    // Without the skip button the field is left as it was, and Start links it only when it refers
    // to something.
    if (withSkipButton) {
        _skipButton =
            MakeRect("SkipButton", popup, {150.f, -140.f}, {200.f, 80.f}).AddComponent<platform::Button>();
    }
}

void RemoteAssetDownloadExample::Start() {
    ShowPopup(false);
    SetSlider(0.f);
    if (_downloadButton) {
        links_.push_back(_downloadButton->onClick.Subscribe([this] { OnDownloadButtonClicked(); }));
    }
    if (_skipButton) {
        links_.push_back(_skipButton->onClick.Subscribe([this] { OnSkipButtonClicked(); }));
    }
    // With no manager there is nothing to measure, so the check counts as answered at once. The
    // button links made above stay; a click then fails inside DownloadAsync and the button becomes
    // usable again.
    IRemoteAssetManager* const manager = Managers::RemoteAssets();
    if (manager == nullptr) {
        sizeChecked_ = true;
        return;
    }
    links_.push_back(manager->OnHasBundlesToDownload().Subscribe(
        [this](std::int64_t size) { OnHasBundlesToDownload(size); }));
    links_.push_back(manager->OnDownloadStarted().Subscribe([this] { OnDownloadStarted(); }));
    links_.push_back(manager->OnDownloadProgress().Subscribe(
        [this](const DownloadProgressStatus& status) { OnDownloadProgress(status); }));
    links_.push_back(manager->OnDownloadFinished().Subscribe([this](bool ok) { OnDownloadFinished(ok); }));
    // This comes after the subscriptions because the check can raise OnHasBundlesToDownload; a
    // handler linked later could miss it and the popup would stay hidden.
    CheckSizeAsync().Forget();
}

void RemoteAssetDownloadExample::OnDestroy() {
    // The subscriptions let go of a manager that is already gone without touching it.
    links_.clear();
}

platform::Task<void> RemoteAssetDownloadExample::CheckSizeAsync() {
    const platform::Ref<RemoteAssetDownloadExample> self(this);
    try {
        // The manager raises OnHasBundlesToDownload itself when something is to be fetched.
        platform::Task<std::int64_t> check = Managers::RemoteAssets()->GetDownloadSizeAsync(_downloadLabel);
        co_await check;
    } catch (const platform::OperationCanceledException&) {
        // The manager went while it measured.
    }
    // A cancelled check also counts as answered, but the example may have been destroyed during
    // the wait, so the reference is asked before the field is written.
    if (self.alive()) {
        sizeChecked_ = true;
    }
}

void RemoteAssetDownloadExample::OnHasBundlesToDownload(std::int64_t size) {
    ShowPopup(true);
    if (_downloadSizeText) {
        // A size of 5242880 bytes reads as 5.00 MB.
        _downloadSizeText->text(
            fmt::format("다운로드 크기: {:.2f} MB", static_cast<float>(size) / kBytesPerMegabyte));
    }
    SetProgress("다운로드 버튼을 눌러주세요");
    SetSlider(0.f);
}

void RemoteAssetDownloadExample::OnDownloadButtonClicked() {
    if (_isDownloading) {
        return;
    }
    // The flag is set before the task is launched, so a second click finds it set and returns
    // above even if the button has not been disabled yet.
    _isDownloading = true;
    SetDownloadButtonUsable(false);
    DownloadAsync().Forget();
}

platform::Task<void> RemoteAssetDownloadExample::DownloadAsync() {
    const platform::Ref<RemoteAssetDownloadExample> self(this);
    bool failed = false;
    try {
        // The manager is looked up inside the try, so a missing one takes the same path as a
        // failed download.
        platform::Task<void> download = RemoteAssetsOrFail().StartDownloadAsync(_downloadLabel);
        co_await download;
    } catch (...) {
        failed = true;
    }
    // Success is left to OnDownloadFinished. After a failure both may run, in either order, and
    // they set the same values, so the repeat changes nothing.
    if (failed && self.alive()) {
        _isDownloading = false;
        SetDownloadButtonUsable(true);
    }
}

void RemoteAssetDownloadExample::OnSkipButtonClicked() {
    ShowPopup(false);
}

void RemoteAssetDownloadExample::OnDownloadStarted() {
    SetProgress("다운로드 중...");
}

void RemoteAssetDownloadExample::OnDownloadProgress(const DownloadProgressStatus& status) {
    SetSlider(status.Progress);
    SetProgress(fmt::format("다운로드 중... {:.2f} / {:.2f} MB ({:.1f}%)", status.DownloadedMB(),
                            status.TotalMB(), status.ProgressPercent()));
}

void RemoteAssetDownloadExample::OnDownloadFinished(bool isSuccess) {
    // The flag is cleared on either outcome, before the result is looked at, so that a failed
    // download can be tried again.
    _isDownloading = false;
    if (!isSuccess) {
        SetDownloadButtonUsable(true);
        return;
    }
    SetProgress("다운로드 완료!");
    // The slider goes to its end whatever the last progress report said.
    SetSlider(1.f);
    HidePopupLaterAsync().Forget();
}

platform::Task<void> RemoteAssetDownloadExample::HidePopupLaterAsync() {
    try {
        // The wait is tied to the destroy token, so destruction ends it with the exception caught
        // below, and the coroutine returns without reaching ShowPopup on an object that is gone.
        platform::WaitAwaiter wait = platform::Delay(kHideDelayMilliseconds, destroyCancellationToken());
        co_await wait;
    } catch (const platform::OperationCanceledException&) {
        co_return;
    }
    ShowPopup(false);
}

void RemoteAssetDownloadExample::ShowPopup(bool shown) {
    // The widget fields may be empty, as when BuildPopup was not called, so this and the setters
    // below do nothing for a missing widget.
    if (_downloadPopup) {
        _downloadPopup->SetActive(shown);
    }
}

void RemoteAssetDownloadExample::SetProgress(std::string text) {
    if (_progressText) {
        _progressText->text(std::move(text));
    }
}

void RemoteAssetDownloadExample::SetSlider(float value) {
    if (_progressSlider) {
        _progressSlider->value(value);
    }
}

void RemoteAssetDownloadExample::SetDownloadButtonUsable(bool usable) {
    if (_downloadButton) {
        _downloadButton->interactable(usable);
    }
}

}  // namespace OrvaneLib::Examples
