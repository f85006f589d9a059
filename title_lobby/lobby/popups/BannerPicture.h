#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/assets/TextureAsset.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Routine.h"
#include "platform/ui/RawImage.h"

class LoadingProgress;

// The download of a publisher's banner picture into a raw image, as a timed routine of the popup that
// shows it (so it stops with the popup). Only an https address (or one on the loopback address) is asked;
// any other is skipped and logged. When the picture arrives the image takes it and is shown and the
// spinner ends; on a network error, or a reply that is no picture, nothing changes and the spinner closes
// itself in its own time.
class BannerPicture {
public:
    static constexpr int kTimeoutMs = 30'000;

    static platform::Routine Download(std::string url, platform::Ref<platform::RawImage> image,
                                      platform::Ref<LoadingProgress> spinner, std::string_view logTag);

    // The picture in the reply body, named after its address; none when the body is no picture.
    static std::shared_ptr<const platform::TextureAsset> TextureOf(const std::string& url,
                                                                   const std::string& body);
};
