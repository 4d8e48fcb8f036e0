// The special effects window and its rows: the button each situation gets
// and its price, "Использовать" on the bag's own item, the expiry line on
// the server clock, the categories by their order with the choice kept, the
// events while open and the goal pointers.
#include "gui/improvement/ImprovementTestSupport.h"

#include "app/text/Translate.h"
#include "gui/controls/GUIBadge.h"
#include "gui/controls/GUILabel.h"
#include "gui/controls/GUIListPanel.h"
#include "gui/controls/GUIMoney.h"
#include "gui/toolkit/ActionPointer.h"
#include "gui/windows/improvement/AvailableItemFrame.h"
#include "gui/windows/improvement/GUIQuickBuyingEffects.h"
#include "gui/windows/inventory/GUIItemInfo.h"
#include "messages/records/NpcStoreRecords.h"
#include "support/HeardEvents.h"
#include "templates/ProgressionTemplates.h"
#include "templates/Settings.h"
#include "templates/SpellTemplates.h"
#include "user/UserVOImpl.h"
#include "world/World.h"

#include <fstream>

namespace quickeffectstest {

using namespace improvementtest;

// The server time each test starts from, in seconds. Expiry times are written as offsets from it.
constexpr double kNow = 1000000;

// Tests either build single rows with row() or open the whole window with openWindow(). Both read
// the same world: six articles, 80 to 85, each in a different situation.
class QuickEffectsTest : public ImprovementTest {
protected:
    void SetUp() override {
        ImprovementTest::SetUp();
        if (IsSkipped()) return;
        startGame();
        // The clock is set before a row exists, so that the time left is counted from a known
        // moment.
        setServerTime(kNow);
        World& world = World::sharedInstance();
        auto tpl = [](int id, char const* title, bool tradable = false) {
            return object({{"id", id},
                           {"kindId", 1},
                           {"title", title},
                           {"tradable", tradable},
                           {"icon", inventorytest::kIcon}});
        };
        // 80 in the bag (and sold), 81 to 83 sold, 84 tradable only, 85 nowhere.
        setTemplates({tpl(80, "Эликсир"), tpl(81, "Свиток"), tpl(82, "Зелье"), tpl(83, "Руна"),
                      tpl(84, "Перо", true), tpl(85, "Пыль")});
        // The offers below carry npcId 9 to match this setting; with another number they would not
        // belong to the global store.
        world.setSettings(Settings(object({{"globalStoreNpc", 9}})));
        // A badge other than 0 makes the row show its price as a badge. Otherwise moneyType
        // chooses the kind of money: 1 for ordinary, 2 for real.
        auto offer = [](int id, int article, int badge, int moneyType, int price) {
            return object({{"id", id},
                           {"npcId", 9},
                           {"itemTplId", article},
                           {"badge", badge},
                           {"moneyType", moneyType},
                           {"price", price}});
        };
        world.setNpcItems(AmfLongMap<NpcItem>(object({
            {"1", offer(1, 80, 0, 1, 10)},
            {"2", offer(2, 81, 5, 1, 3)},
            {"3", offer(3, 82, 0, 1, 12345)},
            {"4", offer(4, 83, 0, 2, 12345)},
        })));
        // It takes no data of its own, so it has to follow setNpcItems().
        world.setNpcItemData();
        world.setBadges(AmfLongMap<Badge>(
            object({{"5", object({{"id", 5}, {"pictureMobile", inventorytest::kIcon}})}})));
        auto const fonts =
            engine::FileUtils::shared().getPackagePath() + "/assets/static/data/font/";
        // The normal font's file is copied under the outlined name, so that a label asking for
        // that name finds a font.
        std::ifstream normal(fonts + "normal.fnt");
        std::ofstream(fonts + "normal_outlined.fnt") << normal.rdbuf();
        // 80 also outside the bag, under an id that comes first.
        setBag({object({{"id", "a-belt"}, {"itemTplId", 80}, {"place", object({{"belt", 1}})}}),
                object({{"id", "b-bag"}, {"itemTplId", 80}, {"place", object({{"bag", 2}})}})});
        // The orders run against the ids: group 2 has order 1 and comes first. A list sorted by id
        // would fail the test.
        world.setVipBuffGroups(AmfLongMap<VipBuffGroup>(object({
            {"1", object({{"id", 1}, {"title", "Боевые"}, {"order", 2}})},
            {"2", object({{"id", 2}, {"title", "Мирные"}, {"order", 1}})},
        })));
        // Category 1 holds 84, 80 and 81 with orders 3, 1 and 2, so it must show 80, 81, 84.
        // Category 2 holds 85 alone.
        world.setBuffItems(AmfLongMap<BuffItem>(object({
            {"1", buffItem(1, 84, 0, 1, 3)},
            {"2", buffItem(2, 80, 90, 1, 1)},
            {"3", buffItem(3, 81, 0, 1, 2)},
            {"4", buffItem(4, 85, 0, 2, 1)},
        })));
        // The info window is put in the slots because the buy button of a row is expected to open
        // it.
        itemInfo = GUIItemInfo::itemInfo();
        gui->addWidget(itemInfo);
        slots().itemInfo = itemInfo;
    }
    void TearDown() override {
        // The window is closed while the world still has its tables. It is null in tests that use
        // single rows, and after a skipped SetUp.
        if (window) window->close();
        window.reset();
        itemInfo.reset();
        World::sharedInstance().user().getImpl().buffs.clear();
        World::sharedInstance().restoreFirstState();
        ImprovementTest::TearDown();
    }
    // A buff of 0 means that the article's own template is also the template of its buff.
    static core::Amf buffItem(int id, int article, int buff, int category, int order) {
        return object({{"id", id},
                       {"articleId", article},
                       {"buffId", buff},
                       {"vipBuffGroupsId", category},
                       {"order", order}});
    }
    // Feeds the server object a polling answer that holds nothing but the time, so tests can move
    // the clock without waiting.
    static void setServerTime(double time) {
        MorvikServer::shared()->poolingHandler(object({{"time", time}}));
    }
    // Without a buff the article is used for both: row(80) looks for buff 80, row(80, 90) for buff
    // 90. The row is added to the GUI so that step() reaches it.
    std::shared_ptr<AvailableItemFrame> row(int article, int buff = 0) {
        auto frame = AvailableItemFrame::createAvailableItemFrame(article, buff ? buff : article,
                                                                  int(XY(900)));
        gui->addWidget(frame);
        return frame;
    }
    // Gives an empty string for a row without a button, so that case can be compared like the
    // others.
    static std::string moduleOf(AvailableItemFrame const& frame) {
        auto button = frame.getButton();
        return button ? button->getModuleName() : "";
    }
    // The window is kept in the fixture, which lets TearDown close it even when a test stops
    // early.
    void openWindow() {
        window = GUIQuickBuyingEffects::quickBuyingEffects();
        gui->addWidget(window);
        slots().quickBuyingEffects = window;
        window->open();
    }
    // The effect rows' articles from the top: a vertical list puts each new
    // item at index 0.
    std::vector<int> effectArticles() const {
        std::vector<int> out;
        auto const& list = *window->getEffectsList();
        // Reading from the last index down undoes the insertion at 0: rows added as 80, 81, 84 sit
        // at 2, 1, 0 and come out as 80, 81, 84.
        for (int i = list.getListSize() - 1; i >= 0; --i)
            out.push_back(list.getListItem(i)->getId());
        return out;
    }
    std::vector<std::string> categoryModules() const {
        std::vector<std::string> out;
        auto const& list = *window->getCategoriesList();
        for (int i = list.getListSize() - 1; i >= 0; --i)
            out.push_back(list.getListItem(i)->getModuleName());
        return out;
    }
    // The article must be in the list, since the result is dereferenced; a row of another type
    // throws. Fetch the row again after the list is refilled, because the reference does not keep
    // it alive.
    AvailableItemFrame& effectRow(int article) const {
        return dynamic_cast<AvailableItemFrame&>(
            *window->getEffectsList()->getListItemById(article));
    }
    // Looks up by category id, not by position, under the same conditions as effectRow().
    EffectsCategoryItemFrame& categoryRow(int id) const {
        return dynamic_cast<EffectsCategoryItemFrame&>(
            *window->getCategoriesList()->getListItemById(id));
    }

