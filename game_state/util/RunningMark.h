#pragma once

// Sets a "running" flag for as long as it lives and clears it on every way out of the scope, an
// exception or a coroutine destroyed while it waits included.
class RunningMark {
public:
    explicit RunningMark(bool& mark) : mark_(mark) { mark_ = true; }
    ~RunningMark() { mark_ = false; }
    RunningMark(const RunningMark&) = delete;
    RunningMark& operator=(const RunningMark&) = delete;

private:
    bool& mark_;
};
