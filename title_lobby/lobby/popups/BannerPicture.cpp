/*
 * Carries one banner from address to screen in a single coroutine: address check, request, wait,
 * check of the reply, then the widgets. Each failed step logs under the caller's tag and returns
 * before the image or spinner is touched, so the spinner is ended here only when a picture was
 * shown or its image is gone.
 */
#include "title_lobby/lobby/popups/BannerPicture.h"

#include <optional>
#include <utility>

#include "game_state/loading/LoadingProgress.h"
#include "platform/Log.h"
#include "platform/assets/PictureSize.h"
#include "platform/http/HttpRequest.h"
#include "platform/http/HttpUrl.h"
#include "platform/http/WebRequestService.h"
#include "platform/scene/GameObject.h"
#include "platform/tasks/Task.h"
#include "platform/tasks/Wait.h"

std::shared_ptr<const platform::TextureAsset> BannerPicture::TextureOf(const std::string& url,
                                                                       const std::string& body) {
    // The asset is built from the address and the record read out of the body; the body itself is
    // not passed on.
    const std::optional<platform::TextureRecord> size = platform::PictureSize::Read(body);
    if (!size) {
        return nullptr;
    }
    return std::make_shared<const platform::TextureAsset>(url, *size);
}

platform::Routine BannerPicture::Download(std::string url, platform::Ref<platform::RawImage> image,
                                          platform::Ref<LoadingProgress> spinner, std::string_view logTag) {
    // The tag is copied into the coroutine's own string because it is still needed after the wait,
    // when the text behind the view may be gone.
    const std::string tag(logTag);
    if (url.empty() || platform::HttpUrl::RefusalFor(url)) {
        platform::Log::Warning(tag + " A banner picture that is not on an https address is skipped");
        co_return;
    }
    platform::HttpRequest request;
    request.method = platform::HttpMethod::Get;
    request.url = url;
    request.timeout = std::chrono::milliseconds(kTimeoutMs);
    platform::Task<platform::HttpResponse> sent =
        platform::WebRequestService::Current().Send(std::move(request));
    // The lambda may hold a reference to the task because the task is a local of the coroutine and
    // stays in place while it is suspended.
    co_await platform::WaitUntil([&sent] { return sent.IsCompleted(); });
    const platform::HttpResponse response = sent.Result();
    if (response.networkError()) {
        platform::Log::Warning(tag + " A banner picture did not arrive: " + response.error);
        co_return;
    }
    std::shared_ptr<const platform::TextureAsset> texture = TextureOf(url, response.body);
    if (texture == nullptr) {
        platform::Log::Warning(tag + " A banner picture's reply is no picture");
        co_return;
    }
    // The references are resolved only now, after the wait, since either widget may have been
    // destroyed meanwhile.
    if (platform::RawImage* live = image.get()) {
        live->texture(std::move(texture));
        live->gameObject().SetActive(true);
    }
    if (LoadingProgress* live = spinner.get()) {
        live->EndLoadingProgress();
    }
}
