// The achievements window in a main GUI against a game server peer: the
// search (typed with the soft keyboard, confirmed with return), the group
// and subgroup counts, the info panel's list, details and filter popup, and
// the selection that other screens send. Tables, the player's achievements
// and attributes and the search result are put back after each test.
#include "gui/quests/QuestsTestSupport.h"

#include "app/bus/EventRead.h"
#include "app/bus/Model.h"
#include "gui/controls/GUILabel.h"
#include "gui/controls/GUIProgressBar.h"
#include "gui/controls/GUISeparator.h"
#include "gui/controls/GUISprite.h"
#include "gui/controls/GUISpriteButton.h"
#include "gui/controls/GUITextEdit.h"
#include "gui/main/MainGuiSlots.h"
#include "gui/richtext/GUICustomRichTextView.h"
#include "gui/toolkit/GUIAuctionButton.h"
#include "gui/windows/inventory/GUISimpleCell.h"
#include "gui/windows/quests/GUIAchievementsWindow.h"
#include "gui/windows/quests/achievements/GUIAchievementBaseFrame.h"
#include "gui/windows/quests/achievements/GUIAchievementInfo.h"
#include "gui/windows/quests/achievements/GUIAchievementListItem.h"
#include "gui/windows/quests/achievements/GUIAchievementsGroupItem.h"
#include "gui/windows/quests/achievements/GUIAchievementsGroupsList.h"
#include "platform/render/SpriteFrameCache.h"
#include "platform/text/IMEDispatcher.h"
#include "platform/text/SoftKeyboard.h"
#include "support/ScreenOrder.h"
#include "templates/AchievementTemplates.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using queststest::QuestsTest;
using testing_support::object;

// The window under test belongs to the main GUI and reads its data from the shared World. A test
// therefore fills the tables first, then calls open() to build the widgets from them, and after
// that drives the window by typing, by pushes or by select().
class AchievementsTest : public QuestsTest {
protected:
    void SetUp() override {
        QuestsTest::SetUp();
        if (IsSkipped()) return;
        // The search field's bold large face, like the normal one.
        auto const fonts =
            engine::FileUtils::shared().getPackagePath() + "/assets/static/data/font/";
        // Overwriting matters because the copy from an earlier test is still in the folder, and
        // copy_file reports an error for an existing target by default.
        std::filesystem::copy_file(fonts + "normal.fnt", fonts + "large_bold.fnt",
                                   std::filesystem::copy_options::overwrite_existing);
        achievements = slots().achievements;
        ASSERT_TRUE(achievements);
    }
    // This also runs after a skipped SetUp, hence the null check. Input is detached and the window
    // closed before the tables are emptied. g_filterAchievements is a global, so matches left in
    // it would filter the next test's window.
    void TearDown() override {
        engine::IMEDispatcher::shared().detachCurrent();
        if (achievements) achievements->close();
        achievements.reset();
        g_filterAchievements.clear();
        World& world = World::sharedInstance();
        world.setAchievements({});
        world.setAchievementsGroups({});
        world.setAchievementsSubGroups({});
        world.user().setAchievements({});
        world.user().setAttrs({});
        QuestsTest::TearDown();
    }

