/*
 * Collects one line-by-line record of a run by comparing the engine's state with what was seen
 * last and adding a line where it differs. Scene loads arrive through a subscription, while
 * sounds, the loading state and toasts are polled after a frame. The lines end up in one vector,
 * most of them through Push, and waiting platform log lines are drained ahead of a noted line so
 * that the order holds. The scripted calls run from here too, just before their frame.
 */
#include "tests/support/FrameLog.h"

#include <fmt/format.h>

#include <algorithm>
#include <iterator>
#include <utility>

#include "game_state/loading/GameManager.h"
#include "game_state/loading/PanelLoading.h"
#include "game_state/toasts/PanelTextAlram.h"
#include "platform/audio/AudioSystem.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Text.h"

namespace campz::test {

namespace {

// A destroyed or hidden label reads as empty, the same as one with no text, so callers need only
// compare strings.
std::string TextOf(const platform::Ref<platform::Text>& label) {
    return label.alive() && label->gameObject().activeInHierarchy() ? label->text() : std::string();
}

const char* LevelName(platform::LogLevel level) {
    switch (level) {
        case platform::LogLevel::Info:
            return "info";
        case platform::LogLevel::Warning:
            return "warning";
        case platform::LogLevel::Error:
            break;
    }
    return "error";
}

}  // namespace

FrameLog::FrameLog(platform::Engine& engine, std::function<std::string()> sceneDetail)
    : engine_(engine), sceneDetail_(std::move(sceneDetail)) {
    sceneLink_ = engine_.sceneLoaded().Subscribe([this](platform::Scene& scene) {
        Note("scene " + scene.name() + (sceneDetail_ ? " | " + sceneDetail_() : std::string()));
    });
}

void FrameLog::CaptureLog() {
    if (!capture_) {
        capture_ = std::make_unique<platform::LogCapture>();
    }
}

std::int64_t FrameLog::frame() const {
    return engine_.time().frameCount;
}

void FrameLog::Note(const std::string& line) {
    // What was logged before this line comes before it.
    ObserveLogLines();
    Push(line);
}

// The number is padded to five places: frame 42 gives "   42 load ends".
void FrameLog::Push(const std::string& line) {
    lines_.push_back(fmt::format("{:>5} {}", frame(), line));
}

// A multimap keeps entries of equal key in insertion order, so calls scripted for one frame run in
// the order they were added.
void FrameLog::At(std::int64_t frame, std::string label, std::function<void()> call) {
    script_.emplace(frame, std::make_pair(std::move(label), std::move(call)));
}

void FrameLog::RunScript(std::int64_t frame) {
    const auto [first, last] = script_.equal_range(frame);
    for (auto it = first; it != last; ++it) {
        ObserveLogLines();
        // The frame is the argument and not frame(), because the engine's counter still stands at
        // the frame before.
        lines_.push_back(fmt::format("{:>5} > {}", frame, it->second.first));
        it->second.second();
    }
}

void FrameLog::ObserveSounds() {
    const auto& sounds = engine_.System<platform::AudioSystem>().log();
    const std::size_t total = sounds.dropped() + sounds.size();
    // Indices count from the start of the run, while entries() holds just what is left. With 3
    // dropped, 5 held and 6 seen, i runs over 6 and 7 and reads entries 3 and 4.
    for (std::size_t i = std::max(soundsSeen_, sounds.dropped()); i < total; ++i) {
        Note("sound " + sounds.entries()[i - sounds.dropped()].clip);
    }
    soundsSeen_ = total;
}

void FrameLog::ObserveLoadingAndToasts(const std::function<std::string()>& loadDetail) {
    GameManager* manager = GameManager::ExistingInstance();
    if (manager == nullptr) {
        return;
    }
    if (manager->bLoading != loadingSeen_) {
        loadingSeen_ = manager->bLoading;
        Note(loadingSeen_ ? "load begins" + (loadDetail ? " | " + loadDetail() : std::string())
                          : "load ends");
    }
    const PanelLoading* loading = manager->_PanelLoading.get();
    const bool screen =
        loading != nullptr && loading->loadingPanel.alive() && loading->loadingPanel->activeInHierarchy();
    if (screen != loadScreenSeen_) {
        loadScreenSeen_ = screen;
        Note(screen ? "loading screen on" : "loading screen off");
    }
    if (const PanelTextAlram* toasts = manager->_PanelTextAlram.get()) {
        if (std::string bottom = TextOf(toasts->bottomText); bottom != bottomToast_) {
            // The empty text is remembered as well, so the same toast shown again after it went
            // away gets a second line.
            bottomToast_ = bottom;
            if (!bottom.empty()) {
                Note("toast bottom " + bottom);
            }
        }
        if (std::string middle = TextOf(toasts->middleText); middle != middleToast_) {
            middleToast_ = middle;
            if (!middle.empty()) {
                Note("toast middle " + middle);
            }
        }
    }
}

void FrameLog::ObserveLogLines() {
    if (!capture_) {
        return;
    }
    for (const platform::LogLine& line : capture_->Take()) {
        // This calls Push because Note would come back into this method.
        Push(std::string("log ") + LevelName(line.level) + " " + line.text);
    }
}

void FrameLog::Observe() {
    ObserveLogLines();
    ObserveSounds();
    ObserveLoadingAndToasts(sceneDetail_);
}

std::vector<std::string> FrameLog::Lines(const std::string& text) const {
    std::vector<std::string> found;
    std::copy_if(lines_.begin(), lines_.end(), std::back_inserter(found),
                 [&text](const std::string& line) { return line.find(text) != std::string::npos; });
    return found;
}

}  // namespace campz::test
