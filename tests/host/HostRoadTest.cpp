// morvik-host played the way `make run` plays it, against the local world it
// starts, in the road's folder of the build tree (HostRoad.h), which
// morvik_test_host_account signs in from again: the default script (the
// sign-in through the login screen's form, the location, the bag, the chat,
// the attack on a monster, the fight and its results, the sea battle, the
// windows' tour). The run must exit 0 and leave no port open, pass the gui
// states 0, 2, 3 (the start-up video), 4, 5 (the fight) and 4 again, each
// once but for the quest's fight, the world must hear the road's requests in
// order, the client must refuse no template file, the chat panel must hold
// the other player's line and the player's own, and the screenshots of the
// location, the bag, the fight, its results and the windows must each show
// a real picture and differ, the location's middle third showing its map.
#include "HostRoad.h"

#include <gtest/gtest.h>

#include <system_error>

namespace {

using namespace host_road;

TEST(HostRoad, PlaysTheFirstMinutesThroughTheDefaultScript) {
    // A fresh folder: the run signs in through the form and stores the
    // account there.
    fs::path const folder = roadFolder();
    std::error_code ec;
    fs::remove_all(folder, ec);
    ASSERT_TRUE(fs::create_directories(folder, ec)) << folder << ": " << ec.message();
    fs::path const data = folder / "data";
    fs::path const shots = folder / "shots";
    {
        SCOPED_TRACE("the default script");
        HostRun const run = play(data, shots, "6000", "");
        std::string const output = joined(run.lines);
        ASSERT_EQ(run.status, 0) << output;
        // Each state once, in order, but for the quest's fight; the login
        // screen's loading (1) may come before it.
        std::vector<int> states = run.states;
        std::erase(states, 1);
        EXPECT_EQ(states, (std::vector<int>{0, 2, 3, 4, 5, 4, 5, 4})) << output;
        ASSERT_EQ(run.ports.size(), 2u) << output;
        for (int port : run.ports) EXPECT_FALSE(listening(port)) << "port " << port << " open";
        EXPECT_TRUE(inOrder(run.received, {"account login", "game enter", "game attackBot",
                                           "game castSpell", "game castSpell", "game fight end"}))
            << output;
        EXPECT_EQ(run.refused, 0) << output;
        // Then out to sea from the valley, the battle's rounds, and home again.
        EXPECT_TRUE(inOrder(run.received, {"game fight end", "game processLink", "game sea round 1",
                                           "game sea round 2"}))
            << output;
        std::size_t const entered = output.find("the sea battle is entered on location 3");
        ASSERT_NE(entered, std::string::npos) << output;
        EXPECT_NE(output.find("the sea battle ends after round 2", entered), std::string::npos)
            << output;
        // Then the windows' tour: a bid on a lot and its buyout, the
        // achievements, the settings changed and kept; the script ends
        // within the frames.
        EXPECT_TRUE(
            inOrder(run.received, {"game sea round 2", "game auctionQuery", "game auctionBid",
                                   "game auctionBuyout", "game storeCustomData"}))
            << output;
        EXPECT_NE(output.find("the achievements list 2"), std::string::npos) << output;
        EXPECT_NE(output.find("the settings keep the low-health warning"), std::string::npos)
            << output;
        // The character window's presets, a spell learnt from the book and
        // the journey to the second area by the map's teleport.
        EXPECT_NE(output.find("the script sees the character window with "), std::string::npos)
            << output;
        EXPECT_TRUE(
            inOrder(run.received, {"game storeCustomData", "game learnSpell", "game teleport"}))
            << output;
        EXPECT_TRUE(std::regex_search(output, std::regex("map teleport from area [0-9]+ to 2 for")))
            << output;
        EXPECT_NE(output.find("the script sees the spell book with "), std::string::npos) << output;
        EXPECT_NE(output.find("the script has travelled to area 2"), std::string::npos) << output;
        // The clan window: the clans listed, the members with their ranks,
        // the ledger of the treasury and the chest.
        EXPECT_TRUE(inOrder(run.received, {"game storeCustomData", "game getClanList",
                                           "game clan list of 3 clans", "game getClanLedger",
                                           "game clan ledger of 5 records"}))
            << output;
        EXPECT_NE(output.find("the script sees the clan's 4 members: "), std::string::npos)
            << output;
        EXPECT_NE(output.find("Эльда (Офицер)"), std::string::npos) << output;
        EXPECT_NE(output.find("the script sees the clan's ledger with"), std::string::npos)
            << output;
        // The bank: an offer bought through the store, its receipt checked
        // and paid for by the world, then a real exchanged.
        EXPECT_TRUE(inOrder(run.received,
                            {"game auctionBuyout", "account validatePurchase", "game exchange"}))
            << output;
        EXPECT_NE(output.find("bank purchase of local.reals.500 paid"), std::string::npos)
            << output;
        EXPECT_EQ(output.find("bank purchase refused"), std::string::npos) << output;
        EXPECT_NE(output.find("the exchange is answered"), std::string::npos) << output;
        // Back in the valley from the road, the vein gathered for its ore,
        // gem and experience, and the profession shown with its points.
        EXPECT_TRUE(inOrder(run.received, {"game storeCustomData", "game teleport", "game teleport",
                                           "game gatherFarmPoint",
                                           "game farm point 1 gathered: 4 items, 15 experience, "
                                           "55 in all"}))
            << output;
        EXPECT_NE(output.find("the gathering's results show 4 items and 15 experience"),
                  std::string::npos)
            << output;
        EXPECT_NE(output.find("the professions window shows Горное дело with 55 points"),
                  std::string::npos)
            << output;
        // Then back in the valley, the elder's quest: taken, its goal met
        // by a fight won, handed in for its award.
        EXPECT_TRUE(inOrder(run.received, {"game storeCustomData", "game quest 1 taken",
                                           "game fight end", "game quest 1 goal 1: 1 of 1",
                                           "game quest 1 handed in: 40 exp, 25 money"}))
            << output;
        EXPECT_NE(output.find("the task window shows task 1: goal 1 at 1 (met), ready to hand in"),
                  std::string::npos)
            << output;
        // One purse: the award of 25 adds to what the auction's buyout (20)
        // and the store's good (15) left of the 250.
        EXPECT_NE(output.find("the quest is handed in: 40 experience, 240 money"),
                  std::string::npos)
            << output;
        // The valley's store: its row opens the trader's goods, and the
        // good bought (after the auction's buyout of 20) shows in the money
        // and the bag.
        EXPECT_TRUE(
            inOrder(run.received,
                    {"game storeCustomData", "game processLink", "game store of npc 2 opened",
                     "game processStore", "game store of npc 2 lists 2 goods", "game processStore",
                     "game store of npc 2 sold 1 goods for 15 money and 0 real"}))
            << output;
        EXPECT_NE(
            output.find("the store sold template 5: the money 230 -> 215, 3 of it in the bag"),
            std::string::npos)
            << output;
        EXPECT_NE(output.find("the script quits"), std::string::npos) << output;
        // The other player's line and the player's own, under his nick.
        EXPECT_TRUE(std::any_of(run.chat.begin(), run.chat.end(), [](std::string const& line) {
            return line.rfind("Эльда: ", 0) == 0;
        })) << output;
        EXPECT_TRUE(std::any_of(run.chat.begin(), run.chat.end(), [](std::string const& line) {
            std::string const own = ": Привет";
            return line.size() > own.size() &&
                   line.compare(line.size() - own.size(), own.size(), own) == 0 &&
                   line.rfind("Эльда: ", 0) != 0;
        })) << output;

        fs::path const location = shotOf(shots, 4, "none"), bag = shotOf(shots, 4, "bag");
        fs::path const fight = middleShotOf(shots, 5, "fightresults");
        fs::path const results = shotOf(shots, 5, "fightresults");
        std::vector<fs::path> const pictures = {location,
                                                bag,
                                                fight,
                                                results,
                                                shotOf(shots, 4, "auction"),
                                                shotOf(shots, 4, "achievements"),
                                                shotOf(shots, 4, "settings"),
                                                shotOf(shots, 4, "book"),
                                                shotOf(shots, 4, "map"),
                                                shotOf(shots, 4, "clans"),
                                                shotOf(shots, 4, "bank"),
                                                shotOf(shots, 4, "processResultWindow"),
                                                shotOf(shots, 4, "professions"),
                                                shotOf(shots, 4, "npcDialog"),
                                                shotOf(shots, 4, "taskWindow"),
                                                shotOf(shots, 4, "store")};
        std::vector<std::vector<std::uint8_t>> pixels(pictures.size());
        for (std::size_t i = 0; i < pictures.size(); ++i) {
            ASSERT_FALSE(pictures[i].empty()) << i << "\n" << output;
            EXPECT_GE(coloursOf(pictures[i], pixels[i]).size(), 200u) << pictures[i];
        }
        for (std::size_t i = 0; i < pictures.size(); ++i)
            for (std::size_t j = i + 1; j < pictures.size(); ++j)
                EXPECT_NE(pixels[i], pixels[j]) << pictures[i] << " and " << pictures[j];
        // The location's map is drawn: its middle third is not one colour.
        EXPECT_GE(coloursOf(location, true).size(), 200u) << location;
    }
    // The screenshots stay for a look when something failed; the data
    // folder stays for the stored account's run.
    if (!HasFailure()) fs::remove_all(shots, ec);
}

} // namespace
