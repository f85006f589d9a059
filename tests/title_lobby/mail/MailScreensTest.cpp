/*
 * Drives the mail popups the way a player does, with presses and a swipe, and compares the texts,
 * icons and requests that follow. A test fills the fake box, opens the list popup, waits for its
 * data and its slide, and then works on child objects found by their path. Pressing an entry opens
 * the detail popup, whose button first reads the mail from the server and then claims it if it
 * holds rewards; a redraw rebuilds the list afterwards. Popups and entries are destroyed some
 * frames later, so tests keep a Ref and ask whether the object is still alive. The date test at
 * the end calls the formatter directly.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "framework/Managers.h"
#include "framework_services/mail/MailManager.h"
#include "game_state/resources/SpriteControl.h"
#include "platform/events/MessageBroker.h"
#include "platform/render/Sprite.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Localization.h"
#include "platform/ui/PointerInput.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"
#include "tests/title_lobby/mail/MailFixture.h"
#include "title_lobby/mail/MailItem.h"
#include "title_lobby/mail/MailPopupTemplates.h"
#include "title_lobby/mail/MailRewardItem.h"
#include "title_lobby/mail/OnUpdateMailItemList.h"
#include "title_lobby/mail/PopupMail.h"
#include "title_lobby/mail/PopupMailDetail.h"
#include "title_lobby/mail/TimeHelper.h"
#include "title_lobby/ui/PopupManager.h"
#include "tools/fake_server/FakeReply.h"

namespace campz::test {
namespace {

using Manager::Popup::PopupManager;
using Manager::Popup::PopupType;
using UI::Popup::MailItem;
using UI::Popup::PopupMail;
using UI::Popup::PopupMailDetail;
using Names = std::vector<std::string>;

constexpr const char* kListPath = "/api/received-mails";

// What one entry of the box shows.
struct Entry {
    std::string title;
    std::string date;
    // The text on the entry's button, which differs between a mail with rewards and one without.
    std::string caption;
    Names icons;  // "sprite × amount"

    // Compares member by member; EXPECT_EQ on whole vectors of entries depends on it.
    bool operator==(const Entry&) const = default;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Entry.
// It prints only the number of icons, not their names.
void PrintTo(const Entry& e, std::ostream* os) {
    *os << "{" << e.title << " | " << e.date << " | " << e.caption << " | " << e.icons.size() << " icons}";
}

std::string TextAt(const platform::GameObject& root, std::string_view path) {
    const platform::GameObject* object = root.FindChild(path);
    const platform::Text* text = object != nullptr ? object->GetComponent<platform::Text>() : nullptr;
    return text != nullptr ? text->text() : "<none>";
}

// False means either hidden or not there at all. An EXPECT_FALSE therefore says something only
// because other tests find the same path active.
bool ActiveAt(const platform::GameObject& root, std::string_view path) {
    const platform::GameObject* object = root.FindChild(path);
    return object != nullptr && object->activeInHierarchy();
}

// Looks at direct children only and skips inactive ones, in child order. An icon reads like
// "Resource_item_102 x100", the sprite's name followed by the amount as shown.
Names Icons(const platform::GameObject& content) {
    Names icons;
    for (const platform::GameObject* child : content.children()) {
        const auto* icon = child->GetComponent<UI::Popup::MailRewardItem>();
        if (icon != nullptr && child->activeInHierarchy()) {
            icons.push_back(icon->imageItem->sprite() + " x" + icon->textAmount->text());
        }
    }
    return icons;
}

class MailScreensTest : public MailFixture {
protected:
    // The base set-up has to come first, since it puts the counting world and the framework in
    // place. The templates must be registered before a test opens its first popup.
    void SetUp() override {
        MailFixture::SetUp();
        MailPopupTemplates::Register(driver.engine().templates());
        // Icons for food (1001) and combat suits (2001) only.
        platform::GameObject& icons = platform::GameObject::Create("SpriteControl");
        // A reward whose sprite is not in this list shows no icon. The claim test with 1003 relies
        // on that gap, so adding a sprite here can change expected icon lists.
        icons.AddComponent<SpriteControl>().sprites = {platform::Sprite{"Resource_item_102"},
                                                       platform::Sprite{"Resource_item_201"}};
    }

    // Null when no popup was created or when it is of another type. It does not wait, so the lists
    // may still be on their way.
    PopupMail* OpenBox() {
        return dynamic_cast<PopupMail*>(PopupManager::Instance()->Create(PopupType::PopupMail, true, false));
    }
    // The box once its lists have arrived and its slide has ended.
    PopupMail& OpenedBox() {
        PopupMail* box = OpenBox();
        EXPECT_NE(box, nullptr);
        // Data and slide end independently, so both are awaited. The checks are EXPECT and not
        // ASSERT, because GoogleTest's ASSERT macros work only in functions that return void.
        EXPECT_TRUE(driver.RunUntil([box] { return box->_isSetData && box->IsAnimationEnded; }));
        driver.Run(2);
        return *box;
    }

    // The shown entries from the top.
    static std::vector<Entry> Entries(const PopupMail& box) {
        std::vector<Entry> entries;
        for (const platform::GameObject* child : box.content->children()) {
            if (child->GetComponent<MailItem>() != nullptr && child->activeInHierarchy()) {
                entries.push_back({TextAt(*child, "textTitle"), TextAt(*child, "textDateTime"),
                                   TextAt(*child, "buttonGet/Text"), Icons(*child->FindChild("content"))});
            }
        }
        return entries;
    }
    static Names Titles(const PopupMail& box) {
        Names titles;
        for (const Entry& entry : Entries(box)) {
            titles.push_back(entry.title);
        }
        return titles;
    }

    // False when the object or its button is missing, or when the button did not take the press.
    // Each attempt goes into the driver's log, so a failed test shows what was pressed and when.
    bool Press(const platform::GameObject& root, std::string_view path) {
        platform::GameObject* object = root.FindChild(path);
        auto* button = object != nullptr ? object->GetComponent<platform::Button>() : nullptr;
        const bool pressed = button != nullptr && button->Press();
        driver.Note("press " + std::string(path) + (pressed ? "" : " (no effect)"));
        return pressed;
    }
    // Opens the detail of the entry at the place from the top.
    PopupMailDetail* OpenDetail(const PopupMail& box, std::size_t place) {
        std::size_t shown = 0;
        for (platform::GameObject* child : box.content->children()) {
            // The increment stands last in the condition, so hidden children do not use up a
            // place. For place 1 the first shown entry compares 0 and moves on, and the second
            // compares 1 and is pressed.
            if (child->GetComponent<MailItem>() != nullptr && child->activeInHierarchy() &&
                shown++ == place) {
                EXPECT_TRUE(Press(*child, "buttonGet"));
            }
        }
        PopupMailDetail* detail =
            dynamic_cast<PopupMailDetail*>(PopupManager::Instance()->GetActivePopup(PopupType::PopupDetail));
        if (detail != nullptr) {
            EXPECT_TRUE(driver.RunUntil([detail] { return detail->IsAnimationEnded; }));
        }
        return detail;
    }

    OrvaneLib::MailManager& manager() { return *OrvaneLib::MailManager::Instance(); }
};

TEST_F(MailScreensTest, TheBoxShowsAtOnceAndItsIconAndClaimAllOnlyWhenTheListsHaveArrived) {
    // This mail has rewards, so its past date alone makes it old. Mail 2 is the other way round:
    // its date is fine, but it is a notice already read.
    fake::FakeMail expired = Mail(3, std::vector{Item(2001, 5)});
    expired.expired_at = ScreenDriver::kServerNow - 86'400;
    fake::FakeMail soon = Mail(4, std::nullopt);
    soon.expired_at = ScreenDriver::kServerNow + 2 * 86'400 + 43'200;
    driver.mailBox().Reset(
        {Mail(1, std::vector{Item(1001, 100)}), Mail(2, std::nullopt, true), expired, soon});
    driver.server().On("GET", kListPath, [this](const fake::FakeRequest&) {
        // The list is put together when the request arrives and only its delivery is held back, so
        // the box stays open without data.
        fake::FakeReply reply = driver.mailBox().List();
        reply.held = true;
        return reply;
    });
    PopupMail* box = OpenBox();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->IsShow);
    ASSERT_TRUE(driver.RunUntil([this] { return driver.server().heldCount() == 1; }));
    // Twenty frames show that the box really waits. The empty icon has to stay hidden meanwhile,
    // because no list has said yet that there is no mail.
    driver.Run(20);
    EXPECT_FALSE(ActiveAt(box->gameObject(), "Panel/emptyIcon"));
    EXPECT_FALSE(ActiveAt(box->gameObject(), "Panel/btnAllClaim"));
    EXPECT_TRUE(Entries(*box).empty());

    driver.server().ReleaseHeld();
    // Waits for the data only, not for the slide, so the entries are checked as soon as they are
    // there.
    ASSERT_TRUE(driver.RunUntil([box] { return box->_isSetData; }));
    // The read notice and the expired mail are old: kept, not shown. A started day counts as a day.
    EXPECT_EQ(Entries(*box),
              (std::vector<Entry>{{"우편 4", "3일 남음", "보기", {}},
                                  {"우편 1", "11일 남음", "받기", {"Resource_item_102 x100"}}}));
    EXPECT_EQ(box->_mailsExpired.size(), 2u);
    EXPECT_FALSE(ActiveAt(box->gameObject(), "Panel/emptyIcon"));
    EXPECT_TRUE(ActiveAt(box->gameObject(), "Panel/btnAllClaim"));
}

// What the box shows once the server's mails have arrived.
struct BoxCase {
    const char* name;
    std::vector<fake::FakeMail> mails;
    Names titles;  // from the top
    bool emptyIcon;
    bool claimAll;
};

// The empty icon follows from having no current mail, and claim-all from at least one current mail
// with rewards. In "notices only" an empty reward list counts the same as none at all, and a read
// notice alone leaves the box empty.
TEST_F(MailScreensTest, TheLastMailIsOnTopAndTheIconAndClaimAllFollowTheCurrentMails) {
    const std::vector<BoxCase> cases = {
        {"three mails",
         {Mail(1, std::vector{Item(1001, 1)}), Mail(2, std::nullopt), Mail(3, std::nullopt)},
         {"우편 3", "우편 2", "우편 1"},
         false,
         true},
        {"notices only",
         {Mail(1, std::nullopt), Mail(2, std::vector<fake::FakeMail::Reward>{})},
         {"우편 2", "우편 1"},
         false,
         false},
        {"nothing current", {Mail(1, std::nullopt, true)}, {}, true, false},
        {"no mail", {}, {}, true, false},
    };
    for (const BoxCase& c : cases) {
        SCOPED_TRACE(c.name);
        driver.mailBox().Reset(c.mails);
        PopupMail& box = OpenedBox();
        EXPECT_EQ(Titles(box), c.titles);
        EXPECT_EQ(ActiveAt(box.gameObject(), "Panel/emptyIcon"), c.emptyIcon);
        EXPECT_EQ(ActiveAt(box.gameObject(), "Panel/btnAllClaim"), c.claimAll);
        // Close only starts the slide out and the popup lives on for some frames. The Ref tells
        // when it is gone, so that the next case does not open its box over the old one.
        const platform::Ref<PopupMail> closing(box);
        box.Close();
        ASSERT_TRUE(driver.RunUntil([&closing] { return !closing.alive(); }));
    }
}

// Mail titles and bodies have a Korean and an English version, and Japanese gets the English one.
// Captions such as the delete button are looked up separately and appear in Korean here.
TEST_F(MailScreensTest, InEveryOtherLanguageTheEntriesAndTheDetailAreInEnglish) {
    platform::Localization::Current().currentLanguage("Japanese");
    driver.mailBox().Reset({Mail(1, std::vector{Item(2001, 5)}), Mail(2, std::nullopt)});
    PopupMail& box = OpenedBox();
    EXPECT_EQ(Entries(box), (std::vector<Entry>{{"Mail 2", "11일 남음", "보기", {}},
                                                {"Mail 1", "11일 남음", "받기", {"Resource_item_201 x5"}}}));
    // Mail 2 is the later one and so at place 0. It has no rewards, hence the button that deletes.
    PopupMailDetail* detail = OpenDetail(box, 0);
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(TextAt(detail->gameObject(), "Panel/textTitle"), "Mail 2");
    EXPECT_EQ(TextAt(detail->gameObject(), "Panel/textContent"), "Body 2");
    EXPECT_EQ(TextAt(detail->gameObject(), "Panel/btnReward/Text"), "삭제");
    // Every language has its date pattern; the line itself stays Korean where it has no text.
    EXPECT_EQ(TextAt(detail->gameObject(), "Panel/textDateTime"), "수신날짜 : 2024/05/01 17:30");

    // The popups are closed and opened again after the change, so the texts under test are built
    // in the new language.
    platform::Localization::Current().currentLanguage("English");
    const platform::Ref<PopupMail> old(box);
    ASSERT_TRUE(Press(detail->gameObject(), "Panel/btnClose"));
    box.Close();
    ASSERT_TRUE(driver.RunUntil([&old] { return !old.alive(); }));
    PopupMail& english = OpenedBox();
    EXPECT_EQ(Entries(english),
              (std::vector<Entry>{{"Mail 2", "11 days left", "View", {}},
                                  {"Mail 1", "11 days left", "Claim", {"Resource_item_201 x5"}}}));
    // Place 1 is mail 1, which holds a reward, so this button claims instead of deleting.
    detail = OpenDetail(english, 1);
    ASSERT_NE(detail, nullptr);
    // Sent an hour before the server's 09:30 UTC: 17:30 nine hours ahead.
    EXPECT_EQ(TextAt(detail->gameObject(), "Panel/textDateTime"), "Received: 2024-05-01 17:30");
    EXPECT_EQ(TextAt(detail->gameObject(), "Panel/btnReward/Text"), "Claim");
}

TEST_F(MailScreensTest, TheDetailShowsTheMailWithItsIconsAndTheRewardWithoutAnIconIsStillClaimed) {
    driver.mailBox().Reset({Mail(21, std::vector{Item(1001, 100), Item(1003, 30)})});
    PopupMail& box = OpenedBox();
    EXPECT_EQ(Entries(box).at(0).icons, Names{"Resource_item_102 x100"});
    PopupMailDetail* detail = OpenDetail(box, 0);
    ASSERT_NE(detail, nullptr);
    const platform::GameObject& shown = detail->gameObject();
    EXPECT_EQ(TextAt(shown, "Panel/textTitle"), "우편 21");
    EXPECT_EQ(TextAt(shown, "Panel/textContent"), "내용 21");
    EXPECT_EQ(TextAt(shown, "Panel/textDateTime"), "수신날짜 : 2024.05.01 17:30");
    EXPECT_EQ(TextAt(shown, "Panel/btnReward/Text"), "받기");
    // The icon for 1003 is missing here too, yet its 30 are booked further down: icons only show,
    // they do not decide what is claimed.
    EXPECT_EQ(Icons(*shown.FindChild("Panel/content")), Names{"Resource_item_102 x100"});
    // The press will destroy the popup, so the end is awaited through a Ref and not through the
    // raw pointer.
    const platform::Ref<PopupMailDetail> open(*detail);

    ASSERT_TRUE(Press(shown, "Panel/btnReward"));
    ASSERT_TRUE(driver.RunUntil([&open] { return !open.alive(); }));
    driver.Step();
    // Keeps the requests in the order of arrival, since the read must come before the claim. The
    // trailing slash in the prefix leaves out requests for the whole list.
    const Names order = [this] {
        Names requests;
        for (const fake::FakeRequest& request : driver.server().requests()) {
            if (request.path.rfind("/api/received-mails/", 0) == 0) {
                requests.push_back(request.method + " " + request.path);
            }
        }
        return requests;
    }();
    EXPECT_EQ(order, (Names{"GET /api/received-mails/21", "PUT /api/received-mails/21"}));
    EXPECT_EQ(world().CountFood(), 100);
    EXPECT_EQ(world().CountWood(), 30);
    EXPECT_EQ(Logged("toast middle"), Names{"toast middle 아이템을 받았습니다."});
    EXPECT_TRUE(Entries(box).empty());
    EXPECT_TRUE(ActiveAt(box.gameObject(), "Panel/emptyIcon"));
}

TEST_F(MailScreensTest, DeleteOnAReadOnlyMailReadsItClosesTheDetailAndTheMailLeavesTheList) {
    driver.mailBox().Reset({Mail(31, std::nullopt), Mail(32, std::vector{Item(1001, 1)})});
    PopupMail& box = OpenedBox();
    // Mail 32 is on top as the later one, so place 1 is the notice 31.
    PopupMailDetail* detail = OpenDetail(box, 1);
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(TextAt(detail->gameObject(), "Panel/btnReward/Text"), "삭제");
    const platform::Ref<PopupMailDetail> open(*detail);
    ASSERT_TRUE(Press(detail->gameObject(), "Panel/btnReward"));
    ASSERT_TRUE(driver.RunUntil([&open] { return !open.alive(); }));
    driver.Step();
    std::size_t reads = 0;
    std::size_t claims = 0;
    for (const fake::FakeRequest& request : driver.server().requests()) {
        reads += request.method == "GET" && request.path == "/api/received-mails/31" ? 1 : 0;
        // Counts a PUT on any path, so claim-all would be noticed as well.
        claims += request.method == "PUT" ? 1 : 0;
    }
    EXPECT_EQ((std::pair{reads, claims}), (std::pair<std::size_t, std::size_t>{1, 0}));
    // Reading is what removes a notice from the list: once read it is no longer current. Mail 32
    // was not opened and stays.
    EXPECT_EQ(Titles(box), Names{"우편 32"});
    EXPECT_EQ(world().saves, 0);
}

TEST_F(MailScreensTest, AFailedReadLeavesTheDetailOpenAndADetailGoneDuringTheReadDoesNothingMore) {
    driver.mailBox().Reset({Mail(41, std::vector{Item(1001, 10)})});
    PopupMail& box = OpenedBox();
    PopupMailDetail* detail = OpenDetail(box, 0);
    ASSERT_NE(detail, nullptr);
    // Only the read of this mail fails. The claim would come after it, so a PUT would show that
    // the failure was passed over.
    driver.server().Fault("GET", "/api/received-mails/41", fake::FakeReply::Status(500));
    // The read's end redraws the box.
    const platform::Ref<MailItem> entry = box._mailItems.at(0);
    ASSERT_TRUE(Press(detail->gameObject(), "Panel/btnReward"));
    ASSERT_TRUE(driver.RunUntil([&entry] { return !entry.alive(); }));
    driver.Run(2);
    ASSERT_NE(PopupManager::Instance()->GetActivePopup(PopupType::PopupDetail), nullptr);
    EXPECT_TRUE(detail->IsShow);

    // Without this the fault would go on failing the read, and the held route below could not be
    // tried.
    driver.server().routes().ClearFaults();
    driver.server().On("GET", "/api/received-mails/41", [this](const fake::FakeRequest&) {
        fake::FakeReply reply = driver.mailBox().Read("41");
        reply.held = true;
        return reply;
    });
    // The same button is pressed a second time, so a failed read must leave it usable.
    ASSERT_TRUE(Press(detail->gameObject(), "Panel/btnReward"));
    ASSERT_TRUE(driver.RunUntil([this] { return driver.server().heldCount() == 1; }));
    // The popup goes while its read is still with the server. When the answer comes, the code that
    // waited for it has no detail left to close and must not go on to claim.
    platform::Object::Destroy(detail->gameObject());
    driver.Step();
    // Taken anew, because the first entry died in the redraw after the failed read.
    const platform::Ref<MailItem> redrawn = box._mailItems.at(0);
    driver.server().ReleaseHeld();
    ASSERT_TRUE(driver.RunUntil([&redrawn] { return !redrawn.alive(); }));
    // Leaves time for a late claim to go out. The loop then covers every request of the test,
    // those of the failed read included.
    driver.Run(60);
    for (const fake::FakeRequest& request : driver.server().requests()) {
        EXPECT_NE(request.method, "PUT") << request.path;
    }
    EXPECT_EQ(world().CountFood(), 0);
}

// Mails 51 and 53 both hold 1001, so food gets 10 + 5 = 15 in one booking with one save. Mail 52
// has no rewards: it stays in the list, which hides claim-all but keeps the empty icon away.
TEST_F(MailScreensTest, ClaimAllBooksEveryCurrentRewardOnceAndRedrawsTheListWithoutThem) {
    driver.mailBox().Reset({Mail(51, std::vector{Item(1001, 10)}), Mail(52, std::nullopt),
                            Mail(53, std::vector{Item(1001, 5), Item(1002, 7)})});
    PopupMail& box = OpenedBox();
    ASSERT_TRUE(Press(box.gameObject(), "Panel/btnAllClaim"));
    // The redraw message marks the end of the claim; the frames after it give the box time to
    // rebuild its entries.
    ASSERT_TRUE(driver.RunUntil([this] { return updates == 1; }));
    driver.Run(5);
    EXPECT_EQ(world().CountFood(), 15);
    EXPECT_EQ(world().CountWater(), 7);
    EXPECT_EQ(world().saves, 1);
    EXPECT_EQ(Titles(box), Names{"우편 52"});
    EXPECT_FALSE(ActiveAt(box.gameObject(), "Panel/btnAllClaim"));
    EXPECT_FALSE(ActiveAt(box.gameObject(), "Panel/emptyIcon"));
}

// The titles could be equal before and after a redraw, so the proof is that the old entry object
// has died. The message alone rebuilds from the mails at hand, while the fetch also brings in mail
// 62.
TEST_F(MailScreensTest, EachDeliveryAndEachRedrawMessageRebuildsTheEntries) {
    driver.mailBox().Reset({Mail(61, std::nullopt)});
    PopupMail& box = OpenedBox();
    const platform::Ref<MailItem> first = box._mailItems.at(0);
    platform::MessageBroker::Default().Publish(UI::Popup::OnUpdateMailItemList{});
    driver.Step();
    EXPECT_FALSE(first.alive());
    // Must be read after the first rebuild, since `first` now refers to a dead entry.
    const platform::Ref<MailItem> second = box._mailItems.at(0);
    driver.mailBox().Add(Mail(62, std::nullopt));
    const platform::Task<void> refetch = manager().RequestAllMailsAsync();
    ASSERT_TRUE(Finish(refetch));
    driver.Step();
    EXPECT_FALSE(second.alive());
    EXPECT_EQ(Titles(box), (Names{"우편 62", "우편 61"}));
}

TEST_F(MailScreensTest, ClosingTheBoxClosesTheManagersBoxStopsListeningAndSlidesOut) {
    driver.mailBox().Reset({Mail(71, std::nullopt)});
    PopupMail& box = OpenedBox();
    EXPECT_TRUE(manager().isSweepingExpiredMails());
    const platform::Ref<PopupMail> closing(box);
    ASSERT_TRUE(Press(box.gameObject(), "Panel/btnClose"));
    // The manager stops its sweep and drops its mails within the press itself, before any further
    // frame, while the popup still has its slide to do.
    EXPECT_FALSE(manager().isSweepingExpiredMails());
    EXPECT_TRUE(manager().currentMails().empty());
    ASSERT_TRUE(closing.alive());  // sliding out
    // While it slides out it no longer hears the manager's deliveries.
    const OrvaneLib::MailList none;
    // Two empty lists are delivered by hand. A box that still listened would drop its entry, so
    // the title and the one mail left show that it no longer does.
    manager().OnSetAllMails().Invoke(none, none);
    EXPECT_EQ(Titles(box), Names{"우편 71"});
    EXPECT_EQ(box._mails.size(), 1u);
    const std::int64_t closedAt = driver.frame();
    ASSERT_TRUE(driver.RunUntil([&closing] { return !closing.alive(); }));
    // At sixty frames a second, 0.2 s are 12 frames. The check is a lower bound, as the removal
    // may take a frame more.
    EXPECT_GE(driver.frame() - closedAt, 12);  // the 0.2 s slide
    EXPECT_TRUE(PopupManager::Instance()->popupUI.Empty());
}

// Six entries are there to make the list longer than its view, so that it has room to scroll.
TEST_F(MailScreensTest, ALongListScrollsUpAndDownUnderADragAndNotSideways) {
    std::vector<fake::FakeMail> mails;
    for (std::int32_t id = 1; id <= 6; ++id) {
        mails.push_back(Mail(id, std::nullopt));
    }
    driver.mailBox().Reset(mails);
    PopupMail& box = OpenedBox();
    const auto* scroll = box.gameObject().FindChild("Panel/list")->GetComponent<platform::ScrollView>();
    ASSERT_NE(scroll, nullptr);
    const platform::Vector2 before = scroll->contentPosition();
    // Over the top entry's title, where no button is.
    const platform::Vector2 from =
        platform::PointerInput::Current().RectOf(box._mailItems.back()->textTitle->gameObject()).center();
    // The drag goes 200 sideways and 300 along y at once. A purely vertical one could not show
    // that x stays put.
    driver.Swipe(from, {from.x + 200.f, from.y - 300.f});
    driver.Step();
    const platform::Vector2 after = scroll->contentPosition();
    EXPECT_EQ(after.x, before.x);
    EXPECT_NE(after.y, before.y);
}

// The date of a Unix second shown nine hours ahead of UTC.
struct DateCase {
    std::int64_t timestamp;
    const char* format;
    const char* shown;
};

// From 0 downwards a timestamp counts as no date and gives an empty text, while 1 is already shown
// as 09:00:01. A format without a known pattern, like "Q" or the empty one, gives an empty text
// too.
TEST(MailDates, AreShownNineHoursAheadOfUtcAndEmptyForNoSecondOrABadPattern) {
    const std::vector<DateCase> cases = {
        {1'714'555'800, "yyyy-MM-dd HH:mm:ss", "2024-05-01 18:30:00"},  // 09:30 UTC
        {1'714'593'600, "yyyy.MM.dd HH:mm", "2024.05.02 05:00"},        // 20:00 UTC, the next day
        {1, "yyyy-MM-dd HH:mm:ss", "1970-01-01 09:00:01"},
        {0, "yyyy-MM-dd", ""},
        {-5, "yyyy-MM-dd", ""},
        {1'714'555'800, "Q", ""},
        {1'714'555'800, "", ""},
    };
    for (const DateCase& c : cases) {
        EXPECT_EQ(Helper::Time::TimeHelper::GetFormattedTime(c.timestamp, c.format), c.shown)
            << c.timestamp << " " << c.format;
    }
}

}  // namespace
}  // namespace campz::test
