// The local world's bank on loopback: a purchase of the test store paid for
// once its receipt checks out (and only once), the receipts it refuses, and
// the exchange of reals for game money with what it refuses; the one purse
// that the bank, the store, the auction and the quests all pay through.
#include "localworld/WorldTalk.h"

#include "tools/localworld/Bank.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <utility>

namespace {

using namespace worldtalk;

// The full information's money on entering: 250 of game money, 5 reals.
constexpr int kGameMoney = 250, kReals = 5;

// Signs in and enters; the character's uid.
std::string enter(localworld::LocalWorld const& world) {
    // The calls build on each other: the login yields the account cookie, the cookie lets the
    // account enter, and the key from that answer opens the game channel.
    std::string const cookie =
        text(account(world, "login", "email=b%40a.nk&password=pw"), "setCookie[account]");
    Answer const entered = account(world, "enter", "", "account=" + cookie);
    auto const replies = exchange(world.gamePort(), command("enter", text(entered, "key")), 1);
    EXPECT_EQ(replies.size(), 1u);
    // Without a cid in the answer the result is an empty string, which callers check before they
    // use it as a uid.
    core::Amf const* uid = entered.value.isArray() ? entered.value.find("cid") : nullptr;
    return uid ? std::to_string(int(*uid)) : std::string();
}

// The money (game, reals) a message's userInfo events last name.
std::optional<std::pair<int, int>> moneyIn(core::Amf const& message) {
    // Later events overwrite earlier ones, so the final balance wins. Empty means that no userInfo
    // event carried money, which is different from a balance of zero.
    std::optional<std::pair<int, int>> money;
    for (core::Amf const& event : eventsOf(message["events"]))
        if (static_cast<std::string>(event["evt"]) == "userInfo" && event.find("money"))
            money = {int(event["money"]["1"]), int(event["money"]["2"])};
    return money;
}

// A payment arrives outside the game channel, so its new balance is picked up by the next ping.
// Reading it uses it up: a second ping straight after names no money.
std::optional<std::pair<int, int>> moneyOnPing(localworld::LocalWorld const& world) {
    auto const replies = exchange(world.gamePort(), command("ping"), 1);
    EXPECT_EQ(replies.size(), 1u);
    return replies.empty() ? std::nullopt : moneyIn(replies[0]);
}

// As the test store signs: the hex HMAC-SHA256 of the receipt's bytes.
std::string signed_(localworld::LocalWorld const& world, std::string const& receipt) {
    // The key is passed with its length, not as a C string, so a zero byte inside it does not cut
    // it short.
    std::string const& key = world.bank().receiptKey();
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    HMAC(EVP_sha256(), key.data(), int(key.size()),
         reinterpret_cast<unsigned char const*>(receipt.data()), receipt.size(), digest, &size);
    static char const digits[] = "0123456789abcdef";
    std::string out;
    // The high half of the byte goes first: 0x3f becomes "3f". The 32 bytes of the digest make 64
    // characters.
    for (unsigned int i = 0; i < size; ++i) out += {digits[digest[i] >> 4], digits[digest[i] & 15]};
    return out;
}

// A receipt is JSON, and characters such as & or + would change meaning in a form body. The buffer
// belongs to curl, so it is copied before curl_free releases it; a failed escape gives an empty
// string.
std::string escaped(std::string const& text) {
    char* out = curl_easy_escape(nullptr, text.data(), int(text.size()));
    std::string const result = out ? out : "";
    curl_free(out);
    return result;
}

// The uid travels in the query while the receipt and its signature go in the body. The uid is not
// part of the signed bytes, which lets a test pair a correctly signed receipt with another
// character.
Answer pay(localworld::LocalWorld const& world, std::string const& uid, std::string const& receipt,
           std::string const& signature) {
    return request(world, "/paymentandroid.php?uid=" + uid + "&MAC=00",
                   "receipt=" + escaped(receipt) + "&signature=" + escaped(signature));
}

// Both values are pasted in unescaped, so they must hold no quotes or backslashes. The tests sign
// this exact text; a single added space gives another signature.
std::string receiptOf(std::string const& order, std::string const& product) {
    return R"({"orderId":")" + order + R"(","productId":")" + product +
           R"(","purchaseTime":1767225600000,"purchaseState":0})";
}

