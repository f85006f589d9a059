#pragma once

#include <functional>
#include <string>
#include <vector>

#include "framework/interfaces/AnalyticsLogParam.h"
#include "framework/interfaces/IAnalyticsManager.h"
#include "platform/scene/Behaviour.h"

namespace campz::test {

// The analytics manager as the drivers see it: each event asked for is told, in order, as
// "name key=value,key=value".
class RecordingAnalytics : public platform::Behaviour, public OrvaneLib::IAnalyticsManager {
public:
    platform::Task<bool> InitAsync() override;
    platform::Task<void> LogEventAsync(std::string eventName,
                                       std::vector<OrvaneLib::AnalyticsLogParam> paramList) override;
    std::function<void(std::string)> onEvent;
};

}  // namespace campz::test
