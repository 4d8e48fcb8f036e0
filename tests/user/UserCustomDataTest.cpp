// The player's settings kept on the server: entries loaded back from their
// Base64 AMF3 text (cells by numeric index, favourites appended, filters
// mended, malformed text ignored), and the commands the savers send, read at
// a game server peer on loopback.
#include "network/GameChannelFixture.h"
#include "user/UserTestValues.h"

#include "amf/Strap.h"
#include "app/text/Base64.h"
#include "templates/Settings.h"
#include "user/UserVO.h"

#include <gtest/gtest.h>

#include <boost/any.hpp>

#include <memory>
#include <string>
#include <utility>
#include <vector>

using core::Amf;
using network_test::object;

namespace {

using user_test::entry;

// Reverses what the savers do to a record. Text that isn't Base64 leaves the value undefined, so a
// bad command shows up as a failed expectation on the content.
Amf decodeEntry(std::string const& text) {
    Amf value;
    auto const bytes = Base64::decode(text);
    if (bytes) value.decode(bytes->data(), static_cast<int>(bytes->size()));
    return value;
}

class UserCustomDataTest : public network_test::GameChannelFixture {
protected:
    void SetUp() override {
        GameChannelFixture::SetUp();
        user = std::make_unique<UserVO>();
        // Comes after the player is built, so whatever was queued up to here can't turn up in a
        // test's first drain.
        Model::sharedInstance()->clear();
    }
    void TearDown() override {
        // The player is released while the fixture it was built under is still standing, the
        // reverse of the order in SetUp.
        user.reset();
        GameChannelFixture::TearDown();
    }
    // The codes raised since the last call, with their payloads.
    std::vector<int> drain() {
        // Emptied before the update that delivers the queued events, so the codes and
        // heard.received line up index by index. The payloads stay readable there until the next
        // drain.
        heard.received.clear();
        Model::sharedInstance()->update(0);
        std::vector<int> codes;
        for (auto const& [evt, data] : heard.received) codes.push_back(static_cast<int>(evt));
        return codes;
    }

