#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "framework/interfaces/IUIManager.h"
#include "platform/scene/Behaviour.h"
#include "platform/sdk/AdvertSdk.h"
#include "platform/storage/FileSystem.h"
#include "tests/framework_services/ServicesTest.h"

namespace campz::test {

// The framework's loading overlay, counting what it is asked and noting it in a timeline when given one.
class RecordingOverlay final : public platform::Behaviour, public OrvaneLib::IUIManager {
public:
    void OpenLoading() override {
        ++opens;
        Note("overlay open");
    }
    void CloseLoading() override {
        ++closes;
        Note("overlay close");
    }

    int opens = 0;
    int closes = 0;
    std::vector<std::string>* timeline = nullptr;

private:
    void Note(const char* what) {
        if (timeline != nullptr) {
            timeline->push_back(what);
        }
    }
};

// Adverts over the advertising SDK stand-in, on an engine with resources of the test's own.
class AdsTest : public ServicesTest {
protected:
    static constexpr const char* kRewardedUnit = "unit-r";
    static constexpr const char* kInterstitialUnit = "unit-i";

    AdsTest() : ServicesTest(EngineFixtureOptions{.privateResources = true}) {}

    platform::AdvertSdk& sdk() { return engine().System<platform::AdvertSdk>(); }

    // A settings asset that names the native implementation and its two unit ids.
    void ShipUnitIds() {
        ASSERT_TRUE(platform::FileSystem::WriteAtomic(
            resourcesDir() / "OrvaneLibSettings.json",
            std::string(R"({"adsImplType": 1, "androidRewardedId": ")") + kRewardedUnit +
                R"(", "androidInterstitialId": ")" + kInterstitialUnit + R"("})"));
    }

    // Frames, each after the SDK's workers have finished what they were given, so a report made in one
    // frame is handled in the next.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            DrainPool();
            engine().Step();
        }
    }

    // Frames until the condition holds; how many it took.
    int FramesUntil(const std::function<bool()>& condition, int maxFrames = 5'000) {
        int frames = 0;
        while (!condition() && frames < maxFrames) {
            Frames(1);
            ++frames;
        }
        EXPECT_TRUE(condition()) << "not within " << maxFrames << " frames";
        return frames;
    }

    std::size_t CallCount(platform::AdvertSdkCall::Kind kind, std::uint64_t advertId = 0) {
        std::size_t count = 0;
        for (const platform::AdvertSdkCall& call : sdk().calls()) {
            count += call.kind == kind && (advertId == 0 || call.advertId == advertId) ? 1 : 0;
        }
        return count;
    }

    // How often each advert the SDK handed out has been destroyed.
    std::map<std::uint64_t, std::size_t> Destroys() {
        std::map<std::uint64_t, std::size_t> destroys;
        for (const std::uint64_t id : sdk().advertsMade()) {
            destroys[id] = CallCount(platform::AdvertSdkCall::Kind::Destroy, id);
        }
        return destroys;
    }
};

}  // namespace campz::test