    // Groups (id, order), subgroups (id, group, fake) and achievements.
    static void setGroups(std::initializer_list<core::Amf> rows) {
        World::sharedInstance().setAchievementsGroups(AmfLongMap<AchievementsGroup>(table(rows)));
    }
    static void setSubgroups(std::initializer_list<core::Amf> rows) {
        World::sharedInstance().setAchievementsSubGroups(
            AmfLongMap<AchievementsSubGroup>(table(rows)));
    }
    // Keys the rows by their id as text, so of two rows with one id the later wins. The whole
    // table is replaced, which lets a test change a row in its own vector and set everything
    // again.
    static void setAchievements(std::vector<core::Amf> const& rows) {
        core::Amf out = object({});
        for (core::Amf const& row : rows) out[std::to_string(static_cast<int>(row["id"]))] = row;
        World::sharedInstance().setAchievements(AmfLongMap<Achievement>(out));
    }
    // Makes a record with a default title built from the id, such as "A7" for 7. The extra fields
    // are written last and can replace the defaults, the title included.
    static core::Amf
    achievement(int id, int subGroupId,
                std::initializer_list<std::pair<std::string const, core::Amf>> extra = {}) {
        core::Amf row =
            object({{"id", id}, {"subGroupId", subGroupId}, {"title", "A" + std::to_string(id)}});
        for (auto const& [key, value] : extra) row[key] = value;
        return row;
    }
    // Replaces everything the player holds with these ids. An achievement not named here counts as
    // not received, even if an earlier call gave it.
    static void give(std::initializer_list<int> ids) {
        AmfLongMap<double> held;
        for (int id : ids) held[id] = 1.0;
        World::sharedInstance().user().setAchievements(held);
    }
    // Builds the window's content from the tables and opens it.
    void open() {
        // The main GUI made the window before the test filled its tables, so the widgets are set
        // up again here. Tables set after this call are not in the content until something
        // refreshes it.
        achievements->setupWidgets();
        ASSERT_TRUE(gui->openModule("achievements", {}));
        frames();
    }
    // Finds the group's item by id, passing over list entries of another type. Gives null when the
    // id has no item, so callers check the result before using it.
    std::shared_ptr<GUIAchievementsGroupItem> group(int id) const {
        auto const& list = achievements->getGroupsList()->getList();
        for (int i = 0; i < list->getListSize(); ++i)
            if (auto item =
                    std::dynamic_pointer_cast<GUIAchievementsGroupItem>(list->getListItem(i)))
                if (item->getGroupId() == id) return item;
        return nullptr;
    }
    // Looks through the frame inside a group item, where the subgroup items are direct children.
    // Gives null for an id without an item.
    static std::shared_ptr<GUIAchievementSubgroupItem> subgroup(GUIAchievementsGroupItem& item,
                                                                int id) {
        for (auto const& child : item.getSubgroupsFrame()->getWidgets())
            if (auto sub = std::dynamic_pointer_cast<GUIAchievementSubgroupItem>(child))
                if (sub->getSubgroupId() == id) return sub;
        return nullptr;
    }
    // The entries' ids from the top of the list down.
    std::vector<int> listed() const {
        // The order is taken from the positions on screen and not from the list's indices. Y grows
        // upwards, so the largest y comes first, and the stable sort keeps list order between
        // equal heights. An entry's widget id is its achievement's id.
        auto const& list = achievements->getInfo()->getList();
        std::vector<std::shared_ptr<GUIWidget>> items;
        for (int i = 0; i < list->getListSize(); ++i) items.push_back(list->getListItem(i));
        std::stable_sort(items.begin(), items.end(),
                         [](auto const& a, auto const& b) { return a->getY() > b->getY(); });
        std::vector<int> ids;
        for (auto const& item : items) ids.push_back(item->getId());
        return ids;
    }
    // Sends the selection over the event bus, as another screen would. The event is only
    // scheduled, so the frames that follow are needed for the window to receive it and update its
    // list.
    void select(EventData const& data) {
        Model::sharedInstance()->scheduleEvent(GUIAchievementsWindow::kSelectAchievement, data);
        frames();
    }

    std::shared_ptr<GUIAchievementsWindow> achievements;
};

