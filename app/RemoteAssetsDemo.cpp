/*
 * Ships the demo's data as built-in content and then plays the remote asset examples against it.
 * ShipBuiltIns reads the pack list and registers each entry as a template, text or scene; the flow
 * falls back on these when the store is off or out of reach, so they belong in place before
 * RunAsync. RunAsync starts the framework, sees the download popup through to its end, runs the
 * integration example's game flow, cleans up and quits. In between, SceneWatch remembers which
 * objects the scenes brought, so that the flow's copies can be listed.
 */
#include "app/RemoteAssetsDemo.h"

#include <fmt/format.h>

#include <algorithm>
#include <memory>
#include <span>
#include <stdexcept>
#include <utility>
#include <vector>

#include "framework/Managers.h"
#include "framework/OrvaneLibSettings.h"
#include "framework_services/remote_assets/examples/RemoteAssetDownloadExample.h"
#include "framework_services/remote_assets/examples/RemoteAssetIntegrationExample.h"
#include "framework_services/remote_assets/examples/RemoteAssetResourceExample.h"
#include "framework_services/remote_assets/examples/RemoteAssetSceneExample.h"
#include "platform/Engine.h"
#include "platform/assets/Asset.h"
#include "platform/assets/TemplateTree.h"
#include "platform/bundles/AssetBundleSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Object.h"
#include "platform/scene/Scene.h"
#include "platform/tasks/Wait.h"
#include "platform/text/Json.h"

