#pragma once

#include <string>
#include <string_view>

#include "framework/Managers.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Object.h"
#include "platform/storage/Preferences.h"
#include "tests/support/LobbyFixture.h"
#include "tests/support/ScriptedAds.h"
#include "world_map/WorldMapTemplates.h"
#include "world_map/store/PanelStoreScreen.h"

namespace campz::test {

// "Lobby Main" with the world map's templates (so the real store replaces the lobby's stand-in) and an
// advert manager that waits for the test's answer.
class StoreFixture : public LobbyFixture {
protected:
    StoreFixture() { Install(); }

    void Install() {
        WorldMapTemplates::Register(driver().engine().templates());
        platform::GameObject& services = platform::GameObject::Create("Scripted ads");
        platform::Object::DontDestroyOnLoad(services);
        ads = &services.AddComponent<ScriptedAds>();
        OrvaneLib::Managers::Instance()->_ads.Set(*ads);
    }

    PanelStoreScreen& store() { return *dynamic_cast<PanelStoreScreen*>(lobby().panelStore.get()); }
    platform::Preferences& prefs() { return driver().engine().preferences(); }

    // The active object under the store at the relative path, or null.
    platform::GameObject* InStore(std::string_view path) { return store().gameObject().FindChild(path); }

    void Answer(bool earned) {
        ASSERT_TRUE(ads->answer);
        ads->answer->TrySetResult(earned);
        driver().Run(2);
    }

    void Online(bool online) {
        driver().engine().application().internetReachability(
            online ? platform::NetworkReachability::ReachableViaLocalAreaNetwork
                   : platform::NetworkReachability::NotReachable);
    }

    // Moves the device's clock on by whole seconds.
    void Pass(double seconds) {
        driver().clock().SetUtcNow(driver().clock().UtcNow().AddSeconds(seconds));
        driver().Step();
    }

    ScriptedAds* ads = nullptr;
};

}  // namespace campz::test