    std::unique_ptr<UserVO> user;
    // Only these four codes are heard; an empty drain says nothing about others. In the tests
    // below, 114 goes with the belt, 113 with linked2, and 115 with a loaded entry of whatever
    // key.
    network_test::Recorder heard{*Model::sharedInstance(),
                                 {static_cast<Evt>(113), static_cast<Evt>(114),
                                  static_cast<Evt>(115), static_cast<Evt>(160)}};
};

TEST_F(UserCustomDataTest, CellListsLoadByNumericIndex) {
    // The 0 in the middle must survive as a cell of its own: dropping it would move 7 from cell 2
    // to cell 1.
    user->loadCustomData("beltArticles", entry(object({{"0", 501}, {"1", 0}, {"2", 7}})));
    EXPECT_EQ(drain(), (std::vector<int>{114, 115}));
    EXPECT_EQ(user->getCells("belt"), (std::vector<int>{501, 0, 7}));
    // Index 1 is the 115 that follows the belt's 114. any_cast wants the exact type, so the
    // payload has to hold a std::string, not a char pointer.
    EXPECT_EQ(boost::any_cast<std::string>(heard.received[1].second.at("key")), "beltArticles");
    EXPECT_FALSE(boost::any_cast<bool>(heard.received[1].second.at("reinitProcess")));

    // Twelve cells: text order would put "10" and "11" second and third.
    Amf twelve(Amf::TypeArray);
    std::vector<int> expected;
    // Each value tells its index, so a misplaced cell is visible: in text order (0, 1, 10, 11, 2)
    // cell 2 would hold 110 instead of 102.
    for (int i = 0; i < 12; ++i) {
        twelve[std::to_string(i)] = 100 + i;
        expected.push_back(100 + i);
    }
    user->loadCustomData("linked2Articles", entry(twelve));
    EXPECT_EQ(drain(), (std::vector<int>{113, 115}));
    EXPECT_EQ(user->getCells("linked2"), expected);
}

TEST_F(UserCustomDataTest, MalformedEntriesChangeNothing) {
    // A known belt of one cell, so that "unchanged" differs from "emptied". The drain after it
    // discards the events of this valid load.
    user->loadCustomData("beltArticles", entry(object({{"0", 5}})));
    drain();
    std::string const good = entry(object({{"0", 9}, {"1", 8}}));
    // The texts fail at different stages: foreign characters, a missing last character, a trailing
    // line break, then proper Base64 whose bytes make no entry.
    for (std::string const& text : {std::string("not base64!"), good.substr(0, good.size() - 1),
                                    good + "\n", Base64::encode("\x0a\x0b"), Base64::encode("")}) {
        user->loadCustomData("beltArticles", text);
        // Not even 115 is raised, unlike for an unknown key with a well-formed value.
        EXPECT_EQ(drain(), (std::vector<int>{})) << text;
        EXPECT_EQ(user->getCells("belt"), (std::vector<int>{5})) << text;
    }
}

TEST_F(UserCustomDataTest, KeysMendTheirRecordsAndUnknownKeysOnlyReport) {
    Settings settings;
    settings.set<16>(80); // levelCap
    settings.set<8>(3);   // globalStoreNpc
    // Must be in place before the loads below: the level cap and the store's id are applied while
    // an entry is loaded.
    World::sharedInstance().setSettings(std::move(settings));

    // The entry doesn't mention soundEnabled, which then reads true. The next load shows that this
    // fills a gap only: a stored false is kept.
    user->loadCustomData("globalSettings", entry(object({{"hideFightHintsMobile", true}})));
    EXPECT_TRUE(static_cast<bool>(user->getGlobalSettings()["soundEnabled"]));
    user->loadCustomData("globalSettings", entry(object({{"soundEnabled", false}})));
    EXPECT_FALSE(static_cast<bool>(user->getGlobalSettings()["soundEnabled"]));

    // A levelTo of 0 becomes the cap of 80, while the 40 of "clan" is a real limit and stays.
    user->loadCustomData("playersTabsFilters",
                         entry(object({{"all", object({{"levelFrom", 2}, {"levelTo", 0}})},
                                       {"clan", object({{"levelTo", 40}})}})));
    EXPECT_EQ(static_cast<int>(user->getPlayersTabsFilters()["all"]["levelTo"]), 80);
    EXPECT_EQ(static_cast<int>(user->getPlayersTabsFilters()["clan"]["levelTo"]), 40);

    // Favourites of the global store are appended, a second load again.
    Amf favourites = object({{"3", object({{"0", 11}, {"1", 12}})}, {"4", object({{"0", 99}})}});
    // Only the list under "3", the globalStoreNpc set above, is taken; 99 under "4" is left out.
    // Repeats aren't merged, so two loads give four items.
    user->loadCustomData("storeFavorites", entry(favourites));
    user->loadCustomData("storeFavorites", entry(favourites));
    EXPECT_EQ(user->getStoreFavorites(), (std::vector<int>{11, 12, 11, 12}));

    drain();
    user->loadCustomData("somethingElse", entry(Amf(5)));
    EXPECT_EQ(drain(), (std::vector<int>{115}));
    user->loadCustomData("chatState", entry(Amf(true)));
    EXPECT_TRUE(user->getChatState());

    // A reset empties the records but keeps the flags of the chat.
    user->reset("init");
    EXPECT_TRUE(user->getGlobalSettings().isUndef());
    EXPECT_TRUE(user->getStoreFavorites().empty());
    EXPECT_TRUE(user->getChatState());
}

TEST_F(UserCustomDataTest, SaversSendTheirRecordAsStoreCustomData) {
    login(peer.url());
    server()->enter();
    user->addIgnore("bob");
    user->saveShowDeads(true, "my");
    // Three commands: one from entering the game, then one for each saver, which is why the
    // savers' commands are read at indexes 1 and 2.
    ASSERT_TRUE(network_test::runUntil([&] { return peer.commands().size() >= 3; }));
    auto const commands = commandsSent();
    Amf const& ignore = commands[1];
    EXPECT_EQ(static_cast<std::string>(ignore["cmd"]), "storeCustomData");
    EXPECT_EQ(static_cast<std::string>(ignore["key"]), "ignoreList");
    std::string const text = static_cast<std::string>(ignore["val"]);
    // The loader refuses text with a line break in it, so an encoder that wraps its lines would
    // produce entries that never load back.
    EXPECT_EQ(text.find('\n'), std::string::npos);
    Amf const list = decodeEntry(text);
    EXPECT_EQ(list.assocSize(), 1);
    EXPECT_TRUE(static_cast<bool>(list["bob"]));
    EXPECT_TRUE(user->isIgnored("bob"));

    // The key is the tab's name put before "showDeadCheck", and the value is a bare boolean
    // instead of a record.
    EXPECT_EQ(static_cast<std::string>(commands[2]["key"]), "myshowDeadCheck");
    EXPECT_TRUE(static_cast<bool>(decodeEntry(static_cast<std::string>(commands[2]["val"]))));
    EXPECT_TRUE(user->getShowDeads("my")) << "the saved choice is what the next fight reads";
}

TEST_F(UserCustomDataTest, ClearingSendsTheCommandAndEmptiesTheTutorials) {
    user->loadCustomData("tutorials", entry(object({{"intro", true}})));
    ASSERT_TRUE(user->getTutorials().isset("intro"));
    user->loadCustomData("chatState", entry(Amf(true)));
    // The player isn't logged in yet, so this call exercises only the local half of the clearing.
    user->clearCustomData();
    EXPECT_FALSE(user->getTutorials().isset("intro")) << "also when nothing could be sent";
    EXPECT_TRUE(user->getChatState()) << "the other records stay";

    enterGame();
    // Filled again so the second clearing has something to empty. Loading sends nothing, so
    // clearCustomData is still the command at index 1.
    user->loadCustomData("tutorials", entry(object({{"intro", true}})));
    user->clearCustomData();
    ASSERT_TRUE(network_test::runUntil([&] { return peer.commands().size() >= 2; }));
    EXPECT_EQ(static_cast<std::string>(commandsSent()[1]["cmd"]), "clearCustomData");
    EXPECT_FALSE(commandsSent()[1].isset("key"));
    EXPECT_FALSE(user->getTutorials().isset("intro"));
}

TEST_F(UserCustomDataTest, WhatTheSaversSendLoadsBackIntoAFreshPlayer) {
    login(peer.url());
    server()->enter();
    user->saveBagFilter({3, 10, 2}, {10}, {5, 1}, 4, 9);
    user->saveStoreSettings(true, 2, false);
    user->saveSlidersSettings(11, 22);
    user->saveFightListSettings("dead", true);
    user->saveEventTaskWasShown(7, 1e12);
    user->setHideFightHints(true);
    user->saveFightSpellsDisabled(42, true);
    user->saveCollectionsWindowFilterSettings(object({{"done", true}}));
    user->saveChatParams(object({{"0", 1}}));
    // Must match the number of saver calls above, each sending one command; the extra one awaited
    // below comes from entering the game.
    std::size_t const saves = 9;
    ASSERT_TRUE(network_test::runUntil([&] { return peer.commands().size() >= saves + 1; }));

    // A second player, so the values checked below can only come from the texts sent, not from
    // what the savers left in the first one.
    UserVO fresh;
    for (Amf const& command : commandsSent())
        if (static_cast<std::string>(command["cmd"]) == "storeCustomData")
            fresh.loadCustomData(static_cast<std::string>(command["key"]),
                                 static_cast<std::string>(command["val"]));
    // The types come back in the record's key order, which is text order.
    EXPECT_EQ(fresh.getBagAllItemType(), (std::vector<int>{10, 2, 3}));
    EXPECT_EQ(fresh.getBagSelectItemType(), (std::vector<int>{10}));
    // Unlike the item types, the qualities keep the order they were saved in: 5 before 1.
    EXPECT_EQ(fresh.getFilterQualities(), (std::vector<int>{5, 1}));
    EXPECT_EQ(fresh.getBagMinLevel(), 4);
    EXPECT_EQ(fresh.getBagMaxLevel(), 9);
    EXPECT_TRUE(static_cast<bool>(fresh.getStoreSettings()["hide"]));
    EXPECT_EQ(static_cast<int>(fresh.getStoreSettings()["trend"]), 2);
    EXPECT_EQ(static_cast<int>(fresh.getBottomPanelSettings()["sliderRightX"]), 22);
    EXPECT_TRUE(static_cast<bool>(fresh.getFightListSettings()["dead"]));
    EXPECT_TRUE(fresh.getEventTasks().isset("7"));
    EXPECT_TRUE(fresh.getHideFightHints());
    EXPECT_TRUE(fresh.getIsFightSpellsDisabled(42));
    EXPECT_FALSE(fresh.getIsFightSpellsDisabled(43));
    EXPECT_TRUE(static_cast<bool>(fresh.getCollectionsWindowFilterSettings()["done"]));
    // The saved object comes back one level down, under "tabs".
    EXPECT_EQ(static_cast<int>(fresh.getChatTabs()["tabs"]["0"]), 1);

    // A mark whose time has passed is dropped locally.
    user->saveEventTaskWasShown(8, -1);
    user->checkEventTasksWasShown();
    EXPECT_TRUE(user->getEventTasks().isset("7"));
    EXPECT_FALSE(user->getEventTasks().isset("8"));
}

// Marks are looked through only once the first of them runs out: a mark
// saved or loaded after a look still goes when its time has passed.
TEST_F(UserCustomDataTest, AMarkAddedAfterALookStillGoesWhenItRunsOut) {
    UserVO player;
    player.saveEventTaskWasShown(7, 1e12);
    // This look finds only mark 7, so the next one isn't due before 1e12. Saving mark 8 with -1
    // has to bring that moment forward, or the second look would pass over it.
    player.checkEventTasksWasShown();
    player.saveEventTaskWasShown(8, -1);
    player.checkEventTasksWasShown();
    EXPECT_TRUE(player.getEventTasks().isset("7"));
    EXPECT_FALSE(player.getEventTasks().isset("8"));

    core::Amf loaded(core::Amf::TypeArray);
    // The same case by way of loading: mark 9 has already run out when it arrives, after a look
    // that left only mark 7.
    loaded["7"] = 1e12;
    loaded["9"] = -1.0;
    core::Strap strap;
    loaded.encode(strap);
    std::string bytes(static_cast<std::size_t>(strap.size()), '\0');
    strap.output(bytes.data());
    player.loadCustomData("eventTasks", Base64::encode(bytes));
    // Loading itself doesn't drop a mark that has run out; that is left to the check below.
    ASSERT_TRUE(player.getEventTasks().isset("9"));
    player.checkEventTasksWasShown();
    EXPECT_TRUE(player.getEventTasks().isset("7"));
    EXPECT_FALSE(player.getEventTasks().isset("9"));
}

} // namespace
