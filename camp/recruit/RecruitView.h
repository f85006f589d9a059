#pragma once

#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"

// Shows or hides a piece of the recruiting screens' layout; a piece the layout lacks is passed over.
class RecruitView {
public:
    static void Show(const platform::Ref<platform::GameObject>& object, bool shown) {
        if (platform::GameObject* live = object.get()) {
            live->SetActive(shown);
        }
    }
};
