#pragma once

#include <algorithm>
#include <cstdint>
#include <deque>
#include <string>

#include "framework/Managers.h"
#include "framework/interfaces/IUtilManager.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"

namespace campz::test {

// The device utilities as a framework test needs them: the operating system it reports, and the quits
// it was asked for. Everything else answers nothing.
class UtilStandIn : public platform::Behaviour, public OrvaneLib::IUtilManager {
public:
    // A stand-in on its own object, stored in the service locator.
    static UtilStandIn& Install(OrvaneLib::OsType os) {
        UtilStandIn& util = platform::GameObject::Create("util").AddComponent<UtilStandIn>();
        util.os = os;
        OrvaneLib::Managers::Instance()->_util.Set(util);
        return util;
    }

    OrvaneLib::OsType OsType() const override { return os; }
    platform::Rect SafeAreaRect() const override { return {}; }
    SafeAreaRawInsets SafeAreaRaw() const override { return {0.f, 0.f, 0.f, 0.f, 0.f, 0.f}; }
    bool HasExtraButton() const override { return false; }
    SafeAreaRawInsets ExtraButtonSafeAreaRaw() const override { return SafeAreaRaw(); }
    platform::Task<bool> SetClipboardTextAsync(std::string) override {
        return platform::Task<bool>::FromResult(false);
    }
    void OpenURL(std::string) override {}
    // The scripted texts first, then distinct made-up keys of the length asked for.
    OrvaneLib::Outcome<std::string> GenerateRandomString(std::int32_t length) override {
        ++randomDraws;
        if (!randomTexts.empty()) {
            std::string text = randomTexts.front();
            randomTexts.pop_front();
            return text;
        }
        std::string key = "R" + std::to_string(randomDraws);
        key.insert(1,
                   static_cast<std::size_t>(
                       std::max<std::int32_t>(length - static_cast<std::int32_t>(key.size()), 0)),
                   '0');
        return key;
    }
    void QuitApp() override { ++quits; }
    platform::Task<bool> SetScreenAwakeModeAsync(bool) override {
        return platform::Task<bool>::FromResult(false);
    }

    OrvaneLib::OsType os = OrvaneLib::OsType::Unknown;
    int quits = 0;
    std::deque<std::string> randomTexts;
    int randomDraws = 0;
};

}  // namespace campz::test
