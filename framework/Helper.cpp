/*
 * Holds the non-template half of Helper: the failures and the random draw that SelectByProbability
 * uses, the probability roll and the file replacement. Problems with arguments or files come back
 * as a Failure value instead of an exception.
 */
#include "framework/Helper.h"

#include <cerrno>
#include <cstring>
#include <system_error>
#include <utility>

#include "platform/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/storage/FileSystem.h"
#include "platform/text/Json.h"

namespace OrvaneLib {

namespace {

// The sum as the message shows it: the shortest text that reads back to the same float, and a whole
// value without a fraction ("2", not "2.0").
std::string SumText(float sum) {
    std::string text = platform::FloatText(sum);
    if (text.ends_with(".0")) {
        text.resize(text.size() - 2);
    }
    return text;
}

}  // namespace

Failure Helper::SumOverOne(float sum) {
    return {FailureKind::Argument, "총 확률이 1을 초과했습니다. 총합: " + SumText(sum), ""};
}

Failure Helper::NothingToSelect() {
    return {FailureKind::InvalidOperation,
            "적절한 값을 선택할 수 없습니다. 확률이 모두 0이거나 비어있을 수 있습니다.", ""};
}

float Helper::Draw01() {
    return platform::Engine::Current().random().Value01();
}

// Draws before looking at the probability, which keeps the number of draws constant.
bool Helper::RollProbability(float probability) {
    const float r = Draw01();
    // A draw of exactly 0 would pass `0 >= r`, so zero is turned away here. The negated form also
    // catches NaN, for which every comparison is false.
    if (!(probability > 0.f)) {
        return false;
    }
    return probability >= 1.f || probability >= r;
}

Outcome<> Helper::ReplaceFile(const std::filesystem::path& replacementPath,
                              const std::filesystem::path& destinationPath) {
    if (replacementPath.empty()) {
        return Failure{FailureKind::Argument, "The path is empty.", "replacementPath"};
    }
    if (destinationPath.empty()) {
        return Failure{FailureKind::Argument, "The path is empty.", "destinationPath"};
    }
    std::error_code error;
    // The error_code overload does not throw; a directory, or a path that cannot be examined, is
    // also reported as not found.
    if (!std::filesystem::is_regular_file(replacementPath, error)) {
        return Failure{FailureKind::FileNotFound, "replacement file not found", replacementPath.string()};
    }
    // The sync must precede the move: otherwise a crash could leave the destination's name on
    // content that never reached the disk.
    if (!platform::FileSystem::SyncFile(replacementPath)) {
        // errno is read straight after the failed call, before another call can overwrite it.
        return Failure{FailureKind::IO, "the replacement file could not be synced", std::strerror(errno)};
    }
    if (!platform::FileSystem::Move(replacementPath, destinationPath)) {
        return Failure{FailureKind::IO, "the replacement file could not be moved into place",
                       std::strerror(errno)};
    }
    return {};
}

platform::GameObject& Helper::CreateEmptySceneObject(std::string name) {
    return platform::GameObject::Create(std::move(name));
}

}  // namespace OrvaneLib
