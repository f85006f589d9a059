#pragma once

#include <string>

// The pages the game opens in the system browser, all https settings of the game's settings asset: the
// app's store page and the publisher's privacy page (the title), and the publisher's Facebook and Twitter
// pages (the lobby's news). A missing or non-https address is logged and nothing opens; so does a call
// before the framework's utilities exist.
class TitlePages {
public:
    static void OpenStorePage();
    static void OpenPrivacyPage();
    static void OpenFacebookPage();
    static void OpenTwitterPage();

private:
    static void Open(const std::string& url, const char* what);
};
