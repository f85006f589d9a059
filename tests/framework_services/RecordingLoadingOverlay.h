#pragma once

#include <string>
#include <vector>

#include "framework/interfaces/IUIManager.h"
#include "platform/scene/Behaviour.h"

namespace campz::test {

// The loading overlay, noted as "open" and "close" in the test's event list.
class RecordingLoadingOverlay final : public platform::Behaviour, public OrvaneLib::IUIManager {
public:
    explicit RecordingLoadingOverlay(std::vector<std::string>& events) : events_(events) {}
    void OpenLoading() override { events_.push_back("open"); }
    void CloseLoading() override { events_.push_back("close"); }

private:
    std::vector<std::string>& events_;
};

}  // namespace campz::test
