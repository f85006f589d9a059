#pragma once

#include <string_view>

// The lobby's toasts of localisation terms, translated into the current language when shown.
class LobbyToast {
public:
    static void Middle(std::string_view term);
    static void BottomWarning(std::string_view term);
};
