#pragma once

#include <string>

#include "framework/interfaces/DownloadProgressStatus.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Ref.h"

namespace platform {
class Slider;
class Text;
}  // namespace platform

namespace UI {

// A progress bar with a caption (the title's login and download progress). Showing and hiding switch the
// bar's own object; an update shows it first.
class LoadingProgressBar : public platform::Behaviour {
public:
    platform::Ref<platform::Slider> slider;
    platform::Ref<platform::Text> progressText;

    void Show();
    void Hide();
    void UpdateProgress(float progress, std::string text);
    // The download's bytes in MiB, two decimals: "다운로드 중...1.50MB/3.00MB".
    void UpdateProgress(const OrvaneLib::DownloadProgressStatus& status);
    void _UpdateProgress(float progress, std::string text);

    // The caption of a download status.
    static std::string DownloadCaption(const OrvaneLib::DownloadProgressStatus& status);
};

}  // namespace UI
