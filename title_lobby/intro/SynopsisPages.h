#pragma once

#include <array>
#include <string_view>

namespace platform {
class AnimationContent;
}

// The story intro's pages: how many there are, the animation each plays and the term of its text. Each
// page's animation is a scripted clip of the given length whose key frames drive the page: "SpeedUp"
// and "SpeedDown" change its pace, "Skip" at its end turns to the next page, and the last page fades its
// text out ("TextOut") just before its end.
class SynopsisPages {
public:
    struct Page {
        std::string_view clip;
        float length;
        std::string_view textTerm;
    };

    static constexpr std::string_view kSpeedUp = "SpeedUp";
    static constexpr std::string_view kSpeedDown = "SpeedDown";
    static constexpr std::string_view kSkip = "Skip";
    static constexpr std::string_view kTextOut = "TextOut";

    static constexpr std::array<Page, 4> kPages = {{
        {"Synopsis_Page_01", 7.f, "시놉시스_01"},
        {"Synopsis_Page_02", 7.f, "시놉시스_02"},
        {"Synopsis_Page_03", 7.f, "시놉시스_03"},
        {"Synopsis_Page_04", 8.f, "시놉시스_04"},
    }};

    // The pages' clips with their key frames.
    static void RegisterClips(platform::AnimationContent& content);
};
