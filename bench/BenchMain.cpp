#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr double kFrameBudgetSeconds = 1.0 / 60.0;

// The console report, plus what the runs mean side by side: the durable save against the bare write
// it is built on, a login frame's preference writes each saved against saved once, and how each series
// over sizes grows from one size to the next.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            // With repetitions the median stands for the name; a single run stands for itself.
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            if (run.run_type != Run::RT_Iteration && !median) {
                continue;
            }
            const std::string name = run.run_name.function_name;
            if (median || !seconds_.contains(name)) {
                seconds_[name] = run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
                counters_[name] = run.counters;
            }
            if (run.run_name.args.empty()) {
                if (median || !realTimes_.contains(name)) {
                    realTimes_[name] = run.GetAdjustedRealTime();
                }
                continue;
            }
            auto& points = series_[name];
            const long size = SizeIn(run.run_name.args);
            if (median || !points.contains(size)) {
                points[size] = run.GetAdjustedRealTime();
            }
        }
    }

    void PrintRatio(const char* what, const std::string& over, const std::string& under) const {
        const auto top = realTimes_.find(over);
        const auto bottom = realTimes_.find(under);
        if (top != realTimes_.end() && bottom != realTimes_.end() && bottom->second > 0) {
            std::printf("%s: %.2f\n", what, top->second / bottom->second);
        }
    }

    // "<what>: 0.23 % of the 16.7 ms frame budget (goal at most 1 %)", for a run that is one frame.
    void PrintFrameBudget(const char* what, const std::string& frame, double goalPercent) const {
        if (const auto it = seconds_.find(frame); it != seconds_.end()) {
            std::printf("%s: %.3f %% of the 16.7 ms frame budget (goal at most %.0f %%)\n", what,
                        100.0 * it->second / kFrameBudgetSeconds, goalPercent);
        }
    }

    // "<what>: 310 ms of work in 800 frames over 13.3 s on the clock, 2.3 % of the 16.7 ms frame budget a
    // frame (goal at most 100 %: ...)", for a run that is one whole boot with its frame count and its time
    // on the manual clock as counters.
    void PrintStartUp(const char* what, const std::string& boot) const {
        const auto seconds = seconds_.find(boot);
        const auto counters = counters_.find(boot);
        if (seconds == seconds_.end() || counters == counters_.end() ||
            !counters->second.contains("frames") || !counters->second.contains("virtual_s")) {
            return;
        }
        const double frames = counters->second.at("frames").value;
        if (frames <= 0) {
            return;
        }
        std::printf(
            "%s: %.0f ms of work in %.0f frames over %.1f s on the clock, %.1f %% of the 16.7 ms "
            "frame budget a frame (goal at most 100 %%: no frame of the start-up overruns on average, "
            "and its work hides inside the road's own waits)\n",
            what, 1000.0 * seconds->second, frames, counters->second.at("virtual_s").value,
            100.0 * seconds->second / frames / kFrameBudgetSeconds);
    }

    // "<series>: 64 -> 256 x3.98, 256 -> 1024 x4.10, ..." (time at the larger size over the smaller).
    void PrintGrowth() const {
        for (const auto& [name, points] : series_) {
            if (points.size() < 2) {
                continue;
            }
            std::printf("%s growth:", name.c_str());
            const char* separator = " ";
            for (auto it = points.begin(), next = std::next(it); next != points.end(); ++it, ++next) {
                if (it->second > 0) {
                    std::printf("%s%ld -> %ld x%.2f", separator, it->first, next->first,
                                next->second / it->second);
                    separator = ", ";
                }
            }
            std::printf("\n");
        }
    }

private:
    // The first argument's value in "name:64/..." or "64/...".
    static long SizeIn(const std::string& args) {
        const std::size_t colon = args.find(':');
        const std::size_t start = colon == std::string::npos || colon > args.find('/') ? 0 : colon + 1;
        return std::strtol(args.c_str() + start, nullptr, 10);
    }

    std::map<std::string, double> realTimes_;
    // Real time per iteration in seconds, by function name.
    std::map<std::string, double> seconds_;
    std::map<std::string, std::map<long, double>> series_;
    std::map<std::string, benchmark::UserCounters> counters_;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatio("durable save / bare write", "BM_DataStoreDurableSave64KiB",
                        "BM_BareWriteSyncRename64KiB");
    reporter.PrintRatio("durable save / bare write with folder sync", "BM_DataStoreDurableSave64KiB",
                        "BM_BareWriteSyncRenameSyncFolder64KiB");
    reporter.PrintRatio("login frame: saving each write / saving at its end", "BM_LoginFrameSavingEachWrite",
                        "BM_LoginFrameSavingAtItsEnd");
    reporter.PrintFrameBudget("search battle frame at the cap", "BM_SearchBattleFrameAtTheCap", 1.0);
    reporter.PrintStartUp("boot to the lobby offline", "BM_BootToTheLobbyOffline");
    reporter.PrintGrowth();
    benchmark::Shutdown();
    return 0;
}
