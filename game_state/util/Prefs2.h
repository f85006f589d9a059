#pragma once

#include <string_view>

// Booleans in the preferences store, kept as the integers 1 and 0.
class Prefs2 {
public:
    static void SetBool(std::string_view key, bool state);
    // True exactly when the key holds the integer 1; a missing key is false.
    static bool GetBool(std::string_view key);
};
