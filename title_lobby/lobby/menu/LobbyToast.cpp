/*
 * Translates a localisation term at the moment of the call and passes the finished text to
 * GameManager, whose instance must exist by then.
 */
#include "title_lobby/lobby/menu/LobbyToast.h"

#include "game_state/loading/GameManager.h"
#include "platform/ui/Localization.h"

void LobbyToast::Middle(std::string_view term) {
    GameManager::Instance()->MiddleToast(platform::Localization::Current().Translate(term), false);
}

void LobbyToast::BottomWarning(std::string_view term) {
    GameManager::Instance()->BottomWarringToast(platform::Localization::Current().Translate(term));
}