TEST_F(AchievementsTest, ASearchKeepsItsMatchesRaisesOneSelectionAndResetShowsTheHint) {
    setGroups({object({{"id", 1}, {"order", 1}}), object({{"id", 2}, {"order", 2}})});
    setSubgroups({object({{"id", 10}, {"groupId", 1}}), object({{"id", 11}, {"groupId", 1}}),
                  object({{"id", 20}, {"groupId", 2}})});
    // The records cover each way to match or miss. 1 matches by title and 2 by description, in a
    // different case. 3 misses in a subgroup next to the matches, 4 misses in another group, and 5
    // would match by title but is an admin record.
    setAchievements({achievement(1, 10, {{"title", "Ёжик"}}),
                     achievement(2, 10, {{"description", "маленький ЁЖ в лесу"}}),
                     achievement(3, 11, {{"title", "Волк"}}), achievement(4, 20),
                     achievement(5, 11, {{"title", "Ёжик-админ"}, {"admin", true}})});
    open();
    // Recording starts after open(), so the counts below hold only the selections raised by the
    // search and the reset.
    network_test::Recorder selections{*Model::sharedInstance(),
                                      {GUIAchievementsWindow::kSelectAchievement}};
    auto const& field = achievements->getSearchField();
    ASSERT_TRUE(field->attachWithIME());
    // The newline stands for the return key, which confirms the search. Typing the letters alone
    // is not what the window waits for.
    ASSERT_TRUE(engine::SoftKeyboard::type("ёж\n"));
    // The return reaches the window through two action queues, then 377.
    frames(4);

    std::vector<int> matches;
    for (auto const& [id, record] : g_filterAchievements) matches.push_back(id);
    EXPECT_EQ(matches, (std::vector<int>{1, 2})) << "title or description, no admin record";
    auto const raised = selections.of(GUIAchievementsWindow::kSelectAchievement);
    ASSERT_EQ(raised.size(), 1u);
    // The text is raised in upper case, so "ёж" becomes "ЁЖ". The fallbacks "?" and -1 differ from
    // the expected values, so a field missing from the event fails the check instead of passing as
    // 0.
    EXPECT_EQ(getEventData<std::string>(raised[0], "filter", "?"), "ЁЖ");
    EXPECT_EQ(getEventData<int>(raised[0], "groupId", -1), 0);
    EXPECT_EQ(getEventData<int>(raised[0], "subgroupId", -1), 0);
    EXPECT_EQ(achievements->getFilter(), "ЁЖ");
    EXPECT_TRUE(achievements->getInfo()->getIsVisible());
    EXPECT_FALSE(achievements->getHintLabel()->getIsVisible());
    EXPECT_EQ(listed(), (std::vector<int>{1, 2}));

    // The same item pointers are used again after the reset. The search hides and shows existing
    // items and does not rebuild the lists.
    auto first = group(1), second = group(2);
    ASSERT_TRUE(first && second);
    EXPECT_TRUE(first->getIsVisible());
    EXPECT_FALSE(second->getIsVisible());
    EXPECT_TRUE(subgroup(*first, 10)->getIsVisible());
    // Group 1 stays because subgroup 10 holds both matches. Within it, subgroup 11 is hidden, as
    // it has only the wolf and the admin record.
    EXPECT_FALSE(subgroup(*first, 11)->getIsVisible());

    // The same text in upper case runs no second search.
    ASSERT_TRUE(field->attachWithIME());
    field->setString("");
    engine::SoftKeyboard::type("ЁЖ\n");
    frames(4);
    EXPECT_EQ(selections.of(GUIAchievementsWindow::kSelectAchievement).size(), 1u);

    // A reset after a search raises a selection of its own, which makes the count 2. It also
    // clears the field, brings the hidden items back and swaps the info panel for the hint.
    auto* reset = achievements->getResetButton().get();
    reset->onWidgetAction(reset, 0, EvtWidgetPush, {});
    frames(4);
    EXPECT_TRUE(g_filterAchievements.empty());
    EXPECT_EQ(field->getString(), "");
    EXPECT_EQ(selections.of(GUIAchievementsWindow::kSelectAchievement).size(), 2u);
    EXPECT_FALSE(achievements->getInfo()->getIsVisible());
    EXPECT_TRUE(achievements->getHintLabel()->getIsVisible());
    EXPECT_TRUE(second->getIsVisible());
    EXPECT_TRUE(subgroup(*first, 11)->getIsVisible());

    // Reset without a search raises nothing.
    reset->onWidgetAction(reset, 0, EvtWidgetPush, {});
    frames(4);
    EXPECT_EQ(selections.of(GUIAchievementsWindow::kSelectAchievement).size(), 2u);
}

