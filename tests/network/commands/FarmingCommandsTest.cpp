// The farming commands' checks of the player's situation, their alerts, and
// the teleport offer with its paid teleport; and teleport's own condition.
#include "network/GameChannelFixture.h"

#include "gui/main/MainGUI.h"
#include "network/commands/FarmingCommands.h"
#include "network/commands/GameCommands.h"
#include "network/game/CommandDenial.h"
#include "expressions/ExpressionObject.h"

namespace {

using namespace network_test;
namespace Request = Morvik::Network::Default::Request;

struct Player : ExpressionObject {
    std::string nick = "me";
    std::string const& getNick() const override { return nick; }
};

struct PlayerView : Morvik::Network::PlayerStateView {
    Player player;
    bool isInAction() const override { return false; }
    bool isImprisoned() const override { return false; }
    bool isPunished() const override { return false; }
    bool inFight() const override { return false; }
    ExpressionObject* getExpressionObject() const override { return const_cast<Player*>(&player); }
};

struct Situation : FarmingSituation {
    AmfLongMap<FarmPoint> points;
    AmfLongMap<Farm> farms;
    AmfLongMap<FarmTool> tools;
    int tool = 0;
    std::vector<int> bag;
    std::map<int, UserFarmPointState> own;
    int money = 0;
    int skill = 0;
    Player player;

    FarmPoint const* getFarmPointById(int id) const override {
        auto it = points.find(id);
        return it == points.end() ? nullptr : &it->second;
    }
    Farm const* getFarmById(int id) const override {
        auto it = farms.find(id);
        return it == farms.end() ? nullptr : &it->second;
    }
    AmfLongMap<FarmTool> const& getFarmTools() const override { return tools; }
    int getEnum(std::string const&, std::string const& name) const override {
        return name == "clanWar" ? 7 : 0;
    }
    int getToolItemTplId() const override { return tool; }
    bool hasItemOfTemplate(int id) const override {
        return std::find(bag.begin(), bag.end(), id) != bag.end();
    }
    bool getUserFarmPoint(int id, UserFarmPointState& out) const override {
        auto it = own.find(id);
        if (it == own.end()) return false;
        out = it->second;
        return true;
    }
    ExpressionObject* getUserObject() const override { return const_cast<Player*>(&player); }
    int getKind() const override { return 1; }
    int getAreaId() const override { return 10; }
    int getMyKindAreaId() const override { return 20; }
    int getSkill(std::string const& code) const override {
        return code == "teleportCostMult" ? skill : 0;
    }
    int getMoney() const override { return money; }
    int costAmountPath(int, int, int, std::list<int>& path) override {
        path = {5, 6};
        return 301;
    }
};

core::Amf constant(int value) {
    return object({{"func", "value.const"}, {"a", value}});
}

class Farming : public GameChannelFixture {
protected:
    void SetUp() override {
        GameChannelFixture::SetUp();
        setFarmingSituation(situation);
        Morvik::Network::Detail::setPlayerStateView(view);
        situation->farms[1] = Farm(object({{"id", 1},
                                           {"needToolOnStart", true},
                                           {"needToolOnGather", true},
                                           {"needToolOnStartMsg", "Нужен инструмент"},
                                           {"needToolOnGatherMsg", "Нечем собирать"},
                                           {"condStart", constant(0)}}));
        situation->farms[2] = Farm(object(
            {{"id", 2}, {"code", 7}, {"needItemTplId", 55}, {"needItemTplMsg", "Нужен ключ"}}));
        situation->farms[3] = Farm(object({{"id", 3}, {"toolFarmId", 1}}));
        situation->points[100] = FarmPoint(object({{"id", 100}, {"farmId", 1}}));
        situation->points[200] = FarmPoint(object({{"id", 200}, {"farmId", 2}}));
        situation->points[300] = FarmPoint(object({{"id", 300}, {"farmId", 3}}));
        situation->points[400] = FarmPoint(object({{"id", 400}, {"farmId", 99}}));
        login(peer.url());
        server()->enter();
        alertsBefore = alerts().size();
    }
    void TearDown() override {
        setFarmingSituation(nullptr);
        Morvik::Network::Detail::setPlayerStateView(nullptr);
        GameChannelFixture::TearDown();
    }

