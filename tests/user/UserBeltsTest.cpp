// The player's shortcut bars and belts against a game peer on loopback: the
// cells, their events and the custom data they save, the active bar and
// belt, where an item or its pack sits, the belts' weights, auto-use
// commands, store favourites and the attack warning; then the items worn in
// slots (on the selected mount or ship), the slot marks and badge counts.
#include "network/GameChannelFixture.h"

#include "app/bus/EventRead.h"
#include "app/text/Base64.h"
#include "messages/records/ItemRecords.h"
#include "messages/records/ItemTplRecords.h"
#include "network/commands/GameCommands.h"
#include "templates/ProgressionTemplates.h"
#include "templates/Settings.h"
#include "templates/TemplateRecords.h"
#include "user/Bag.h"
#include "user/SelectingGui.h"
#include "user/UserVO.h"
#include "user/UserVOImpl.h"
#include "world/WorldGui.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using core::Amf;
using network_test::object;

namespace {

// Calls the player directly and watches two outlets: the event codes it raises, read with drain(),
// and the custom data and commands the loopback peer receives, read with saves() or
// commandsUpToMarker(). Saved values travel as AMF in Base64, which decodeEntry undoes; a text
// that is no Base64 leaves a default value. Where a test needs a given state at once, it writes it
// through getImpl(), which neither raises nor saves. A test that counts commands enters the game
// first, since the readers skip the enter command.
Amf decodeEntry(std::string const& text) {
    Amf value;
    auto const bytes = Base64::decode(text);
    if (bytes) value.decode(bytes->data(), static_cast<int>(bytes->size()));
    return value;
}

// One saved custom-data entry as the peer received it.
struct Saved {
    std::string key;
    Amf value;
};

// The places map a place name to the number of pieces there, so {"belt", 3} is three in the first
// belt; slot 0 means that the item is in no slot.
Amf item(std::string const& id, int tplId, Amf places, int slot = 0) {
    return object({{"id", id}, {"itemTplId", tplId}, {"place", places}, {"slot", slot}});
}

class UserBeltsTest : public network_test::GameChannelFixture {
protected:
    void SetUp() override {
        GameChannelFixture::SetUp();
        World& world = World::sharedInstance();
        // 20 comes in the pack 30, 21 in the pack 31; 40 is food.
        world.setItemTpls(AmfLongMap<ItemTpl>(
            object({{"20", object({{"id", 20}, {"packItemTplId", 30}, {"weight", 2}})},
                    {"21", object({{"id", 21}, {"packItemTplId", 31}, {"weight", 5}})},
                    {"40", object({{"id", 40}, {"autoUseGroupId", 6}})},
                    {"41", object({{"id", 41}, {"autoUseGroupId", 7}})}})));
        user = std::make_unique<UserVO>();
        Model::sharedInstance()->clear();
    }
    void TearDown() override {
        // The player goes before the tables it reads. World is shared, so the tables have to be
        // emptied for later tests.
        user.reset();
        World& world = World::sharedInstance();
        world.setItemTpls({});
        world.setSlots({});
        world.setBadges({});
        GameChannelFixture::TearDown();
    }

    // The codes raised since the last call, in order.
    std::vector<int> drain() {
        // Old records are dropped before update(0) delivers the queue, so the list holds what was
        // raised since the last call. Just the six codes the recorder listens for can appear.
        heard.received.clear();
        Model::sharedInstance()->update(0);
        std::vector<int> codes;
        for (auto const& [evt, data] : heard.received) codes.push_back(static_cast<int>(evt));
        return codes;
    }
    // Every command the peer received after the enter, once `count` are in.
    std::vector<Amf> commandsAfterEnter(std::size_t count) {
        // Waits for one more than count, for the enter command, which begin() + 1 then skips; the
        // test must therefore have entered the game. The wait can run out, so callers check the
        // size before they index.
        network_test::runUntil([&] { return peer.commands().size() >= count + 1; });
        // One more frame gives a command too many the chance to arrive and be counted.
        network_test::frame();
        std::vector<Amf> all = commandsSent();
        return {all.begin() + 1, all.end()};
    }
    std::vector<Saved> saves(std::size_t count) {
        std::vector<Saved> out;
        for (Amf const& command : commandsAfterEnter(count))
            if (static_cast<std::string>(command["cmd"]) == "storeCustomData")
                out.push_back({static_cast<std::string>(command["key"]),
                               decodeEntry(static_cast<std::string>(command["val"]))});
        return out;
    }
    // Nothing more reaches the peer: a marker command is the next one.
    std::vector<Amf> commandsUpToMarker() {
        user->saveShowDeads(true, "marker");
        std::vector<Amf> out;
        // Commands arrive in the order they were sent, so once the marker is the last one,
        // everything sent before it is in the list too. That shows a command was not sent, without
        // waiting for a fixed time.
        network_test::runUntil([&] {
            out = commandsAfterEnter(0);
            return !out.empty() &&
                   static_cast<std::string>(out.back()["key"]) == "markershowDeadCheck";
        });
        out.pop_back();
        return out;
    }

