#include "framework/ui/FrameworkPopupTemplates.h"

#include <string>
#include <string_view>
#include <utility>

#include "framework/ui/CI.h"
#include "framework/ui/PopupLoading.h"
#include "framework/ui/PopupServerDataChangeNotice.h"
#include "platform/scene/TemplateRegistry.h"

namespace OrvaneLib {

namespace {

void RegisterMissing(platform::TemplateRegistry& templates, std::string_view path,
                     platform::TemplateRegistry::Factory factory) {
    if (!templates.Contains(path)) {
        templates.Register(std::string(path), std::move(factory));
    }
}

}  // namespace

void FrameworkPopupTemplates::Register(platform::TemplateRegistry& templates) {
    RegisterMissing(templates, PopupLoading::kResourcePath, &PopupLoading::BuildTemplate);
    RegisterMissing(templates, PopupServerDataChangeNotice::kResourcePath,
                    &PopupServerDataChangeNotice::BuildTemplate);
    RegisterMissing(templates, CI::kResourcePath, &CI::BuildTemplate);
}

}  // namespace OrvaneLib