// No amount leaves the key out, so a command without an amount can be told from one that asks for
// 0.
core::Amf exchangeOf(std::optional<int> amount) {
    core::Amf ask = command("exchange");
    if (amount) ask["amount"] = core::Amf(*amount);
    return ask;
}

// The check runs one way: an offer that passes the filter must have a product, while a product
// without an offer is accepted.
TEST(LocalWorldBank, TheStoreSellsEveryOfferOfThisPlatformAtAPrice) {
    testing_support::TempDir dir;
    localworld::LocalWorld world(optionsIn(dir));
    std::set<std::string> priced;
    for (auto const& product : world.bank().products()) {
        EXPECT_FALSE(product.price.empty()) << product.id;
        EXPECT_GT(product.value, 0) << product.id;
        priced.insert(product.id);
    }
    nlohmann::json const offers = localworld::readRecords(
        std::filesystem::path(MORVIK_LOCALWORLD_RECORDS) / "tables/mobilePayments.json");
    int android = 0;
    // A record without a platform counts as 0 and is skipped; one without an npcAction also counts
    // as 0 and is kept.
    for (auto const& [name, offer] : offers.items())
        if (offer.value("platform", 0) == 1 && offer.value("npcAction", 0) == 0) {
            ++android;
            EXPECT_EQ(priced.count(offer.value("bundleId", "")), 1u) << name;
        }
    // Guards against an empty pass: had the filter matched nothing, the loop would have checked
    // nothing.
    EXPECT_GE(android, 2);
    EXPECT_EQ(world.bank().receiptKey().size(), 32u);
}

TEST(LocalWorldBank, PaysASignedPurchaseOnceAndRefusesOtherReceipts) {
    testing_support::TempDir dir;
    localworld::LocalWorld::Options options = optionsIn(dir);
    std::string logged;
    // The callback keeps a reference to `logged`, which is declared before the world and so
    // outlives it. It has to be set before the world is built from these options.
    options.onReceived = [&logged](std::string const& what) { logged += what + "\n"; };
    localworld::LocalWorld world(options);
    // The same receipt is refused here and in several cases below, then paid. A refusal must
    // therefore not mark its order as used.
    std::string const good = receiptOf("TEST.1", "local.reals.500");
    EXPECT_EQ(text(pay(world, "1001", good, signed_(world, good)), "status"), "invalid")
        << "nobody is in the game to be paid";

    std::string const uid = enter(world);
    ASSERT_FALSE(uid.empty());
    // One more than the player's own uid is enough to name somebody else.
    std::string const other = std::to_string(std::stoi(uid) + 1);
    // Each case spoils one thing and keeps the rest valid. The bad product, the missing order and
    // the text that is not JSON are signed correctly, so the signature cannot be the reason they
    // fail.
    struct Refused {
        std::string uid, receipt, signature;
        char const* why;
    } const refused[] = {
        {uid, good, signed_(world, good + " "), "a signature of other bytes"},
        {uid, good, "", "no signature"},
        {other, good, signed_(world, good), "a purchase named for another character"},
        {uid, receiptOf("TEST.2", "local.gold"), signed_(world, receiptOf("TEST.2", "local.gold")),
         "a product the bank does not sell"},
        {uid, R"({"productId":"local.reals.500"})",
         signed_(world, R"({"productId":"local.reals.500"})"), "a receipt without an order"},
        {uid, "not json", signed_(world, "not json"), "a receipt that is not one"},
    };
    for (Refused const& wrong : refused) {
        Answer const answer = pay(world, wrong.uid, wrong.receipt, wrong.signature);
        // A refusal is still an HTTP 200; the verdict is in the body's status field.
        EXPECT_EQ(answer.status, 200) << wrong.why;
        EXPECT_EQ(text(answer, "status"), "invalid") << wrong.why;
    }
    EXPECT_FALSE(moneyOnPing(world)) << "nothing refused is paid for";

    Answer const paid = pay(world, uid, good, signed_(world, good));
    EXPECT_EQ(text(paid, "status"), "ok");
    EXPECT_EQ(text(paid, "transactionId"), "TEST.1");
    // The purchase adds 500 reals to the 5 of the start and leaves the game money alone: (250,
    // 505).
    EXPECT_EQ(moneyOnPing(world), std::make_pair(kGameMoney, kReals + 500));
    EXPECT_FALSE(moneyOnPing(world)) << "the money goes out once";

    // A repeated receipt gets the same "ok" as the first time, so the answer alone cannot show a
    // double payment; the ping after it does.
    EXPECT_EQ(text(pay(world, uid, good, signed_(world, good)), "status"), "ok")
        << "an order asked about again is still good";
    EXPECT_FALSE(moneyOnPing(world)) << "but is not paid for twice";
    EXPECT_NE(logged.find("account validatePurchase\n"), std::string::npos) << logged;
    // This needle has no closing newline, so whatever follows the sum on that line is left open.
    EXPECT_NE(logged.find("bank purchase of local.reals.500 paid: 500"), std::string::npos)
        << logged;
}

