// The player against real peers on loopback: a finished store payment shows
// the game-money card (the account service validates it), and the fashion
// command with the server's reply to it.
#include "network/AccountTestSupport.h"
#include "network/GameChannelFixture.h"

#include "messages/records/OtherReplies.h"
#include "network/store/MorvikStore.h"
#include "templates/PaymentTemplates.h"
#include "user/UserVO.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

using core::Amf;
using network_test::object;

namespace {

// Runs the player model against live peers, first through the account service and the store, then
// through the game channel. In the store half a buy answers the validation request, waits for the
// transaction to complete and runs one more frame, and the income cards that UserVO shows land in
// a list through a static sink. In the fashion half the command goes out to a real socket, but the
// replies are built locally and handed to onMessage, so a test can choose their sequence number.
// Both fixtures build the player after the base fixture is up and destroy it before that fixture
// goes down.
class UserStoreTest : public account_test::AccountServiceFixture {
protected:
    void SetUp() override {
        AccountServiceFixture::SetUp();
        MorvikStore::purgeInstance();
        World& world = World::sharedInstance();
        world.setEnums(
            AmfMap<AmfMap<int>>(object({{"moneyType", object({{"game", 1}, {"real", 2}})}})));
        world.setPayments(AmfMap<Payment>(object(
            {{"gold",
              object({{"platform", 1}, {"bundleId", "gold"}, {"moneyType", 1}, {"amount", 500}})},
             {"gems",
              object(
                  {{"platform", 1}, {"bundleId", "gems"}, {"moneyType", 2}, {"amount", 20}})}})));
        // The store sells this device's bundles of the table.
        MorvikStore::setPaymentsSource(
            [] {
                // These rows have to agree with the payments table above: gold carries 1 and gems
                // 2, as their moneyType does. The second source returns 1, the platform of both
                // bundles.
                return std::vector<MorvikStore::PaymentRecord>{{1, 1, "gold"}, {1, 2, "gems"}};
            },
            [] { return 1; });
        network_test::Recorder enter(*Model::sharedInstance(), {static_cast<Evt>(277)});
        answerWith(object({{"status", false}}));
        client().enterAuthAction({}, 77, "s1");
        // A failed ASSERT here skips the test body, yet TearDown still runs; it copes because
        // resetting a null user does nothing.
        ASSERT_TRUE(network_test::runUntil([&] { return !enter.received.empty(); }));
        // The sink is static and captures this fixture, so TearDown has to clear it before the
        // fixture is destroyed.
        UserVO::setMoneyIncomeSink(
            [this](int amount, bool real) { cards.emplace_back(amount, real); });
        user = std::make_unique<UserVO>();
    }
    void TearDown() override {
        user.reset();
        UserVO::setMoneyIncomeSink(nullptr);
        MorvikStore::purgeInstance();
        World::sharedInstance().setPayments(AmfMap<Payment>());
        MorvikStore::setPaymentsSource(nullptr, nullptr);
        World::sharedInstance().setEnums({});
        AccountServiceFixture::TearDown();
    }
    void buy(char const* product, char const* order) {
        MorvikStore& store = MorvikStore::sharedInstance();
        answerWith(object({{"status", "ok"}, {"transactionId", order}}));
        // The receipt is JSON joined by hand, so product and order must not contain quotes or
        // backslashes.
        store.addTransaction(PaymentTransaction(PaymentStatePurchased,
                                                std::string("{\"productId\":\"") + product +
                                                    "\",\"orderId\":\"" + order + "\"}",
                                                "sig"));
        // A timeout leaves only buy(); the calling test goes on to its own expectations.
        ASSERT_TRUE(network_test::runUntil([&] { return store.isTransactionComplete(order); }));
        // Completion may be seen while an announcement is still queued. This frame drains it, so
        // cards is up to date when buy() returns.
        network_test::frame();
    }

