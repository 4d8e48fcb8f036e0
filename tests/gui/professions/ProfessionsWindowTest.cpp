// The professions window in a main GUI against a game server peer on
// loopback: its tabs, the coalesced page refresh, the filter, the header
// buttons, the ways onto a recipe, the recipe tree and the recipe panel
// that crafts, times and finishes a recipe on a set server clock.
#include "gui/professions/CraftTestSupport.h"

#include "app/bus/EventRead.h"
#include "app/thread/Dispatcher.h"
#include "gui/controls/GUIMoney.h"
#include "gui/controls/GUIProgressBar.h"
#include "gui/controls/GUIPropertyPage.h"
#include "gui/controls/GUITextEdit.h"
#include "gui/richtext/GUICustomRichTextView.h"
#include "gui/toolkit/DefaultButtons.h"
#include "gui/toolkit/GUIAlert.h"
#include "gui/toolkit/ItemButtons.h"
#include "gui/windows/inventory/GUICellForCollections.h"
#include "platform/engine/SoundEngine.h"
#include "support/HeardEvents.h"
#include "support/RecordingWindowsScreen.h"

#include <algorithm>

namespace {

using namespace crafttest;
// The farm page's widgets, not the farm record at global scope.
namespace Farm = Gui::Professions::Farm;

using ProfessionsWindowTest = CraftTest;

// A page of the window's sheet that counts what the window asks of it.
class CountingPage : public GUIPropertyPage, public PageBase {
public:
    CountingPage() : GUIPropertyPage("", "counter") {}
    // The window's refresh arrives here, so the count is of refreshes delivered to the page, not
    // of the events that caused them.
    void onSomeEvent() override { ++someEvents; }
    // The remaining hooks stay empty so that nothing but onSomeEvent changes the count.
    void updateWidgets() override {}
    void setStatusToNeedUpdate() override {}
    void onWindowBaseClose() override {}
    void onWindowBaseOpen() override {}
    void updateData() override {}
    int someEvents = 0;
};

TEST_F(ProfessionsWindowTest, TabsComeFarmFirstThenCraftByOrderAndTheOpeningIsAnnounced) {
    testing_support::HeardEvents heard({EvtWidgetOpened});
    // The number of effects played so far is taken before the opening, so that a sound from an
    // earlier step cannot pass for the window's own.
    std::size_t const sounds = engine::SoundEngine::shared().playedEffects().size();
    openWindow();
    ASSERT_TRUE(professions->isOpen());
    ASSERT_EQ(sheet().getPagesCount(), 3);
    auto const& tabs = sheet().getTabPanel()->getTabs();
    ASSERT_EQ(tabs.size(), 3u);
    EXPECT_EQ(getEventData<std::string>(tabs[0]->getAltData(), "text", ""), "Добывающие профессии");
    EXPECT_EQ(getEventData<std::string>(tabs[1]->getAltData(), "text", ""), "Кузнец");
    EXPECT_EQ(getEventData<std::string>(tabs[2]->getAltData(), "text", ""), "Портной");
    EXPECT_TRUE(std::dynamic_pointer_cast<Farm::Page>(sheet().getPageByIndex(0)));
    EXPECT_EQ(craftPage(3), sheet().getPageByIndex(1)) << "order 1 before order 2";
    EXPECT_EQ(sheet().getCurrentPage(), sheet().getPageByIndex(0));

    // The frame after the opening drained Model.
    bool announced = false;
    // Other widgets may announce an opening too, so one payload naming the module is enough; a
    // payload without that key reads as an empty string and does not match.
    for (auto const& payload : heard.payloads)
        announced = announced || getEventData<std::string>(payload, "module", "") == "professions";
    EXPECT_TRUE(announced);
    auto const& effects = engine::SoundEngine::shared().playedEffects();
    // The search starts behind the effects counted before the opening, which relies on the list
    // not being cleared in between.
    EXPECT_TRUE(std::any_of(effects.begin() + long(sounds), effects.end(), [](auto const& e) {
        return e.find("professions") != std::string::npos;
    }));

    // Closed on a craft tab, reopened on it.
    sheet().selectPage(craftPage(2));
    professions->close();
    EXPECT_FALSE(professions->getPropertySheet()) << "the sheet goes with the close";
    openWindow();
    EXPECT_EQ(sheet().getCurrentPage(), craftPage(2));
}

TEST_F(ProfessionsWindowTest, EventsOfOneFrameReachEveryPageOnceAndNoneWhileClosed) {
    openWindow();
    // The counter can be added only after the opening, because the sheet does not exist while the
    // window is closed.
    auto counter = Morvik::create<CountingPage>();
    sheet().addPage(counter, 0, "", 0);
    // Three different codes are scheduled before a frame runs, so they meet in one refresh. The
    // two further frames show that the refresh does not repeat itself: the count stays 1, not 3.
    for (int code : {102, 144, 157}) Model::sharedInstance()->scheduleEvent(Evt(code), {});
    frames(3);
    EXPECT_EQ(counter->someEvents, 1);

    professions->close();
    // The local handle keeps the counter readable after the sheet is gone, so a refresh that still
    // reached it would show as 2.
    Model::sharedInstance()->scheduleEvent(Evt(102), {});
    frames(2);
    EXPECT_EQ(counter->someEvents, 1) << "a closed window hears nothing";
    EXPECT_TRUE(professions->getIsNeedUpdate()) << "the next opening refreshes";
}

TEST_F(ProfessionsWindowTest, TheFilterIsStoredUpperCasedAndSurvivesAReopening) {
    openWindow();
    auto counter = Morvik::create<CountingPage>();
    sheet().addPage(counter, 0, "", 0);
    auto edit = professions->getFilterEdit();
    ASSERT_TRUE(edit);
    edit->setString("abc");
    // The return event is handed to the window directly. It makes the window take the text from
    // the edit, so "abc" is stored as "ABC" before a frame has run; the page refresh is checked
    // after the frame.
    professions->onWidgetAction(edit.get(), 0, EvtTextEditReturn, {});
    EXPECT_EQ(professions->getFilter(), "ABC");
    frames();
    EXPECT_EQ(counter->someEvents, 1);
    professions->close();
    openWindow();
    ASSERT_TRUE(professions->getFilterEdit());
    EXPECT_EQ(professions->getFilterEdit()->getString(), "ABC");

    // "Сбросить" empties the filter and refreshes the pages.
    counter = Morvik::create<CountingPage>();
    // The reopening built a new sheet, so the earlier counter is no longer among its pages and a
    // fresh one has to be added, counting from 0.
    sheet().addPage(counter, 0, "", 0);
    push(*professions->getResetButton());
    frames();
    EXPECT_EQ(professions->getFilter(), "");
    EXPECT_EQ(professions->getFilterEdit()->getString(), "");
    EXPECT_EQ(counter->someEvents, 1);
}

TEST_F(ProfessionsWindowTest, TheHeaderArmsTheTitleBarButtons) {
    openWindow();
    // Both buttons are fetched once and followed across the change of tab, so the header has to
    // update these same objects rather than replace them.
    auto collection = professions->getWindowButtonByIndex(professions->getCollectionButtonIndex());
    auto details = professions->getWindowButtonByIndex(professions->getDetailsButtonIndex());
    ASSERT_TRUE(collection && details);
    // The farm page's generic header: no collection, no "profs" link.
    EXPECT_EQ(collection->getOpacity(), 127);
    EXPECT_FALSE(collection->getIsEnabled());
    EXPECT_FALSE(details->getIsEnabled());

    sheet().selectPage(craftPage(3));
    EXPECT_EQ(collection->getOpacity(), 255);
    EXPECT_TRUE(collection->getIsEnabled());
    EXPECT_TRUE(details->getIsEnabled());
    {
        // The recorder takes the place of the windows screen until the end of this block, so
        // opening the collection leaves a line of text in calls instead of a window.
        testing_support::ScopedWindowsScreen<> windows;
        collection->onWidgetAction(collection.get(), 0, EvtWidgetPush, {});
        EXPECT_TRUE(windows->calls.empty()) << "posted, not run";
        // The push only queues the call. Running the dispatcher by hand executes it, which is why
        // the list is empty before this line and holds one call after it.
        Morvik::Thread::Dispatcher::getInstance().update();
        EXPECT_EQ(windows->calls,
                  std::vector<std::string>{"showCollectionWindowUsingCollectionId(12)"});
    }

    // The rank and progress of the profession's reputation.
    World::sharedInstance().user().setAttribute("smithRep", 350);
    // The header is updated directly, so the label follows the new points without waiting for an
    // event. 350 points lie between the thresholds 100 and 1000, which gives the rank at 100.
    craftPage(3)->updatePropertySheetHeader();
    auto rank = std::dynamic_pointer_cast<GUILabel>(craftPage(3)->getRankLabel());
    ASSERT_TRUE(rank);
    EXPECT_EQ(rank->getString(), " (Подмастерье)");
    EXPECT_TRUE(rank->getIsVisible());
}

TEST_F(ProfessionsWindowTest, AnItemOpensTheRecipeOfTheLowestIdOrNothing) {
    gui->showCraftRecipeByItemTplId(61);
    EXPECT_FALSE(professions->isOpen()) << "no recipe makes it";
    World::sharedInstance().setProfs({});
    // Item 60 does have recipes, as the next test shows, so here it is the empty profession table
    // that keeps the window closed.
    gui->showCraftRecipeByItemTplId(60);
    EXPECT_FALSE(professions->isOpen()) << "the pages were built without the professions";
}

TEST_F(ProfessionsWindowTest, AnItemOpensItsRecipeAndAReopeningReturnsToIt) {
    gui->showCraftRecipeByItemTplId(60);
    ASSERT_TRUE(professions->isOpen());
    auto page = craftPage(3);
    ASSERT_EQ(sheet().getCurrentPage(), page) << "recipe 100 of profession 3, not 103";
    ASSERT_TRUE(page->getInfo());
    ASSERT_TRUE(page->getInfo()->getRecipe());
    EXPECT_EQ(page->getInfo()->getRecipe()->get<"id">(), 100);
    // Group 12 holds only an administrators' recipe: not listed.
    EXPECT_EQ(groupIds(*page->getRecipeList()), (std::vector<int>{10}));

    // The page handle outlives the close while the panel drops its recipe. The reopening still
    // brings back 100, so the choice has to be remembered apart from the panel's recipe pointer.
    professions->close();
    EXPECT_EQ(page->getInfo()->getRecipe(), nullptr);
    openWindow();
    EXPECT_EQ(sheet().getCurrentPage(), page);
    ASSERT_TRUE(page->getInfo()->getRecipe());
    EXPECT_EQ(page->getInfo()->getRecipe()->get<"id">(), 100);

    // An administrator sees group 12 as well.
    World::sharedInstance().user().getImpl().isAdmin = true;
    // The refresh is called directly, because the list takes the administrator flag into account
    // when it is rebuilt.
    page->onSomeEvent();
    EXPECT_EQ(groupIds(*page->getRecipeList()), (std::vector<int>{10, 12}));
    // The player belongs to the shared World, so the flag is put back by hand.
    World::sharedInstance().user().getImpl().isAdmin = false;
}

TEST_F(ProfessionsWindowTest, ACraftGoalOpensOnItsRecipeAtEveryOpeningUntilRemoved) {
    TargetObjectVO goal;
    goal.setData("type:interface,subType:craftItem,id:100");
    // The goal is set while the window is closed and takes effect at the next opening. The id in
    // its data is that of the recipe, not of the item it makes.
    professions->setGoalHilight(goal);
    for (int opening = 0; opening < 2; ++opening) {
        SCOPED_TRACE(opening);
        openWindow();
        auto page = craftPage(3);
        ASSERT_EQ(sheet().getCurrentPage(), page);
        ASSERT_TRUE(page->getInfo()->getRecipe());
        EXPECT_EQ(page->getInfo()->getRecipe()->get<"id">(), 100);
        // Leaving on the farm tab makes the second round meaningful: the remembered tab alone
        // would reopen on the farm page, so landing on the craft page again proves that the goal
        // wins.
        sheet().selectPage(sheet().getPageByIndex(0));
        professions->close();
    }
    professions->removeGoalHilight();
    openWindow();
    EXPECT_EQ(sheet().getCurrentPage(), sheet().getPageByIndex(0)) << "closed on the farm tab";
}

TEST_F(ProfessionsWindowTest, TheTreeOpensGroupsWithTheirSubGroupsAndFollowsTheFilter) {
    openWindow();
    auto page = craftPage(3);
    sheet().selectPage(page);
    auto const& list = *page->getRecipeList();
    ASSERT_EQ(groupIds(list), (std::vector<int>{10}));
    auto header = list.getGroupItem(0);
    // The rows are looked at after the expansion; the count of 2 below is recipe 100 plus one
    // nested list for group 11.
    list.getGroupItem(0)->switchExpand();
    ASSERT_TRUE(header->getIsExpanded());
    // Its recipe, then the nested list of its sub-group.
    ASSERT_EQ(header->getExpandableItemsCount(), 2);
    // Recipes and nested groups share one index range, with a getter for each kind: here index 0
    // is a recipe entry and index 1 a group.
    auto entry = header->getExpandableItem(0);
    ASSERT_TRUE(entry);
    auto row = std::dynamic_pointer_cast<Craft::List::Item>(entry->getInnerWidget());
    ASSERT_TRUE(row);
    EXPECT_EQ(row->getRecipe()->get<"id">(), 100);
    auto nested =
        std::dynamic_pointer_cast<Gui::Expand::List::Frame>(header->getExpandableGroup(1));
    ASSERT_TRUE(nested);
    EXPECT_FALSE(nested->getListPanel()) << "a nested list grows with its rows";
    EXPECT_EQ(groupIds(*nested), (std::vector<int>{11}));
    EXPECT_TRUE(list.getListPanel());

    // Showing a sub-group's recipe whose parent has recipes opens the parent
    // and selects nothing.
    page->showRecipeByRecipeId(101, true);
    EXPECT_EQ(page->getInfo()->getRecipe(), nullptr);

    // "кин" matches "Кинжал" only: group 10 stays (its sub-group holds it),
    // and opening it lists no recipe of its own.
    professions->setFilter("кин");
    // The frame lets the pages refresh under the new filter before the list is read.
    frames();
    ASSERT_EQ(groupIds(list), (std::vector<int>{10}));
    // The rebuild makes the earlier header stale, so it is fetched again from the list. With
    // recipe 100 filtered out the nested group moves from index 1 to index 0.
    header = list.getGroupItem(0);
    ASSERT_TRUE(header->getIsExpanded()) << "the rebuild reopens the last group";
    ASSERT_EQ(header->getExpandableItemsCount(), 1);
    EXPECT_TRUE(header->getExpandableGroup(0));
    professions->setFilter("нет такого");
    frames();
    EXPECT_TRUE(groupIds(list).empty());
}

TEST_F(ProfessionsWindowTest, AReadyRecipeCraftsCountsDownAndFinishesForPremiumMoney) {
    gui->showCraftRecipeByItemTplId(60);
    auto info = craftPage(3)->getInfo();
    ASSERT_TRUE(info && info->getRecipe());
    // One button serves both steps: it starts the craft now and offers to finish it later, so the
    // same handle is kept and its caption tells the state.
    auto button = info->getButton();
    EXPECT_TRUE(button->getIsVisible());
    EXPECT_TRUE(button->getIsEnabled());
    EXPECT_EQ(button->getOpacity(), 255);
    EXPECT_EQ(button->getLabel()->getString(), "Создать предмет");
    EXPECT_FALSE(info->getMoney()->getIsVisible()) << "no price";
    EXPECT_EQ(info->getStateLabel()->getString(), "Схема изучена");
    push(*button);
    auto const used = await("useRecipe");
    ASSERT_EQ(used.size(), 1u);
    // The whole key set is compared, so an extra field in the command fails the test as much as a
    // missing one.
    EXPECT_EQ(keys(used[0]), (std::set<std::string>{"cmd", "id"}));
    EXPECT_EQ(static_cast<int>(used[0]["id"]), 100);

    // The server's answer: the craft ends in 125 s of the recipe's 600.
    learn(100, clock + 125, 0);
    Model::sharedInstance()->scheduleEvent(Evt(151), {});
    frames(2);
    EXPECT_EQ(button->getLabel()->getString(), "Завершить создание предмета за ");
    EXPECT_TRUE(info->getMoney()->getIsVisible());
    EXPECT_TRUE(info->getMoney()->getIsReal());
    // The server clock is set by hand and does not move with the frames. They let the panel reach
    // its next timer update while the remaining time stays at exactly 125 s.
    frames(16); // more than half a second
    ASSERT_TRUE(info->getTimerText());
    EXPECT_TRUE(info->getTimerFrame()->getIsVisible());
    EXPECT_EQ(info->getTimerText()->getText(),
              "Предмет создается. До завершения осталось: 2 м. 5 с.");
    // The bar shows the share done: (600 - 125) / 600 is 79.17 %, cut to 79.
    EXPECT_EQ(info->getProgressBar()->getProgress(), 79);

    push(*button);
    auto const& alert = gui->getAlert();
    ASSERT_TRUE(alert && alert->isOpen());
    // Finishing for premium money asks first, so the command goes out after the alert's own button
    // is pushed. That button is found by its caption.
    GUIWidget* create = find(*alert->getButtonsFrame(), [](GUIWidget& w) {
        auto* text = dynamic_cast<GUICustomRichTextView*>(&w);
        return text && text->getText() == "Создать";
    });
    ASSERT_TRUE(create);
    // The caption's button sits inside the pressable adapter.
    GUIWidget* adapter = create;
    // Climbs from the caption to the direct child of the buttons frame. If the chain of parents
    // ends without meeting that frame, adapter becomes null and the assertion below stops the
    // test.
    while (adapter && adapter->getParentFrame() != alert->getButtonsFrame().get())
        adapter = adapter->getParentFrame();
    ASSERT_TRUE(adapter);
    push(*adapter);
    auto const finished = await("finishRecipe");
    ASSERT_EQ(finished.size(), 1u);
    EXPECT_EQ(static_cast<int>(finished[0]["id"]), 100);

    // At the end the line waits for the server and the button goes.
    clock += 124.5;
    // 124.5 of the 125 s have passed, so half a second is left. Less than a whole second already
    // counts as the end, and the panel waits for the server instead of showing "0 с.".
    frames(16);
    EXPECT_EQ(info->getTimerText()->getText(), "Подождите обновления данных.");
    EXPECT_FALSE(button->getIsVisible());
    EXPECT_FALSE(info->hasButtonAction());
}

TEST_F(ProfessionsWindowTest, AMissingIngredientDimsTheButtonAndItsPushSendsNothing) {
    setBag({object({{"id", "o1"}, {"itemTplId", 61}, {"place", object({{"bag", 1}})}}),
            object({{"id", "h1"}, {"itemTplId", 50}, {"place", object({{"bag", 1}})}})});
    gui->showCraftRecipeByItemTplId(60);
    auto info = craftPage(3)->getInfo();
    ASSERT_TRUE(info && info->getRecipe());
    EXPECT_EQ(info->getButton()->getOpacity(), 127);
    EXPECT_FALSE(info->getButton()->getIsEnabled());
    push(*info->getButton());
    // A command sent by mistake would need time to reach the peer, so the check for none is made
    // after a wait; made at once, it could pass for the wrong reason.
    network_test::runFor(std::chrono::milliseconds(200));
    EXPECT_TRUE(commands("useRecipe").empty());

    // Learned: each ingredient has a variant button for its shortfall, in
    // the ingredients' "order" (item 50 first).
    std::vector<int> shortfalls;
    for (auto* offer : offerButtons(*info->getIngredientGrid()))
        shortfalls.push_back(offer->getCount());
    // The single item 50 in the bag covers its need, hence 0, while item 61 is two short. The
    // button is there even for a shortfall of 0.
    EXPECT_EQ(shortfalls, (std::vector<int>{0, 2}));
}

TEST_F(ProfessionsWindowTest, AnIngredientAboveThePlayersLevelIsNotOfferedForSale) {
    UserVO& user = World::sharedInstance().user();
    int const level = user.getLevel();
    user.setLevel(5);
    auto levelled = [](core::Amf row, int itemLevel) {
        row["kindId"] = 1;
        row["level"] = itemLevel;
        return row;
    };
    setTemplates({levelled(item(50, "Ромашка"), 5), item(60, "Меч"), levelled(item(61, "Руда"), 6),
                  item(62, "Схема меча"), item(63, "Кинжал")});
    // Both ingredients have a store offer, so the missing buy button of item 61 can come from its
    // level alone. A level equal to the player's 5 still passes; 6 does not.
    setStoreOffers({{31, 50}, {32, 61}});
    gui->showCraftRecipeByItemTplId(60);
    auto info = craftPage(3)->getInfo();
    ASSERT_TRUE(info && info->getRecipe());
    std::vector<bool> offered;
    for (auto* offer : offerButtons(*info->getIngredientGrid()))
        offered.push_back(bool(offer->getBuyButton()));
    EXPECT_EQ(offered, (std::vector<bool>{true, false})) << "item 50 of level 5, 61 of level 6";
    user.setLevel(level);
}

TEST_F(ProfessionsWindowTest, TimeTextsAndTheEmptyPanel) {
    struct Case {
        int seconds;
        char const* text;
    } const cases[] = {{3 * 3600 + 5 * 60 + 9, "3 ч. 5 м. 9 с."},
                       {125, "2 м. 5 с."},
                       {120, "2 м. 0 с."},
                       {45, "45 с."},
                       {3600, "1 ч. 0 м. 0 с."}};
    // Leading units that are zero are left out, but once a unit is shown the smaller ones follow
    // even at zero: 120 gives "2 м. 0 с.", not "2 м.".
    for (Case const& c : cases) EXPECT_EQ(Craft::Info::timeText(c.seconds), c.text) << c.seconds;

    // The panel is created outside the window and has been given no recipe, so it shows the hint
    // in place of the content.
    auto info = Morvik::create<Craft::Info>();
    info->setWidthAndHeight(600, 500);
    EXPECT_TRUE(info->getHintFrame()->getIsVisible());
    EXPECT_FALSE(info->getContentFrame()->getIsVisible());
    EXPECT_EQ(info->getHintLabel()->getString(), "Выберите рецепт в списке слева.");

    // A cooling recipe shows its countdown and no button; an unlearned one
    // its description and state.
    Recipe const* recipe = World::sharedInstance().getRecipeById(100);
    // The list goes to setData by address, so it is declared here to outlive both calls and the
    // update between them.
    std::vector<RecipeIngredient const*> const none;
    // The second argument is the end of a craft and the third the end of the cooling; 0 means that
    // none is running.
    learn(100, 0, clock + 45);
    info->setData(recipe, &none, false);
    // Nobody runs frames for this loose panel, so its update is called by hand with a step of more
    // than half a second.
    info->clientUpdate(0.6f);
    EXPECT_FALSE(info->getButton()->getIsVisible());
    EXPECT_EQ(info->getTimerText()->getText(), "Возможность создания будет доступна через: 45 с.");
    EXPECT_EQ(info->getProgressBar()->getProgress(), 75) << "draining";
    World::sharedInstance().user().getImpl().recipes.clear();
    // The data is set again because the recipe's state has changed: with the player's recipes
    // cleared the same recipe now counts as unlearned.
    info->setData(recipe, &none, false);
    EXPECT_EQ(info->getStateLabel()->getString(), "Нажмите, чтобы получить схему");
    EXPECT_FALSE(info->getButton()->getIsVisible());
}

} // namespace