    std::vector<MainGUI::ShownAlert> const& alerts() const {
        return World::sharedInstance().gui()->getShownAlerts();
    }
    std::vector<MainGUI::ShownAlert> newAlerts() const {
        return {alerts().begin() + static_cast<std::ptrdiff_t>(alertsBefore), alerts().end()};
    }
    // The names of the commands sent after "enter".
    std::vector<std::string> sentNames(std::size_t expected) {
        EXPECT_TRUE(runUntil([&] { return peer.commands().size() >= expected + 1; }));
        runFor(30ms);
        std::vector<std::string> names;
        auto const sent = commandsSent();
        for (std::size_t i = 1; i < sent.size(); ++i)
            names.push_back(static_cast<std::string>(findOr(sent[i], "cmd")));
        return names;
    }
    static core::Amf findOr(core::Amf const& value, char const* key) {
        core::Amf const* found = Morvik::MakeAmf::Detail::findKey(value, key);
        return found ? *found : core::Amf();
    }

    std::shared_ptr<Situation> situation = std::make_shared<Situation>();
    std::shared_ptr<PlayerView> view = std::make_shared<PlayerView>();
    std::size_t alertsBefore = 0;
};

TEST_F(Farming, ToolCheckFollowsTheLastRowOfTheTool) {
    EXPECT_FALSE(checkUserToolByFarmPoint(situation->points[100])); // no tool
    situation->tool = 9;
    situation->tools[1] = FarmTool(object({{"id", 1}, {"farmId", 1}, {"itemTplId", 9}}));
    EXPECT_TRUE(checkUserToolByFarmPoint(situation->points[100]));
    EXPECT_TRUE(checkUserToolByFarmPoint(situation->points[300])); // through "toolFarmId"
    situation->tools[2] = FarmTool(object({{"id", 2}, {"farmId", 4}, {"itemTplId", 9}}));
    EXPECT_FALSE(checkUserToolByFarmPoint(situation->points[100]));
    situation->tools[3] = FarmTool(object({{"id", 3}, {"farmId", 1}, {"itemTplId", 8}}));
    EXPECT_FALSE(checkUserToolByFarmPoint(situation->points[100]));
}

TEST_F(Farming, StartChecksTheToolAfterAConditionWithoutText) {
    StartFarmingCmd(100, 1, 2, false); // condition 0 without text, then no tool
    ASSERT_EQ(newAlerts().size(), 1u);
    EXPECT_EQ(newAlerts()[0].title, "Сообщение");
    EXPECT_EQ(newAlerts()[0].text, "Нужен инструмент");
    EXPECT_TRUE(newAlerts()[0].closable);
    EXPECT_FALSE(newAlerts()[0].keep);

    StartFarmingCmd(200, 1, 2, true);  // no tool needed
    StartFarmingCmd(400, 1, 2, false); // farm unknown: sent unchecked
    StartFarmingCmd(999, 1, 2, false); // point unknown: nothing
    EXPECT_EQ(sentNames(2), (std::vector<std::string>{"startFarming", "startFarming"}));
    EXPECT_EQ(newAlerts().size(), 1u);
}

TEST_F(Farming, ImproveRefusesAPointStillImproved) {
    double const now = Morvik::Network::Default::getTime();
    situation->own[100] = {0, now + 100};
    situation->own[200] = {1, now + 100};
    situation->own[300] = {0, now - 1};
    EXPECT_EQ(improveFarmPointCmd(100, 4), -1);
    ASSERT_EQ(newAlerts().size(), 1u);
    EXPECT_EQ(newAlerts()[0].text, "Точка уже удобрена");

    int const seq = Morvik::Network::Default::getSeq();
    EXPECT_EQ(improveFarmPointCmd(200, 4), seq);
    EXPECT_EQ(improveFarmPointCmd(300, 4), seq + 1);
    EXPECT_EQ(sentNames(2), (std::vector<std::string>{"improveFarmPoint", "improveFarmPoint"}));
}

TEST_F(Farming, GatherWithoutTheItemOffersATeleportOnAClanWarPoint) {
    gatherFarmPointCmd(100, false); // no tool
    situation->farms[4] =
        Farm(object({{"id", 4}, {"needItemTplId", 55}, {"needItemTplMsg", "Ключ"}}));
    situation->points[500] = FarmPoint(object({{"id", 500}, {"farmId", 4}}));
    gatherFarmPointCmd(500, false); // not clan war: plain alert
    situation->skill = 50;
    gatherFarmPointCmd(200, true); // clan war: the teleport offer
    auto alerts = newAlerts();
    ASSERT_EQ(alerts.size(), 3u);
    EXPECT_EQ(alerts[0].text, "Нечем собирать");
    EXPECT_EQ(alerts[1].text, "Ключ");
    EXPECT_TRUE(alerts[1].buttons.empty());
    EXPECT_EQ(alerts[2].text, "Нужен ключ");
    ASSERT_EQ(alerts[2].buttons.size(), 1u);
    GUIAlertButtonWithTag const button = alerts[2].buttons.front();
    EXPECT_EQ(button.getTitle(), "Переместиться {MONEY 150}");
    EXPECT_EQ(button.getColour(), "Green");
    EXPECT_EQ(button.getTag(), 0);

    // Not enough money: the bank offer, on a later frame.
    situation->money = 149;
    button.getOnPress()();
    ASSERT_TRUE(runUntil([&] { return newAlerts().size() == 4; }));
    auto const poor = newAlerts()[3];
    EXPECT_EQ(poor.text, "Недостаточно денег для перемещения. Воспользуйтесь банком для "
                         "пополнения своего счета.");
    ASSERT_EQ(poor.buttons.size(), 2u);
    EXPECT_EQ(poor.buttons.front().getTitle(), "Банк");
    EXPECT_EQ(poor.buttons.front().getTag(), -63);
    EXPECT_EQ(poor.buttons.back().getTitle(), "Закрыть");

    // Money equal to the cost: the teleport goes out home along the path.
    World::sharedInstance().setSettings(Settings(object({{"condTeleport", constant(1)}})));
    situation->money = 150;
    button.getOnPress()();
    ASSERT_EQ(sentNames(1), std::vector<std::string>{"teleport"});
    core::Amf sent = commandsSent()[1];
    EXPECT_EQ(static_cast<int>(sent["areaId"]), 20);
    EXPECT_EQ(static_cast<int>(sent["cost"]), 150);
    EXPECT_EQ(sent["path"].dump(), list({5, 6}).dump());

    situation->bag = {55};
    gatherFarmPointCmd(200, true);
    EXPECT_EQ(sentNames(2), (std::vector<std::string>{"teleport", "gatherFarmPoint"}));
}

TEST_F(Farming, TeleportIsRefusedByItsCondition) {
    // Settings without "condTeleport": every teleport is refused, with an
    // empty text.
    EXPECT_EQ(Request::teleport(3, 0, {}), -1);
    ASSERT_EQ(newAlerts().size(), 1u);
    EXPECT_EQ(newAlerts()[0].title, "Сообщение");
    EXPECT_EQ(newAlerts()[0].text, "");

    World::sharedInstance().setSettings(Settings(object({{"condTeleport", constant(1)}})));
    EXPECT_NE(Request::teleport(3, 0, {}), -1);
    ASSERT_EQ(sentNames(1), std::vector<std::string>{"teleport"});
    core::Amf sent = commandsSent()[1];
    EXPECT_TRUE(sent.isset("path"));
    EXPECT_TRUE(findOr(sent, "path").isUndef());
}

} // namespace
