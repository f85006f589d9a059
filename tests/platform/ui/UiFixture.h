#pragma once

#include <string>

#include "platform/device/Screen.h"
#include "platform/math/Vector2.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerInput.h"
#include "tests/support/EngineFixture.h"

namespace campz::test {

// An engine with helpers that lay out small UI trees on the default 1280×720 screen.
class UiFixture : public EngineFixture {
public:  // table-driven cases build their scenes through these
    platform::PointerInput& pointer() { return engine().System<platform::PointerInput>(); }
    platform::Screen& screen() { return engine().System<platform::Screen>(); }

    platform::Canvas& MakeCanvas(const std::string& name, int sortingOrder = 0) {
        auto& canvas = platform::GameObject::Create(name).AddComponent<platform::Canvas>();
        canvas.sortingOrder(sortingOrder);
        return canvas;
    }

    static platform::GameObject& MakeRect(const std::string& name, platform::GameObject& parent,
                                          platform::Vector2 anchored, platform::Vector2 size) {
        platform::GameObject& object = platform::GameObject::Create(name, &parent);
        object.transform().anchoredPosition(anchored);
        object.transform().sizeDelta(size);
        return object;
    }

    // A 200×80 button centred at the anchored position, counting its clicks.
    platform::Button& MakeButton(const std::string& name, platform::GameObject& parent,
                                 platform::Vector2 anchored = {}) {
        auto& button = MakeRect(name, parent, anchored, {200.f, 80.f}).AddComponent<platform::Button>();
        button.onClick.AddListener([this, name] { clicks.push_back(name); });
        return button;
    }

    // A full-screen picture (a dim or a cover) that takes touches.
    static platform::Image& MakeCover(const std::string& name, platform::GameObject& parent) {
        return MakeRect(name, parent, {}, platform::Screen::kDefaultSize).AddComponent<platform::Image>();
    }

    std::vector<std::string> clicks;
};

}  // namespace campz::test