TEST_F(AchievementsTest, GroupsAndSubgroupsCountWhatThePlayerHas) {
    setGroups({object({{"id", 1}, {"title", "Бой"}}), object({{"id", 2}, {"title", "Мир"}})});
    // The order values run against the ids, 2 for subgroup 10 and 1 for subgroup 11, so a list
    // sorted by id would fail the position check below.
    setSubgroups({object({{"id", 10}, {"groupId", 1}, {"order", 2}}),
                  object({{"id", 11}, {"groupId", 1}, {"order", 1}}),
                  object({{"id", 12}, {"groupId", 1}, {"fake", true}}),
                  object({{"id", 20}, {"groupId", 2}})});
    std::vector<core::Amf> rows;
    for (int i = 0; i < 5; ++i) rows.push_back(achievement(100 + i, 10, {{"score", 2}}));
    for (int i = 0; i < 5; ++i) rows.push_back(achievement(110 + i, 11));
    for (int i = 0; i < 5; ++i) rows.push_back(achievement(200 + i, 20, {{"score", 1}}));
    setAchievements(rows);
    // The player holds 2 of 5 in subgroup 10, 1 of 5 in subgroup 11 and all 5 in subgroup 20.
    // Group 1 therefore stands at 3 of 10, or 30 per cent.
    give({100, 101, 110, 200, 201, 202, 203, 204});
    open();

    auto first = group(1), second = group(2);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->getCountLabel()->getString(), "3/10");
    EXPECT_EQ(first->getProgressBar()->getProgress(), 30);
    ASSERT_EQ(first->getSubgroupsFrame()->getWidgetCount(), 2) << "the fake subgroup has no item";
    auto progressing = subgroup(*first, 10);
    ASSERT_TRUE(progressing);
    EXPECT_EQ(progressing->getProgressLabel()->getString(), "Прогресс 2/5");
    EXPECT_EQ(progressing->getProgressLabel()->getColor(), (engine::Color3B{108, 111, 40}));
    EXPECT_FALSE(progressing->getCheck()->getIsVisible());
    // Subgroup order puts 11 on top; the last one ends in the end connector.
    EXPECT_GT(subgroup(*first, 11)->getY(), progressing->getY());
    EXPECT_TRUE(progressing->getEndConnector()->getIsVisible());
    EXPECT_FALSE(subgroup(*first, 11)->getEndConnector()->getIsVisible());
    auto done = subgroup(*second, 20);
    // A complete subgroup drops the numbers: it shows the word for received instead of 5/5, in its
    // own colour and with the check visible.
    EXPECT_EQ(done->getProgressLabel()->getString(), "Получено");
    EXPECT_EQ(done->getProgressLabel()->getColor(), (engine::Color3B{107, 112, 45}));
    EXPECT_TRUE(done->getCheck()->getIsVisible());
    // Points come from held achievements only: 2 × 2 from subgroup 10 and 5 × 1 from subgroup 20
    // make 9. Achievement 110 is held too but has no score and adds nothing.
    EXPECT_EQ(achievements->getPointsCounter()->getLabel()->getString(), "9");

    // A tap opens the group, a second one closes it.
    first->onWidgetAction(first->getButton().get(), 0, EvtWidgetPush, {});
    frames();
    EXPECT_TRUE(first->getIsOpened());
    EXPECT_TRUE(first->getButton()->getIsPressed());
    EXPECT_TRUE(first->getSubgroupsFrame()->getIsVisible());
    EXPECT_FALSE(second->getIsOpened());
    // The info panel follows the open group: it appears with the group and goes away when that
    // group is closed, as no other is open.
    EXPECT_TRUE(achievements->getInfo()->getIsVisible());
    first->onWidgetAction(first->getButton().get(), 0, EvtWidgetPush, {});
    frames();
    EXPECT_FALSE(first->getIsOpened());
    EXPECT_FALSE(achievements->getInfo()->getIsVisible());
}

TEST_F(AchievementsTest, OpeningAtAnAchievementExpandsItAndTheBoxesFilterTheList) {
    setGroups({object({{"id", 1}})});
    setSubgroups({object({{"id", 10}, {"groupId", 1}, {"title", "Охота"}})});
    std::vector<core::Amf> rows;
    for (int i = 0; i < 2; ++i) rows.push_back(achievement(1 + i, 10, {{"order", 1}}));
    // Achievement 9 is the one with details to expand: a reward text and a progress of 3 out of 10
    // read from the player's "kills" attribute. It is not held, and its order puts it last.
    rows.push_back(achievement(9, 10,
                               {{"order", 9},
                                {"progressAttr", "kills"},
                                {"targetValue", 10},
                                {"impactDescription", "Награда за охоту"}}));
    setAchievements(rows);
    give({1, 2});
    World::sharedInstance().user().setAttribute("kills", 3);
    open();

    // Naming an achievement besides its subgroup does more than fill the list: that entry is shown
    // with its details already open.
    select({{"groupId", 1}, {"subgroupId", 10}, {"achievementId", 9}});
    auto const& info = achievements->getInfo();
    EXPECT_EQ(info->getTitleLabel()->getString(), "Охота");
    EXPECT_EQ(listed(), (std::vector<int>{1, 2, 9})) << "received first";
    auto entry =
        std::dynamic_pointer_cast<GUIAchievementListItem>(info->getList()->getListItemById(9));
    ASSERT_TRUE(entry);
    EXPECT_TRUE(entry->getExpandFrame()->getIsVisible());
    std::string const progress = entry->getExpandFrame()->getProgressView()->getText();
    // The view holds rich text, so the numbers are looked for together with their colour markup.
    // The percentage stands outside it and is checked on its own: 3 of 10 is 30.
    EXPECT_NE(progress.find("{sys 3/10,0x3E9B30}"), std::string::npos) << progress;
    EXPECT_NE(progress.find(" (30%)"), std::string::npos) << progress;
    EXPECT_EQ(entry->getExpandFrame()->getProgressBar()->getProgress(), 30);
    EXPECT_EQ(info->getReceivedLabel()->getString(), "Получено 2/3");
    // 2 of 3 is 66.67 per cent, and the fraction is dropped, not rounded up to 67.
    EXPECT_EQ(info->getProgressBar()->getProgress(), 66);

    // A push on the head hides the details again.
    entry->onWidgetAction(entry->getBaseFrame().get(), 0, EvtWidgetPush, {});
    EXPECT_FALSE(entry->getExpandFrame()->getIsVisible());

    // The two boxes stand for received and not received entries. With both switched off no entry
    // fits and the list is empty, yet the label and the bar still count the whole subgroup.
    for (auto const& box : {info->getReceivedCheckbox(), info->getNotReceivedCheckbox()})
        info->onWidgetAction(box.get(), 0, EvtWidgetPush, {});
    EXPECT_FALSE(info->getReceivedCheckbox()->getIsChecked());
    EXPECT_TRUE(listed().empty());
    EXPECT_EQ(info->getReceivedLabel()->getString(), "Получено 2/3");
    EXPECT_EQ(info->getProgressBar()->getProgress(), 66);
}

