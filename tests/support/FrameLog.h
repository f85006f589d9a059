#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/events/Event.h"

namespace campz::test {

// The drivers' one log of what a player would notice, in frame order, each line led by the frame
// number: scene loads (with a line of the driver's own after the name), the game manager's loading flag
// and loading screen, sounds, toasts, and what the driver notes itself (analytics, inputs). With
// CaptureLog the platform log's lines join it too ("log warning …"), taken once per frame.
class FrameLog {
public:
    // `sceneDetail` follows each loaded scene's name ("scene Lobby Main | …"); none leaves it bare.
    FrameLog(platform::Engine& engine, std::function<std::string()> sceneDetail);
    FrameLog(const FrameLog&) = delete;
    FrameLog& operator=(const FrameLog&) = delete;

    // From now on the platform log's lines go into this log instead of standard error.
    void CaptureLog();

    // A line at the current frame.
    void Note(const std::string& line);
    // The drivers' script: a call to run just before the frame, noted there as "<frame> > label".
    void At(std::int64_t frame, std::string label, std::function<void()> call);
    // Runs the calls scripted for the frame about to run.
    void RunScript(std::int64_t frame);

    // The observations after a frame, in two halves so that a driver may note its own between them.
    void ObserveSounds();
    void ObserveLoadingAndToasts(const std::function<std::string()>& loadDetail);
    // Both halves and the log's lines.
    void Observe();
    void ObserveLogLines();

    const std::vector<std::string>& lines() const { return lines_; }
    // The lines containing the text.
    std::vector<std::string> Lines(const std::string& text) const;

private:
    std::int64_t frame() const;
    void Push(const std::string& line);

    platform::Engine& engine_;
    std::function<std::string()> sceneDetail_;
    std::vector<std::string> lines_;
    std::multimap<std::int64_t, std::pair<std::string, std::function<void()>>> script_;
    platform::Subscription sceneLink_;
    std::unique_ptr<platform::LogCapture> capture_;
    std::size_t soundsSeen_ = 0;
    bool loadingSeen_ = false;
    bool loadScreenSeen_ = false;
    std::string bottomToast_;
    std::string middleToast_;
};

}  // namespace campz::test