TEST(LocalWorldBank, ExchangesRealsForMoneyAndRefusesWhatThePlayerLacks) {
    testing_support::TempDir dir;
    localworld::LocalWorld world(optionsIn(dir));
    // Returns an empty value when no reply came, after recording the failure, so the caller can go
    // on without indexing an empty list.
    auto const answer = [&](std::optional<int> amount) {
        auto const replies = exchange(world.gamePort(), exchangeOf(amount), 1);
        EXPECT_EQ(replies.size(), 1u);
        return replies.empty() ? core::Amf() : replies[0];
    };
    // Run before `enter`, as the world has no player yet whose reals could be exchanged.
    EXPECT_FALSE(static_cast<bool>(answer(1)["status"])) << "nobody has entered yet";
    ASSERT_FALSE(enter(world).empty());
    // The amounts lie on both sides of the valid range of 1 to 5: 0 and -100 below it, 6 just
    // above, and a command with no amount.
    struct Refused {
        std::optional<int> amount;
        char const* why;
    } const refused[] = {{std::nullopt, "no amount"},
                         {0, "nothing"},
                         {-100, "less than nothing"},
                         {kReals + 1, "more reals than the player has"}};
    for (Refused const& wrong : refused) {
        core::Amf const reply = answer(wrong.amount);
        EXPECT_FALSE(static_cast<bool>(reply["status"])) << wrong.why;
        EXPECT_FALSE(static_cast<std::string>(reply["error"]).empty()) << wrong.why;
        EXPECT_FALSE(moneyIn(reply)) << wrong.why;
    }

    core::Amf const first = answer(2);
    EXPECT_TRUE(static_cast<bool>(first["status"]));
    // One real buys 100 of game money: 2 reals turn (250, 5) into (450, 3).
    EXPECT_EQ(moneyIn(first), std::make_pair(kGameMoney + 200, kReals - 2));
    // Spends exactly what is left, the upper limit of a valid amount: 3 reals turn (450, 3) into
    // (750, 0).
    core::Amf const rest = answer(kReals - 2);
    EXPECT_EQ(moneyIn(rest), std::make_pair(kGameMoney + kReals * 100, 0));
    EXPECT_FALSE(static_cast<bool>(answer(1)["status"])) << "no reals left";

    // Entering again on the same world brings back (250, 5). Exchanging all 5 at once then ends at
    // (750, 0), the same as the two steps above; a balance carried over would have no reals to
    // exchange.
    ASSERT_FALSE(enter(world).empty());
    EXPECT_EQ(moneyIn(answer(kReals)), std::make_pair(kGameMoney + kReals * 100, 0))
        << "the balances start over on entering";
}

