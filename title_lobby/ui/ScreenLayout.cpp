/*
 * Builds screen pieces as scene objects and returns references to the components, so callers can
 * go on setting them up. The larger pieces are made from the smaller: Button starts from Image and
 * adds a LocalizedText, which itself starts from Text. Inside the class the plain names Canvas,
 * Image, Text and Button mean these methods, so the component types are written with platform::.
 */
#include "title_lobby/ui/ScreenLayout.h"

#include <utility>

#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasRaycaster.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/LocalizedText.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiBuilder.h"

using platform::UiBuilder;

platform::Canvas& ScreenLayout::Canvas(std::string name, std::int32_t sortingOrder,
                                       platform::GameObject* parent) {
    platform::GameObject& root = platform::GameObject::Create(std::move(name), parent);
    root.transform().sizeDelta(kCover);
    platform::Canvas& canvas = root.AddComponent<platform::Canvas>();
    canvas.sortingOrder(sortingOrder);
    // A canvas under a parent needs this for its own sorting order to count instead of the
    // parent's; a root canvas has no parent order to override.
    canvas.overrideSorting(parent != nullptr);
    root.AddComponent<platform::CanvasScaler>().uiScaleMode(
        platform::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    root.AddComponent<platform::CanvasRaycaster>();
    return canvas;
}

platform::GameObject& ScreenLayout::Group(std::string name, platform::GameObject& parent,
                                          platform::Vector2 size, platform::Vector2 anchored) {
    return UiBuilder::Child(std::move(name), parent, size, anchored);
}

platform::Image& ScreenLayout::Image(std::string name, platform::GameObject& parent, platform::Vector2 size,
                                     platform::Vector2 anchored, std::string sprite) {
    platform::Image& image = UiBuilder::Widget<platform::Image>(std::move(name), parent, size, anchored);
    image.sprite(std::move(sprite));
    return image;
}

platform::Text& ScreenLayout::Text(std::string name, platform::GameObject& parent, platform::Vector2 size,
                                   platform::Vector2 anchored, std::string text) {
    platform::Text& label = UiBuilder::Widget<platform::Text>(std::move(name), parent, size, anchored);
    label.text(std::move(text));
    return label;
}

platform::LocalizedText& ScreenLayout::LocalizedText(std::string name, platform::GameObject& parent,
                                                     platform::Vector2 size, platform::Vector2 anchored,
                                                     std::string term) {
    // The label starts with empty text, since its wording comes from the term. The localising
    // component goes on the same object as the label.
    platform::Text& label = Text(std::move(name), parent, size, anchored);
    platform::LocalizedText& localized = label.gameObject().AddComponent<platform::LocalizedText>();
    localized.term(std::move(term));
    return localized;
}

platform::Button& ScreenLayout::Button(std::string name, platform::GameObject& parent, platform::Vector2 size,
                                       platform::Vector2 anchored, std::string term) {
    platform::Image& face = Image(std::move(name), parent, size, anchored);
    // The button shares its picture's object, so one name finds both, and the caption hangs below
    // it, as in "Canvas/btnOK/Text".
    platform::Button& button = face.gameObject().AddComponent<platform::Button>();
    if (!term.empty()) {
        // The caption takes the button's full size with no offset: a 200 by 80 button gets a 200
        // by 80 label over its face.
        LocalizedText("Text", face.gameObject(), size, {}, std::move(term));
    }
    return button;
}