    std::vector<std::pair<int, bool>> cards;
    std::unique_ptr<UserVO> user;
};

// Gold has moneyType 1 and amount 500, which gives the card {500, false}. Gems have moneyType 2
// and add nothing, so the list stays the same after the second purchase.
TEST_F(UserStoreTest, AFinishedGamePaymentShowsOneCardARealOneNone) {
    MorvikStore::sharedInstance().onInitComplete(1);
    buy("gold", "O1");
    EXPECT_EQ(cards, (std::vector<std::pair<int, bool>>{{500, false}}));
    buy("gems", "O2");
    EXPECT_EQ(cards, (std::vector<std::pair<int, bool>>{{500, false}}));
}

// The store announces a transaction when it is reported and again when it is
// validated; both may be drained after it completed. One card all the same.
TEST_F(UserStoreTest, AnnouncementsOfACompletedPaymentShowItsCardOnce) {
    MorvikStore::sharedInstance().onInitComplete(1);
    buy("gold", "O1");
    // buy() has already produced the card; two further announcements of O1 must leave that single
    // entry alone.
    for (int i = 0; i < 2; ++i)
        Model::sharedInstance()->scheduleEvent(EvtStoreTransaction,
                                               {{"transactionId", std::string("O1")}});
    network_test::frame();
    EXPECT_EQ(cards, (std::vector<std::pair<int, bool>>{{500, false}}));
}

class UserFashionTest : public network_test::GameChannelFixture {
protected:
    void SetUp() override {
        GameChannelFixture::SetUp();
        user = std::make_unique<UserVO>();
    }
    void TearDown() override {
        user.reset();
        GameChannelFixture::TearDown();
    }
    void reply(int seq, bool status) {
        user->onMessage(std::make_shared<SetFashionReply>(
            object({{"cmd", "setFashion"}, {"seq", seq}, {"status", status}})));
    }
    // Counts only what was raised since the last call: old records are dropped first, then
    // update(0) delivers the queue.
    int fashionEvents() {
        heard.received.clear();
        Model::sharedInstance()->update(0);
        return static_cast<int>(heard.of(static_cast<Evt>(102)).size());
    }

    std::unique_ptr<UserVO> user;
    network_test::Recorder heard{*Model::sharedInstance(), {static_cast<Evt>(102)}};
};

TEST_F(UserFashionTest, TheReplyToTheLastRequestWearsTheFashion) {
    login(peer.url());
    server()->enter();
    user->setFashionCmd(3, 4);
    int const seq = user->getFashionCmdSeq();
    EXPECT_GT(seq, 0);
    // Entering the channel accounts for the command at index 0, so the fashion command is awaited
    // as the second one.
    ASSERT_TRUE(network_test::runUntil([&] { return peer.commands().size() >= 2; }));
    Amf const command = commandsSent()[1];
    EXPECT_EQ(static_cast<std::string>(command["cmd"]), "setFashion");
    EXPECT_EQ(static_cast<int>(command["fashionId"]), 3);
    EXPECT_EQ(static_cast<int>(command["fashionBgId"]), 4);
    EXPECT_EQ(static_cast<int>(command["seq"]), seq);
    // The result is ignored on purpose: this drops whatever login queued, so that the counts below
    // start from zero.
    fashionEvents();

    reply(seq + 1, true); // another request's
    EXPECT_EQ(fashionEvents(), 0);
    EXPECT_EQ(user->getFashionId(), 0);
    EXPECT_EQ(user->getFashionCmdSeq(), seq);

    reply(seq, true);
    EXPECT_EQ(fashionEvents(), 1);
    EXPECT_EQ(user->getFashionId(), 3);
    EXPECT_EQ(user->getFashionBgId(), 4);
    EXPECT_EQ(user->getFashionCmdSeq(), 0);

    // The same pair again: bought once.
    user->setFashionCmd(3, 4);
    // Wearing an owned pair still raises 102, but the lists of owned ids do not grow.
    reply(user->getFashionCmdSeq(), true);
    EXPECT_EQ(fashionEvents(), 1);
    EXPECT_EQ(user->getFashionIds(), (std::vector<int>{3}));
    EXPECT_EQ(user->getFashionBgIds(), (std::vector<int>{4}));

    // Refused: the request is forgotten, nothing is worn anew.
    user->setFashionCmd(5, 6);
    reply(user->getFashionCmdSeq(), false);
    EXPECT_EQ(fashionEvents(), 0);
    EXPECT_EQ(user->getFashionId(), 3);
    EXPECT_EQ(user->getFashionCmdSeq(), 0);
    EXPECT_EQ(user->getFashionCmdImageId(), 0);
}

} // namespace