// A refresh shows the entries again as newly made ones would stand: closed,
// with the player's new mark and progress, and one whose achievement
// changed made anew with its new text.
TEST_F(AchievementsTest, ARefreshShowsItsEntriesAsNewOnesAfterThePlayerMoved) {
    setGroups({object({{"id", 1}})});
    setSubgroups({object({{"id", 10}, {"groupId", 1}, {"title", "Охота"}})});
    // The rows stay in a local vector so that one title can be changed later and the table set
    // again, with the other records just as they were.
    auto rows = std::vector<core::Amf>{
        achievement(1, 10, {{"order", 1}}), achievement(2, 10, {{"order", 2}}),
        achievement(9, 10, {{"order", 9}, {"progressAttr", "kills"}, {"targetValue", 10}})};
    setAchievements(rows);
    World::sharedInstance().user().setAttribute("kills", 3);
    open();
    select({{"groupId", 1}, {"subgroupId", 10}, {"achievementId", 9}});
    auto const& info = achievements->getInfo();
    // Looks the entry up anew at each call. A refresh may make an entry again or move it, so a
    // pointer kept from before could be one the list no longer shows.
    auto entry = [&](int id) {
        return std::dynamic_pointer_cast<GUIAchievementListItem>(
            info->getList()->getListItemById(id));
    };
    ASSERT_TRUE(entry(9));
    ASSERT_TRUE(entry(9)->getExpandFrame()->getIsVisible());
    EXPECT_FALSE(entry(2)->getBaseFrame()->getIsFinished());

    // Three things change before a single refresh: the held set, the attribute and the title of
    // achievement 1. The open list has to pick up all of them from that one call.
    give({2});
    World::sharedInstance().user().setAttribute("kills", 7);
    rows[0]["title"] = "Первая кровь";
    setAchievements(rows);
    info->refresh();
    // Achievement 2 rises above 1 although its order is higher, because being received weighs more
    // than the order value.
    EXPECT_EQ(listed(), (std::vector<int>{2, 1, 9})) << "received first";
    EXPECT_TRUE(entry(2)->getBaseFrame()->getIsFinished());
    EXPECT_TRUE(entry(2)->getBaseFrame()->getCheck()->getIsVisible());
    // Entry 9 was opened by the selection above. A refresh closes it, and its hidden details
    // already carry the new value: 7 of 10, or 70 per cent.
    EXPECT_FALSE(entry(9)->getExpandFrame()->getIsVisible());
    std::string const progress = entry(9)->getExpandFrame()->getProgressView()->getText();
    EXPECT_NE(progress.find("{sys 7/10,"), std::string::npos) << progress;
    EXPECT_EQ(entry(9)->getExpandFrame()->getProgressBar()->getProgress(), 70);
    EXPECT_EQ(entry(1)->getBaseFrame()->getTitleLabel()->getString(), "Первая кровь");
    EXPECT_EQ(info->getReceivedLabel()->getString(), "Получено 1/3");
}

