/*
 * Builds a timeline from child nodes and then plays it by turning each position of the sequence
 * into a position for every child it reaches. Insert is the one way in for tweens and callbacks
 * alike, and it refuses anything after the first step, because Startup sorts the children once and
 * MoveChildren relies on that order. Apply handles a change of loop first, standing the children
 * at the edge where the loop is entered, then moves them to the target. The cursor remembers where
 * they were left, so each move knows its direction.
 */
#include "platform/tween/SequenceNode.h"

#include <algorithm>

#include "platform/Log.h"

namespace platform {

namespace {

// A callback placed on a sequence's time: a zero-length node whose completion is the call.
class CallbackNode final : public TweenNode {
public:
    // The call sits in the completion slot, so it runs when a non-silent Goto reaches the node and
    // is skipped when a silent one does.
    explicit CallbackNode(std::function<void()> callback) { onComplete(std::move(callback)); }

protected:
    std::int64_t LoopDurationNs() const override { return 0; }
    void Startup() override {}
    void Apply(std::int64_t, std::int64_t, bool, bool) override {}
};

}  // namespace

bool SequenceNode::Accepts(const TweenNode& child) const {
    const char* refusal = nullptr;
    if (started()) {
        refusal = "the sequence has already started";
    } else if (child.Dead() || child.started() || child.completed()) {
        refusal = "the tween has already started or ended";
    } else if (child.nested()) {
        refusal = "the tween is already in a sequence";
    } else {
        // A child that gets this far has no parent, so a match is either this sequence itself or
        // the outermost sequence around it. Either would make a cycle of parents, and Dead() would
        // never stop climbing.
        for (const TweenNode* node = this; node != nullptr; node = node->parent_) {
            if (node == &child) {
                refusal = "the sequence would contain itself";
            }
        }
    }
    if (refusal != nullptr) {
        Log::Warning(std::string("[Tween] A tween was not added to a sequence: ") + refusal);
        return false;
    }
    return true;
}

bool SequenceNode::Insert(std::int64_t atNs, std::shared_ptr<TweenNode> child) {
    if (!child || !Accepts(*child)) {
        return false;
    }
    // This must come before FullNs() is read below: an endless child would otherwise stretch the
    // sequence to kForever.
    if (child->loops() < 0) {
        Log::Warning("[Tween] An endless tween in a sequence plays one loop");
        child->loops(1, child->loopType());
    }
    atNs = std::max<std::int64_t>(atNs, 0);
    child->parent_ = this;
    // Join reads this, and callbacks set it too: after a callback placed at 2 s, Join starts its
    // tween at 2 s. An interval leaves it alone.
    lastStartNs_ = atNs;
    // The length is measured here once, with the child's delay and loops: a 1 s tween with a 0.5 s
    // delay and two loops, put at 1 s, ends at 3.5 s. A child that ends earlier than the present
    // length changes nothing.
    lengthNs_ = std::max(lengthNs_, atNs + child->FullNs());
    children_.push_back({atNs, std::move(child)});
    return true;
}

bool SequenceNode::AppendInterval(std::int64_t ns) {
    if (started()) {
        Log::Warning("[Tween] An interval was not added to a sequence: the sequence has already started");
        return false;
    }
    lengthNs_ += std::max<std::int64_t>(ns, 0);
    return true;
}

bool SequenceNode::InsertCallback(std::int64_t atNs, std::function<void()> callback) {
    return Insert(atNs, std::make_shared<CallbackNode>(std::move(callback)));
}

void SequenceNode::Startup() {
    // MoveChildren stops at the first child that starts too late, so the order must be by start
    // time. The sort is stable so that callbacks placed at the same time run in the order they
    // were added.
    std::stable_sort(children_.begin(), children_.end(),
                     [](const Child& a, const Child& b) { return a.startNs < b.startNs; });
}

void SequenceNode::Apply(std::int64_t loop, std::int64_t posNs, bool mirrored, bool silent) {
    if (loop != shownLoop_) {
        // Stand the children where this loop is entered: at its start (wound back) when it is entered going
        // forward in a forward loop or going back in a mirrored one, else at its far end.
        const bool ahead = loop > shownLoop_;
        // With yoyo, loop 1 is entered at the far end and loop 2 at -1. The value is -1 rather
        // than 0 because a child at 0 is wound back only by a negative time; a callback there
        // could not run again otherwise.
        const std::int64_t entry = ahead != mirrored ? -1 : lengthNs_;
        MoveChildren(cursorNs_, entry, true);
        cursorNs_ = entry;
        shownLoop_ = loop;
        if (Dead()) {
            return;
        }
    }
    // In a mirrored loop of a 3 s sequence, 1 s into the loop stands the children at 2 s.
    const std::int64_t target = mirrored ? lengthNs_ - posNs : posNs;
    MoveChildren(cursorNs_, target, silent);
    cursorNs_ = target;
}

void SequenceNode::MoveChildren(std::int64_t fromNs, std::int64_t toNs, bool silent) {
    if (toNs == fromNs) {
        return;
    }
    if (toNs > fromNs) {
        for (const Child& child : children_) {
            if (child.startNs > toNs) {
                break;
            }
            // Children that have already completed are passed again, and Goto ignores them unless
            // the move is silent. The time may lie past the child's end; Goto clamps it.
            child.node->Goto(toNs - child.startNs, silent);
            // A child's callback may kill this sequence, and the later children must then stay
            // where they are.
            if (Dead()) {
                return;
            }
        }
        return;
    }
    // Going back is always silent: latest first, each child that was reached and reaches past the target.
    for (auto it = children_.rbegin(); it != children_.rend(); ++it) {
        // Going back from 5 s to 4 s leaves a child that spans 1 s to 3 s at its end; going back
        // to 2 s puts it 1 s into its own time.
        if (it->startNs <= fromNs && it->startNs + it->node->FullNs() >= toNs) {
            it->node->Goto(toNs - it->startNs, true);
        }
    }
}

}  // namespace platform