namespace {

using OrvaneLib::Managers;
using OrvaneLib::Examples::ExampleCommand;
using OrvaneLib::Examples::RemoteAssetDownloadExample;
using OrvaneLib::Examples::RemoteAssetIntegrationExample;

// The entries of the data set's "pack.json" that the built-ins need.
struct DemoFile {
    // The name the content is registered under, which is separate from the name of the file it is
    // read from.
    std::string key;
    // Only "Template" is told apart; an asset of another kind is kept as plain text, and the field
    // is not looked at for scenes.
    std::string kind;
    // Relative to kDataFolder; InDataFolder puts the folder in front.
    std::string file;
};
CAMPZ_JSON_RECORD(DemoFile, key, kind, file)

struct DemoBundle {
    std::vector<DemoFile> assets;
    std::vector<DemoFile> scenes;
};
CAMPZ_JSON_RECORD(DemoBundle, assets, scenes)

struct DemoManifest {
    std::vector<DemoBundle> bundles;
};
CAMPZ_JSON_RECORD(DemoManifest, bundles)

std::string InDataFolder(const std::string& file) {
    return std::string(RemoteAssetsDemo::kDataFolder) + "/" + file;
}

std::optional<platform::Json> ReadJson(platform::Engine& engine, const std::string& resource) {
    const std::optional<std::string> text = engine.resources().LoadText(resource);
    // None stands for a missing resource as well as for text that does not parse; callers cannot
    // tell the two apart.
    return text ? platform::JsonParse(*text) : std::nullopt;
}

// Returns the error text, so an empty result means success. ShipScene, ShipAsset and ShipBuiltIns
// keep to the same convention.
std::optional<std::string> ShipTemplate(platform::Engine& engine, const DemoFile& entry) {
    const std::optional<platform::Json> json = ReadJson(engine, InDataFolder(entry.file));
    // Filled in by Read alone: when the file is missing or is not JSON, the message below ends
    // without a reason.
    std::string error;
    std::optional<platform::TemplateNode> node =
        json ? platform::TemplateNode::Read(*json, error) : std::nullopt;
    if (!node) {
        return "the template " + entry.file + " does not read " + error;
    }
    // The builder is kept by the registry and runs after this function has returned, so it shares
    // ownership of the tree. The engine is captured by reference and has to outlive the
    // registration.
    auto tree = std::make_shared<const platform::TemplateNode>(std::move(*node));
    engine.templates().Register(entry.key, [tree, &engine](platform::GameObject& root) {
        tree->Build(root, engine.componentTypes());
    });
    return std::nullopt;
}

std::optional<std::string> ShipScene(platform::Engine& engine, const DemoFile& entry) {
    const std::optional<platform::Json> json = ReadJson(engine, InDataFolder(entry.file));
    std::string error;
    std::optional<platform::SceneTree> scene = json ? platform::SceneTree::Read(*json, error) : std::nullopt;
    if (!scene) {
        return "the scene " + entry.file + " does not read " + error;
    }
    auto tree = std::make_shared<const platform::SceneTree>(std::move(*scene));
    // Scenes are registered under the name taken from the key, while templates use the key as it
    // is. The tree is parsed now, so a broken file shows up while shipping and not when the scene
    // loads.
    engine.sceneRegistry().Register(platform::Asset::NameOf(entry.key), [tree, &engine](platform::Scene&) {
        tree->Build(engine.componentTypes());
    });
    return std::nullopt;
}

std::optional<std::string> ShipAsset(platform::Engine& engine, const DemoFile& entry) {
    if (entry.kind == "Template") {
        return ShipTemplate(engine, entry);
    }
    std::optional<std::string> text = engine.resources().LoadText(InDataFolder(entry.file));
    if (!text) {
        return "the file " + entry.file + " is missing";
    }
    // From here on the text is found by its key, without the data folder's path.
    engine.resources().AddText(entry.key, std::move(*text));
    return std::nullopt;
}

std::string CommandsLine(std::string_view example, std::span<const ExampleCommand> commands) {
    std::string line = std::string(example) + " commands:";
    for (const ExampleCommand& command : commands) {
        line += fmt::format(" {} \"{}\";", command.command, command.caption);
    }
    // Takes off the semicolon after the last command, so two commands read: a "A"; b "B". With an
    // empty list it would take the colon of the heading instead.
    line.pop_back();
    return line;
}

std::string PositionText(const platform::Vector3& p) {
    // Fixed at two decimals, so 1, -0.5 and 2.346 come out as (1.00, -0.50, 2.35).
    return fmt::format("({:.2f}, {:.2f}, {:.2f})", p.x, p.y, p.z);
}

std::string SceneSource(const OrvaneLib::SceneInstance& scene) {
    if (!scene.IsValid()) {
        return "not loaded";
    }
    // The handle decides the wording: an instance without one is reported as built in. Validity is
    // checked first, since an invalid instance has no scene to name.
    return scene.Scene.name() + (scene.Handle ? " from a bundle" : " built in");
}

// Where the flow's assets come from, as far as the manager and the bundle system tell.
std::string StoreLine() {
    const OrvaneLib::IRemoteAssetManager* const manager = Managers::RemoteAssets();
    // Two separate cases lead to the built-ins: the manager is absent or off, or it is on but no
    // catalog is there, which is checked next.
    if (manager == nullptr || !manager->IsAvailable()) {
        return "remote assets are switched off: the flow runs on the built-ins";
    }
    const std::shared_ptr<const platform::BundleCatalog> catalog =
        platform::Engine::Current().System<platform::AssetBundleSystem>().catalog();
    if (!catalog) {
        return "the bundle store is unreachable: the flow runs on the built-ins";
    }
    return "bundle catalog " + catalog->catalogVersion + " with " + std::to_string(catalog->bundles.size()) +
           " bundle(s)";
}

// Reports the download popup's texts as they change and presses its buttons as a player would: the
// download button once the popup shows, the skip button when the download fails. Ends once the popup
// has closed, or once the size check found nothing to fetch.
platform::Task<void> RunDownloadExampleAsync(RemoteAssetsDemo::Report report,
                                             platform::Ref<RemoteAssetDownloadExample> example) {
    // Has three states: none while the download goes on, then true or false. It is declared before
    // the subscription whose handler writes to it, and so is destroyed after it.
    std::optional<bool> finished;
    const platform::Subscription finishedLink =
        Managers::RemoteAssets()->OnDownloadFinished().Subscribe([&finished](bool ok) { finished = ok; });
    bool shown = false;
    bool pressed = false;
    bool skipped = false;
    std::string sizeText;
    std::string progressText;
    // The example hides its popup when it starts, in the next frame.
    platform::WaitAwaiter started = platform::NextFrame(example->destroyCancellationToken());
    co_await started;
    // The reference is tested anew after each wait, so the loop ends without a further line if the
    // example is destroyed.
    while (example) {
        const bool open = example->_downloadPopup && example->_downloadPopup->activeSelf();
        if (open && !shown) {
            shown = true;
            report("download popup shown");
        }
        // The last text told is remembered, so a line is sent when the text changes and not once a
        // frame.
        if (open && example->_downloadSizeText && example->_downloadSizeText->text() != sizeText) {
            sizeText = example->_downloadSizeText->text();
            report("download popup: " + sizeText);
        }
        if (open && example->_progressText && example->_progressText->text() != progressText) {
            progressText = example->_progressText->text();
            report("download popup: " + progressText);
        }
        // A closed popup means the end only after it has been seen open; before that it may simply
        // not have opened yet.
        if (shown && !open) {
            report("download popup closed");
            co_return;
        }
        // The size check is through and the popup has not shown, which is how the example tells
        // that there is nothing to fetch. Without this exit the loop would go on waiting for a
        // popup.
        if (!shown && example->sizeChecked()) {
            report("nothing to download");
            co_return;
        }
        if (open && !pressed && example->_downloadButton) {
            // Set before the press, so there is one try, whether or not the button takes it.
            pressed = true;
            report(example->_downloadButton->Press() ? "pressed the download button"
                                                     : "the download button did not take the press");
        }
        // An empty optional does not equal false, so the skip button waits for a reported failure
        // and is not pressed while the download still runs.
        if (open && finished == false && !skipped && example->_skipButton) {
            skipped = true;
            report("the download failed; pressed the skip button");
            example->_skipButton->Press();
        }
        platform::WaitAwaiter frame = platform::NextFrame(example->destroyCancellationToken());
        co_await frame;
    }
}

// The objects the loaded scenes have of their own, by scene, so that the copies made later stand out.
class SceneWatch {
public:
    // The handler holds a pointer to this object, so the watch has to stay where it was built for
    // as long as it is subscribed.
    SceneWatch()
        : link_(platform::Engine::Current().sceneLoaded().Subscribe(
              [this](platform::Scene& scene) { Note(scene); })) {}

