#include "network/AccountTestSupport.h"

#include "network/game/MorvikServer.h"
#include "platform/base/AndroidLog.h"

#include <gtest/gtest.h>

namespace {

using namespace account_test;
using namespace std::chrono_literals;
using Morvik::Login::Event::ActionEnter;
using Morvik::Login::Event::ActionLogin;
using Morvik::Login::Event::ActionNoAdditionalData;
using Morvik::Network::Http::Cookie;
using Morvik::Network::Http::CookieSet;
using network_test::object;
using network_test::Recorder;
using network_test::runUntil;

constexpr Evt kLogin = static_cast<Evt>(276);
constexpr Evt kEnter = static_cast<Evt>(277);
constexpr Evt kNoData = static_cast<Evt>(278);

class ScriptClientTest : public AccountServiceFixture {
protected:
    template <class Record> std::shared_ptr<Record> recordOf(EventData const& data) {
        return boost::any_cast<std::shared_ptr<Record>>(data.at("event"));
    }
};

std::string cookieValue(CookieSet const& set, std::string const& name) {
    auto it = set.find(Cookie(name, ""));
    return it == set.end() ? "<none>" : it->value;
}

TEST_F(ScriptClientTest, LoginPostsAnEncodedFormWithoutCookiesToThePrimaryShard) {
    Recorder events(*Model::sharedInstance(), {kLogin, EvtNetworkError});
    answerWith(object({{"status", true}}));
    client().setCookieSet({Cookie("account", "stored")});
    std::string const password = "p&s=1 ы+%";
    client().loginAuthAction("a+b@x.ru", password);
    ASSERT_TRUE(runUntil([&] { return !events.of(kLogin).empty(); }));

    auto const requests = peer->requests();
    ASSERT_EQ(requests.size(), 1u);
    auto const& request = requests.front();
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.target, "/auth.php?action=login&output=amf");
    EXPECT_EQ(request.header("content-type"), "application/x-www-form-urlencoded");
    EXPECT_EQ(request.header("cookie"), "");
    // Every byte but the unreserved ones is escaped, so no value can add a pair.
    EXPECT_NE(request.body.find("password=p%26s%3D1%20%D1%8B%2B%25"), std::string::npos)
        << request.body;
    auto const form = parseForm(request.body);
    EXPECT_EQ(form.at("email"), "a+b@x.ru");
    EXPECT_EQ(form.at("password"), password);
    EXPECT_EQ(form.at("mobile"), "android");
    EXPECT_EQ(form.at("MAC"), "000000000000");
    EXPECT_EQ(form.count("IDFV"), 0u);

    // No "email" in the reply: the one given to the login.
    auto const record = recordOf<ActionLogin>(events.of(kLogin).front());
    EXPECT_TRUE(record->get<0>());
    EXPECT_EQ(record->email, "a+b@x.ru");
    EXPECT_EQ(events.of(kLogin).front().count("error_condition"), 0u);
    EXPECT_TRUE(events.of(EvtNetworkError).empty());
}

