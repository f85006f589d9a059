/*
 * Builds the loading text from a fixed table of words by language, with a percent or dots added.
 */
#include "game_state/loading/LocalizedLoadingText.h"

#include "platform/ui/Localization.h"

const std::map<std::string_view, std::string_view, std::less<>> LocalizedLoadingText::TextByLanguage = {
    {"Korean", "로딩 중"},      {"English", "LOADING"},  {"Chinese", "加载中"},        {"Taiwan", "載入中"},
    {"Japanese", "読み込み中"}, {"Spanish", "Cargando"}, {"Portuguese", "Carregando"}, {"German", "Laden"},
    {"French", "Chargement"},   {"Russian", "Загрузка"},
};

// The view points at a string literal, so it stays valid after the call.
std::string_view LocalizedLoadingText::WordOf(std::string_view language) {
    auto it = TextByLanguage.find(language);
    return it != TextByLanguage.end() ? it->second : "LOADING";
}

std::string LocalizedLoadingText::Get() {
    return std::string(WordOf(platform::Localization::Current().currentLanguage()));
}

std::string LocalizedLoadingText::FormatPercent(int32_t percent) {
    return Get() + "..." + std::to_string(percent) + "%";
}

std::string LocalizedLoadingText::FormatDots(int32_t dotIndex) {
    // Checked as a signed number before the cast, so -1 gives "." instead of becoming a huge
    // index.
    const bool inRange = dotIndex >= 0 && dotIndex < static_cast<int32_t>(Dots.size());
    return Get() + std::string(Dots[inRange ? static_cast<std::size_t>(dotIndex) : 0]);
}