    // Called by the subscription for scenes loaded later and directly by RunAsync for those
    // already there. Until reportTo is called it records without a word.
    void Note(platform::Scene& scene) {
        for (platform::GameObject* root : scene.GetRootGameObjects()) {
            own_.emplace_back(root);
        }
        if (report_) {
            report_("scene " + scene.name() + " loaded: " + std::to_string(scene.rootCount()) + " object(s)");
        }
    }
    void reportTo(RemoteAssetsDemo::Report report) { report_ = std::move(report); }

    // The top-level objects of the loaded scenes that no scene brought.
    std::vector<platform::GameObject*> Copies() const {
        std::vector<platform::GameObject*> copies;
        for (platform::Scene* scene : platform::Engine::Current().loadedScenes()) {
            for (platform::GameObject* root : scene->GetRootGameObjects()) {
                const auto brought = [root](const platform::Ref<platform::GameObject>& own) {
                    return own == root;
                };
                // A root that was not noted when its scene loaded must have been added since: a
                // scene noted with 3 roots that now has 5 gives 2 copies.
                if (std::none_of(own_.begin(), own_.end(), brought)) {
                    copies.push_back(root);
                }
            }
        }
        return copies;
    }

private:
    std::vector<platform::Ref<platform::GameObject>> own_;
    RemoteAssetsDemo::Report report_;
    // Declared last and so destroyed first, while the list and the callback that its handler uses
    // still exist.
    platform::Subscription link_;
};

std::string LoadedScenesText() {
    std::string names;
    for (const platform::Scene* scene : platform::Engine::Current().loadedScenes()) {
        // The separator goes in front of each name but the first, giving "A, B" without a trailing
        // comma.
        names += (names.empty() ? "" : ", ") + scene->name();
    }
    return names;
}

}  // namespace