TEST_F(ScriptClientTest, EnterMergesTheCookiesAndInstallsTheGameSession) {
    Recorder events(*Model::sharedInstance(), {kEnter});
    answerWith(object({{"status", true},
                       {"setCookie[user]", "U2"},
                       {"host", "game-host"},
                       {"cid", 1234},
                       {"config", "config.amf?v5"}}));
    client().enterAuthAction({Cookie("account", "A"), Cookie("user", "U")}, 1234, "s1");
    ASSERT_TRUE(runUntil([&] { return !events.of(kEnter).empty(); }));

    auto const first = peer->requests().front();
    EXPECT_EQ(first.target, "/auth.php?action=enter&output=amf");
    EXPECT_EQ(parseForm(first.body).at("uid"), "1234");
    std::string const cookies = first.header("cookie");
    EXPECT_NE(cookies.find("account=A"), std::string::npos) << cookies;
    EXPECT_NE(cookies.find("user=U"), std::string::npos) << cookies;

    CookieSet const stored = client().getCookieSet();
    EXPECT_EQ(stored.size(), 3u);
    EXPECT_EQ(cookieValue(stored, "account"), "A");
    EXPECT_EQ(cookieValue(stored, "user"), "U2");
    EXPECT_EQ(cookieValue(stored, "Morvik-Platform"), "android");
    auto const record = recordOf<ActionEnter>(events.of(kEnter).front());
    EXPECT_EQ(record->get<6>(), 1234);
    EXPECT_EQ(cookieValue(record->cookieSet, "user"), "U2");
    ASSERT_NE(MorvikServer::shared()->getSession(), nullptr);
    EXPECT_EQ(MorvikServer::shared()->getSession()->get<SessionDescriptor::Host>(), "game-host");
    EXPECT_EQ(client().getDomainForCurrentShard(), "." + domain);

    // A later reply naming the cookie in capitals replaces the stored one.
    answerWith(object({{"status", true}, {"setCookie[account]", "A2"}}));
    client().reconnect();
    ASSERT_TRUE(runUntil([&] { return events.of(kEnter).size() == 2; }));
    auto const again = peer->requests().back();
    EXPECT_EQ(parseForm(again.body).at("uid"), "1234");
    EXPECT_NE(again.header("cookie").find("Morvik-Platform=android"), std::string::npos);
    EXPECT_EQ(cookieValue(client().getCookieSet(), "account"), "A2");
}

TEST_F(ScriptClientTest, AFailedEnterKeepsTheStoredCookiesAndNoUidIsSentWithoutOne) {
    Recorder events(*Model::sharedInstance(), {kEnter});
    MorvikServer::resetSharedInstance();
    answerWith(object({{"status", false}, {"error", "bad"}, {"setCookie[user]", "X"}}));
    client().enterAuthAction({Cookie("user", "U")}, "s1");
    ASSERT_TRUE(runUntil([&] { return !events.of(kEnter).empty(); }));
    EXPECT_EQ(parseForm(peer->requests().front().body).count("uid"), 0u);
    EXPECT_FALSE(client().getCurrentUidOptional());
    EXPECT_TRUE(client().getCookieSet().empty());
    EXPECT_EQ(MorvikServer::shared()->getSession(), nullptr);
    auto const record = recordOf<ActionEnter>(events.of(kEnter).front());
    EXPECT_EQ(*record->get<1>(), "bad");
}

TEST_F(ScriptClientTest, TransportFailuresGoBackToTheirOwnCallerNotToTheGameChannel) {
    Recorder events(*Model::sharedInstance(), {kNoData, kLogin, EvtNetworkError});
    peer->setCommandAnswer([](peers::HttpGamePeer::Request const&) {
        return peers::HttpGamePeer::Answer::body("", 500);
    });
    client().changePasswordAuthAction("old", "new", "s1");
    // A shard without a game domain sends nothing.
    client().getResetPasswordCodeAuthAction("e@x", "unknown");
    ASSERT_TRUE(runUntil([&] { return events.of(kNoData).size() == 2; }));
    for (auto const& data : events.of(kNoData)) {
        EXPECT_FALSE(recordOf<ActionNoAdditionalData>(data)->get<0>());
        auto const condition = boost::any_cast<std::error_condition>(data.at("error_condition"));
        EXPECT_TRUE(condition);
    }
    EXPECT_EQ(peer->requests().size(), 1u);

    // An undecodable body is a reply: status false, no failure attached.
    peer->setCommandAnswer([](peers::HttpGamePeer::Request const&) {
        return peers::HttpGamePeer::Answer::body("\x0a\x0b");
    });
    client().getUsersAuthAction(CookieSet{Cookie("account", "A")}, "s1");
    ASSERT_TRUE(runUntil([&] { return !events.of(kLogin).empty(); }));
    EXPECT_FALSE(recordOf<ActionLogin>(events.of(kLogin).front())->get<0>());
    EXPECT_EQ(events.of(kLogin).front().count("error_condition"), 0u);
    network_test::runFor(50ms);
    EXPECT_TRUE(events.of(EvtNetworkError).empty());
}

