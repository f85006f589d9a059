#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/interfaces/DownloadProgressStatus.h"
#include "platform/events/Event.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/tasks/Task.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace OrvaneLib::Examples {

// A download popup over the remote-asset manager's download events. When it starts it hides the popup
// and asks for the label's download size; the manager's report that bytes are waiting shows the popup
// with the size. The download button fetches them (one download at a time, however often it is pressed),
// the popup follows the progress each frame and hides a second of game time after a good end; a failed
// download leaves the popup as it was with the button usable again. The skip button hides the popup and
// fetches nothing. With nothing to fetch the popup never shows.
class RemoteAssetDownloadExample final : public platform::Behaviour {
public:
    static constexpr std::int64_t kHideDelayMilliseconds = 1000;

    platform::Ref<platform::GameObject> _downloadPopup;
    platform::Ref<platform::Text> _downloadSizeText;
    platform::Ref<platform::Text> _progressText;
    // Values 0 to 1.
    platform::Ref<platform::Slider> _progressSlider;
    platform::Ref<platform::Button> _downloadButton;
    // Optional.
    platform::Ref<platform::Button> _skipButton;
    std::string _downloadLabel = "default";

    // Lays out the popup as a screen would have it, under this example's object, and fills the fields
    // above with its widgets: a canvas with the size and progress labels, the slider, the download button
    // and, when asked, the skip button. Call it before the example starts.
    void BuildPopup(bool withSkipButton = true);

    // A download this example started is running.
    bool isDownloading() const { return _isDownloading; }
    // The size check of the start has answered (at once when there is no manager to ask).
    bool sizeChecked() const { return sizeChecked_; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnDownloadButtonClicked();
    void OnSkipButtonClicked();
    void OnHasBundlesToDownload(std::int64_t size);
    void OnDownloadStarted();
    void OnDownloadProgress(const DownloadProgressStatus& status);
    void OnDownloadFinished(bool isSuccess);

    platform::Task<void> CheckSizeAsync();
    platform::Task<void> DownloadAsync();
    platform::Task<void> HidePopupLaterAsync();
    void ShowPopup(bool shown);
    void SetProgress(std::string text);
    void SetSlider(float value);
    void SetDownloadButtonUsable(bool usable);

    bool _isDownloading = false;
    bool sizeChecked_ = false;
    // The manager's events and the buttons' clicks, let go with the example.
    std::vector<platform::Subscription> links_;
};

}  // namespace OrvaneLib::Examples
