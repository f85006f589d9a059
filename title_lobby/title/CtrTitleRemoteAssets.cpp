/*
 * Prepares remote assets and then sounds, with one bar for both: set-up ends at 0.1, the bundle
 * download reports its own status, and sound loading covers 0.6 to 1. A std::exception in these
 * steps ends the work but not the task, which still waits and hides the bar. Captions go through a
 * Ref to the title, so one that comes late finds no title and does nothing.
 */
#include <fmt/format.h>

#include <optional>
#include <string>

#include "framework/OrvaneLibSettings.h"
#include "framework/interfaces/DownloadProgressStatus.h"
#include "framework_services/remote_assets/RemoteAssetManager.h"
#include "game_state/sound/SoundManager.h"
#include "platform/events/Event.h"
#include "platform/tasks/Wait.h"
#include "title_lobby/title/CtrTitle.h"
#include "title_lobby/ui/LoadingProgressBar.h"

platform::Task<void> CtrTitle::_InitRemoteAssetsAndPreloadSounds() {
    const platform::Ref<CtrTitle> self(this);
    const platform::CancellationToken token = destroyCancellationToken();
    // Each caption goes to the bar of the title as it is at that moment.
    const auto progress = [self](float value, std::string text) {
        if (CtrTitle* title = self.get()) {
            title->_UpdateLoadingProgress(value, std::move(text));
        }
    };
    try {
        progress(0.f, "초기화 중...");
        const std::shared_ptr<const OrvaneLib::OrvaneLibSettings> settings =
            OrvaneLib::OrvaneLibSettings::LoadFromResources();
        // Missing settings give no address at all rather than an empty one.
        const std::optional<std::string> address =
            settings != nullptr ? std::optional<std::string>(settings->RemoteAssetUrl()) : std::nullopt;
        OrvaneLib::RemoteAssetManager& remote = *OrvaneLib::RemoteAssetManager::Instance();
        platform::Task<void> init = remote.InitAsync(address, true);
        co_await init;
        progress(0.1f, "초기화 완료");
        if (OrvaneLib::RemoteAssetManager* manager = OrvaneLib::RemoteAssetManager::ExistingInstance();
            manager != nullptr && manager->IsAvailable()) {
            platform::Subscription shown = manager->OnDownloadProgress().Subscribe(
                [self](const OrvaneLib::DownloadProgressStatus& status) {
                    CtrTitle* title = self.get();
                    if (UI::LoadingProgressBar* bar =
                            title != nullptr ? title->loadingProgressBar.get() : nullptr) {
                        bar->UpdateProgress(status);
                    }
                });
            progress(0.1f, "번들 확인 중...");
            // The answer is not looked at: sounds are loaded next whether or not anything was
            // downloaded.
            platform::Task<bool> download = manager->CheckAndDownloadAsync("default");
            co_await download;
        }
        progress(0.6f, "에셋 로드 중...");
        // Maps the sounds' own 0 to 1 onto the bar's last stretch: p = 0.5 gives 0.6 + 0.2 = 0.8
        // with 50% in the caption. The cast drops the fraction, so 0.999 shows as 99%.
        platform::Task<void> sounds = SoundManager::Instance()->PreloadEssentialSounds([progress](float p) {
            progress(0.6f + 0.4f * p, fmt::format("사운드 로드 중... {}%", static_cast<int>(p * 100.f)));
        });
        co_await sounds;
        progress(1.f, "로드 완료!");
    } catch (const std::exception&) {
        // Sounds load on first use anyway; the title goes on without a word.
        if (SoundManager* sound = SoundManager::ExistingInstance()) {
            // Without this, the tasks waiting in PlayWhenSoundsReady could wait for as long as the
            // title lives.
            sound->IsSoundPreloaded(true);
        }
    }
    platform::WaitAwaiter shown = platform::Delay(kLoginDoneMilliseconds, token);
    co_await shown;
    if (UI::LoadingProgressBar* bar = self->loadingProgressBar.get()) {
        bar->Hide();
    }
}
