#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

class PlayerInfo;
class World;

namespace camp {

// The guards and effects of what a survivor card offers (make leader, heal, exile), shared by the
// screens that show a survivor's card. A refusal is the term of its toast.
class SurvivorActions {
public:
    static constexpr std::string_view kAwayLeaderTerm = "파견중인 생존자는 대표 생존자로 선택할 수 없습니다.";
    static constexpr std::string_view kLastExileTerm = "대표 생존자는 추방할 수 없습니다.";
    static constexpr std::string_view kAwayExileTerm = "파견중인 생존자는 추방할 수 없습니다.";
    static constexpr std::string_view kCuredTerm = "생존자가 치료되었습니다.";

    // The survivor at position index of World.listPlayer, or null.
    static PlayerInfo* At(World& world, int32_t index);
    // The record while it is still owned at the position it names (a screen's survivor may have been
    // exiled since the screen was filled); else null.
    static PlayerInfo* Owned(World& world, const std::shared_ptr<PlayerInfo>& info);
    // A survivor away on a dispatch mission cannot be fielded; nor can one that does not exist.
    static std::optional<std::string_view> LeaderRefusal(World& world, int32_t index);
    // The last survivor and one away on a mission cannot be exiled.
    static std::optional<std::string_view> ExileRefusal(World& world, int32_t index);
    // Fields the survivor and saves; false (nothing changed) on a refusal.
    static bool MakeLeader(World& world, int32_t index);
    // Cures an infected survivor and saves. By serum it takes one serum and counts its use; a cure by
    // advert takes and counts nothing. False (nothing changed) when the survivor is not infected, is gone,
    // or no serum is left for a cure by serum.
    static bool Cure(World& world, int32_t index, bool bySerum);
};

}  // namespace camp
