/*
 * Passes the button's scene name to the World singleton, or logs a warning naming the object when
 * there is none.
 */
#include "title_lobby/util/ChangeScene.h"

#include "game_state/world/World.h"
#include "platform/Log.h"

void ChangeScene::ClickChangeScene() {
    if (strScene.empty()) {
        platform::Log::Warning("[ChangeScene] No scene named on " + gameObject().name() + "; nothing loads");
        return;
    }
    World::Instance()->LoadScene(strScene, true);
}
