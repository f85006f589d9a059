#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include "camp/rules/RecruitRules.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Text.h"

// Shows or hides a piece of the recruiting screens' layout; a piece the layout lacks is passed over.
class RecruitView {
public:
    static void Show(const platform::Ref<platform::GameObject>& object, bool shown) {
        if (platform::GameObject* live = object.get()) {
            live->SetActive(shown);
        }
    }

    // Writes a candidate's price with its currency icon and returns what it costs. A tier the price table
    // lacks (a damaged save) shows no price and can never be paid.
    static int32_t WritePrice(bool bulletMode, int32_t tier, const platform::Ref<platform::Text>& text,
                              const platform::Ref<platform::GameObject>& cap,
                              const platform::Ref<platform::GameObject>& bullet) {
        const std::optional<int32_t> price = RecruitRules::Price(bulletMode, tier);
        if (platform::Text* live = text.get()) {
            live->text(price.has_value() ? std::to_string(*price) : std::string());
        }
        Show(cap, !bulletMode);
        Show(bullet, bulletMode);
        return price.value_or(std::numeric_limits<int32_t>::max());
    }
};
