#pragma once

#include <cstdint>
#include <vector>

#include "camp/book/BookItemState.h"
#include "camp/widgets/CtrPlayerCard.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Routine.h"
#include "platform/time/DateTime.h"
#include "platform/ui/LocalizedText.h"
#include "platform/ui/Text.h"

class playerbook_tableRow;

namespace camp {

class CtrBookList;

// One page of the survivor book: its four survivor cards (the held ones drawn fully, the others faded),
// the held count, and its reward, claimable once every listed survivor is held and then cooling down for
// the page's minutes after each claim. While cooling it checks every 10 seconds whether the end, kept in
// the preferences under the page's key against the device's local clock, has passed.
class PanelBook_Item : public platform::Behaviour {
public:
    static constexpr float kHeldOpacity = 1.f;
    static constexpr float kMissingOpacity = 0.4f;
    static constexpr float kCheckSeconds = 10.f;

    platform::Ref<CtrBookList> ctrBookList;
    std::vector<platform::Ref<CtrPlayerCard>> ctrPlayerCards;
    platform::Ref<platform::Text> textCount;
    platform::Ref<platform::Text> textTotalCount;
    platform::Ref<platform::Text> textRewardCount;
    platform::Ref<platform::Text> textRewardCount_Deactive;
    platform::Ref<platform::LocalizedText> paramWaitTime;
    platform::Ref<platform::GameObject> objReward_Active;
    platform::Ref<platform::GameObject> objReward_Deactive;
    platform::Ref<platform::GameObject> objReward_Wait;
    BookItemState state = BookItemState::disable;
    int32_t playerCount = 0;
    int32_t playerTotalCount = 0;
    // A row of the read-only book table, which outlives every entry.
    const playerbook_tableRow* data = nullptr;
    platform::DateTime startTime_BookItem = platform::DateTime::MinValue;

    void SetData(const playerbook_tableRow& row);
    // The held count and reward state again, without reloading the card faces.
    void RefleshData();
    void ClickPlayerCard(int32_t index);
    // Pays only on a page shown claimable; a cooling page or a second press pays nothing.
    void ClickReward();
    void SetWaitTime();

private:
    platform::Routine CheckWaitTime();
    void Fill(bool loadFaces);
    void ShowState(BookItemState shown);
    void WriteWaitTime();
    double MinutesLeft() const;
    int32_t SavedState() const;
    void Save(int32_t saved) const;
};

}  // namespace camp