TEST_F(ScriptClientTest, AReplyAfterResetReachesNoClient) {
    Recorder events(*Model::sharedInstance(), {kLogin});
    std::string const bytes = network_test::encode(object({{"status", true}}));
    peer->setCommandAnswer([bytes](peers::HttpGamePeer::Request const&) {
        auto answer = peers::HttpGamePeer::Answer::body(bytes);
        answer.delay = std::chrono::milliseconds(150);
        return answer;
    });
    client().loginAuthAction("a@b", "p");
    ASSERT_TRUE(runUntil([&] { return !peer->requests().empty(); }));
    Morvik::Network::Default::resetScriptClient();
    network_test::runFor(400ms);
    EXPECT_TRUE(events.of(kLogin).empty());
}

TEST_F(ScriptClientTest, ActionsTakeTheirOwnParametersAndCookies) {
    Recorder events(*Model::sharedInstance(), {kLogin, kEnter, kNoData});
    answerWith(object({{"status", false}}));
    client().setCookieSet({Cookie("account", "S")});
    client().adminEnterAuthAction("nick", "login", "", "s1");
    client().mergeAccountAuthAction("m@x", "pw", "s1");
    client().createUserAuthAction({}, "Hero", 2, 1, "s1");
    ASSERT_TRUE(
        runUntil([&] { return peer->requests().size() == 3 && events.received.size() == 3; }));
    std::map<std::string, peers::HttpGamePeer::Request> byAction;
    for (auto const& request : peer->requests()) byAction[request.target] = request;
    auto const admin = byAction.at("/auth.php?action=adminEnter&output=amf");
    EXPECT_EQ(parseForm(admin.body).at("password"), "");
    EXPECT_EQ(admin.header("cookie"), "");
    auto const merge = byAction.at("/auth.php?action=mergeAccount&output=amf");
    EXPECT_NE(merge.header("cookie").find("account=S"), std::string::npos);
    auto const create = parseForm(byAction.at("/auth.php?action=createUser&output=amf").body);
    EXPECT_EQ(create.at("kind"), "2");
    EXPECT_EQ(create.at("gender"), "1");
}

TEST_F(ScriptClientTest, PurchaseValidationCarriesOnlyTheReceiptAndSignature) {
    answerWith(object({{"status", false}}));
    Recorder events(*Model::sharedInstance(), {kEnter});
    client().enterAuthAction({}, 77, "s1");
    ASSERT_TRUE(runUntil([&] { return !events.of(kEnter).empty(); }));
    std::vector<std::string> logged;
    android::setLogSink(
        [&](int, std::string const&, std::string const& text) { logged.push_back(text); });
    client().validatePurchase("T1", "gold", "{\"orderId\":\"T1\"}", "s&g");
    android::setLogSink(nullptr);
    bool reported = false;
    for (auto const& line : logged) {
        reported = reported || line.find("T1: receipt present") != std::string::npos;
        EXPECT_EQ(line.find("orderId"), std::string::npos) << line;
        EXPECT_EQ(line.find("s&g"), std::string::npos) << line;
    }
    EXPECT_TRUE(reported);
    ASSERT_TRUE(runUntil([&] { return peer->requests().size() == 2; }));
    auto const request = peer->requests().back();
    EXPECT_EQ(request.target, "/paymentandroid.php?uid=77&MAC=000000000000");
    EXPECT_EQ(request.header("cookie"), "");
    auto const form = parseForm(request.body);
    EXPECT_EQ(form.size(), 2u);
    EXPECT_EQ(form.at("receipt"), "{\"orderId\":\"T1\"}");
    EXPECT_EQ(form.at("signature"), "s&g");
}

} // namespace
