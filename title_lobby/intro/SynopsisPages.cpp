/*
 * Registers a clip per intro page and places the key frames that Synopsis reacts to.
 */
#include "title_lobby/intro/SynopsisPages.h"

#include <string>

#include "platform/animation/AnimationContent.h"

namespace {

// The text lingers slowly, the scenery between runs quicker.
constexpr float kSpeedUpAt = 1.5f;
constexpr float kSpeedDownBeforeEnd = 1.5f;
constexpr float kTextOutBeforeEnd = 0.5f;

}  // namespace

void SynopsisPages::RegisterClips(platform::AnimationContent& content) {
    for (std::size_t n = 0; n < kPages.size(); ++n) {
        const Page& page = kPages[n];
        const std::string clip(page.clip);
        content.Register(clip, page.length);
        content.AddEvent(clip, kSpeedUp, kSpeedUpAt);
        // Times count from the clip's start: a 7 second page speeds up at 1.5, slows at 5.5 and
        // turns at 7; the 8 second last page also fades its text at 7.5.
        content.AddEvent(clip, kSpeedDown, page.length - kSpeedDownBeforeEnd);
        if (n + 1 == kPages.size()) {
            content.AddEvent(clip, kTextOut, page.length - kTextOutBeforeEnd);
        }
        content.AddEvent(clip, kSkip, page.length);
    }
}
