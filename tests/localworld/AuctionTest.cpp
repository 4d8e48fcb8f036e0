// The local world's auction over the game channel on loopback: the lots a
// query lists, a bid that raises a lot's price and a buyout that takes it
// off, and the commands it refuses; the money a bid holds and a buyout
// pays, and the item it puts in the bag.
#include "localworld/WorldTalk.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using namespace worldtalk;

// The lots of a query's reply by their id: price, least bid and whether the
// player bid on it.
struct Listed {
    int price = 0, minPrice = 0;
    bool myBid = false;
    int itemTplId = 0;
    std::string seller;
};

// An empty mode is left out of the command rather than sent as an empty string. A missing reply
// gives an empty map, so a caller's `at(1)` then throws instead of reading a made-up lot.
std::map<int, Listed> query(int port, std::string const& mode = "") {
    core::Amf ask = command("auctionQuery");
    if (!mode.empty()) ask["mode"] = core::Amf(mode);
    auto const replies = exchange(port, ask, 1);
    std::map<int, Listed> out;
    if (replies.empty()) return out;
    EXPECT_TRUE(static_cast<bool>(replies[0]["status"]));
    core::Amf const& lots = replies[0]["lots"];
    // The map is keyed by lot id, so two lots under one id would collapse into one entry and show
    // up as a wrong size in the tests.
    for (auto it = lots.beginDense(); it != lots.endDense(); ++it)
        out[int((*it)["id"])] = {int((*it)["price"]), int((*it)["minPrice"]),
                                 static_cast<bool>((*it)["myBid"]), int((*it)["item"]["itemTplId"]),
                                 static_cast<std::string>((*it)["user"]["nick"])};
    return out;
}

// A price of 0 means no price key at all, which is how a buyout is asked for; a bid of 0 cannot be
// built with this helper.
core::Amf lotCommand(std::string const& name, int lot, int price = 0) {
    core::Amf value = command(name);
    value["lotId"] = core::Amf(lot);
    if (price != 0) value["price"] = core::Amf(price);
    return value;
}

using LocalWorldAuction = EnteredWorld;

TEST_F(LocalWorldAuction, LotsAreBidOnAndBoughtOutAndWrongCommandsRefused) {
    int const port = world->gamePort();

    // This first listing is the baseline for the rest of the test: the refused bid, the accepted
    // bid and the unchanged price are all measured against lot 1 as it stands here.
    auto const first = query(port);
    ASSERT_EQ(first.size(), 3u);
    EXPECT_EQ(first.at(1).itemTplId, 4);
    EXPECT_FALSE(first.at(1).seller.empty()) << "each lot names its seller";
    EXPECT_FALSE(first.at(1).myBid);
    EXPECT_TRUE(query(port, "myBids").empty());

    // The first case sits one below the listed least bid, the nearest price that must fail. The
    // others name a lot that is not up, or no lot at all.
    struct Refused {
        core::Amf command;
        char const* why;
    } const refused[] = {
        {lotCommand("auctionBid", 1, first.at(1).minPrice - 1), "a bid below the least price"},
        {lotCommand("auctionBid", 99, 100), "a bid on no lot"},
        {lotCommand("auctionBuyout", 99), "a buyout of no lot"},
        {command("auctionBuyout"), "a buyout naming no lot"},
    };
    for (Refused const& wrong : refused) {
        auto const replies = exchange(port, wrong.command, 1);
        ASSERT_EQ(replies.size(), 1u) << wrong.why;
        EXPECT_FALSE(static_cast<bool>(replies[0]["status"])) << wrong.why;
        EXPECT_FALSE(static_cast<std::string>(replies[0]["error"]).empty()) << wrong.why;
    }
    // Lot 1 is read afresh, because an error in the reply alone would not show that its price
    // stayed put.
    EXPECT_EQ(query(port).at(1).price, first.at(1).price) << "a refused bid changes nothing";

    // Bidding exactly the least price tests the other side of the limit: minPrice - 1 was refused
    // above, minPrice itself must pass.
    int const bid = first.at(1).minPrice;
    auto const bidReply = exchange(port, lotCommand("auctionBid", 1, bid), 1);
    ASSERT_EQ(bidReply.size(), 1u);
    EXPECT_TRUE(static_cast<bool>(bidReply[0]["status"]));
    auto const afterBid = query(port);
    EXPECT_EQ(afterBid.at(1).price, bid);
    EXPECT_GT(afterBid.at(1).minPrice, bid) << "the next bid must top this one";
    EXPECT_TRUE(afterBid.at(1).myBid);
    // The same mode gave an empty list before the bid, so lot 1 can be here only because of it.
    auto const mine = query(port, "myBids");
    ASSERT_EQ(mine.size(), 1u);
    EXPECT_EQ(mine.begin()->first, 1);

    // Lot 2 is bought rather than lot 1, so the standing bid is left alone and two of the three
    // lots remain.
    auto const bought = exchange(port, lotCommand("auctionBuyout", 2), 1);
    ASSERT_EQ(bought.size(), 1u);
    EXPECT_TRUE(static_cast<bool>(bought[0]["status"]));
    auto const afterBuyout = query(port);
    EXPECT_EQ(afterBuyout.count(2), 0u) << "a lot bought out is off the auction";
    EXPECT_EQ(afterBuyout.size(), 2u);
    auto const again = exchange(port, lotCommand("auctionBuyout", 2), 1);
    ASSERT_EQ(again.size(), 1u);
    EXPECT_FALSE(static_cast<bool>(again[0]["status"])) << "a lot is bought out once";

    // The needles end in a newline so that a number is matched whole: "lot 1" cannot be found
    // inside a line about lot 12.
    EXPECT_NE(logged.find("game auctionQuery\n"), std::string::npos) << logged;
    EXPECT_NE(logged.find("game auction bid of " + std::to_string(bid) + " on lot 1\n"),
              std::string::npos)
        << logged;
    EXPECT_NE(logged.find("game auction buyout of lot 2 for 90\n"), std::string::npos) << logged;
}

