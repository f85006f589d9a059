/*
 * Stores a bool as the integer 1 or 0; a missing key reads as false.
 */
#include "game_state/util/Prefs2.h"

#include "platform/Engine.h"

void Prefs2::SetBool(std::string_view key, bool state) {
    platform::Engine::Current().preferences().SetInt(key, state ? 1 : 0);
}

bool Prefs2::GetBool(std::string_view key) {
    return platform::Engine::Current().preferences().GetInt(key, 0) == 1;
}
