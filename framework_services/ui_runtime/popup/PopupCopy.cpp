/*
 * Handles a template copy without the wanted popup component: logs an error with the template's
 * path, then destroys the copy.
 */
#include "framework_services/ui_runtime/popup/PopupCopy.h"

#include <string>

#include "platform/Log.h"
#include "platform/scene/Object.h"

namespace OrvaneAsset::detail {

void RefusePopupCopy(platform::GameObject& copy, std::string_view templatePath) {
    platform::Log::Error("[PopupManager] The template \"" + std::string(templatePath) + "\" makes no popup");
    platform::Object::Destroy(copy);
}

}  // namespace OrvaneAsset::detail
