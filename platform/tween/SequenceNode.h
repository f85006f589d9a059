#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/tween/TweenNode.h"

namespace platform {

// A timeline of other tweens and callbacks, each placed at a start time. The sequence owns what it holds
// and moves its children along its own (linear) time; it loops like any tween, and a yoyo loop winds its
// children back. Callbacks inside a sequence (its children's and the placed ones) run on the forward
// passes only. A sequence is filled before its first step; once it has started it takes nothing more.
class SequenceNode final : public TweenNode {
public:
    SequenceNode() = default;

    // Each returns false (and logs why) when the child cannot join: the sequence has started, or the
    // child has started, is dead, is already in a sequence, or would contain this sequence.
    bool Append(std::shared_ptr<TweenNode> child) { return Insert(lengthNs_, std::move(child)); }
    bool Join(std::shared_ptr<TweenNode> child) { return Insert(lastStartNs_, std::move(child)); }
    bool Insert(std::int64_t atNs, std::shared_ptr<TweenNode> child);
    bool AppendInterval(std::int64_t ns);
    bool AppendCallback(std::function<void()> callback) {
        return InsertCallback(lengthNs_, std::move(callback));
    }
    bool InsertCallback(std::int64_t atNs, std::function<void()> callback);

    std::size_t childCount() const { return children_.size(); }

protected:
    std::int64_t LoopDurationNs() const override { return lengthNs_; }
    void Startup() override;
    void Apply(std::int64_t loop, std::int64_t posNs, bool mirrored, bool silent) override;

private:
    struct Child {
        std::int64_t startNs;
        std::shared_ptr<TweenNode> node;
    };

    bool Accepts(const TweenNode& child) const;
    void MoveChildren(std::int64_t fromNs, std::int64_t toNs, bool silent);

    std::vector<Child> children_;
    std::int64_t lengthNs_ = 0;
    std::int64_t lastStartNs_ = 0;
    std::int64_t cursorNs_ =
        -1;  // where the children stand on the sequence's time; -1: wound back to the start
    std::int64_t shownLoop_ = -1;
};

}  // namespace platform
