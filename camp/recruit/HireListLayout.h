#pragma once

namespace platform {
class GameObject;
class TemplateRegistry;
}  // namespace platform

// The hire list built in code under the key the survivor list places it by: the counters, six cards (the
// last one bullet-priced) and the new-roll, bullet-store and back buttons.
class HireListLayout {
public:
    static constexpr int kCards = 6;

    static void Register(platform::TemplateRegistry& templates);
    static void BuildPanel(platform::GameObject& root);
};
