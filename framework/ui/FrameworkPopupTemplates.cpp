/*
 * Ties each built-in resource path to the function that builds its object, so the template can be
 * made by path alone.
 */
#include "framework/ui/FrameworkPopupTemplates.h"

#include <string>

#include "framework/ui/CI.h"
#include "framework/ui/PopupLoading.h"
#include "framework/ui/PopupServerDataChangeNotice.h"
#include "platform/scene/TemplateRegistry.h"

namespace OrvaneLib {

// A second call on the same registry finds the paths taken and changes nothing.
void FrameworkPopupTemplates::Register(platform::TemplateRegistry& templates) {
    templates.RegisterMissing(std::string(PopupLoading::kResourcePath), &PopupLoading::BuildTemplate);
    templates.RegisterMissing(std::string(PopupServerDataChangeNotice::kResourcePath),
                              &PopupServerDataChangeNotice::BuildTemplate);
    templates.RegisterMissing(std::string(CI::kResourcePath), &CI::BuildTemplate);
}

}  // namespace OrvaneLib
