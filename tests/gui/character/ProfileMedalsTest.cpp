// The viewed player's medals and achievements page, opened on its tab of
// the profile a "getUserFullPubData" reply opened: a medal per shown
// reputation (held, else the lowest rank greyed), the achievements in order
// with the administrator's own, the score, and the popups a tap opens. Also
// the collections pad and the achievements page a profile host would hold.
#include "gui/character/ProfileTestSupport.h"

#include "app/bus/EventRead.h"
#include "gui/controls/GUILabel.h"
#include "gui/controls/GUIListPanel.h"
#include "gui/toolkit/GUICell.h"
#include "gui/toolkit/GUIPropertySheet.h"
#include "gui/windows/inventory/GUISimpleCell.h"
#include "gui/windows/pages/GUIUserPage.h"
#include "gui/windows/profiles/GUIAchievPage.h"
#include "gui/windows/profiles/GUIProfilePads.h"
#include "gui/windows/profiles/GUIUserAddModule.h"
#include "gui/windows/profiles/GUIUserCollectionsPage.h"
#include "gui/windows/profiles/GUIUserInfo.h"
#include "gui/windows/profiles/GUIUserInfoModule.h"
#include "gui/windows/quests/achievements/GUIAchievementsGroupsList.h"
#include "messages/records/ReputationRecords.h"
#include "templates/AchievementTemplates.h"
#include "templates/ProfessionTemplates.h"

#include <boost/any.hpp>

#include <string>
#include <vector>

