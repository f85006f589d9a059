#pragma once

#include <string_view>

namespace platform {
class GameObject;
class TemplateRegistry;
}  // namespace platform

// The drop box as a code-built template: the box picture with its closed and open sprites, the trigger
// the survivor walks into, and the item object (its picture, one sprite per item index, and the "+n"
// label) hidden under the box until it opens. Every size is set here.
class DropItemContent {
public:
    static constexpr std::string_view kDropItemPath = "Items/DropItem";
    static constexpr float kTriggerHalfSize = 0.3f;

    // The box template, only where the app has none of its own.
    static void RegisterTemplates(platform::TemplateRegistry& templates);
    static void BuildDropItem(platform::GameObject& root);
};
