/*
 * Loads the framework's settings from a JSON resource, keeps one copy for each engine, and builds
 * the remote bundle address from the app's version. Instance looks up the KeptSettings system of
 * the current engine and calls LoadFromResources only while nothing is kept there. The loaded
 * object is const and shared, so a holder of the pointer can go on using it independently of the
 * engine's copy.
 */
#include "framework/OrvaneLibSettings.h"

#include <utility>

#include "platform/Engine.h"
#include "platform/EngineSystem.h"
#include "platform/Log.h"

namespace OrvaneLib {

namespace {

// The loaded asset belongs to the engine that read it, so every engine (each test's) starts without
// one.
class KeptSettings final : public platform::EngineSystem {
public:
    explicit KeptSettings(platform::Engine& /*engine*/) {}
    void Step(platform::FramePhase /*phase*/) override {}

    // Null until a load succeeds; a failed load leaves it null, which is what makes Instance try
    // again.
    std::shared_ptr<const OrvaneLibSettings> asset;
};

// The pieces are views into `text`, so its characters must outlive them. Empty pieces are kept,
// and a text without a dot gives one piece.
std::vector<std::string_view> SplitAtDots(std::string_view text) {
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    for (;;) {
        const std::size_t dot = text.find('.', start);
        // On the last piece `dot` is npos, and substr cuts the huge length down to what is left.
        pieces.push_back(text.substr(start, dot - start));
        if (dot == std::string_view::npos) {
            return pieces;
        }
        start = dot + 1;
    }
}

// Falls back to the version built into the program when no engine is running.
std::string AppVersion() {
    if (platform::Engine* engine = platform::Engine::TryCurrent()) {
        return engine->application().version();
    }
    return CAMPZ_VERSION_TEXT;
}

}  // namespace

std::shared_ptr<const OrvaneLibSettings> OrvaneLibSettings::Instance() {
    KeptSettings& kept = platform::Engine::Current().System<KeptSettings>();
    if (!kept.asset) {
        kept.asset = LoadFromResources();
    }
    return kept.asset;
}

std::shared_ptr<const OrvaneLibSettings> OrvaneLibSettings::LoadFromResources() {
    const std::optional<std::string> text = platform::Engine::Current().resources().LoadText(kResourceName);
    if (!text) {
        platform::Log::Warning("[OrvaneLibSettings] \"" + std::string(kResourceName) + "\" not found");
        return nullptr;
    }
    std::optional<OrvaneLibSettings> settings = platform::JsonDecodeText<OrvaneLibSettings>(*text);
    if (!settings) {
        platform::Log::Error("[OrvaneLibSettings] \"" + std::string(kResourceName) +
                             "\" is not a valid settings asset");
        return nullptr;
    }
    return std::make_shared<const OrvaneLibSettings>(std::move(*settings));
}

std::string OrvaneLibSettings::RemoteAssetRemoteUrl() const {
    const std::string version = AppVersion();
    const std::vector<std::string_view> pieces = SplitAtDots(version);
    std::string versionPart = version;
    if (pieces.size() >= 3) {
        versionPart = std::string(pieces[0]) + "." + std::string(pieces[1]) + "." + std::string(pieces[2]);
    }
    const std::string buildPart = pieces.size() > 3 ? std::string(pieces[3]) : "0";
    return RemoteAssetsRemoteBaseUrl + "/" + versionPart + "/bundles/" + buildPart + "/live";
}

}  // namespace OrvaneLib