namespace {

using charactertest::ProfileTest;
using testing_support::object;

// The base fixture empties every template table in its TearDown; this one
// puts back the administrator flag.
class ProfileMedalsTest : public ProfileTest {
protected:
    void SetUp() override {
        ProfileTest::SetUp();
        // A skip in the base set-up ends only that function, so it is tested for again here before
        // any table of the shared World is filled.
        if (IsSkipped()) return;
        World& world = World::sharedInstance();
        // 2 goes before 1; 3 and 4 are no player's medals; 5 has no ranks.
        world.setReputations(AmfLongMap<Reputation>(object({
            {"1", object({{"id", 1}, {"order", 2}})},
            {"2", object({{"id", 2}, {"order", 1}})},
            {"3", object({{"id", 3}, {"order", 0}, {"notRep", true}})},
            {"4", object({{"id", 4}, {"order", 0}, {"isClanReputation", true}})},
            {"5", object({{"id", 5}, {"order", 3}})},
        })));
        // The lowest rank is decided by attrValue, not by id: reputation 1 has 100 for rank 11 and
        // 50 for rank 12, reputation 2 has 300 for 21 and 10 for 22. In both the higher id is the
        // lower rank, so picking by id would show up as a wrong medal.
        world.setReputationRanks(ReputationRanks(object({
            {"11", rank(11, 1, 100)},
            {"12", rank(12, 1, 50)},
            {"21", rank(21, 2, 300)},
            {"22", rank(22, 2, 10)},
            {"31", rank(31, 3, 0)},
            {"41", rank(41, 4, 0)},
            {"61", rank(61, 99, 0)},
        })));
        // 2 and 3 share an order; 4 is for administrators.
        world.setAchievements(AmfLongMap<Achievement>(object({
            {"1", object({{"id", 1}, {"order", 5}, {"picture", "a1.png"}})},
            {"2", object({{"id", 2}, {"order", 3}, {"picture", "a2.png"}})},
            {"3", object({{"id", 3}, {"order", 3}, {"picture", "a3.png"}})},
            {"4", object({{"id", 4}, {"order", 0}, {"admin", true}, {"picture", "a4.png"}})},
        })));
    }
    // The flag lives in the shared World and would leak into later tests. GoogleTest calls this
    // after a failed assertion too, so a test may stop while the flag is set.
    void TearDown() override {
        World::sharedInstance().user().getImpl().isAdmin = false;
        ProfileTest::TearDown();
    }
    static core::Amf rank(int id, int reputationId, int attrValue) {
        std::string const name = std::to_string(id);
        return object({{"id", id},
                       {"reputationId", reputationId},
                       {"attrValue", attrValue},
                       {"medal", "medal" + name + ".png"},
                       {"medalTitle", "Медаль " + name},
                       {"medalDescription", "За " + name},
                       {"quality", id % 5}});
    }
    // The ids become values under the keys "0", "1" and so on, so a test can hand them over in an
    // order that differs from the one it expects to see.
    static core::Amf achievementsOf(std::vector<int> const& ids) {
        core::Amf map = object({});
        for (std::size_t i = 0; i < ids.size(); ++i)
            map[std::to_string(i)] = object({{"id", ids[i]}});
        return map;
    }
    // Opens bob's profile on the medals and achievements tab.
    std::shared_ptr<GUIUserCollectionsPage> openMedals(core::Amf record) {
        // A failed ASSERT inside viewBob returns from viewBob alone, and this method carries on.
        // Hence the null checks below: the caller gets nullptr and reports it with its own
        // ASSERT_TRUE.
        viewBob(false, std::move(record));
        auto const& add = gui->getSlots().userInfoExt->getAddModule();
        if (!add || add->getSheet()->getPagesCount() != 3) return nullptr;
        auto page =
            std::dynamic_pointer_cast<GUIUserCollectionsPage>(add->getSheet()->getPageByIndex(1));
        // The tab is selected before the page is handed back, since the module's caption is
        // expected to be the one of this tab.
        if (page) add->getSheet()->selectPage(page);
        return page;
    }
    // A missing key gives T(), so an absent flag and a false one look the same here; use count()
    // to tell them apart. The stored type must be exactly T, otherwise any_cast throws and the
    // test fails.
    template <class T> static T data(EventData const& payload, char const* key) {
        auto const found = payload.find(key);
        return found == payload.end() ? T() : boost::any_cast<T>(found->second);
    }
    // Looks at the pad's direct children only and keeps their order, so one comparison checks
    // which medals are shown, their sequence and which are greyed.
    static std::vector<std::string> icons(GUIFrame* pad) {
        std::vector<std::string> out;
        for (auto const& child : pad->getWidgets())
            if (auto* cell = dynamic_cast<GUISimpleCell*>(child.get()))
                out.push_back(cell->getIconName() + (cell->getIsAvailable() ? "" : " grey"));
        return out;
    }
};

TEST_F(ProfileMedalsTest, OneMedalPerShownReputationHeldOrItsLowestRankGreyed) {
    // 11 is held over 12; 31 and 41 are of hidden reputations, 61 of a
    // missing one, 77 no rank at all.
    auto page = openMedals(object(
        {{"medals", object({{"31", 1}, {"41", 1}, {"61", 1}, {"77", 1}, {"12", 1}, {"11", 1}})}}));
    ASSERT_TRUE(page);
    EXPECT_EQ(gui->getSlots().userInfoExt->getAddModule()->getTitleLabel()->getString(),
              "Медали и достижения");
    ASSERT_EQ(page->getList()->getListSize(), 2);
    auto* pad = first<GUIAllRanksMedalPad>(page.get());
    ASSERT_TRUE(pad);
    // Reputation 2 first (order 1) with its lowest rank, then 1 with the
    // first held rank; 5 has no rank to show.
    EXPECT_EQ(icons(pad), (std::vector<std::string>{"medal22.png grey", "medal11.png"}));

    auto cells = all<GUISimpleCell>(pad);
    // The pushes go straight to the pad's handler in cell order, so customInfos[0] belongs to the
    // greyed medal 22 and customInfos[1] to the held medal 11.
    for (GUISimpleCell* cell : cells) pad->onWidgetAction(cell, 0, EvtWidgetPush, {});
    ASSERT_EQ(windows->customInfos.size(), 2u);
    EventData const& greyed = windows->customInfos[0];
    EXPECT_EQ(data<std::string>(greyed, "icon"), "medal22.png");
    EXPECT_EQ(data<std::string>(greyed, "title"), "Медаль 22");
    EXPECT_EQ(data<std::string>(greyed, "description"), "За 22");
    // The fixture's rank() sets quality to id % 5, and 22 % 5 is 2.
    EXPECT_EQ(data<int>(greyed, "quality"), 2);
    EXPECT_TRUE(data<bool>(greyed, "unavailable"));
    // For a held medal the key must be absent, which data<bool> could not tell from a stored
    // false.
    EXPECT_EQ(windows->customInfos[1].count("unavailable"), 0u);

    // Another push kind opens nothing.
    pad->onWidgetAction(cells[0], 0, EvtWidgetPush + 1, {});
    EXPECT_EQ(windows->customInfos.size(), 2u);
}

TEST_F(ProfileMedalsTest, WithoutMedalsEveryReputationWithRanksShowsGreyed) {
    // The record has no "medals" key at all, so a missing map has to behave like an empty one.
    auto page = openMedals(object({}));
    ASSERT_TRUE(page);
    auto* pad = first<GUIAllRanksMedalPad>(page.get());
    ASSERT_TRUE(pad);
    // Each reputation falls back to its smallest attrValue: 10 of rank 22 against 300, and 50 of
    // rank 12 against 100. Reputation 2 still leads because its order is 1.
    EXPECT_EQ(icons(pad), (std::vector<std::string>{"medal22.png grey", "medal12.png grey"}));
}

TEST_F(ProfileMedalsTest, TheRankOrderSortsOnlyRanksWithAReputation) {
    using Gui::Profile::sortOnReputationRank;
    // Rank 21 is of reputation 2 with order 1 and rank 11 of reputation 1 with order 2, so the
    // reputations' orders decide and not the rank ids.
    EXPECT_TRUE(sortOnReputationRank(21, 11));
    EXPECT_FALSE(sortOnReputationRank(11, 21));
    EXPECT_FALSE(sortOnReputationRank(11, 12)) << "one reputation: equal";
    // Rank 61 names a reputation that does not exist and 77 is no rank. Each compares as equal to
    // 11 both ways; mixed with valid ids that is no consistent sort order, as 21 and 11 would both
    // equal 61 yet differ from each other.
    for (int missing : {61, 77}) {
        EXPECT_FALSE(sortOnReputationRank(missing, 11)) << missing;
        EXPECT_FALSE(sortOnReputationRank(11, missing)) << missing;
    }
    // The kept ids, ties in key order.
    AmfLongMap<int> const medals{{11, 1}, {12, 1}, {21, 1}, {31, 1}, {41, 1}, {61, 1}, {77, 1}};
    // Of seven ids three stay: 31 and 41 fall out with their hidden reputations, 61 and 77 for
    // want of a reputation.
    EXPECT_EQ(Gui::Profile::medalRankIds(medals), (std::list<int>{21, 11, 12}));
}

TEST_F(ProfileMedalsTest, AchievementsInOrderWithTheAdministratorsOnlyForOne) {
    struct Case {
        char const* name;
        bool admin;
        std::vector<int> shown;
    } const cases[] = {
        {"a player", false, {2, 3, 1}},
        {"an administrator", true, {4, 2, 3, 1}},
    };
    for (Case const& c : cases) {
        // The flag is set before the profile is opened again, so each case gets a page built under
        // its own setting.
        World::sharedInstance().user().getImpl().isAdmin = c.admin;
        // 99 has no template.
        auto page = openMedals(object(
            {{"achievements", achievementsOf({3, 99, 1, 4, 2})}, {"achievementsScore", 42}}));
        ASSERT_TRUE(page) << c.name;
        auto* pad = first<GUIAchievementsPad>(page.get());
        ASSERT_TRUE(pad) << c.name;
        std::vector<int> ids;
        for (GUISimpleCell* cell : all<GUISimpleCell>(pad)) ids.push_back(cell->getId());
        // The record lists 3 before 2, yet both cases expect 2 before 3, so the tie at order 3 is
        // not settled by the record's order. Achievement 1 with order 5 comes last, and 4 with
        // order 0 leads for the administrator.
        EXPECT_EQ(ids, c.shown) << c.name;
        auto* points = first<GUIPointsCounter>(page.get());
        ASSERT_TRUE(points) << c.name;
        EXPECT_EQ(points->getLabel()->getString(), "42") << c.name;
    }
    // The loop's last case was the administrator, and its window is still open, so the first cell
    // is achievement 4.
    auto* pad = first<GUIAchievementsPad>(
        gui->getSlots().userInfoExt->getAddModule()->getSheet()->getPageByIndex(1).get());
    ASSERT_TRUE(pad);
    windows->customInfos.clear();
    pad->onWidgetAction(all<GUISimpleCell>(pad)[0], 0, EvtWidgetPush, {});
    ASSERT_EQ(windows->customInfos.size(), 1u);
    EXPECT_EQ(data<std::string>(windows->customInfos[0], "icon"), "a4.png");
}

TEST_F(ProfileMedalsTest, TheScoreShowsWithoutAchievementsAndUnloadingEmptiesThePage) {
    // The record carries a score but no "achievements" key; the counter must not depend on there
    // being any cells.
    auto page = openMedals(object({{"achievementsScore", 7}}));
    ASSERT_TRUE(page);
    EXPECT_TRUE(all<GUISimpleCell>(first<GUIAchievementsPad>(page.get())).empty());
    EXPECT_EQ(first<GUIPointsCounter>(page.get())->getLabel()->getString(), "7");
    // The test's own shared pointer keeps the page alive, so it can still be examined after
    // unloading.
    page->unload();
    EXPECT_FALSE(page->getList());
    EXPECT_TRUE(page->getWidgets().empty());
}

TEST_F(ProfileMedalsTest, TheCollectionsPadShowsTrophiesOrSaysThereAreNone) {
    World::sharedInstance().setCollections(
        AmfLongMap<Template::Collection>(object({{"1", object({{"id", 1}, {"targetItem", 1}})},
                                                 {"2", object({{"id", 2}, {"targetItem", 2}})}})));
    setTemplates({object({{"id", 1}, {"kindId", 1}}), object({{"id", 2}, {"kindId", 2}})});

    auto none = GUICollectionsPad::collectionsPad(400, AmfLongMap<int>());
    // An empty map must give the label and nothing else; the check also guards front() below.
    ASSERT_EQ(none->getWidgets().size(), 1u);
    auto* text = dynamic_cast<GUILabel*>(none->getWidgets().front().get());
    ASSERT_TRUE(text);
    EXPECT_EQ(text->getString(), "У игрока нет собранных коллекций");

    // Collection 9 has no template.
    auto pad = GUICollectionsPad::collectionsPad(400, AmfLongMap<int>{{1, 1}, {2, 3}, {9, 2}});
    auto cells = all<GUICell>(pad.get());
    // Three collections go in and two cells come out, as 9 is dropped. Each cell shows the
    // collection's targetItem, and the map's value is the number of times it was completed.
    ASSERT_EQ(cells.size(), 2u);
    EXPECT_EQ(cells[0]->getItemTplId(), 1);
    EXPECT_EQ(cells[0]->getQuantity(), 0) << "completed once: no number";
    EXPECT_EQ(cells[1]->getItemTplId(), 2);
    EXPECT_EQ(cells[1]->getQuantity(), 3);

    // A recording root takes the GUI's place for the one push, so the payload can be read instead
    // of a window being opened.
    auto root = std::make_shared<charactertest::RecordingRoot>();
    GUIRoot::install(root);
    pad->onWidgetAction(cells[1], 0, EvtWidgetPush, {});
    // The real GUI goes back before the assertions, because a failing ASSERT returns at once and
    // would leave the recording root installed.
    GUIRoot::install(gui);
    ASSERT_EQ(root->payloads.size(), 1u);
    EXPECT_EQ(data<int>(root->payloads[0], "itemTplId"), 2);
}

TEST_F(ProfileMedalsTest, TheAchievementsPageNamesItsModeAndMovesTheComparison) {
    viewBob(true, object({}));
    auto const& compare = gui->getSlots().userCompare;
    auto const& own = compare->getOwnHalf();
    auto const& other = compare->getOtherHalf();
    ASSERT_TRUE(own && other);

    // Loaded in the viewed player's half, the page names the mode there
    // without leaving the tab shown, and the own half follows.
    auto achiev = GUIAchievPage::achievPage(other.get(), true);
    achiev->load();
    // The host's mode changes during load() itself, while the own half is checked only after
    // drain() has delivered the queued report.
    EXPECT_EQ(other->getMode(), ModeAchievements);
    EXPECT_EQ(other->getSheet()->getCurrentPage(), page(other->getUserPage()));
    EXPECT_EQ(other->getHeader().getNick(), "Достижения");
    drain();
    EXPECT_EQ(own->getMode(), ModeAchievements);
    EXPECT_EQ(own->getHeader().getNick(), "Достижения");

    // Without a host it only reports the page.
    struct Pages : EventListener {
        std::vector<std::string> seen;
        void onEvent(Evt, EventDispatcher*, EventData const& payload) override {
            // The defaults are the wrong answers on purpose: a payload lacking "page" would read
            // "?" and one lacking "ext" would add " ext", so the plain "achiev" shows that both
            // keys were sent.
            seen.push_back(getEventData<std::string>(payload, "page", "?") +
                           (getEventData<bool>(payload, "ext", true) ? " ext" : ""));
        }
    } pages;
    // Added only after the drain above, so the comparison's own reports are not counted among
    // those seen.
    Model::sharedInstance()->addEventListener(Evt(372), &pages);
    GUIAchievPage::achievPage(nullptr, false)->load();
    drain();
    // The listener is a local object registered by its address, so it must be removed before the
    // test's scope ends.
    Model::sharedInstance()->removeEventListener(Evt(372), &pages);
    EXPECT_EQ(pages.seen, std::vector<std::string>{"achiev"});
}

} // namespace
