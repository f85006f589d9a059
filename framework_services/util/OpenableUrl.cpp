/*
 * Decides by its scheme whether an address may go to the device's opener. IsAllowed is the bare
 * rule and reads no settings; AllowedByApp tries it without a store scheme, then with the
 * configured one, and logs a refusal through Printable.
 */
#include "framework_services/util/OpenableUrl.h"

#include <algorithm>
#include <cctype>
#include <memory>

#include "framework/OrvaneLibSettings.h"
#include "platform/Log.h"

namespace OrvaneLib {

namespace {

bool IsControlOrSpace(char c) {
    // Where char is signed, a byte such as 0xC3 is negative and would pass the <= 0x20 test
    // without this cast.
    const auto byte = static_cast<unsigned char>(c);
    return byte <= 0x20 || byte == 0x7f;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               // std::tolower is undefined for negative values other than EOF, hence the casts.
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

std::string_view SchemeName(std::string_view configured) {
    for (const std::string_view suffix : {"://", ":"}) {
        if (configured.ends_with(suffix)) {
            return configured.substr(0, configured.size() - suffix.size());
        }
    }
    return configured;
}

}  // namespace

bool OpenableUrl::IsAllowed(std::string_view url, std::string_view storeScheme) {
    if (url.empty() || std::any_of(url.begin(), url.end(), IsControlOrSpace)) {
        return false;
    }
    const std::size_t colon = url.find(':');
    if (colon == std::string_view::npos || colon == 0) {
        return false;
    }
    const std::string_view scheme = url.substr(0, colon);
    const std::string_view rest = url.substr(colon + 1);
    if (EqualsIgnoringCase(scheme, "http") || EqualsIgnoringCase(scheme, "https")) {
        return rest.size() > 2 && rest.starts_with("//");
    }
    const std::string_view store = SchemeName(storeScheme);
    return !store.empty() && EqualsIgnoringCase(scheme, store) && !rest.empty();
}

bool OpenableUrl::AllowedByApp(std::string_view url, std::string_view logTag) {
    if (url.empty()) {
        return false;
    }
    // Web addresses need no settings; only another scheme makes the store's one worth reading.
    if (IsAllowed(url, {})) {
        return true;
    }
    const std::shared_ptr<const OrvaneLibSettings> settings = OrvaneLibSettings::Instance();
    // Without settings there is no store scheme to try, so the address is refused.
    if (settings && IsAllowed(url, settings->storeUrlScheme)) {
        return true;
    }
    platform::Log::Warning(std::string(logTag) +
                           " Refused to open an address that is not a web address: " + Printable(url));
    return false;
}

std::string OpenableUrl::Printable(std::string_view url) {
    std::string shown(url);
    std::replace_if(shown.begin(), shown.end(), IsControlOrSpace, '?');
    return shown;
}

}  // namespace OrvaneLib
