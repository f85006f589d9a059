/*
 * Turns one ranking entry into what a row shows. SetItem first settles medal or place number, then
 * the name, the score and the figure, using the static text helpers. Those helpers need no row, so
 * other code can format a name, place or score the same way.
 */
#include "world_map/arcade/PanelArcadeLobby_Rank_ListItem.h"

#include "game_state/records/PlayerInfo.h"
#include "game_state/screens/ICtrPlayerUI.h"
#include "platform/text/NumberText.h"

namespace {

constexpr std::string_view kZeroWidthSpace = "\u200B";

void Show(const platform::Ref<platform::GameObject>& object, bool shown) {
    if (platform::GameObject* live = object.get()) {
        live->SetActive(shown);
    }
}

}  // namespace

// Copying byte by byte is sound for UTF-8, where '<' does not occur inside a longer character.
// "<b>" comes out as '<', the zero-width space and "b>", so it no longer opens a tag.
std::string PanelArcadeLobby_Rank_ListItem::PlainName(std::string_view name) {
    std::string plain;
    plain.reserve(name.size());
    for (const char c : name) {
        plain.push_back(c);
        if (c == '<') {
            plain.append(kZeroWidthSpace);
        }
    }
    return plain;
}

// 99998 still shows as a number; 99999 and above show "-".
std::string PanelArcadeLobby_Rank_ListItem::PlaceText(int32_t rank) {
    return rank < kUnranked ? std::to_string(rank) : "-";
}

std::string PanelArcadeLobby_Rank_ListItem::ScoreText(int32_t score) {
    return platform::NumberText::Format(score, platform::NumberText::Pattern::N0);
}

void PanelArcadeLobby_Rank_ListItem::ShowFigure(const platform::Ref<platform::GameObject>& figureCopy,
                                                int32_t playerID) {
    platform::GameObject* copy = figureCopy.get();
    ICtrPlayerUI* figure = copy != nullptr ? ICtrPlayerUI::Of(*copy) : nullptr;
    if (figure == nullptr) {
        return;
    }
    if (playerID == -1 || PlayerInfo::CharacterRow(playerID) == nullptr) {
        figure->SetPlaySkin_Random();
    } else {
        figure->SetPlaySkin(playerID);
    }
}

void PanelArcadeLobby_Rank_ListItem::SetItem(int32_t rank, std::string_view name, int32_t score,
                                             int32_t playerID, int32_t /*grade*/) {
    // A row can be filled again, so the medals are cleared first; otherwise an earlier place's
    // medal would stay lit beside the new one.
    for (const platform::Ref<platform::GameObject>& medal : objRanks) {
        Show(medal, false);
    }
    if (rank < 4) {
        if (textPlayerRank) {
            textPlayerRank->gameObject().SetActive(false);
        }
        // Place 2 lights objRanks[1]. A rank of 0 or below, or one beyond the medals supplied,
        // lights none, and the place text stays hidden too.
        if (rank >= 1 && static_cast<std::size_t>(rank) <= objRanks.size()) {
            Show(objRanks[static_cast<std::size_t>(rank - 1)], true);
        }
    } else if (textPlayerRank) {
        // An earlier fill with a medal place may have hidden this text, so it is shown again.
        textPlayerRank->gameObject().SetActive(true);
        textPlayerRank->text(PlaceText(rank));
    }
    if (textPlayerName) {
        textPlayerName->text(PlainName(name));
    }
    if (textPlayerScore) {
        textPlayerScore->text(ScoreText(score));
    }
    ShowFigure(ctrPlayerUI, playerID);
}