// Another subgroup chosen: its entries take those of the first (their
// details closed and made again when shown) and show as new ones would.
TEST_F(AchievementsTest, AnotherSubgroupTakesTheEntriesShownAndShowsItsOwnAsNewOnes) {
    setGroups({object({{"id", 1}})});
    setSubgroups({object({{"id", 10}, {"groupId", 1}, {"title", "Охота"}}),
                  object({{"id", 11}, {"groupId", 1}, {"title", "Рыбалка"}})});
    // A long text with tags for achievement 4. Its height and its description are compared below
    // with those of an entry made from scratch, so anything left from the former text would show.
    std::string const longText = "Поймать <b>сто</b> рыб за один день, не уходя с берега, и "
                                 "ещё раз столько же на следующий день";
    // Both subgroups hold three achievements, so the second can take over exactly the entries of
    // the first. They differ in description, score, reward and progress, which gives a reused
    // entry old parts to drop and new ones to gain.
    setAchievements(
        {achievement(1, 10, {{"order", 1}, {"description", "Win <b>3</b> fights"}}),
         achievement(2, 10, {{"order", 2}, {"impactDescription", "Золото"}}),
         achievement(3, 10, {{"order", 3}, {"score", 4}}),
         achievement(4, 11, {{"order", 1}, {"description", longText}}),
         achievement(5, 11,
                     {{"order", 2}, {"score", 2}, {"progressAttr", "kills"}, {"targetValue", 10}}),
         achievement(6, 11, {{"order", 3}})});
    give({5});
    World::sharedInstance().user().setAttribute("kills", 3);
    open();
    select({{"groupId", 1}, {"subgroupId", 10}, {"achievementId", 2}});
    auto const& info = achievements->getInfo();
    auto entry = [&](int id) {
        return std::dynamic_pointer_cast<GUIAchievementListItem>(
            info->getList()->getListItemById(id));
    };
    ASSERT_TRUE(entry(2));
    ASSERT_TRUE(entry(2)->getExpandFrame()->getIsVisible());
    // The addresses identify the entry objects. They are compared as sets because the received
    // achievement goes to the top, so which old entry serves which new achievement is not fixed.
    std::set<GUIAchievementListItem*> const first{entry(1).get(), entry(2).get(), entry(3).get()};

    select({{"groupId", 1}, {"subgroupId", 11}});
    EXPECT_EQ(listed(), (std::vector<int>{5, 4, 6})) << "received first";
    EXPECT_EQ((std::set<GUIAchievementListItem*>{entry(4).get(), entry(5).get(), entry(6).get()}),
              first);
    World& world = World::sharedInstance();
    for (int id : {4, 5, 6}) {
        auto const shown = entry(id);
        // The comparison entry is made at the width of the one shown, because the two heights are
        // only comparable if the text has the same room.
        auto const made = GUIAchievementListItem::achievementListItem(*world.getAchievementById(id),
                                                                      shown->getWidth());
        EXPECT_EQ(shown->getHeight(), made->getHeight()) << id;
        EXPECT_EQ(guitest::lookOf(*shown->getBaseFrame()), guitest::lookOf(*made->getBaseFrame()))
            << id;
        // The cell's custom data holds texts of its own, which the look of the frame does not
        // cover. The fallbacks "?" and "!" differ on purpose: a key missing on both sides fails
        // instead of comparing equal.
        for (char const* key : {"title", "description"})
            EXPECT_EQ(getEventData<std::string>(shown->getBaseFrame()->getCell()->getCustomData(),
                                                key, "?"),
                      getEventData<std::string>(made->getBaseFrame()->getCell()->getCustomData(),
                                                key, "!"))
                << id << ' ' << key;
        EXPECT_EQ(shown->getBaseFrame()->getCell()->getId(), id);
        EXPECT_EQ(shown->getBaseFrame()->getIsFinished(), id == 5);
    }
    // The head reports pushes to its entry only when there are details to open. Achievement 5 has
    // progress to show and 6 has nothing, so an entry reused for 6 must not keep a delegate from
    // before.
    EXPECT_EQ(entry(5)->getBaseFrame()->getDelegate(), entry(5).get()) << "details to show";
    EXPECT_EQ(entry(6)->getBaseFrame()->getDelegate(), nullptr) << "none";
    ASSERT_TRUE(entry(5)->getExpandFrame());
    EXPECT_FALSE(entry(5)->getExpandFrame()->getIsVisible());
    std::string const progress = entry(5)->getExpandFrame()->getProgressView()->getText();
    // The "kills" attribute is 3, but achievement 5 is held, so its progress reads as the full
    // target of 10 and not as 3/10.
    EXPECT_NE(progress.find("{sys 10/10,"), std::string::npos) << progress;
    // The push shows that the delegate checked above works: the details of a reused entry open
    // like those of a new one.
    entry(5)->onWidgetAction(entry(5)->getBaseFrame().get(), 0, EvtWidgetPush, {});
    EXPECT_TRUE(entry(5)->getExpandFrame()->getIsVisible());
}

