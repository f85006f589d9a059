#pragma once

namespace platform {
class GameObject;
class TemplateRegistry;
}  // namespace platform

// The friends popup, its friend entry and the close-only survivor panel, built in code under their keys.
class FriendsLayout {
public:
    // The milestone labels' terms, with their parameters "count" and "bullet".
    static constexpr const char* kFriendCountTerm = "Friend_Count";
    static constexpr const char* kBulletCountTerm = "Friend_Bullet";

    static void Register(platform::TemplateRegistry& templates);
    static void BuildPanel(platform::GameObject& root);
    static void BuildItem(platform::GameObject& root);
    static void BuildSurvivorPanel(platform::GameObject& root);
};
