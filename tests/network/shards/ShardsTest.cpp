/*
 * Checks how the client chooses its shard and which host names it derives or accepts. The fixture
 * tests supply a shard list or a login address, let Shard::Default build its descriptions from
 * that, and read codes, domains and titles back. Descriptions are kept once built, so a test that
 * changes the list or the device language midway calls resetDescriptions() before reading again.
 * List arrivals and failures travel as model events and take effect in the next frame(). The tests
 * at the end check hosts, the mobile parameter and the language flags without any of this state.
 */
#include "network/AccountTestSupport.h"

#include "app/platform/MorvikPlatforms.h"
#include "network/shards/ShardDomains.h"
#include "platform/base/Language.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <unordered_map>

namespace {

using namespace account_test;
using network_test::object;
namespace Shard = Morvik::Shard;

// One list entry. The same domain is used for game and info, so a test built on it cannot tell the
// two apart.
core::Amf shard(char const* code, char const* domain) {
    return object(
        {{"code", code}, {"game_domain", domain}, {"info_domain", domain}, {"nick", "Nick"}});
}

class ShardsTest : public network_test::MainThreadFixture {
protected:
    void SetUp() override {
        MainThreadFixture::SetUp();
        // The device language is global and the tests change it, so the old one is kept for
        // TearDown.
        language_ = engine::currentLanguage();
        // Without a login address the installed list decides the shards; with one, a single shard
        // is made up from the address.
        MorvikPlatforms::setLoginData("", "", "");
    }
    void TearDown() override {
        engine::setCurrentLanguage(language_);
        MorvikPlatforms::setLoginData("", "", "");
        // Drops what was built from this test's list and language, so the next test builds its
        // own.
        Shard::Default::resetDescriptions();
        MainThreadFixture::TearDown();
    }

