/*
 * Brings up the one loading overlay and passes open and close on to it. InitAsync must have
 * finished before the overlay can show; until then both calls find an empty reference and do
 * nothing.
 */
#include "framework/ui/UICanvasImpl.h"

#include <stdexcept>
#include <string>

#include "framework/ui/FrameworkPopupTemplates.h"
#include "platform/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Object.h"

namespace OrvaneLib {

platform::Task<void> UICanvasImpl::InitAsync() {
    // Registered first, so that the path instantiated next has a template behind it.
    FrameworkPopupTemplates::Register(platform::Engine::Current().templates());
    platform::GameObject* overlay = platform::Object::Instantiate(PopupLoading::kResourcePath);
    PopupLoading* loading = overlay != nullptr ? overlay->GetComponent<PopupLoading>() : nullptr;
    if (loading == nullptr) {
        platform::Object::Destroy(overlay);
        throw std::runtime_error("[UICanvasImpl] \"" + std::string(PopupLoading::kResourcePath) +
                                 "\" makes no loading overlay");
    }
    _loading = *loading;
    platform::Object::DontDestroyOnLoad(*overlay);
    // Hidden straight away: the start-up only prepares the overlay, and OpenLoading shows it.
    loading->Close();
    co_return;
}

void UICanvasImpl::OpenLoading() {
    if (PopupLoading* loading = _loading.get()) {
        loading->Open();
    }
}

void UICanvasImpl::CloseLoading() {
    if (PopupLoading* loading = _loading.get()) {
        loading->Close();
    }
}

}  // namespace OrvaneLib