    std::shared_ptr<GUIQuickBuyingEffects> window;
    std::shared_ptr<GUIItemInfo> itemInfo;
};

// The situations are tried in this order: in the bag gives use, sold in the store gives buy,
// tradable gives search, and otherwise there is no button.
TEST_F(QuickEffectsTest, EachRowGetsTheButtonAndPriceItsSituationAsks) {
    auto bag = row(80);
    EXPECT_EQ(moduleOf(*bag), "button_use_vipbuff_80") << "the bag wins over the store";
    // The column holds the button alone. A row with a price has a second widget after it, which is
    // why the checks below take the last one.
    EXPECT_EQ(bag->getRightColumn()->getWidgetCount(), 1) << "no price";

    auto badge = row(81);
    EXPECT_EQ(moduleOf(*badge), "button_buy_vipbuff_81");
    ASSERT_EQ(badge->getRightColumn()->getWidgetCount(), 2);
    auto const* shownBadge =
        dynamic_cast<GUIBadge const*>(badge->getRightColumn()->getWidgets().back().get());
    ASSERT_NE(shownBadge, nullptr);
    EXPECT_EQ(shownBadge->getCountLabel()->getString(), "3");

    // Both cost 12345 and differ just in the kind of money, so a price read from the wrong field
    // would show.
    for (int article : {82, 83}) {
        auto priced = row(article);
        EXPECT_EQ(moduleOf(*priced), "button_buy_vipbuff_" + std::to_string(article));
        auto const* money =
            dynamic_cast<GUIMoney const*>(priced->getRightColumn()->getWidgets().back().get());
        ASSERT_NE(money, nullptr) << article;
        EXPECT_EQ(article == 82 ? money->getMoney() : money->getReal(), 12345) << article;
        EXPECT_EQ(money->getIsReal(), article == 83);
    }

    auto tradable = row(84);
    EXPECT_EQ(moduleOf(*tradable), "button_search_vipbuff_84");
    auto none = row(85);
    EXPECT_EQ(moduleOf(*none), "");
    EXPECT_EQ(none->getRightColumn()->getWidgetCount(), 0);

    // Out of the bag, the store's offer takes over.
    World::sharedInstance().user().getBag().clear();
    // The same row chooses again: 80 is also offer 1 of the store, so use turns into buy.
    bag->refreshButtons();
    EXPECT_EQ(moduleOf(*bag), "button_buy_vipbuff_80");
}

TEST_F(QuickEffectsTest, UseSendsTheBagsOwnItemAndBuyOpensTheStoreInfo) {
    auto bag = row(80);
    markCommands();
    // The local pointer keeps the button alive during its own push, even if the row replaces its
    // buttons.
    auto button = bag->getButton();
    button->onWidgetAction(button.get(), 0, EvtWidgetPush, {});
    auto const sent = commandsAfterEnter(1);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(static_cast<std::string>(sent[0]["cmd"]), "useItem");
    // "a-belt" has the same template and comes first by id, but it lies on the belt. Taking the
    // first match without looking at the place would send the wrong item.
    EXPECT_EQ(static_cast<std::string>(sent[0]["id"]), "b-bag");
    EXPECT_EQ(static_cast<std::string>(sent[0]["place"]), "bag");

    auto store = row(81);
    auto buy = store->getButton();
    // Buying sends nothing by itself at this point: the push opens the item info, which carries
    // the offer.
    buy->onWidgetAction(buy.get(), 0, EvtWidgetPush, {});
    EXPECT_TRUE(itemInfo->isOpen());
    EXPECT_EQ(itemInfo->getItemTplId(), 81);
    EXPECT_EQ(itemInfo->getPlace(), "bag");
    // This is the id of the offer, 2, and not the article 81 it sells.
    EXPECT_EQ(itemInfo->getNpcItem().get<"id">(), 2);
}

TEST_F(QuickEffectsTest, TheExpiryLineCountsDownTwiceASecond) {
    // 80's effect runs as the player's buff of template 90.
    auto& buffs = World::sharedInstance().user().getImpl().buffs;
    // 3725.9 seconds are 1 hour, 2 minutes and 5.9 seconds; from an hour up the line leaves the
    // seconds out.
    buffs[1] = BuffData(object({{"id", 1}, {"itemTplId", 90}, {"expireTime", kNow + 3725.9}}));
    auto running = row(80, 90);
    EXPECT_EQ(running->getExpiryLabel()->getString(), "Истекает через: 1 ч. 2 мин.");

    // One server second a frame: each rewrite shows a new text.
    std::vector<std::string> shown;
    // The time left runs from 124.9 down to 65.9 seconds, so the effect does not expire within the
    // loop.
    for (int frame = 1; frame <= 60; ++frame) {
        setServerTime(kNow + 3600 + frame);
        step();
        // Only a changed text is added. The first entry is the starting text, so the number of
        // rewrites is the size less one.
        if (shown.empty() || shown.back() != running->getExpiryLabel()->getString())
            shown.push_back(running->getExpiryLabel()->getString());
    }
    // Two seconds at 30 frames each: a rewrite every 16 frames or so.
    EXPECT_GE(shown.size() - 1, 3u);
    // 60 frames at 16 a rewrite make 3.75, so 3 or 4 changes fit, depending on where in the
    // interval the loop starts.
    EXPECT_LE(shown.size() - 1, 4u);

    setServerTime(kNow + 4000);
    // 20 frames are more than one interval, so a rewrite surely falls within them. An expired
    // effect leaves a single space, not an empty text.
    step(20);
    EXPECT_EQ(running->getExpiryLabel()->getString(), " ");
    buffs[1] = BuffData(object({{"id", 1}, {"itemTplId", 90}, {"expireTime", kNow + 3000}}));
    // No frames pass here: refreshButtons() itself has to write the line, and the new expiry lies
    // 1000 seconds back.
    running->refreshButtons();
    EXPECT_EQ(running->getExpiryLabel()->getString(), " ") << "already past";
}

TEST_F(QuickEffectsTest, CategoriesFollowTheirOrderAndTheChoiceIsKept) {
    // The listener is made before the window opens, or the "open" event would be missed. Each
    // drain leaves the payloads heard since the last one, hence a size of 1 both times.
    testing_support::HeardEvents heard({371});
    openWindow();
    heard.drain();
    ASSERT_EQ(heard.payloads.size(), 1u);
    EXPECT_EQ(boost::any_cast<std::string>(heard.payloads[0].at("state")), "open");
    EXPECT_EQ(categoryModules(),
              (std::vector<std::string>{"panel_vip_buffs_2", "panel_vip_buffs_1"}));
    // With nothing chosen yet, the first category by order is selected, here 2.
    EXPECT_EQ(window->getSelectedCategoryId(), 2);
    EXPECT_EQ(effectArticles(), (std::vector<int>{85}));

    EffectsCategoryItemFrame& other = categoryRow(1);
    // The tag says that a category was picked, and the sender says which one.
    window->onWidgetAction(&other, GUIQuickBuyingEffects::kCategoryAction, EvtWidgetPush, {});
    EXPECT_EQ(effectArticles(), (std::vector<int>{80, 81, 84})) << "by order";
    EXPECT_EQ(effectRow(80).getBuffTplId(), 90);
    EXPECT_EQ(effectRow(81).getBuffTplId(), 81) << "buffId 0 is the article";
    EXPECT_FALSE(window->getNoEffectsLabel()->getIsVisible());

    // While open the bag's change reaches the rows; closed, nothing listens.
    World::sharedInstance().user().getBag().clear();
    // The event is sent by hand after the bag is emptied. The row is then looked up again, in case
    // the list was rebuilt.
    Model::sharedInstance()->dispatchEvent(static_cast<Evt>(148), {});
    EXPECT_EQ(effectRow(80).getButton()->getModuleName(), "button_buy_vipbuff_80");

    window->close();
    heard.drain();
    ASSERT_EQ(heard.payloads.size(), 1u);
    EXPECT_EQ(boost::any_cast<std::string>(heard.payloads[0].at("state")), "close");
    // Closing empties the effect list, so references to its rows must not be used past this point.
    EXPECT_EQ(window->getEffectsList()->getListSize(), 0);
    window->open();
    // Category 2 is still first by order, so 1 can only come from the earlier choice.
    EXPECT_EQ(window->getSelectedCategoryId(), 1) << "the choice survives closing";
    EXPECT_TRUE(categoryRow(1).getIsSelected());

    // A category whose effects all fail their condition shows the label.
    World::sharedInstance().setBuffItems({});
    // Effects are read when a category is picked, so emptying the table first leaves this one with
    // no rows.
    window->onWidgetAction(&categoryRow(2), GUIQuickBuyingEffects::kCategoryAction, EvtWidgetPush,
                           {});
    EXPECT_TRUE(window->getNoEffectsLabel()->getIsVisible());
}

TEST_F(QuickEffectsTest, AGoalPointsAtTheCategoryThenAtTheEffect) {
    openWindow();
    TargetObjectVO goal;
    // A goal names articles. 81 belongs to category 1, while the window opens on 2, so the pointer
    // has to start at the category.
    goal.setIds({81});
    window->setGoalHilight(goal);
    EXPECT_TRUE(categoryRow(1).getPointer()->getIsVisible());
    EXPECT_FALSE(categoryRow(2).getPointer()->getIsVisible());

    // Once its category is chosen, the goal's row exists and the pointer moves on to it.
    window->onWidgetAction(&categoryRow(1), GUIQuickBuyingEffects::kCategoryAction, EvtWidgetPush,
                           {});
    EXPECT_FALSE(categoryRow(1).getPointer()->getIsVisible()) << "selected";
    EXPECT_TRUE(effectRow(81).getPointer()->getIsVisible());
    EXPECT_FALSE(effectRow(80).getPointer()->getIsVisible());

    // Taking the goal away hides the pointer at once, with no new choice or reopening.
    window->removeGoalHilight();
    EXPECT_FALSE(effectRow(81).getPointer()->getIsVisible());
}

} // namespace quickeffectstest
