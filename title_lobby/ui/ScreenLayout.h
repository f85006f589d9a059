#pragma once

#include <cstdint>
#include <string>

#include "platform/math/Vector2.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Button.h"

namespace platform {
class Canvas;
class Image;
class LocalizedText;
class Text;
}  // namespace platform

// The pieces every screen that is built in code is made of: a canvas root, pictures, labels (plain and
// localised) and buttons with a caption. Each piece is a named object under its parent, so tests and
// scene links find it by path ("Canvas/btnOK"), with its rectangle at the anchored position.
class ScreenLayout {
public:
    // Larger than any screen: a piece of this size covers the whole of it.
    static constexpr platform::Vector2 kCover{4096.f, 4096.f};

    // A root object of the active scene (or a child of the parent) carrying a canvas of the sorting
    // order, scaled with the screen, with the raycaster through which it takes touches.
    static platform::Canvas& Canvas(std::string name, std::int32_t sortingOrder,
                                    platform::GameObject* parent = nullptr);
    // An empty rectangle, to group pieces.
    static platform::GameObject& Group(std::string name, platform::GameObject& parent, platform::Vector2 size,
                                       platform::Vector2 anchored = {});
    // A picture; it takes touches unless told otherwise.
    static platform::Image& Image(std::string name, platform::GameObject& parent, platform::Vector2 size,
                                  platform::Vector2 anchored = {}, std::string sprite = {});
    // A label showing the text as given.
    static platform::Text& Text(std::string name, platform::GameObject& parent, platform::Vector2 size,
                                platform::Vector2 anchored = {}, std::string text = {});
    // A label bound to a localisation term, rendered in the current language.
    static platform::LocalizedText& LocalizedText(std::string name, platform::GameObject& parent,
                                                  platform::Vector2 size, platform::Vector2 anchored,
                                                  std::string term);
    // A button on its own picture, with a child label "Text" showing the term in the current language (no
    // label for an empty term).
    static platform::Button& Button(std::string name, platform::GameObject& parent, platform::Vector2 size,
                                    platform::Vector2 anchored = {}, std::string term = {});

    // Shows or hides the object while it exists; a destroyed or missing one is left alone.
    static void Show(const platform::Ref<platform::GameObject>& object, bool shown) {
        if (platform::GameObject* live = object.get()) {
            live->SetActive(shown);
        }
    }

    // A click calls the owner's handler while the owner exists.
    template <class Owner>
    static platform::Button& Bind(platform::Button& button, Owner& owner, void (Owner::*handler)()) {
        button.onClick.AddListener([ref = platform::Ref<Owner>(owner), handler] {
            if (Owner* live = ref.get()) {
                (live->*handler)();
            }
        });
        return button;
    }
};
