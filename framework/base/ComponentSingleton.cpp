#include "framework/base/ComponentSingleton.h"

#include <string>

#include "platform/Engine.h"

namespace OrvaneLib::detail {

bool SingletonsAvailable() {
    platform::Engine* engine = platform::Engine::TryCurrent();
    return engine != nullptr && engine->application().isPlaying();
}

platform::GameObject& CreateSingletonObject(std::string_view fullTypeName) {
    return platform::GameObject::Create("(Singleton) " + std::string(fullTypeName));
}

}  // namespace OrvaneLib::detail
