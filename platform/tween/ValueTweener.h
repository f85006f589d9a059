#pragma once

#include <functional>
#include <optional>
#include <utility>

#include "platform/tween/Easing.h"
#include "platform/tween/PunchShape.h"
#include "platform/tween/TweenNode.h"
#include "platform/tween/TweenValue.h"

namespace platform {

// One value driven from its start (read through the getter when the tween first leaves its delay) to an
// end value, or by an offset in relative mode, or punched around its start.
template <Tweenable V>
class ValueTweener final : public TweenNode {
public:
    ValueTweener(std::function<V()> getter, std::function<void(V)> setter, V end, std::int64_t durationNs)
        : getter_(std::move(getter)), setter_(std::move(setter)), endSetting_(end), durationNs_(durationNs) {}

    // Turns the tween into a punch: the end setting is then the punch's strength.
    void punch(PunchShape shape) { punch_ = shape; }

protected:
    std::int64_t LoopDurationNs() const override { return durationNs_; }

    void Startup() override {
        start_ = getter_();
        end_ = relative() || punch_ ? TweenValue<V>::Add(start_, endSetting_) : endSetting_;
    }

    void Apply(std::int64_t, std::int64_t posNs, bool mirrored, bool) override {
        float share = durationNs_ > 0 ? static_cast<float>(static_cast<double>(posNs) / durationNs_) : 1.f;
        if (mirrored) {
            share = 1.f - share;
        }
        float weight = Easing::Evaluate(ease(), share, easeOptions());
        if (punch_) {
            weight = punch_->Weight(weight);
        }
        setter_(TweenValue<V>::Blend(start_, end_, weight));
    }

private:
    std::function<V()> getter_;
    std::function<void(V)> setter_;
    V endSetting_;
    std::int64_t durationNs_;
    std::optional<PunchShape> punch_;
    V start_{};
    V end_{};
};

}  // namespace platform
