#pragma once

#include <string>

// The two pages the title opens in the system browser, both https settings of the game's settings asset:
// the app's store page and the publisher's privacy page. A missing or non-https address is logged and
// nothing opens; so does a call before the framework's utilities exist.
class TitlePages {
public:
    static void OpenStorePage();
    static void OpenPrivacyPage();

private:
    static void Open(const std::string& url, const char* what);
};
