// The local world's spell book and world map over the game channel on
// loopback: a spell is learnt only once, and only the first of its chain or
// the next of one the player knows; a journey goes only along a priced link
// from where the player stands, for its price, and the world then has him
// there; a second enter starts the book over; the valley's store link opens
// its NPC's goods, which are listed and sold, and nothing else is; a
// purchase takes its price and puts the goods in the bag, and a player
// short of the money is refused.
#include "localworld/WorldTalk.h"

#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <set>

namespace {

using namespace worldtalk;

std::set<int> bookOf(core::Amf const& answer) {
    std::set<int> spells;
    for (core::Amf const& event : worldtalk::eventsOf(answer["events"]))
        if (static_cast<std::string>(event["evt"]) == "userInfo" && event.find("book"))
            for (auto const& [place, id] : event["book"]) spells.insert(static_cast<int>(id));
    return spells;
}

using LocalWorldTour = EnteredWorld;

TEST_F(LocalWorldTour, ASpellIsLearntOnceAndOnlyWhenItsChainIsOpen) {
    // The player knows spell 1 on entering; 3 is its chain's next, 2 starts
    // a chain of its own.
    struct Case {
        int spellId;
        bool learnt;
        std::set<int> book;
    } const cases[] = {{1, false, {}},       {3, true, {1, 3}}, {3, false, {}},
                       {2, true, {1, 2, 3}}, {99, false, {}},   {0, false, {}}};
    for (Case const& c : cases) {
        core::Amf const answer = ask("learnSpell", {{"spellId", c.spellId}});
        EXPECT_EQ(ok(answer), c.learnt) << c.spellId;
        EXPECT_EQ(bookOf(answer), c.book) << c.spellId;
        if (!c.learnt) {
            EXPECT_FALSE(static_cast<std::string>(answer["error"]).empty()) << c.spellId;
        }
    }
    EXPECT_NE(logged.find("game book spell 3 learnt, 2 in the book"), std::string::npos) << logged;
    // A new enter: the book the character entered with.
    enter();
    EXPECT_EQ(bookOf(ask("learnSpell", {{"spellId", 3}})), (std::set<int>{1, 3}));
}

TEST_F(LocalWorldTour, AJourneyGoesAlongAPricedLinkFromWhereThePlayerStands) {
    // The valley (1) and the road (2) are linked both ways for 10; the sea's
    // link has no price.
    EXPECT_FALSE(ok(ask("teleport", {{"areaId", 2}, {"cost", 5}}))) << "not its price";
    EXPECT_FALSE(ok(ask("teleport", {{"areaId", 3}, {"cost", 10}}))) << "no priced link";
    EXPECT_FALSE(ok(ask("teleport", {{"areaId", 1}, {"cost", 10}}))) << "already there";
    core::Amf const went = ask("teleport", {{"areaId", 2}, {"cost", 10}});
    ASSERT_TRUE(ok(went));
    std::vector<core::Amf> const events = worldtalk::eventsOf(went["events"]);
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(static_cast<std::string>(events[0]["evt"]), "userInfo");
    EXPECT_EQ(static_cast<int>(events[0]["areaId"]), 2);
    // With the road's own links: back to the valley only.
    std::set<std::string> links;
    for (auto const& [id, state] : events[0]["areaLinks"]) links.insert(id);
    EXPECT_EQ(links, (std::set<std::string>{"2"}));
    // Now on the road: back to the valley, not on to the road again.
    EXPECT_FALSE(ok(ask("teleport", {{"areaId", 2}, {"cost", 10}})));
    EXPECT_TRUE(ok(ask("teleport", {{"areaId", 1}, {"cost", 10}})));
    EXPECT_NE(logged.find("game map teleport from area 1 to 2 for 10"), std::string::npos)
        << logged;
}

TEST_F(LocalWorldTour, TheStoresLinkOpensItsGoodsWhichAreListedAndSold) {
    core::Amf link = command("processLink");
    link["id"] = core::Amf(4);
    core::Amf const opened = exchange(world->gamePort(), link, 1).at(0);
    ASSERT_TRUE(ok(opened));
    std::vector<core::Amf> const events = worldtalk::eventsOf(opened["events"]);
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(static_cast<std::string>(events[0]["evt"]), "npcDialog");
    EXPECT_EQ(static_cast<int>(events[0]["npcId"]), 2);
    EXPECT_TRUE(static_cast<bool>(events[0]["items"]));

    core::Amf const listed = ask("processStore", {{"npcId", 2}});
    ASSERT_TRUE(ok(listed));
    std::set<int> goods;
    for (auto const& [key, good] : listed["npcItems"]) goods.insert(static_cast<int>(good["id"]));
    EXPECT_EQ(goods, (std::set<int>{1, 2}));
    EXPECT_FALSE(ok(ask("processStore", {{"npcId", 1}}))) << "the elder sells nothing";

    // A purchase: each line a good of that NPC, at least one of it.
    auto buy = [&](int npcItemId, int count) {
        core::Amf asked = command("processStore");
        asked["npcId"] = core::Amf(2);
        core::Amf line(
            core::Amf::Map{{"npcItemId", core::Amf(npcItemId)}, {"cnt", core::Amf(count)}});
        asked["npcItems"].add(line);
        return ok(exchange(world->gamePort(), asked, 1).at(0));
    };
    EXPECT_TRUE(buy(2, 3));
    EXPECT_FALSE(buy(99, 1)) << "not this NPC's";
    EXPECT_FALSE(buy(1, 0)) << "none of it";
    EXPECT_NE(logged.find("game store of npc 2 sold 3 goods"), std::string::npos) << logged;
}

TEST_F(LocalWorldTour, APurchaseTakesItsPriceAndPutsTheGoodsInTheBag) {
    // The player enters with 250 game money and 5 real; good 1 (elixir,
    // template 5) costs 15, good 2 (bread, template 10) 5, both game money
    // of goods group 1. The bag's items are numbered up to 111.
    auto buy = [&](std::vector<std::pair<int, int>> const& lines) {
        core::Amf asked = command("processStore");
        asked["npcId"] = core::Amf(2);
        for (auto const& [good, count] : lines)
            asked["npcItems"].add(core::Amf(
                core::Amf::Map{{"npcItemId", core::Amf(good)}, {"cnt", core::Amf(count)}}));
        return exchange(world->gamePort(), asked, 1).at(0);
    };
    core::Amf const bought = buy({{1, 2}, {2, 3}});
    ASSERT_TRUE(ok(bought));
    EXPECT_EQ(moneyIn(bought), (Money{250 - 2 * 15 - 3 * 5, 5}));
    EXPECT_EQ(bagAdded(bought), (std::vector<BagItem>{{"112", 5, 2}, {"113", 10, 3}}));
    EXPECT_EQ(int(bought["npcItemGroups"]["1"]), 5) << "what the player bought of the group";

    // 20 elixirs are 300: more than the 205 left.
    core::Amf const refused = buy({{2, 1}, {1, 20}});
    EXPECT_FALSE(ok(refused));
    EXPECT_EQ(static_cast<std::string>(refused["error"]),
              "Недостаточно денег для покупки предмета. Воспользуйтесь банком для пополнения "
              "своего счета.");
    EXPECT_EQ(moneyIn(refused), Money{}) << "nothing changes";
    EXPECT_TRUE(bagAdded(refused).empty());
    core::Amf const vast = buy({{1, INT_MAX}, {1, INT_MAX}});
    EXPECT_EQ(static_cast<std::string>(vast["error"]), static_cast<std::string>(refused["error"]))
        << "a price past any purse is short too";
    EXPECT_EQ(moneyIn(buy({{2, 1}})), (Money{200, 5})) << "the refused purchases took nothing";
    EXPECT_NE(logged.find("game store of npc 2 refused a purchase: not enough money"),
              std::string::npos)
        << logged;

    // A new enter: the money and the bag the character entered with.
    enter();
    core::Amf const again = buy({{2, 1}});
    EXPECT_EQ(moneyIn(again), (Money{245, 5}));
    EXPECT_EQ(bagAdded(again), (std::vector<BagItem>{{"112", 10, 1}}));
    EXPECT_EQ(int(again["npcItemGroups"]["1"]), 1);
}

} // namespace
