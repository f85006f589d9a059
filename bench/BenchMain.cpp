#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

// The console report, plus what the runs mean side by side: the durable save against the bare write
// it is built on.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            // With repetitions the median stands for the name; a single run stands for itself.
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            if (run.run_type == Run::RT_Iteration || median) {
                std::string name = run.run_name.function_name;
                if (median || !realTimes_.contains(name)) {
                    realTimes_[name] = run.GetAdjustedRealTime();
                }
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

private:
    std::map<std::string, double> realTimes_;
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
    benchmark::Shutdown();
    return 0;
}
