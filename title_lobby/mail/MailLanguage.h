#pragma once

#include <string>

#include "framework/interfaces/IMail.h"
#include "platform/ui/Localization.h"

namespace UI::Popup {

// A server mail's two-language texts as the player reads them: Korean while the current language is
// Korean, English for every other language.
class MailLanguage {
public:
    static bool IsKorean() { return platform::Localization::Current().currentLanguage() == "Korean"; }
    static const std::string& Title(const OrvaneLib::IMail& mail) {
        return IsKorean() ? mail.TitleKo() : mail.TitleEn();
    }
    static const std::string& Content(const OrvaneLib::IMail& mail) {
        return IsKorean() ? mail.ContentKo() : mail.ContentEn();
    }
    // The caption of the button that claims a mail's rewards, or that reads (shows) or deletes a mail
    // without them.
    static std::string Caption(const OrvaneLib::IMail& mail, const char* withoutRewards) {
        return platform::Localization::Current().Translate(mail.Rewards().empty() ? withoutRewards : "받기");
    }
};

}  // namespace UI::Popup
