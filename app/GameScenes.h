#pragma once

namespace platform {
class Engine;
}

// Every scene and template of the game, as the app registers them before the title loads: the title
// ("StartScene"), the story intro with its pages' clips, the first-weapon screen and "Lobby Main"; the
// battle's and result's scenes with the tutorial's links wrapped round their builders; the raid; the camp's
// and world map's templates (before the lobby's, which stand in only where those are missing), the arcade
// lobby and the mail popups.
class GameScenes {
public:
    static void Register(platform::Engine& engine);
};
