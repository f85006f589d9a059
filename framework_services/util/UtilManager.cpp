/*
 * Picks the implementation for the build target, starts it and forwards the device operations to
 * it. InitAsync fills _impl; the forwarding methods fetch it at each call and fall back to a
 * neutral answer or do nothing when it is null. GenerateRandomString needs no implementation and
 * works before the start.
 */
#include "framework_services/util/UtilManager.h"

#include <utility>

#include "framework_services/ServiceImpl.h"
#include "framework_services/util/RandomText.h"
#include "framework_services/util/UtilAndroid.h"
#include "framework_services/util/UtilIOS.h"
#include "framework_services/util/UtilToss.h"
#include "platform/Engine.h"
#include "platform/scene/Ref.h"

namespace OrvaneLib {

namespace {

// The window size is zero here too, so a caller that divides by it has to wait for the start.
const IUtilManager::SafeAreaRawInsets kNoInsets{0.f, 0.f, 0.f, 0.f, 0.f, 0.f};

// The web page has no device operations of its own and keeps the Android ones.
IUtilImpl& CreateImplFor(platform::BuildTarget target, UtilManager& manager, ManagerRef<IUtilImpl>& field) {
    switch (target) {
        case platform::BuildTarget::iOS:
            return CreateServiceImplInto<UtilIOS>(manager, "Util", field);
        case platform::BuildTarget::HostApp:
            return CreateServiceImplInto<UtilToss>(manager, "Util", field);
        case platform::BuildTarget::Android:
        case platform::BuildTarget::Web:
            break;
    }
    return CreateServiceImplInto<UtilAndroid>(manager, "Util", field);
}

}  // namespace

platform::Task<void> UtilManager::InitAsync(OrientationType orientationType) {
    // A filled _impl marks the start as made. A call that finds it filled returns at once, even
    // while the first one still waits, and its orientationType is not applied.
    if (_impl.get() != nullptr) {
        co_return;
    }
    IUtilImpl& impl = CreateImplFor(platform::Engine::Current().application().target(), *this, _impl);
    // The manager can be destroyed during a wait, so each co_await below is followed by an alive
    // check before a member is touched.
    const platform::Ref<UtilManager> self(this);
    platform::Task<void> started = impl.InitAsync();
    // A start that fails, as UtilToss does on an unusable first safe area, throws here: _osType
    // stays Unknown and the orientation is not set.
    co_await started;
    if (!self.alive()) {
        co_return;
    }
    // In the host app this asks the host a second time, since UtilToss has already asked during
    // its own start.
    platform::Task<OrvaneLib::OsType> platformOs = _GetPlatformOSAsync();
    const OrvaneLib::OsType os = co_await platformOs;
    if (!self.alive()) {
        co_return;
    }
    _osType = os;
    if (orientationType == OrientationType::Landscape) {
        _SetLandscape();
    } else {
        _SetPortrait();
    }
}

platform::Rect UtilManager::SafeAreaRect() const {
    const IUtilImpl* impl = _impl.get();
    return impl != nullptr ? impl->SafeAreaRect() : platform::Rect{};
}

IUtilManager::SafeAreaRawInsets UtilManager::SafeAreaRaw() const {
    const IUtilImpl* impl = _impl.get();
    return impl != nullptr ? impl->SafeAreaRaw() : kNoInsets;
}

bool UtilManager::HasExtraButton() const {
    const IUtilImpl* impl = _impl.get();
    return impl != nullptr && impl->HasExtraButton();
}

IUtilManager::SafeAreaRawInsets UtilManager::ExtraButtonSafeAreaRaw() const {
    const IUtilImpl* impl = _impl.get();
    return impl != nullptr ? impl->ExtraButtonSafeAreaRaw() : kNoInsets;
}

platform::Task<bool> UtilManager::SetClipboardTextAsync(std::string text) {
    IUtilImpl* impl = _impl.get();
    // False does not tell a missing implementation from an operation that failed or was turned
    // away.
    return impl != nullptr ? impl->SetClipboardTextAsync(std::move(text))
                           : platform::Task<bool>::FromResult(false);
}

void UtilManager::OpenURL(std::string url) {
    if (IUtilImpl* impl = _impl.get()) {
        impl->OpenURL(std::move(url));
    }
}

Outcome<std::string> UtilManager::GenerateRandomString(std::int32_t length) {
    // A negative length comes back as the Argument failure from Generate.
    return RandomText::Generate(length);
}

void UtilManager::QuitApp() {
    if (IUtilImpl* impl = _impl.get()) {
        impl->QuitApp();
    }
}

platform::Task<bool> UtilManager::SetScreenAwakeModeAsync(bool isOn) {
    IUtilImpl* impl = _impl.get();
    return impl != nullptr ? impl->SetScreenAwakeModeAsync(isOn) : platform::Task<bool>::FromResult(false);
}

void UtilManager::_SetLandscape() {
    if (IUtilImpl* impl = _impl.get()) {
        impl->SetLandscape();
    }
}

void UtilManager::_SetPortrait() {
    if (IUtilImpl* impl = _impl.get()) {
        impl->SetPortrait();
    }
}

platform::Task<OrvaneLib::OsType> UtilManager::_GetPlatformOSAsync() {
    IUtilImpl* impl = _impl.get();
    // Unknown is also what UtilToss gives when the host fails to answer, so it does not prove that
    // the start is still to come.
    return impl != nullptr ? impl->GetPlatformOSAsync()
                           : platform::Task<OrvaneLib::OsType>::FromResult(OrvaneLib::OsType::Unknown);
}

}  // namespace OrvaneLib