TEST_F(AchievementsTest, TheGearTogglesItsPopupAndALoopingChainStops) {
    setGroups({object({{"id", 1}})});
    setSubgroups({object({{"id", 10}, {"groupId", 1}})});
    // Achievements 1 and 2 name each other as the previous one, so following the chain from 3
    // would never end without a stop at an id already met.
    setAchievements({achievement(1, 10, {{"prevAchievement", 2}}),
                     achievement(2, 10, {{"prevAchievement", 1}}),
                     achievement(3, 10, {{"prevAchievement", 1}})});
    open();
    select({{"groupId", 1}, {"subgroupId", 10}});
    auto const& info = achievements->getInfo();
    auto const& popups = slots().popupManager;
    auto* gear = info->getGearButton().get();
    // The same push opens and closes the popup. Besides the manager's own answer, the parent frame
    // tells whether the popup's frame is attached to anything: it is set while open and null after
    // closing.
    info->onWidgetAction(gear, 0, EvtWidgetPush, {});
    frames();
    EXPECT_TRUE(popups->hasOpenPopups());
    EXPECT_TRUE(info->getFilterPopupFrame()->getParentFrame());
    info->onWidgetAction(gear, 0, EvtWidgetPush, {});
    frames();
    EXPECT_FALSE(popups->hasOpenPopups());
    EXPECT_FALSE(info->getFilterPopupFrame()->getParentFrame());

    // 3 → 1 → 2 → 1: two cells, the oldest (2) at the left.
    auto entry =
        std::dynamic_pointer_cast<GUIAchievementListItem>(info->getList()->getListItemById(3));
    ASSERT_TRUE(entry);
    auto const& line = entry->getExpandFrame()->getLine();
    ASSERT_TRUE(line);
    // The line holds the earlier achievements only. Entry 3 has no cell in its own line, and 1
    // does not come a second time when the loop returns to it.
    ASSERT_EQ(line->getWidgetCount(), 2);
    std::vector<int> cells;
    for (auto const& cell : line->getWidgets()) cells.push_back(cell->getId());
    EXPECT_EQ(cells, (std::vector<int>{2, 1}));
}

TEST_F(AchievementsTest, TheWindowTheSearchBarTheCounterAndARowReadFromTheLeft) {
    using testing_support::leftToRight;
    using Order = std::vector<GUIWidget*>;
    setGroups({object({{"id", 1}})});
    setSubgroups({object({{"id", 10}, {"groupId", 1}})});
    setAchievements({achievement(7, 10)});
    give({7});
    open();
    select({{"groupId", 1}, {"subgroupId", 10}});

    auto* column = achievements->getGroupsList()->getParentFrame();
    ASSERT_TRUE(column);
    // The window's row, without the pinned parts of its frame.
    Order halves;
    // Pinned parts are children of the window too, so without this filter they would be mixed in
    // with the three parts of the row.
    for (GUIWidget* part : leftToRight(*achievements))
        if (!part->getIsPined()) halves.push_back(part);
    ASSERT_EQ(halves.size(), 3u);
    EXPECT_EQ(halves.front(), column) << "the search and the groups on the left";
    EXPECT_TRUE(dynamic_cast<GUISeparator*>(halves[1]));
    EXPECT_EQ(halves.back(), achievements->getInfo().get()) << "the info panel on the right";

    auto* bar = achievements->getSearchField()->getParentFrame();
    ASSERT_TRUE(bar);
    Order const searchBar = leftToRight(*bar);
    ASSERT_EQ(searchBar.size(), 4u);
    EXPECT_TRUE(dynamic_cast<GUILabel*>(searchBar[0])) << "the search label first";
    EXPECT_EQ((Order{searchBar[1], searchBar[2], searchBar[3]}),
              (Order{achievements->getSearchField().get(), achievements->getResetButton().get(),
                     achievements->getPointsCounter().get()}));

    Order const counter = leftToRight(*achievements->getPointsCounter());
    ASSERT_EQ(counter.size(), 2u);
    EXPECT_TRUE(dynamic_cast<GUISprite*>(counter[0])) << "the star, then the number";
    EXPECT_TRUE(dynamic_cast<GUILabel*>(counter[1]));

    // A row of a list: the check of a held achievement, then its title.
    AmfLongMap<int> ids;
    // The value is the achievement's id and the key is not: the row made from 1 → 7 shows the
    // title "A7".
    ids[1] = 7;
    auto const list = GUIAchievementSubentity::achievementSubentity(ids, false, -1, 400);
    ASSERT_EQ(list->getWidgetCount(), 1);
    Order const row = leftToRight(*std::static_pointer_cast<GUIFrame>(list->getWidget(0)));
    // The row has two children because achievement 7 was given to the player above, and the check
    // comes with being held.
    ASSERT_EQ(row.size(), 2u);
    EXPECT_TRUE(dynamic_cast<GUISprite*>(row[0]));
    auto* title = dynamic_cast<GUILabel*>(row[1]);
    ASSERT_TRUE(title);
    EXPECT_EQ(title->getString(), "A7");
}

