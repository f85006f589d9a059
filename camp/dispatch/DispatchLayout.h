#pragma once

#include "platform/math/Vector2.h"

namespace platform {
class GameObject;
class TemplateRegistry;
}  // namespace platform

namespace camp {

class CtrCampTopbar;
class ResourceItem_Card;

// The dispatch tab's layout, built in code: the board with five entries (each with its waiting, offered
// and running views), the cancel confirmation and the squad choice with its scrolling survivor list and
// the four need blocks; and the survivor entry of that list under its template key. The running view, the
// result and the dispatch level come from DispatchRunningLayout.
class DispatchLayout {
public:
    static constexpr int kEntries = 5;
    static constexpr int kStars = 7;
    static constexpr int kPreviewCards = 6;
    static constexpr int kLootPictures = 19;

    static void Register(platform::TemplateRegistry& templates);
    // Fills the tab's view; the left column slides aside while the squad choice shows, and the bar's
    // back-to-dispatch button closes the squad choice.
    static void BuildBoard(platform::GameObject& view, platform::GameObject* leftColumn, CtrCampTopbar& bar);
    static void BuildPlayerItem(platform::GameObject& root);
    // The object, hidden: a piece is built inactive and shown when wired.
    static platform::GameObject& Hidden(platform::GameObject& object);
    // Loot card k of a row: its picture (hidden until set) and, counted, its amount below it.
    static ResourceItem_Card& BuildLootCard(platform::GameObject& parent, int k, platform::Vector2 at,
                                            bool counted);
};

}  // namespace camp
