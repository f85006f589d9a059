#pragma once

namespace OrvaneLib::Pattern::FSM::detail {

// The change of state that every state machine here shares: `changing` is set while the current state's
// leaving hook runs (a machine refuses a change asked for then), the next state becomes current, and its
// entering hook runs once the flag is clear, so a change asked for there runs in full. A leaving hook that
// throws leaves the old state current and the machine usable.
template <auto Leave, auto Enter, class State>
void SwitchState(bool& changing, State*& current, State& next) {
    {
        struct ChangingFlag {
            bool& flag;
            explicit ChangingFlag(bool& f) : flag(f) { flag = true; }
            ChangingFlag(const ChangingFlag&) = delete;
            ChangingFlag& operator=(const ChangingFlag&) = delete;
            ~ChangingFlag() { flag = false; }
        };
        const ChangingFlag guard(changing);
        if (current != nullptr) {
            (current->*Leave)();
        }
        current = &next;
    }
    (next.*Enter)();
}

}  // namespace OrvaneLib::Pattern::FSM::detail