using LocalWorldPurse = EnteredWorld;

// Reals bought and exchanged at the bank are spent in the store and the
// auction, a quest's award adds to what is left, and every userInfo on the
// way tells the same balance.
TEST_F(LocalWorldPurse, TheBankTheStoreTheAuctionAndTheQuestsPayThroughOnePurse) {
    // The payment has to name the character, so its cid is taken from the account's answer to
    // entering.
    std::string const uid =
        std::to_string(int(account(*world, "enter", "", "account=" + cookie).value["cid"]));
    std::string const receipt = receiptOf("TEST.9", "local.reals.500");
    ASSERT_EQ(text(pay(*world, uid, receipt, signed_(*world, receipt)), "status"), "ok");
    EXPECT_EQ(moneyIn(ask("ping", {})), std::make_pair(kGameMoney, kReals + 500));

    // 3 reals become 300 of game money: (250, 505) turns into (550, 502). Unlike the payment, the
    // exchange tells the new balance in its own reply.
    core::Amf const exchanged = ask("exchange", {{"amount", 3}});
    ASSERT_TRUE(ok(exchanged));
    EXPECT_EQ(moneyIn(exchanged), std::make_pair(kGameMoney + 300, kReals + 497));

    // 30 elixirs at 15: more than the 250 the player entered with.
    core::Amf buy = command("processStore");
    buy["npcId"] = core::Amf(2);
    buy["npcItems"].add(
        core::Amf(core::Amf::Map{{"npcItemId", core::Amf(1)}, {"cnt", core::Amf(30)}}));
    // 30 x 15 = 450 leaves 550 - 450 = 100, so the purchase works only if the store sees the money
    // exchanged at the bank.
    core::Amf const bought = exchange(world->gamePort(), buy, 1).at(0);
    ASSERT_TRUE(ok(bought)) << static_cast<std::string>(bought["error"]);
    EXPECT_EQ(moneyIn(bought), std::make_pair(kGameMoney + 300 - 450, kReals + 497));

    core::Amf const bid = ask("auctionBid", {{"lotId", 1}, {"price", 25}});
    ASSERT_TRUE(ok(bid)) << static_cast<std::string>(bid["error"]);
    // The bid is held from the 100 the store left: 100 - 25 = 75.
    EXPECT_EQ(moneyIn(bid), std::make_pair(kGameMoney + 300 - 450 - 25, kReals + 497));

    // The first request only opens the quest's talk. Its reply carries the id of the subpoint that
    // takes the quest, which the second request sends back, so the two cannot be swapped.
    core::Amf const offer = ask("processQuest", {{"npcId", 1}, {"questId", 1}});
    int const take = int(offer["subpoints"]["11"]["subpointId"]);
    ASSERT_TRUE(ok(
        ask("processQuest", {{"npcId", 1}, {"questId", 1}, {"pointId", 1}, {"subpointId", take}})));
    // The fight is won between taking the quest and finishing its task, so that the task is done
    // when the award is asked for.
    winFight();
    core::Amf const award = ask("finishTask", {{"taskId", 1}});
    ASSERT_TRUE(ok(award));
    // The award of 25 goes on top of the 75 left after the bid, giving 100; the 25 held on lot 1
    // stays held.
    EXPECT_EQ(moneyIn(award), std::make_pair(kGameMoney + 300 - 450 - 25 + 25, kReals + 497));
    // The award's reply already told the balance, so the ping has no money left to report.
    EXPECT_FALSE(moneyIn(ask("ping", {}))) << "nothing more is due";
}

} // namespace
