/*
 * Both public updates end in _UpdateProgress, which switches the bar's object on if it is off,
 * then writes the value and the caption to whichever of the two widgets exists.
 */
#include "title_lobby/ui/LoadingProgressBar.h"

#include <fmt/format.h>

#include <utility>

#include "platform/scene/GameObject.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace UI {

namespace {

// 1024 * 1024, so 5,242,880 bytes are shown as 5.00 although the caption's unit reads MB.
constexpr float kBytesPerMebibyte = 1'048'576.f;

}  // namespace

void LoadingProgressBar::Show() {
    gameObject().SetActive(true);
}

void LoadingProgressBar::Hide() {
    gameObject().SetActive(false);
}

void LoadingProgressBar::UpdateProgress(float progress, std::string text) {
    _UpdateProgress(progress, std::move(text));
}

void LoadingProgressBar::UpdateProgress(const OrvaneLib::DownloadProgressStatus& status) {
    _UpdateProgress(status.Progress, DownloadCaption(status));
}

void LoadingProgressBar::_UpdateProgress(float progress, std::string text) {
    // Checked at every update, so a bar hidden midway through a download comes back with the next
    // report.
    if (!gameObject().activeSelf()) {
        Show();
    }
    // The two widgets are tested separately: a bar without a caption still moves.
    if (platform::Slider* bar = slider.get()) {
        bar->value(progress);
    }
    if (platform::Text* caption = progressText.get()) {
        caption->text(std::move(text));
    }
}

std::string LoadingProgressBar::DownloadCaption(const OrvaneLib::DownloadProgressStatus& status) {
    // Single precision, as the bar has always shown them.
    const float downloaded = static_cast<float>(status.DownloadedBytes) / kBytesPerMebibyte;
    const float total = static_cast<float>(status.TotalBytes) / kBytesPerMebibyte;
    return fmt::format("다운로드 중...{:.2f}MB/{:.2f}MB", downloaded, total);
}

}  // namespace UI
