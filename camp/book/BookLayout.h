#pragma once

#include <string_view>

namespace platform {
class GameObject;
class TemplateRegistry;
}  // namespace platform

namespace camp {

// The book tab built in code: the page list with the page template, the milestone bar and the survivor
// sheet. Four cards a page, ten markers on the bar, three skill rows on the sheet.
class BookLayout {
public:
    static constexpr std::string_view kItemTemplate = "Camp/PanelBook_Item";
    static constexpr std::string_view kWaitTimeTerm = "{[hour]}시간 {[min]}분";
    static constexpr std::string_view kMilestoneTerm = "생존자 {[count]}명 수집 보상";
    static constexpr int kSkillRows = 3;

    static void Register(platform::TemplateRegistry& templates);
    // Fills the camp panel's book view.
    static void BuildTab(platform::GameObject& view);
    static void BuildItem(platform::GameObject& root);
};

}  // namespace camp