// Piece i of the test atlas under the name prefix + piece + ".png".
void aliasPieces(std::string const& prefix) {
    auto& frames = engine::SpriteFrameCache::shared();
    // The pieces run from the bottom left to the top right. The colour checks below count them in
    // this order from 1, so BL is 1, B is 2 and R is 6.
    for (char const* piece : {"BL", "B", "BR", "L", "C", "R", "TL", "T", "TR"})
        frames.addSpriteFrame(frames.spriteFrameByName(std::string("skin") + piece + ".png"),
                              prefix + piece + ".png");
}

// A colour tinted (per channel × tint / 255), and one drawn at `alpha` over another.
gltest::Rgba tinted(std::array<int, 3> const& color, engine::Color3B const& tint) {
    // White leaves a channel as it is. The green tint's red of 215 turns 200 into 200 × 215 / 255
    // = 168, with the fraction dropped by integer division.
    return {color[0] * tint.r / 255, color[1] * tint.g / 255, color[2] * tint.b / 255, 255};
}
gltest::Rgba over(std::array<int, 3> const& top, std::array<int, 3> const& below, int alpha) {
    gltest::Rgba out{0, 0, 0, 255};
    // Mixes channel by channel and leaves the result opaque. At alpha 127, 200 over 100 gives (200
    // × 127 + 100 × 128) / 255 = 149.
    for (int i = 0; i < 3; ++i) out[i] = (top[i] * alpha + below[i] * (255 - alpha)) / 255;
    return out;
}

TEST_F(AchievementsTest, AFinishedHeadIsLightGreenAndAnUnfinishedOneWhiteWithAHalfStar) {
    aliasPieces("static/data/gui/panels/panel_light_yellow");
    auto& frames = engine::SpriteFrameCache::shared();
    // The star borrows the BL piece, so its expected colour is pieceColor(1). That differs from
    // the skin pieces sampled around it.
    frames.addSpriteFrame(frames.spriteFrameByName("skinBL.png"),
                          "static/data/gui/achievements/achievementsBigStar.png");
    Achievement const record(object({{"id", 7}, {"title", "STAR"}, {"score", 5}}));
    auto head = GUIAchievementBaseFrame::achievementBaseFrame(record, 300);
    head->setIsFinished(false);
    // The main GUI is hidden while the head is drawn, so its own widgets do not end up in the
    // pixels read back. It is shown again at the end.
    gui->setIsVisible(false);
    // The right end in view: the star is drawn at the frame's top right,
    // over the right edge piece (6); the bottom edge piece (2) below.
    head->setPosition(gltest::kFrame - head->getWidth(), 0, AnchorLeft | AnchorBottom);
    scene->addChild(head);
    int const starW = head->getStar()->getWidth(), starH = head->getStar()->getHeight();
    // The sample point lies inside the star, a quarter of its width from the right side and a
    // quarter of its height above the bottom, counting from an inset of 16 units at the top right.
    int const starX = gltest::kFrame - int(XY(16)) - starW / 4;
    int const starY = head->getHeight() - int(XY(16)) - 3 * starH / 4;
    // The point is counted from the head's top, so a tall head could push it above the picture,
    // where there is no pixel to read.
    ASSERT_LT(starY, gltest::kFrame);
    // This point is 2 pixels above the bottom and 40 from the right, on the bottom edge piece and
    // away from the star, so it shows the tint of the skin alone.
    int const skinX = gltest::kFrame - 40, skinY = 2;
    engine::Color3B const white{255, 255, 255}, green{215, 255, 155};

    engine::FramePixels unfinished = frame();
    EXPECT_TRUE(gltest::rgbIs(unfinished, skinX, skinY, tinted(guitest::pieceColor(2), white), 2));
    EXPECT_TRUE(gltest::rgbIs(unfinished, starX, starY,
                              over(guitest::pieceColor(1), guitest::pieceColor(6), 127), 2))
        << "the star at half opacity over the white skin";

    // The same head is switched, not a new one, so the second picture also shows that the change
    // of state takes back the half opacity and the white.
    head->setIsFinished(true);
    engine::FramePixels finished = frame();
    EXPECT_TRUE(gltest::rgbIs(finished, skinX, skinY, tinted(guitest::pieceColor(2), green), 2));
    auto const star = guitest::pieceColor(1);
    // The finished star is opaque and keeps its own colour: the green tint goes to the skin and
    // not to the star.
    EXPECT_TRUE(gltest::rgbIs(finished, starX, starY, {star[0], star[1], star[2], 255}, 2));
    scene->removeChild(head);
    gui->setIsVisible(true);
}

} // namespace