    std::unique_ptr<UserVO> user;
    // What the tests expect of the codes: 113 for a changed bar, 114 for a belt, 159 for auto-use,
    // 160 for favourites, 161 for the active belt and 162 for the active bar.
    network_test::Recorder heard{*Model::sharedInstance(),
                                 {static_cast<Evt>(113), static_cast<Evt>(114),
                                  static_cast<Evt>(159), static_cast<Evt>(160),
                                  static_cast<Evt>(161), static_cast<Evt>(162)}};
};

TEST_F(UserBeltsTest, AShortcutAddedTwiceRaisesAndSavesOnce) {
    enterGame();
    user->addShortcut(7, "linked");
    user->addShortcut(7, "linked");
    user->addShortcut(8, "linked");
    EXPECT_EQ(drain(), (std::vector<int>{113, 113}));
    EXPECT_EQ(user->getLinkedArticles("linked"), (std::vector<int>{7, 8}));
    EXPECT_EQ(user->getShortcutIndex(8, "linked"), 1);
    EXPECT_EQ(user->getShortcutIndex(9, "linked"), -1);

    std::vector<Saved> const saved = saves(2);
    ASSERT_EQ(saved.size(), 2u);
    EXPECT_EQ(saved[0].key, "linkedArticles");
    // A save carries the bar as it stood then, keyed by position: 7 at "0" alone, then 8 at "1".
    EXPECT_EQ(saved[0].value.assocSize(), 1);
    EXPECT_EQ(static_cast<int>(saved[0].value["0"]), 7);
    EXPECT_EQ(static_cast<int>(saved[1].value["1"]), 8);

    // Removing takes the first occurrence out and keeps the rest in order.
    user->getLinkedArticles("linked2") = {1, 2, 1, 3};
    user->removeShortcut(1, "linked2");
    user->removeShortcut(99, "linked2");
    EXPECT_EQ(user->getLinkedArticles("linked2"), (std::vector<int>{2, 1, 3}));
    EXPECT_EQ(drain(), (std::vector<int>{113}));
    // Any name but "linked" is the second bar.
    EXPECT_EQ(user->getLinkedArticles("belt"), (std::vector<int>{2, 1, 3}));
    std::vector<Amf> const sent = commandsUpToMarker();
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(static_cast<std::string>(sent[2]["key"]), "linked2Articles");
    EXPECT_EQ(decodeEntry(static_cast<std::string>(sent[2]["val"])).assocSize(), 3);
}

TEST_F(UserBeltsTest, BeltNamesPickTheirListsAsTheTableSays) {
    user->getImpl().cells = {{"belt", {1}}, {"belt2", {2}}, {"moroksBelt", {3}}};
    struct Row {
        std::string name;
        int article;  // the first of getBeltArticles
        int indexOf3; // getBeltArticleIndx(3, name)
    };
    // An unknown belt name is treated in two ways: getBeltArticles() falls back to the list of
    // moroksBelt, while getBeltArticleIndx() finds nothing and answers -1, even for the 3 that the
    // fallback list holds.
    for (Row const& row : {Row{"belt", 1, -1}, Row{"belt2", 2, -1}, Row{"moroksBelt", 3, 0},
                           Row{"linked", 3, -1}, Row{"other", 3, -1}}) {
        ASSERT_EQ(user->getBeltArticles(row.name).size(), 1u) << row.name;
        EXPECT_EQ(user->getBeltArticles(row.name)[0], row.article) << row.name;
        EXPECT_EQ(user->getBeltArticleIndx(3, row.name), row.indexOf3) << row.name;
    }
    // Another name changes no list; addToBelt still raises 114.
    user->justAddToBelt(9, "linked");
    user->addToBelt(9, "linked");
    // The fallback to moroksBelt is for reading alone: removing 3 under another name leaves that
    // list as it is and raises nothing.
    user->removeFromBelt(3, "linked");
    EXPECT_EQ(drain(), (std::vector<int>{114}));
    EXPECT_EQ(user->getCells("moroksBelt"), (std::vector<int>{3}));
    EXPECT_TRUE(user->getCells("linked").empty());
    // justAddToBelt neither raises nor saves; a second add changes nothing.
    user->justAddToBelt(4, "belt");
    user->addToBelt(4, "belt");
    EXPECT_EQ(drain(), (std::vector<int>{}));
    EXPECT_EQ(user->getCells("belt"), (std::vector<int>{1, 4}));
}

TEST_F(UserBeltsTest, BeltCellsAreSavedAndMovedWithinTheirEnds) {
    enterGame();
    // Adding and removing each save and raise 114, while saveBeltsCells() saves without an event
    // and sends nothing for a name that is no belt. That makes four saves and two events.
    user->addToBelt(501, "belt2");
    user->removeFromBelt(501, "belt2");
    // The 0 in the middle must be saved too, or the 7 behind it would slip from position 2 to 1.
    user->getImpl().cells["belt"] = {501, 0, 7};
    user->saveBeltsCells("belt");
    user->saveBeltsCells("nothing");
    user->saveBeltsCells("moroksBelt"); // never filled: an empty object
    EXPECT_EQ(drain(), (std::vector<int>{114, 114}));
    std::vector<Saved> const saved = saves(4);
    ASSERT_EQ(saved.size(), 4u);
    EXPECT_EQ(saved[0].key, "belt2Articles");
    EXPECT_EQ(static_cast<int>(saved[0].value["0"]), 501);
    EXPECT_EQ(saved[1].value.assocSize(), 0);
    EXPECT_EQ(saved[2].key, "beltArticles");
    EXPECT_EQ(saved[2].value.assocSize(), 3);
    EXPECT_EQ(static_cast<int>(saved[2].value["0"]), 501);
    EXPECT_EQ(static_cast<int>(saved[2].value["1"]), 0);
    EXPECT_EQ(static_cast<int>(saved[2].value["2"]), 7);
    EXPECT_EQ(saved[3].key, "moroksBeltArticles");
    EXPECT_EQ(saved[3].value.assocSize(), 0);

    // Moving neither saves nor raises; the first occurrence moves.
    user->getImpl().cells["linked"] = {5, 6, 5};
    struct Row {
        int id;
        std::string bar;
        int direction;
        bool moved;
        std::vector<int> after;
    };
    // The rows are one chain. Just the sign of direction counts, for a move is one step: from {6,
    // 5, 5}, moving 6 by 2 gives {5, 6, 5}, and a direction of 5 then gives {5, 5, 6}. A move past
    // either end, by 0, of an absent item or in a place that is no bar answers false and changes
    // nothing.
    for (Row const& row :
         {Row{5, "linked", -1, false, {5, 6, 5}}, Row{5, "linked", 0, false, {5, 6, 5}},
          Row{5, "linked", 1, true, {6, 5, 5}}, Row{6, "linked", 2, true, {5, 6, 5}},
          Row{6, "linked", 5, true, {5, 5, 6}}, Row{6, "linked", 1, false, {5, 5, 6}},
          Row{9, "linked", 1, false, {5, 5, 6}}, Row{5, "bag", 1, false, {5, 5, 6}}}) {
        EXPECT_EQ(user->moveItem(row.id, row.bar, row.direction), row.moved) << row.id;
        EXPECT_EQ(user->getCells("linked"), row.after) << row.id << " " << row.direction;
    }
    EXPECT_FALSE(user->moveItem(1, "linked2", 1)); // an empty list
    EXPECT_EQ(drain(), (std::vector<int>{}));
    EXPECT_EQ(commandsUpToMarker().size(), 4u);
}

TEST_F(UserBeltsTest, SwitchingTheBeltAndTheBarRaisesAndSavesThePanel) {
    enterGame();
    user->saveSlidersSettings(3, 4);
    // Switches and raises 161, but with false nothing is saved; the peer first hears of a belt
    // when switchBelt() below goes back to "belt".
    user->setActiveBelt("belt2", false);
    user->switchBelt();
    EXPECT_EQ(user->getCurrentBelt(), "belt");
    user->setActiveBelt("belt", true); // already active: nothing, even saving
    user->setActiveBelt("", true);     // empty: nothing
    // A name taken unchecked flips back to "belt".
    user->setActiveBelt("moroksBelt", true);
    user->switchBelt();
    EXPECT_EQ(user->getCurrentBelt(), "belt");
    user->switchLinked();
    user->setActiveLinked("linked2", true);
    user->setActiveLinked("linked", false);
    EXPECT_EQ(user->getCurrentLinked(), "linked");

    heard.received.clear();
    Model::sharedInstance()->update(0);
    std::vector<std::string> belts, bars;
    for (EventData const& data : heard.of(static_cast<Evt>(161)))
        belts.push_back(getEventData<std::string>(data, "belt", ""));
    for (EventData const& data : heard.of(static_cast<Evt>(162)))
        bars.push_back(getEventData<std::string>(data, "place", ""));
    EXPECT_EQ(belts, (std::vector<std::string>{"belt2", "belt", "moroksBelt", "belt"}));
    EXPECT_EQ(bars, (std::vector<std::string>{"linked2", "linked"}));

    // The sliders, the first switch, the morok belt asked with saving, the
    // second switch, the bar switch: the record saved whole each time.
    std::vector<Saved> const saved = saves(5);
    ASSERT_EQ(saved.size(), 5u);
    for (Saved const& entry : saved) EXPECT_EQ(entry.key, "bottomPanelSettingsMobile");
    EXPECT_EQ(static_cast<std::string>(saved[1].value["belt"]), "belt");
    EXPECT_EQ(static_cast<int>(saved[1].value["sliderLeftX"]), 3);
    EXPECT_EQ(static_cast<std::string>(saved[2].value["belt"]), "moroksBelt");
    EXPECT_EQ(static_cast<std::string>(saved[3].value["belt"]), "belt");
    EXPECT_EQ(static_cast<std::string>(saved[4].value["linked"]), "linked2");
    EXPECT_EQ(static_cast<std::string>(saved[4].value["belt"]), "belt");
    EXPECT_EQ(commandsUpToMarker().size(), 5u);

    // What the panel saved brings a fresh player's record back.
    UserVO fresh;
    std::vector<Amf> const sent = commandsAfterEnter(5);
    // Takes the fifth command's value still encoded, as loadCustomData() decodes it itself. The
    // result is linked2, the last bar saved, though the first player went back to "linked" without
    // saving.
    fresh.loadCustomData("bottomPanelSettingsMobile", static_cast<std::string>(sent[4]["val"]));
    EXPECT_EQ(static_cast<std::string>(fresh.getBottomPanelSettings()["linked"]), "linked2");
}

TEST_F(UserBeltsTest, InWhichBeltFindsTheItemOrTheContentOfItsPack) {
    user->getImpl().cells = {{"belt", {20, 5}}, {"belt2", {21}}, {"moroksBelt", {5, 21}}};
    struct Row {
        std::string active;
        int id;
        std::string belt;
        int cell; // -1: left as it was
    };
    // The active belt is searched first, then moroksBelt; the other ordinary belt is left out, so
    // 30, the pack of 20, is not found while belt2 is active. An item counts if it is the id asked
    // for or if that id is its pack. For a pack match cell gets the content's template id, not a
    // position: 30 gives 20.
    for (Row const& row :
         {Row{"belt", 5, "belt", -1}, Row{"belt", 30, "belt", 20},
          Row{"belt", 31, "moroksBelt", 21}, Row{"belt2", 5, "moroksBelt", -1},
          Row{"belt2", 31, "belt2", 21}, Row{"belt2", 30, "", -1}, Row{"belt", 99, "", -1}}) {
        user->getImpl().currentBelt = row.active;
        int cell = -1;
        EXPECT_EQ(user->inWhichBelt(row.id, cell), row.belt) << row.active << " " << row.id;
        EXPECT_EQ(cell, row.cell) << row.active << " " << row.id;
    }
}

TEST_F(UserBeltsTest, WeightsComeFromTheBagAndNeverLeaveLessThanNothing) {
    user->setSkills(AmfMap<double>(object({{"beltSize", 10.9}, {"moroksBeltSize", 4}})));
    user->getBag().setItems(AmfMap<ItemData>(
        object({{"a", item("a", 20, object({{"belt", 3}, {"belt2", 1}}))},
                {"b", item("b", 21, object({{"moroksBelt", 1}, {"belt2", 2}}))}})));
    // Three of item 20 at weight 2 make 6. From a beltSize of 10.9 that leaves 4, with the
    // fraction cut off.
    EXPECT_EQ(user->getCurrentBeltWeight(), 6);
    EXPECT_EQ(user->getCurrentBeltAvailableWeight(), 4);
    EXPECT_EQ(user->getMorokWeight(), 5);
    // One item of weight 5 against a size of 4: held at 0 rather than -1.
    EXPECT_EQ(user->getMorokBeltAvailableWeight(), 0);
    user->setActiveBelt("belt2", false);
    // The current belt decides which place is counted: 1 * 2 + 2 * 5 = 12 for belt2, more than the
    // size, so 0 is free.
    EXPECT_EQ(user->getCurrentBeltWeight(), 12);
    EXPECT_EQ(user->getCurrentBeltAvailableWeight(), 0);
}

TEST_F(UserBeltsTest, AutoUseSendsOnlyWhatChangesTheSet) {
    enterGame();
    user->getImpl().autoUseItems = {{40, 1}};
    user->enableAutocharge(40); // already set: nothing
    user->enableAutocharge(41);
    EXPECT_FALSE(user->getIsAutocharge(41)); // until the server says so
    user->disableAutocharge(41);             // not set: nothing
    user->disableAutocharge(40);
    // Turning auto-use off takes the item out of the set at once, while turning it on sends the
    // command and waits for the server.
    EXPECT_FALSE(user->getIsAutocharge(40));
    EXPECT_EQ(drain(), (std::vector<int>{159}));
    std::vector<Amf> const sent = commandsUpToMarker();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(static_cast<std::string>(sent[0]["cmd"]), "setAutoUse");
    EXPECT_EQ(static_cast<int>(sent[0]["itemTplId"]), 41);
    EXPECT_EQ(static_cast<std::string>(sent[1]["cmd"]), "unsetAutoUse");
    EXPECT_EQ(static_cast<int>(sent[1]["itemTplId"]), 40);
}

TEST_F(UserBeltsTest, TheAttackWarningNeedsLowHealthALowLevelAndNoFood) {
    double const now = Morvik::Network::Default::getTime();
    struct Row {
        int levelCap, percent, level;
        double maxHp;
        char const* health; // "half", "full", "none"
        bool foodInAutoUse;
        bool warns;
    };
    // The level cap is inclusive, 10 against 10 warns, and a cap of 0 turns the warning off even
    // at level 0. Health must lie below the percentage: 50 warns at 60 but not at 40, and full
    // health does not warn at 100. Without a maximum health there is no warning, and food in the
    // set silences it.
    for (Row const& row :
         {Row{10, 60, 5, 100, "half", false, true}, Row{10, 60, 10, 100, "half", false, true},
          Row{10, 60, 11, 100, "half", false, false}, Row{0, 60, 0, 100, "half", false, false},
          Row{10, 0, 5, 100, "none", false, false}, Row{10, 40, 5, 100, "half", false, false},
          Row{10, 60, 5, 100, "half", true, false}, Row{10, 100, 5, 100, "full", false, false},
          Row{10, 60, 5, 0, "none", false, false}, Row{10, 60, 5, 100, "none", false, true}}) {
        Settings settings(object({{"lowHpWarningLevelCap", row.levelCap},
                                  {"lowHpWarningPercent", row.percent},
                                  {"foodAutoUseGroupId", 6}}));
        World::sharedInstance().setSettings(std::move(settings));
        Detail::UserVOImpl& s = user->getImpl();
        s.level = row.level;
        user->setSkills(AmfMap<double>(object({{"maxHp", row.maxHp}})));
        std::string const health = row.health;
        // Health follows from where the present lies between hpT0 and hpT1. Half is midway, 1e6 on
        // either side of now; full ended 1e6 ago; none has yet to start. The wide margins keep the
        // time a test takes from mattering.
        s.hpT0 = health == "none" ? now + 1e6 : health == "full" ? now - 2e6 : now - 1e6;
        s.hpT1 = health == "full" ? now - 1e6 : now + 1e6;
        // Item 41 is of another auto-use group, so it is the group, not a filled set, that decides
        // foodInAutoUse().
        s.autoUseItems = {{41, 1}};
        if (row.foodInAutoUse) s.autoUseItems[40] = 1;
        EXPECT_EQ(user->foodInAutoUse(), row.foodInAutoUse);
        EXPECT_EQ(user->shouldShowAttackWarning(), row.warns)
            << row.levelCap << " " << row.percent << " " << row.level << " " << row.maxHp << " "
            << health;
    }
}

TEST_F(UserBeltsTest, FavouritesSaveAndRaiseOnlyWhenTheyChange) {
    enterGame();
    // Favourites are saved under the id given as globalStoreNpc, which is why the record below is
    // read at "9".
    World::sharedInstance().setSettings(Settings(object({{"globalStoreNpc", 9}})));
    user->setLikeNpcItem(11, true);
    user->setLikeNpcItem(11, true);
    user->setLikeNpcItem(12, true);
    // Taking away a favourite that is not there changes nothing, like the repeated add above, so
    // five calls make three events and three saves.
    user->setLikeNpcItem(13, false);
    user->setLikeNpcItem(11, false);
    EXPECT_EQ(drain(), (std::vector<int>{160, 160, 160}));
    EXPECT_EQ(user->getFavorites(), (std::vector<int>{12}));
    EXPECT_TRUE(user->isLikeNpcItem(12));
    EXPECT_FALSE(user->isLikeNpcItem(11));
    std::vector<Saved> const saved = saves(3);
    ASSERT_EQ(saved.size(), 3u);
    EXPECT_EQ(saved[2].key, "storeFavorites");
    EXPECT_EQ(saved[2].value["9"].assocSize(), 1);
    // After 11 is gone, 12 moves up to position 0.
    EXPECT_EQ(static_cast<int>(saved[2].value["9"]["0"]), 12);
    EXPECT_EQ(commandsUpToMarker().size(), 3u);
}

class UserItemSlotsTest : public UserBeltsTest {
protected:
    void SetUp() override {
        UserBeltsTest::SetUp();
        World& world = World::sharedInstance();
        // 1 and 2 are character slots of one kind, 3 another; 4 a mount
        // slot, 5 a ship slot, 6 a slot of no kind.
        world.setSlots(AmfLongMap<Slot>(object({{"1", object({{"id", 1}, {"mask", 8}})},
                                                {"2", object({{"id", 2}, {"mask", 8}})},
                                                {"3", object({{"id", 3}, {"mask", 16}})},
                                                {"4", object({{"id", 4}, {"mountMask", 2}})},
                                                {"5", object({{"id", 5}, {"shipMask", 4}})},
                                                {"6", object({{"id", 6}})}})));
        world.setItemTpls(AmfLongMap<ItemTpl>(object({{"50", object({{"id", 50}, {"slotId", 2}})},
                                                      {"51", object({{"id", 51}, {"slotId", 1}})},
                                                      {"52", object({{"id", 52}, {"slotId", 4}})},
                                                      {"53", object({{"id", 53}, {"slotId", 5}})},
                                                      {"54", object({{"id", 54}, {"slotId", 6}})},
                                                      {"55", object({{"id", 55}, {"slotId", 3}})},
                                                      {"56", object({{"id", 56}})},
                                                      {"60", object({{"id", 60}})}})));
        previousGui = world.gui();
    }
    void TearDown() override {
        // Takes the selecting face out again, or its mount and ship would stay selected for later
        // tests.
        World::sharedInstance().setGui(previousGui, nullptr);
        UserBeltsTest::TearDown();
    }
    std::shared_ptr<MainGUI> previousGui;
};

TEST_F(UserItemSlotsTest, TheFirstWornItemOfTheSlotsKindIsFound) {
    AmfMap<ItemData> const items(
        object({{"a0", item("a0", 50, object({{"bag", 1}}), 0)},      // not worn
                {"a1", item("a1", 56, object({{"slots", 1}}), 3)},    // no slot on its template
                {"a2", item("a2", 99, object({{"slots", 1}}), 3)},    // no template
                {"b1", item("b1", 51, object({{"slots", 1}}), 3)},    // slot 1: the kind of slot 2
                {"b2", item("b2", 50, object({{"slots", 1}}), 3)},    // slot 2, after b1
                {"c1", item("c1", 55, object({{"mount_7", 1}}), 3)},  // slot 3
                {"d1", item("d1", 52, object({{"mount_7", 1}}), 1)},  // mount slot
                {"e1", item("e1", 54, object({{"slots", 1}}), 1)}})); // slot of no kind
    struct Row {
        int slotId;
        std::string place;
        std::string found;
    };
    // Slots are matched by kind, not by number: 1 and 2 share mask 8, so b1 answers for slot 2
    // although b2 names that very slot, because b1 comes earlier in the map. With an empty place
    // the place is not compared, so c1 is found in mount_7. A slot of no kind finds nothing, not
    // even e1, whose template names it.
    for (Row const& row :
         {Row{2, "", "b1"}, Row{1, "", "b1"}, Row{2, "mount_7", ""}, Row{3, "", "c1"},
          Row{4, "mount_7", "d1"}, Row{4, "mount_8", ""}, Row{6, "", ""}, Row{99, "", ""}})
        EXPECT_EQ(user->getItemInSlotWithPlace(row.slotId, row.place, items).getId(), row.found)
            << row.slotId << " " << row.place;
}

TEST_F(UserItemSlotsTest, MountAndShipSlotsLookAtWhatTheMainGuiSelected) {
    user->getBag().setItems(
        AmfMap<ItemData>(object({{"m0", item("m0", 52, object({{"mount_0", 1}}), 1)},
                                 {"m7", item("m7", 52, object({{"mount_7", 1}}), 1)},
                                 {"s1", item("s1", 53, object({{"ship_1", 1}}), 1)},
                                 {"w1", item("w1", 51, object({{"slots", 1}}), 1)}})));
    // No main GUI: mount 0, no ship.
    EXPECT_EQ(user->getEquipedItemForSlot(4).getId(), "m0");
    EXPECT_TRUE(user->getEquipedItemForSlot(5).isEmpty());
    EXPECT_EQ(user->getEquipedItemForSlot(2).getId(), "w1");
    EXPECT_TRUE(user->getEquipedItemForSlot(99).isEmpty());

    auto const face = std::make_shared<user_test::SelectingGui>();
    face->mount = 7;
    // The id with a dash finds the item whose place is written ship_1, so the lookup has to turn
    // the dash into an underscore.
    face->ship = "ship-1";
    World::sharedInstance().setGui(previousGui, face);
    EXPECT_EQ(user->getEquipedItemForSlot(4).getId(), "m7");
    EXPECT_EQ(user->getEquipedItemForSlot(5).getId(), "s1");
}

TEST_F(UserItemSlotsTest, SlotMarksAndBadgesFollowWhatIsStored) {
    enterGame();
    // A slot shows its mark until the pair of slot and key has been stored; head with k1 clears
    // neither head with k2 nor boot with k1.
    EXPECT_TRUE(user->isSlotWithQuestionMark("head", "k1"));
    user->saveSlotWithoutQuestionMark("head", "k1");
    EXPECT_FALSE(user->isSlotWithQuestionMark("head", "k1"));
    EXPECT_TRUE(user->isSlotWithQuestionMark("head", "k2"));
    EXPECT_TRUE(user->isSlotWithQuestionMark("boot", "k1"));
    std::vector<Saved> const saved = saves(1);
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(saved[0].key, "slots_mobile");
    EXPECT_TRUE(static_cast<bool>(saved[0].value["head"]["k1"]));
    // A record from the server whose slot holds no object is mended.
    user->getImpl().slotsSeen = object({{"boot", 5}});
    user->saveSlotWithoutQuestionMark("boot", "k3");
    EXPECT_FALSE(user->isSlotWithQuestionMark("boot", "k3"));

    World::sharedInstance().setBadges(
        AmfLongMap<Badge>(object({{"3", object({{"id", 3}, {"itemTplId", 60}})},
                                  {"4", object({{"id", 4}, {"itemTplId", 61}})}})));
    user->getBag().setItems(
        AmfMap<ItemData>(object({{"x1", item("x1", 60, object({{"bag", 4}, {"auction", 2}}))},
                                 {"x2", item("x2", 60, object({{"bag", 9}}))}})));
    // The pieces in the bag are what counts: 4, without the 2 at auction and without the 9 of the
    // second item.
    EXPECT_EQ(user->getBadges(3), 4); // the first item of the template only
    EXPECT_EQ(user->getBadges(4), 0); // no item of that template (nor its template)
    EXPECT_EQ(user->getBadges(5), 0); // no such badge
}

} // namespace
