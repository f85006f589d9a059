#pragma once

namespace platform {
class GameObject;
class TemplateRegistry;
}  // namespace platform

namespace camp {

// The survivor list panel with its row template, the survivor detail panel and its training help, built
// in code under the keys they are placed by. The row builds its parts in the places the row looks them up.
class SurvivorListLayout {
public:
    static void Register(platform::TemplateRegistry& templates);
    static void BuildList(platform::GameObject& root);
    static void BuildRow(platform::GameObject& root);
    static void BuildDetail(platform::GameObject& root);
    static void BuildTrainingHelp(platform::GameObject& root);
};

}  // namespace camp
