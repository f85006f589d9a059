/*
 * Supplies the group panel with texts and checks a new group name. Figures picks the builder for a
 * tab, and the builders read World and its groupInfo and return values tagged with their text
 * position. HelpOf and ValidName work from their argument alone.
 */
#include "camp/rules/GroupRules.h"

#include <array>

#include "game_state/world/World.h"
#include "platform/text/Utf8.h"

namespace {

constexpr std::string_view kDay = "day";
constexpr std::string_view kCount = "count";

std::string Percent(int32_t value) {
    return std::to_string(value) + "%";
}

GroupRules::Figure Plain(std::size_t index, int32_t value) {
    return {index, std::to_string(value), {}};
}

// The figure keeps only a view of the name, so the name must outlive it; kDay and kCount are
// constants.
GroupRules::Figure Parameter(std::size_t index, std::string_view name, int32_t value) {
    return {index, std::to_string(value), name};
}

// The bonuses are added up here, while DispatchRewardRules::PieceAmount applies them one after the
// other with cuts between. A resource rate of 15 and a food level of 3 show as "45%".
std::vector<GroupRules::Figure> GroupInfoFigures(World& world) {
    PlayerGroupInfo& group = world.groupInfo;
    const int32_t resource = world.GetAddResourceRate();
    return {
        Plain(0, static_cast<int32_t>(world.listPlayer.size())),
        Plain(1, group.Level()),
        Parameter(2, kDay, group.totalCount_Nextlevel - group.count_Nextlevel),
        {3, Percent(group.addRate_Exp), {}},
        {4, Percent(group.GetAddPartsRate() + 10 * world.LevelFindParts() + resource), {}},
        {5, Percent(resource + 10 * world.LevelFindFood()), {}},
        {6, Percent(resource + 10 * world.LevelFindWater()), {}},
        {7, Percent(resource + 10 * world.LevelFindWood()), {}},
    };
}

std::vector<GroupRules::Figure> GamePlayFigures(const PlayerGroupInfo& group) {
    return {
        Parameter(0, kDay, group.maximumDay),
        Parameter(1, kDay, group.totalCount_Day),
        Plain(2, group.totalCount_Kill),
        Plain(3, group.totalCount_Velkrast),
        Parameter(4, kCount, group.totalCount_SavePlayer),
        Plain(5, group.totalCount_GameOver),
    };
}

// Malformed bytes read as the replacement character; they could not be sent as JSON text.
bool Refused(char32_t c) {
    // Covers both control ranges, below 0x20 and 0x7F to 0x9F. A plain space is allowed, so a name
    // may hold spaces between its words.
    return c == U'<' || c == U'>' || c < 0x20 || (c >= 0x7F && c < 0xA0) ||
           c == platform::Utf8Char::kReplacement;
}

}  // namespace

std::vector<GroupRules::Figure> GroupRules::Figures(PlayerGroupContent_Type type, World& world) {
    switch (type) {
        case PlayerGroupContent_Type::GroupInfo:
            return GroupInfoFigures(world);
        case PlayerGroupContent_Type::GamePlay:
            return GamePlayFigures(world.groupInfo);
        case PlayerGroupContent_Type::VIP:
            return {Plain(0, world.PointVip())};
        case PlayerGroupContent_Type::Arcade:
            // The one arcade figure sits at position 1, so position 0 is not listed.
            return {Plain(1, world.groupInfo.arcadeBestScore)};
    }
    // Reached only by a value outside the enum, which yields no figures.
    return {};
}

std::optional<GroupRules::Help> GroupRules::HelpOf(int32_t count) {
    static constexpr std::array<Help, 6> kHelp = {{
        {"캠프 레벨", "캠프 레벨 도움말"},
        {"획득 경험치 보너스", "경험치 획득량 보너스 도움말"},
        {"식량 획득량 보너스", "식량 획득량 보너스 도움말"},
        {"식수 획득량 보너스", "식수 획득량 보너스 도움말"},
        {"자재 획득량 보너스", "자재 획득량 보너스 도움말"},
        {"파츠 획득량 보너스", "파츠 획득량 보너스 도움말"},
    }};
    if (count < 0 || count >= static_cast<int32_t>(kHelp.size())) {
        return std::nullopt;
    }
    return kHelp[static_cast<std::size_t>(count)];
}

std::optional<std::string> GroupRules::ValidName(std::string_view entry) {
    // Trimming comes before measuring, so outer spaces neither help a short name nor spoil a long
    // one.
    const std::string_view name = platform::TrimUnicodeWhiteSpace(entry);
    // A character beyond the 16-bit range counts as two units, so one emoji alone can meet the
    // minimum of 2.
    const std::size_t units = platform::utf16_length(name);
    if (units < kNameMinUnits || units > kNameMaxUnits) {
        return std::nullopt;
    }
    for (const platform::Utf8Char& c : platform::Utf8Characters(name)) {
        if (Refused(c.codePoint)) {
            return std::nullopt;
        }
    }
    // The name is still a view into the entry, so the result takes its own copy.
    return std::string(name);
}
