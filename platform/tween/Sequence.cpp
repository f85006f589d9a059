/*
 * Gives a shared sequence node a chainable handle. Create registers a new node, the building calls
 * pass tween nodes, intervals and callbacks on to it with seconds turned into nanoseconds, and the
 * general settings go through Tween. A building call on a handle without a node does nothing.
 */
#include "platform/tween/Sequence.h"

#include "platform/tween/SequenceNode.h"
#include "platform/tween/TweenNode.h"

namespace platform {

Sequence Sequence::Create() {
    return Sequence(Register(std::make_shared<SequenceNode>()).node());
}

// The cast is unchecked, so wrapping another kind of node in a Sequence would be undefined
// behaviour. A null node stays null, which the callers test for.
std::shared_ptr<SequenceNode> Sequence::sequence() const {
    // Only Create makes a sequence handle, so the node is always a sequence.
    return std::static_pointer_cast<SequenceNode>(node());
}

Sequence& Sequence::Append(const Tween& tween) {
    // The local pointer shares ownership, so the node outlives the call.
    if (auto sequence = this->sequence()) {
        sequence->Append(tween.node());
    }
    return *this;
}

Sequence& Sequence::Join(const Tween& tween) {
    if (auto sequence = this->sequence()) {
        sequence->Join(tween.node());
    }
    return *this;
}

Sequence& Sequence::Insert(float atSeconds, const Tween& tween) {
    if (auto sequence = this->sequence()) {
        sequence->Insert(TweenNode::SecondsToNs(atSeconds), tween.node());
    }
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (auto sequence = this->sequence()) {
        sequence->AppendInterval(TweenNode::SecondsToNs(seconds));
    }
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    if (auto sequence = this->sequence()) {
        // Moved to avoid copying what the callback captured; without a node it is dropped and
        // never runs.
        sequence->AppendCallback(std::move(callback));
    }
    return *this;
}

Sequence& Sequence::InsertCallback(float atSeconds, std::function<void()> callback) {
    if (auto sequence = this->sequence()) {
        sequence->InsertCallback(TweenNode::SecondsToNs(atSeconds), std::move(callback));
    }
    return *this;
}

Sequence& Sequence::SetDelay(float seconds) {
    Tween::SetDelay(seconds);
    // Returning this handle keeps the chain typed as Sequence, so Append can still follow
    // SetDelay.
    return *this;
}

Sequence& Sequence::SetLoops(int loops, LoopType type) {
    Tween::SetLoops(loops, type);
    return *this;
}

Sequence& Sequence::SetUpdate(bool ignoreTimeScale) {
    Tween::SetUpdate(ignoreTimeScale);
    return *this;
}

Sequence& Sequence::SetTarget(const Object& target) {
    Tween::SetTarget(target);
    return *this;
}

Sequence& Sequence::OnComplete(std::function<void()> callback) {
    Tween::OnComplete(std::move(callback));
    return *this;
}

Sequence& Sequence::OnStepComplete(std::function<void()> callback) {
    Tween::OnStepComplete(std::move(callback));
    return *this;
}

}  // namespace platform