    std::string language_;
};

TEST_F(ShardsTest, PrimaryShardFollowsTheDeviceLanguageAndTheListFollowsTheGivenOne) {
    // The German list holds only B and the English one only A. shardForLang gives B for de and,
    // through "*", A for other languages.
    installShardList(object({{"shardForLang", object({{"*", "A"}, {"de", "B"}})},
                             {"shards", object({{"en", object({{"A", shard("A", "a.net")}})},
                                                {"de", object({{"B", shard("B", "b.net")}})}})}}));
    engine::setCurrentLanguage("de");
    EXPECT_EQ(Shard::Default::getDescriptions().getPrimaryShardCode(), "B");
    Shard::Default::resetDescriptions();
    engine::setCurrentLanguage("fr");
    auto const& fr = Shard::Default::getDescriptions();
    EXPECT_EQ(fr.getPrimaryShardCode(), "A");
    // No list of its own: the English one.
    ASSERT_EQ(fr.getDescriptions().count("A"), 1u);
    EXPECT_EQ(fr.getPrimaryDescription().get<Shard::Description::GameDomain>(), "a.net");

    // Changes only which language's list is used. The primary code still follows the device, which
    // is set to fr, so it stays A although the German list has only B.
    Shard::Default::setDescriptionsLanguage(std::string("de"));
    auto const& de = Shard::Default::getDescriptions();
    EXPECT_EQ(de.getDescriptions().count("B"), 1u);
    EXPECT_EQ(de.getPrimaryShardCode(), "A");
    // Naming a shard that is not in the list gives an empty description.
    EXPECT_TRUE(de.getPrimaryDescription().empty());

    // The same test flag keeps the descriptions in use.
    Shard::Description const* before = &Shard::Default::getDescriptions().getDescriptions().at("B");
    // Setting the flag to the value it already has must not rebuild anything: the same address
    // shows that the entry is still the same object.
    Shard::Default::setIsDescriptionsTest(false);
    EXPECT_EQ(&Shard::Default::getDescriptions().getDescriptions().at("B"), before);
}

TEST_F(ShardsTest, ALoginUrlMakesTheOneShardThisWithoutADownload) {
    MorvikPlatforms::setLoginData("game.example.net", "acc", "usr");
    // The list keeps its callback for later arrivals, beyond this test:
    // the counts live on the heap.
    auto first = std::make_shared<int>(0), second = std::make_shared<int>(0);
    CrossShard::sharedInstance().reload([first] { ++*first; });
    CrossShard::sharedInstance().reload([second] { ++*second; });
    network_test::frame();
    // The first callback had not run when the second reload() replaced it, so only the second is
    // ever counted.
    EXPECT_EQ(*first, 0);
    EXPECT_EQ(*second, 1);

    auto const& descriptions = Shard::Default::getDescriptions();
    EXPECT_EQ(descriptions.getPrimaryShardCode(), "this");
    ASSERT_EQ(descriptions.getDescriptions().size(), 1u);
    auto const& only = descriptions.getDescriptions().at("this");
    EXPECT_EQ(only.get<Shard::Description::GameDomain>(), "game.example.net");
    EXPECT_EQ(only.get<Shard::Description::InfoDomain>(), "example.net");
    EXPECT_EQ(only.get<Shard::Description::Title>(), "This server");
    EXPECT_EQ(only.get<Shard::Description::Text>(), "auto generated from deploy_url");
}

TEST_F(ShardsTest, TheFirstGameLabelLeavesTheInfoDomainAndUnknownCodesGiveNothing) {
    Shard::Detail::setGameHosts({"example.net", "emberholt.net"});
    struct Case {
        char const* deploy;
        // The first label that is exactly "game" is removed, and only that one:
        // game.game.example.net gives game.example.net. Labels such as mygame or eu-game merely
        // contain the word and stay.
        char const* info;
    } const cases[] = {
        {"game.example.net", "example.net"},
        {"mygame.example.net", "mygame.example.net"},
        {"ru.game.example.net", "ru.example.net"},
        {"eu-game.game.emberholt.net", "eu-game.emberholt.net"},
        {"game.game.example.net", "game.example.net"},
        {"example.net", "example.net"},
    };
    for (Case const& c : cases) {
        installShardList(object({{"deploy_url", c.deploy}}));
        // Without this, descriptions built for the previous case could answer for the new deploy
        // address.
        Shard::Default::resetDescriptions();
        EXPECT_EQ(Shard::Default::Detail::getGameDomainForShard("this"), c.deploy);
        EXPECT_EQ(Shard::Default::Detail::getInfoDomainForShard("this"), c.info) << c.deploy;
    }
    // Counts calls of the picker: for an unknown code there is no description to pass, so it must
    // not run and the result is an empty string.
    int picked = 0;
    EXPECT_EQ(Shard::Default::Detail::getSomeForShard("nope",
                                                       [&](Shard::Description const&) {
                                                           ++picked;
                                                           return std::string("x");
                                                       }),
              "");
    EXPECT_EQ(picked, 0);
    EXPECT_EQ(Shard::Default::Detail::getGameDomainForShard("nope"), "");
    // The host setting is global. ShardHostTest below expects emberholt.net to be a game host
    // without setting it itself.
    Shard::Detail::setGameHosts({"emberholt.net"});
}

TEST_F(ShardsTest, AFailedListIsEmptiedAndItsRetryButtonFetchesAgain) {
    // With a login address set, fetching needs no download, so the retry at the end can succeed
    // within one frame.
    MorvikPlatforms::setLoginData("game.example.net", "acc", "usr");
    installShardList(object({{"shardForLang", object({{"*", "T"}})}}), true);
    ASSERT_TRUE(CrossShard::sharedInstance().getTestAmf());
    auto arrived = std::make_shared<int>(0);
    CrossShard::sharedInstance().reloadTest([arrived] { ++*arrived; });
    // Discards the arrival that reloadTest has queued but keeps its callback registered, so
    // arrived can rise only through the retry.
    Model::sharedInstance()->clear();

    std::size_t const before = alertCount();
    // Plays the failed download by hand. The url must be the test list's own address, since
    // results for other addresses are ignored.
    Model::sharedInstance()->scheduleEvent(
        EvtResourceAmf, EventData{{"url", CrossShard::getTestAddress()}, {"success", false}});
    network_test::frame();
    EXPECT_FALSE(CrossShard::sharedInstance().getTestAmf());
    EXPECT_EQ(*arrived, 0);
    ASSERT_EQ(alertCount(), before + 1);
    // Taken by value, so the button stays usable whatever pressing it does to the list of alerts.
    auto const alert = lastAlert();
    EXPECT_EQ(alert.title, "Ошибка");
    EXPECT_EQ(alert.text, "Не получен файл настроек авторизации\nПроверьте подключение к сети "
                          "интернет и повторите попытку");
    EXPECT_TRUE(alert.keep);
    EXPECT_TRUE(alert.closable);
    ASSERT_EQ(alert.buttons.size(), 1u);
    auto const& retry = alert.buttons.front();
    EXPECT_EQ(retry.getTitle(), "Повторить");
    EXPECT_EQ(retry.getColor(), "Green");
    EXPECT_EQ(retry.getTag(), 0);
    ASSERT_TRUE(retry.getOnPress());

    // The press fetches the test list again and reuses the callback given to reloadTest, which is
    // why arrived becomes 1.
    retry.getOnPress()();
    network_test::frame();
    EXPECT_TRUE(CrossShard::sharedInstance().getTestAmf());
    EXPECT_EQ(*arrived, 1);
}

TEST_F(ShardsTest, OtherFilesLeaveBothListsAlone) {
    installShardList(object({{"shardForLang", object({{"*", "N"}})}}));
    auto const kept = CrossShard::sharedInstance().getAmf();
    std::size_t const before = alertCount();
    // A success brings data that could replace a list and a failure could raise the alert; for a
    // foreign address neither may happen.
    for (bool success : {true, false})
        Model::sharedInstance()->scheduleEvent(
            EvtResourceAmf, EventData{{"url", std::string("https://www.emberholt.net/other.amf")},
                                      {"success", success},
                                      {"amfData", std::make_shared<core::Amf>()}});
    network_test::frame();
    EXPECT_EQ(CrossShard::sharedInstance().getAmf(), kept);
    EXPECT_EQ(alertCount(), before);
}

TEST(ShardHostTest, OnlyPlainHostsOnConfiguredGameHostsAreUsed) {
    // A domain is usable if it equals a configured host or ends in a dot and that host, ignoring
    // letter case, with an optional numeric port. So evilemberholt.net fails for want of the dot,
    // "emberholt.net:" for want of digits, and ".emberholt.net" for its empty first label.
    struct Case {
        char const* domain;
        bool usable;
    } const cases[] = {
        {"emberholt.net", true},
        {"game.emberholt.net", true},
        {"ru.game.emberholt.net:8443", true},
        {"GAME.Emberholt.NET", true},
        {"evilemberholt.net", false},
        {"emberholt.net.evil.com", false},
        {"evil.com/emberholt.net", false},
        {"user@emberholt.net", false},
        {"emberholt.net:", false},
        {"emberholt.net:80x", false},
        {"emberholt.net/auth.php?x=", false},
        {"", false},
        {".emberholt.net", false},
    };
    for (auto const& c : cases) EXPECT_EQ(Shard::isGameHost(c.domain), c.usable) << c.domain;
}

TEST(ShardMobileTest, TheMobilePairIsAddedUnlessTheParametersHoldOne) {
    using Parameters = std::unordered_map<std::string, std::string>;
    struct Case {
        char const* name;
        // The presence of the key decides, not its value: an empty mobile entry is left as it is.
        Parameters given, expected;
    } const cases[] = {
        {"none", {}, {{"mobile", "android"}}},
        {"others", {{"email", "a@b.ru"}}, {{"email", "a@b.ru"}, {"mobile", "android"}}},
        {"its own", {{"mobile", "ios"}}, {{"mobile", "ios"}}},
        {"its own, empty", {{"mobile", ""}}, {{"mobile", ""}}},
    };
    for (Case const& c : cases) {
        // The pair is inserted into the argument itself, so the const case is copied first.
        Parameters parameters = c.given;
        Morvik::Network::Logic::Detail::insertMobileParametersPair(parameters);
        EXPECT_EQ(parameters, c.expected) << c.name;
    }
}

TEST(ShardLangTest, FlagsInDisplayOrder) {
    // Each flag is a separate bit, so languages can be combined in one number, such as ru and de
    // as 1 + 4 = 5. Comparing a vector also fixes the order.
    std::vector<std::pair<std::string, int>> const expected{
        {"ru", 1}, {"en", 2}, {"de", 4}, {"ko", 8}, {"ja", 16}};
    EXPECT_EQ(Shard::getLangToFlagMap(), expected);
}

} // namespace
