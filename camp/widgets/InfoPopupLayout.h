#pragma once

#include <string_view>

namespace platform {
class GameObject;
class TemplateRegistry;
}  // namespace platform

// The layouts of the lobby's explanation popups: the three help popups of the building guides (each a
// canvas of its own, since the guide creates them without a parent, with a title, a text and a close
// button) and the item info popup.
class InfoPopupLayout {
public:
    static constexpr std::string_view kItemInfo = "Camp/PopupItemInfo";
    static constexpr int kHelpSortingOrder = 20;

    static void Register(platform::TemplateRegistry& templates);
    static void BuildItemInfo(platform::GameObject& root);
};