TEST_F(LocalWorldAuction, ABidHoldsItsMoneyAndABuyoutPaysAndFillsTheBag) {
    // The player has 250 game money; lot 1 (a shield, template 4) is bought
    // out for 60, lot 2 (a helmet, template 2) for 90.
    int const port = world->gamePort();
    // `at(0)` throws when no reply came, which fails the test at that command.
    auto answer = [&](core::Amf const& asked) { return exchange(port, asked, 1).at(0); };
    // An accepted command gives an empty string, so comparing with "" checks success and prints
    // the world's error when it fails.
    auto const refusedWith = [](core::Amf const& reply) {
        return static_cast<bool>(reply["status"]) ? std::string()
                                                  : static_cast<std::string>(reply["error"]);
    };

    // The bid is taken from the purse at once: 250 - 25 = 225, with the 5 reals untouched.
    EXPECT_EQ(moneyIn(answer(lotCommand("auctionBid", 1, 25))), (Money{225, 5}));
    // 225 + 25 - 240 = 10. If the first 25 were not released the result would be negative, as 240
    // is more than the 225 left.
    EXPECT_EQ(moneyIn(answer(lotCommand("auctionBid", 1, 240))), (Money{10, 5}))
        << "a higher bid of his own gives the lower one back";

    // Lot 3 is another lot, so the 240 held on lot 1 is not released for it and just 10 is free.
    core::Amf const shortBid = answer(lotCommand("auctionBid", 3, 300));
    EXPECT_EQ(refusedWith(shortBid), "Недостаточно денег для повышения ставки. Воспользуйтесь "
                                     "банком для пополнения своего счета.");
    EXPECT_EQ(moneyIn(shortBid), Money{});
    // The buyout costs 90, which the 250 of the start would cover but the free 10 does not: money
    // held by a bid cannot be spent elsewhere.
    core::Amf const shortBuyout = answer(lotCommand("auctionBuyout", 2));
    EXPECT_EQ(refusedWith(shortBuyout),
              "Недостаточно денег для выкупа. Воспользуйтесь банком для пополнения своего счета.");
    EXPECT_TRUE(bagAdded(shortBuyout).empty());
    EXPECT_EQ(query(port).count(2), 1u) << "still up";

    // The bid's 240 comes back and the buyout's 60 is paid.
    core::Amf const bought = answer(lotCommand("auctionBuyout", 1));
    EXPECT_EQ(refusedWith(bought), "");
    // 10 free + 240 released - 60 paid = 190.
    EXPECT_EQ(moneyIn(bought), (Money{190, 5}));
    EXPECT_EQ(bagAdded(bought), (std::vector<BagItem>{{"112", 4, 1}}));
    // The command refused above now passes, since the released bid left enough: 190 - 90 = 100.
    // The new item takes the id after the shield's.
    core::Amf const second = answer(lotCommand("auctionBuyout", 2));
    EXPECT_EQ(moneyIn(second), (Money{100, 5}));
    EXPECT_EQ(bagAdded(second), (std::vector<BagItem>{{"113", 2, 1}}));
}

} // namespace