std::optional<std::string> RemoteAssetsDemo::ShipBuiltIns(platform::Engine& engine) {
    const std::optional<std::string> text = engine.resources().LoadText(InDataFolder("pack"));
    const std::optional<DemoManifest> manifest =
        text ? platform::JsonDecodeText<DemoManifest>(*text) : std::nullopt;
    if (!manifest) {
        return "the demo's pack.json does not read";
    }
    for (const DemoBundle& bundle : manifest->bundles) {
        for (const DemoFile& asset : bundle.assets) {
            // Stops at the first entry that fails; the entries before it stay registered.
            if (std::optional<std::string> error = ShipAsset(engine, asset)) {
                return error;
            }
        }
        for (const DemoFile& scene : bundle.scenes) {
            if (std::optional<std::string> error = ShipScene(engine, scene)) {
                return error;
            }
        }
    }
    return std::nullopt;
}

platform::Task<void> RemoteAssetsDemo::RunAsync(Report report) {
    platform::Task<void> start = Managers::InitAsync(OrvaneLib::CI::AgeType::None,
                                                     OrvaneLib::OrientationType::Landscape, true, true, true);
    // The managers used below, RemoteAssets first of all, are there once this wait is over.
    co_await start;
    const std::shared_ptr<const OrvaneLib::OrvaneLibSettings> settings =
        OrvaneLib::OrvaneLibSettings::Instance();
    report("framework started: remote assets " + std::string(Managers::RemoteAssets()->IsAvailable()
                                                                 ? "on, store " + settings->RemoteAssetUrl()
                                                                 : "off"));
    report(CommandsLine("RemoteAssetIntegrationExample", RemoteAssetIntegrationExample::kCommands));
    report(CommandsLine("RemoteAssetResourceExample",
                        OrvaneLib::Examples::RemoteAssetResourceExample::kCommands));
    report(CommandsLine("RemoteAssetSceneExample", OrvaneLib::Examples::RemoteAssetSceneExample::kCommands));

    platform::GameObject& host = platform::GameObject::Create("Remote asset examples");
    // Both example components sit on this object, so it has to survive the scene loads of the
    // flow.
    platform::Object::DontDestroyOnLoad(host);
    RemoteAssetDownloadExample& download = host.AddComponent<RemoteAssetDownloadExample>();
    download.BuildPopup(true);
    platform::Task<void> popup = RunDownloadExampleAsync(report, download);
    // Awaited to its end before the flow starts, so the download has been finished, skipped or
    // found needless by then.
    co_await popup;
    report(StoreLine());

    SceneWatch scenes;
    // The watch is subscribed already, but scenes loaded before it existed have to be noted by
    // hand, or their own objects would be listed as copies. The callback is set afterwards, so
    // these are not reported as newly loaded.
    for (platform::Scene* scene : platform::Engine::Current().loadedScenes()) {
        scenes.Note(*scene);
    }
    scenes.reportTo(report);
    // Held as a reference that can be tested, because the component may be destroyed during the
    // wait below.
    const platform::Ref<RemoteAssetIntegrationExample> flow =
        host.AddComponent<RemoteAssetIntegrationExample>();
    report("game flow started");
    platform::Task<void> run = flow->StartGameFlowAsync();
    co_await run;
    if (!flow) {
        throw std::runtime_error("the integration example went during its flow");
    }
    report("game scene " + SceneSource(flow->_gameScene) + ", UI scene " + SceneSource(flow->_uiScene));
    // Listed before the clean-up, while what the flow placed is still in the scenes.
    for (const platform::GameObject* copy : scenes.Copies()) {
        report("copy " + copy->name() + " at " + PositionText(copy->transform().position()));
    }
    report("game flow done");

    platform::Task<void> cleanup = flow->CleanupAsync();
    co_await cleanup;
    std::string cached;
    // Each key brings its own leading space, which is why the heading below ends at the colon and
    // " none" starts with a space.
    for (const std::string& key : flow->essentialKeys) {
        if (Managers::RemoteAssets()->IsAssetCached(key)) {
            cached += " " + key;
        }
    }
    report("clean-up done: scenes loaded " + LoadedScenesText() +
           "; assets cached:" + (cached.empty() ? " none" : cached));

    // The engine's loop raises the quit at the end of this frame.
    platform::Engine::Current().application().Quit();
    report("quit");
}
