// The farming commands' checks of the player's situation over World's farm
// tables, their alerts, and the teleport offer with its paid teleport; and
// teleport's own condition.
#include "network/GameChannelFixture.h"
#include "templates/TemplateValues.h"

#include "expressions/ExpressionObject.h"
#include "gui/main/MainGUI.h"
#include "network/commands/FarmingCommands.h"
#include "network/commands/GameCommands.h"
#include "network/game/CommandDenial.h"

#include <list>
#include <map>
#include <string>
#include <vector>

namespace {

using core::Amf;
using namespace network_test;
namespace Request = Morvik::Network::Default::Request;

// The least an expression needs to be evaluated against: a player with a name. The conditions used
// in these tests are constants and do not look at it.
struct Player : ExpressionObject {
    std::string nick = "me";
    std::string const& getNick() const override { return nick; }
};

// The state flags are false so that the general denial check refuses nothing, and a refusal seen
// here comes from the farming checks or from the teleport condition.
struct PlayerView : Morvik::Network::PlayerStateView {
    Player player;
    bool isInAction() const override { return false; }
    bool isImprisoned() const override { return false; }
    bool isPunished() const override { return false; }
    bool inFight() const override { return false; }
    // The interface asks for a writable pointer from a const method, hence the cast. The object
    // stays owned by the view, so the pointer is good only as long as the view lives.
    ExpressionObject* getExpressionObject() const override { return const_cast<Player*>(&player); }
};

// The player's side; the farm tables are World's.
struct Situation : FarmingSituation {
    // With the defaults the player has no tool, no items and no money, so a test switches on just
    // what it needs.
    int tool = 0;
    std::vector<int> bag;
    // Keyed by farm point id. The second member of an entry is the time until which the point
    // counts as improved.
    std::map<int, UserFarmPointState> own;
    int money = 0;
    int skill = 0;
    Player player;

    int getToolItemTplId() const override { return tool; }
    bool hasItemOfTemplate(int id) const override {
        return std::find(bag.begin(), bag.end(), id) != bag.end();
    }
    // Leaves out untouched when the player has nothing on the point, so a caller must look at the
    // result before reading it.
    bool getUserFarmPoint(int id, UserFarmPointState& out) const override {
        auto it = own.find(id);
        if (it == own.end()) return false;
        out = it->second;
        return true;
    }
    ExpressionObject* getUserObject() const override { return const_cast<Player*>(&player); }
    int getKind() const override { return 1; }
    // The current area (10) and the area of the player's kind (20) differ on purpose: the teleport
    // test can then tell whether the player is sent home or to where he already is.
    int getAreaId() const override { return 10; }
    int getMyKindAreaId() const override { return 20; }
    // Answers for a single skill code and gives 0 for others, so a lookup under another code would
    // show up as an undiscounted price in the offer.
    int getSkill(std::string const& code) const override {
        return code == "teleportCostMult" ? skill : 0;
    }
    int getMoney() const override { return money; }
    // The result does not depend on the arguments. The odd price makes the rounding visible: with
    // a skill of 50 the offer shows 150, half of 301 rounded down. The path is replaced, not added
    // to.
    int costAmountPath(int, int, int, std::list<int>& path) override {
        path = {5, 6};
        return 301;
    }
};

// A condition that evaluates to the given number whatever the player is like. Here 0 stands for a
// condition that fails and 1 for one that holds.
core::Amf constant(int value) {
    return object({{"func", "value.const"}, {"a", value}});
}

// Gives the tests a small set of farms and points in World, a player whose situation they can
// edit, and an open session. The tables below are the fixture's own; World sees a change to them
// only after loadTables.
class Farming : public GameChannelFixture {
protected:
    void SetUp() override {
        GameChannelFixture::SetUp();
        // World is shared by the tests, so rows left by an earlier one are cleared before new ones
        // are loaded.
        templates_test::resetWorldTables();
        setFarmingSituation(situation);
        Morvik::Network::Detail::setPlayerStateView(view);
        // "code" 7 is the farm kind "clanWar".
        world().setEnums(AmfMap<AmfMap<int>>(object({{"farm", object({{"clanWar", 7}})}})));
        // Needs a tool both to start and to gather. Its start condition fails but has no text,
        // which is the case the start test is about.
        farms[1] = Farm(object({{"id", 1},
                                {"needToolOnStart", true},
                                {"needToolOnGather", true},
                                {"needToolOnStartMsg", "Нужен инструмент"},
                                {"needToolOnGatherMsg", "Нечем собирать"},
                                {"condStart", constant(0)}}));
        // The clan-war farm by its code 7. It asks for item 55 when gathering and for no tool.
        farms[2] = Farm(object(
            {{"id", 2}, {"code", 7}, {"needItemTplId", 55}, {"needItemTplMsg", "Нужен ключ"}}));
        // Has no tool rows of its own and points to farm 1 for them.
        farms[3] = Farm(object({{"id", 3}, {"toolFarmId", 1}}));
        points[100] = FarmPoint(object({{"id", 100}, {"farmId", 1}}));
        points[200] = FarmPoint(object({{"id", 200}, {"farmId", 2}}));
        points[300] = FarmPoint(object({{"id", 300}, {"farmId", 3}}));
        // Farm 99 does not exist: the case of a known point whose farm cannot be found.
        points[400] = FarmPoint(object({{"id", 400}, {"farmId", 99}}));
        loadTables();
        login(peer.url());
        server()->enter();
        // Counted after entering, so newAlerts leaves out whatever was raised by an earlier test
        // or by this setup.
        alertsBefore = alerts().size();
    }
    void TearDown() override {
        setFarmingSituation(nullptr);
        Morvik::Network::Detail::setPlayerStateView(nullptr);
        templates_test::resetWorldTables();
        GameChannelFixture::TearDown();
    }

    static World& world() { return World::sharedInstance(); }
    // Hands copies of the tables below to World, as a load would.
    void loadTables() {
        // Copies are handed over so that the members keep their rows: a test can add one and load
        // the complete set again.
        world().setFarms(AmfLongMap<Farm>(farms));
        world().setFarmPoints(AmfLongMap<FarmPoint>(points));
        world().setFarmTools(AmfLongMap<FarmTool>(tools));
    }
    // The id must be loaded, as the result is dereferenced unchecked. The reference points into
    // World's table, so fetch it again after loadTables and do not hold on to it.
    FarmPoint const& point(int id) const { return *world().getFarmPointById(id); }

    std::vector<MainGUI::ShownAlert> const& alerts() const {
        return World::sharedInstance().gui()->getShownAlerts();
    }
    // A copy, so entries taken from it stay valid when further alerts arrive.
    std::vector<MainGUI::ShownAlert> newAlerts() const {
        return {alerts().begin() + static_cast<std::ptrdiff_t>(alertsBefore), alerts().end()};
    }
    // The names of the commands sent after "enter".
    std::vector<std::string> sentNames(std::size_t expected) {
        // The count leaves out the enter command, hence the plus one. Waiting for at least that
        // many lets a surplus command through to the caller's comparison, where it fails with its
        // name shown.
        EXPECT_TRUE(runUntil([&] { return peer.commands().size() >= expected + 1; }));
        // A short extra wait, so that a command which should not have been sent has time to arrive
        // and be noticed.
        runFor(30ms);
        std::vector<std::string> names;
        auto const sent = commandsSent();
        for (std::size_t i = 1; i < sent.size(); ++i)
            names.push_back(static_cast<std::string>(findOr(sent[i], "cmd")));
        return names;
    }
    // Reads a key without changing the value. A missing key and a key holding undefined give the
    // same result, so a test that cares about the difference has to ask isset as well.
    static core::Amf findOr(core::Amf const& value, char const* key) {
        core::Amf const* found = Morvik::MakeAmf::Detail::findKey(value, key);
        return found ? *found : core::Amf();
    }

    AmfLongMap<FarmPoint> points;
    AmfLongMap<Farm> farms;
    AmfLongMap<FarmTool> tools;
    std::shared_ptr<Situation> situation = std::make_shared<Situation>();
    std::shared_ptr<PlayerView> view = std::make_shared<PlayerView>();
    std::size_t alertsBefore = 0;
};

// The rows are added one at a time, and the answer changes with the last row that names the tool
// in hand.
TEST_F(Farming, ToolCheckFollowsTheLastRowOfTheTool) {
    EXPECT_FALSE(checkUserToolByFarmPoint(point(100))); // no tool
    situation->tool = 9;
    tools[1] = FarmTool(object({{"id", 1}, {"farmId", 1}, {"itemTplId", 9}}));
    loadTables();
    EXPECT_TRUE(checkUserToolByFarmPoint(point(100)));
    EXPECT_TRUE(checkUserToolByFarmPoint(point(300))); // through "toolFarmId"
    // The same tool 9 now has a later row for farm 4, and that row alone counts: farm 1 is refused
    // although row 1 still allows it.
    tools[2] = FarmTool(object({{"id", 2}, {"farmId", 4}, {"itemTplId", 9}}));
    loadTables();
    EXPECT_FALSE(checkUserToolByFarmPoint(point(100)));
    // A row for farm 1, but for tool 8. It does not help a player holding tool 9, whose last row
    // is still the one for farm 4.
    tools[3] = FarmTool(object({{"id", 3}, {"farmId", 1}, {"itemTplId", 8}}));
    loadTables();
    EXPECT_FALSE(checkUserToolByFarmPoint(point(100)));
}

TEST_F(Farming, StartChecksTheToolAfterAConditionWithoutText) {
    // Just one alert follows, and it is the tool's. A failed condition with no text neither shows
    // an empty alert nor ends the checks.
    StartFarmingCmd(100, 1, 2, false); // condition 0 without text, then no tool
    ASSERT_EQ(newAlerts().size(), 1u);
    EXPECT_EQ(newAlerts()[0].title, "Сообщение");
    EXPECT_EQ(newAlerts()[0].text, "Нужен инструмент");
    EXPECT_TRUE(newAlerts()[0].closable);
    EXPECT_FALSE(newAlerts()[0].keep);

    // The player has no item 55 either, yet the command goes out: the needed item is checked when
    // gathering, not when starting.
    StartFarmingCmd(200, 1, 2, true);  // no tool needed
    StartFarmingCmd(400, 1, 2, false); // farm unknown: sent unchecked
    StartFarmingCmd(999, 1, 2, false); // point unknown: nothing
    // The two commands are those for points 200 and 400; the unknown point 999 adds neither a
    // command nor an alert.
    EXPECT_EQ(sentNames(2), (std::vector<std::string>{"startFarming", "startFarming"}));
    EXPECT_EQ(newAlerts().size(), 1u);
}

TEST_F(Farming, ImproveRefusesAPointStillImproved) {
    double const now = Morvik::Network::Default::getTime();
    // Refusal takes both a first member of 0 and a time still ahead. Point 200 has the time ahead
    // but a 1 in front, point 300 has the 0 but its time is past, and both of these go through.
    situation->own[100] = {0, now + 100};
    situation->own[200] = {1, now + 100};
    situation->own[300] = {0, now - 1};
    EXPECT_EQ(improveFarmPointCmd(100, 4), -1);
    ASSERT_EQ(newAlerts().size(), 1u);
    EXPECT_EQ(newAlerts()[0].text, "Точка уже удобрена");

    // Read after the refusal, so the two commands that pass must take this number and the one
    // after it.
    int const seq = Morvik::Network::Default::getSeq();
    EXPECT_EQ(improveFarmPointCmd(200, 4), seq);
    EXPECT_EQ(improveFarmPointCmd(300, 4), seq + 1);
    EXPECT_EQ(sentNames(2), (std::vector<std::string>{"improveFarmPoint", "improveFarmPoint"}));
}

// Follows one offer from the refused gathering through a press without money and a press with
// enough, to gathering with the item in the bag.
TEST_F(Farming, GatherWithoutTheItemOffersATeleportOnAClanWarPoint) {
    gatherFarmPointCmd(100, false); // no tool
    // Asks for the same item 55 as farm 2 but has no code, so it is no clan-war farm and its alert
    // must come without a button.
    farms[4] = Farm(object({{"id", 4}, {"needItemTplId", 55}, {"needItemTplMsg", "Ключ"}}));
    points[500] = FarmPoint(object({{"id", 500}, {"farmId", 4}}));
    loadTables();
    gatherFarmPointCmd(500, false); // not clan war: plain alert
    // Set before the offer is made, because the price on the button already includes the discount.
    situation->skill = 50;
    gatherFarmPointCmd(200, true); // clan war: the teleport offer
    auto alerts = newAlerts();
    ASSERT_EQ(alerts.size(), 3u);
    EXPECT_EQ(alerts[0].text, "Нечем собирать");
    EXPECT_EQ(alerts[1].text, "Ключ");
    EXPECT_TRUE(alerts[1].buttons.empty());
    EXPECT_EQ(alerts[2].text, "Нужен ключ");
    ASSERT_EQ(alerts[2].buttons.size(), 1u);
    // A copy that outlives the alert it came from; its callback is pressed twice below, with
    // different amounts of money.
    GUIAlertButtonWithTag const button = alerts[2].buttons.front();
    // 301 from costAmountPath at a skill of 50 makes 150.5, shown as 150. The same whole number is
    // sent as the cost later.
    EXPECT_EQ(button.getTitle(), "Переместиться {MONEY 150}");
    EXPECT_EQ(button.getColor(), "Green");
    EXPECT_EQ(button.getTag(), 0);

    // Not enough money: the bank offer, on a later frame.
    situation->money = 149;
    // One coin short of the 150. The money is compared when the button is pressed, not when the
    // offer is shown, which is why the same button can succeed later.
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
    // Exactly the price is enough. The settings above also have to allow the teleport, since
    // without "condTeleport" it would be refused.
    situation->money = 150;
    button.getOnPress()();
    // Accepting the offer sends the teleport only. The gathering that led to it is not repeated by
    // itself.
    ASSERT_EQ(sentNames(1), std::vector<std::string>{"teleport"});
    core::Amf sent = commandsSent()[1];
    // The area of the player's kind, not area 10 where he is now.
    EXPECT_EQ(static_cast<int>(sent["areaId"]), 20);
    EXPECT_EQ(static_cast<int>(sent["cost"]), 150);
    EXPECT_EQ(sent["path"].dump(), list({5, 6}).dump());

    // With the item in the bag the same call gathers at once, with no further offer.
    situation->bag = {55};
    gatherFarmPointCmd(200, true);
    EXPECT_EQ(sentNames(2), (std::vector<std::string>{"teleport", "gatherFarmPoint"}));
}

TEST_F(Farming, TeleportIsRefusedByItsCondition) {
    // Settings without "condTeleport": every teleport is refused, with an
    // empty text.
    EXPECT_EQ(Request::teleport(3, 0, {}), -1);
    // A failed teleport condition does raise its alert without a text, unlike the start condition
    // of a farm, which stays silent.
    ASSERT_EQ(newAlerts().size(), 1u);
    EXPECT_EQ(newAlerts()[0].title, "Сообщение");
    EXPECT_EQ(newAlerts()[0].text, "");

    World::sharedInstance().setSettings(Settings(object({{"condTeleport", constant(1)}})));
    EXPECT_NE(Request::teleport(3, 0, {}), -1);
    ASSERT_EQ(sentNames(1), std::vector<std::string>{"teleport"});
    core::Amf sent = commandsSent()[1];
    // An empty path is sent as a key holding undefined. Both lines are needed, because findOr
    // gives undefined for a missing key as well.
    EXPECT_TRUE(sent.isset("path"));
    EXPECT_TRUE(findOr(sent, "path").isUndef());
}

// The farm kinds come from the farm's field 7 "code" against the "farm"
// enum; a name missing from the enum reads 0 and so matches a farm of code 0.
TEST_F(Farming, FarmKindsFollowTheCodeOfThePointsFarm) {
    // Leaves out "lighthouse" on purpose: its lookup then gives 0, which equals the code of a farm
    // that has none, such as farm 3.
    world().setEnums(
        AmfMap<AmfMap<int>>(object({{"farm", object({{"clanWar", 7}, {"sidians", 8}})}})));
    farms[5] = Farm(object({{"id", 5}, {"code", 8}}));
    points[600] = FarmPoint(object({{"id", 600}, {"farmId", 5}}));
    loadTables();
    // The record's fields can be read by position. This guards the position the farm kinds rely
    // on, so a field inserted before it fails here with a clear message.
    ASSERT_EQ(world().getFarmById(2)->get<7>(), 7) << "\"code\" is field 7";
    struct Case {
        int pointId;
        bool clanWar, sidians, lighthouse;
    };
    Case const cases[] = {
        {200, true, false, false},  // code 7
        {600, false, true, false},  // code 8
        {300, false, false, true},  // code 0 against the missing "lighthouse"
        {400, false, false, false}, // farm 99 is missing
    };
    // The three kinds are checked for each point, so a code that matched two kinds at once would
    // be caught. A point without a farm is of no kind, even though the missing name reads 0.
    for (Case const& c : cases) {
        FarmPoint const& p = point(c.pointId);
        EXPECT_EQ(p.isClanWar(), c.clanWar) << c.pointId;
        EXPECT_EQ(p.isSidians(), c.sidians) << c.pointId;
        EXPECT_EQ(p.isLighthouse(), c.lighthouse) << c.pointId;
    }
}

TEST_F(Farming, AProfessionsLimitIsItsFarmsActivePointCount) {
    farms[6] = Farm(object({{"id", 6}, {"maxActivePointsCnt", 3}}));
    loadTables();
    // The profession holds only a farm id; the limit of 3 is looked up in World's farm table when
    // asked for, so the farm must be loaded first.
    Prof const prof(object({{"id", 1}, {"maxActivePointsFarmId", 6}}));
    EXPECT_EQ(prof.get<6>(), 6) << "\"maxActivePointsFarmId\" is field 6";
    EXPECT_EQ(prof.maxActivePoints(), 3);
    // A farm that does not exist gives a limit of 0, not an error.
    EXPECT_EQ(Prof(object({{"maxActivePointsFarmId", 42}})).maxActivePoints(), 0);
}

// ---- the collectors of a farm point ----

class FarmCollectors : public ::testing::Test {
protected:
    // These collectors only read World's tables, so there is no session and no player. Items 4 and
    // 5 share the quality 5 for the test of equal qualities.
    void SetUp() override {
        templates_test::resetWorldTables();
        Amf items(Amf::TypeArray);
        items["1"] = object({{"id", 1}, {"title", "A"}, {"quality", 1}});
        items["2"] = object({{"id", 2}, {"title", "B"}, {"quality", 2}});
        items["3"] = object({{"id", 3}, {"title", "C"}, {"quality", 3}});
        items["4"] = object({{"id", 4}, {"title", "Net"}, {"quality", 5}});
        items["5"] = object({{"id", 5}, {"title", "Net 2"}, {"quality", 5}});
        world().setItemTpls(AmfLongMap<ItemTpl>(items));
        // The clan-war code is 9 in this fixture, and it is farm 3 that carries it. Farm 2 has no
        // code and borrows the resources of farm 5, which needs no row of its own in the table.
        world().setEnums(AmfMap<AmfMap<int>>(object({{"farm", object({{"clanWar", 9}})}})));
        world().setFarms(AmfLongMap<Farm>(object({{"2", object({{"id", 2}, {"resourceFarmId", 5}})},
                                                  {"3", object({{"id", 3}, {"code", 9}})}})));
    }
    void TearDown() override { templates_test::resetWorldTables(); }
    static World& world() { return World::sharedInstance(); }

    // Builds a table keyed by the rows' own ids, as a loaded file would be. Two rows with the same
    // id would leave only the later one.
    template <class Record> static AmfLongMap<Record> rows(std::vector<Amf> const& list) {
        Amf file(Amf::TypeArray);
        for (Amf const& row : list) file[std::to_string(static_cast<int>(row["id"]))] = row;
        return AmfLongMap<Record>(file);
    }
    // The item goes in under both names, so one helper can make rows for resources, seeds and
    // nets.
    static Amf row(int id, int farmId, int type, int itemTplId) {
        return object({{"id", id},
                       {"farmId", farmId},
                       {"farmPointTypeId", type},
                       {"itemTplId", itemTplId},
                       {"resourceTplId", itemTplId}});
    }
    // The point is always of type 3 in area 10; the expectations below depend on both. A
    // resourceId of 0 means that the point has no fixed resource.
    static FarmPoint pointOf(int farmId, int resourceId = 0) {
        return FarmPoint(object({{"id", 1},
                                 {"areaId", 10},
                                 {"farmId", farmId},
                                 {"farmPointTypeId", 3},
                                 {"resourceId", resourceId}}));
    }
};

TEST_F(FarmCollectors, ResourcesOfTheResourceFarmThatFitThePointType) {
    // Farm 2 takes farm 5's resources; rows of types 0, 3 and 4 with A, B, C.
    world().setFarmResources(rows<FarmResource>({row(1, 5, 0, 1), row(2, 5, 3, 2), row(3, 5, 4, 3),
                                                 row(4, 2, 3, 3),    // farm 2's own: not taken
                                                 row(5, 5, 3, 77),   // no item template
                                                 row(6, 5, 0, 1),    // A again: once
                                                 row(7, 3, 0, 2)})); // the clan-war farm's
    // Only the first seed row fits the point's type 3; it yields item 3, which the plain resource
    // search does not return. The two searches thus give different answers for the same point.
    world().setFarmSeeds(rows<FarmSeed>({row(1, 5, 3, 3), row(2, 5, 4, 1)}));
    using Pairs = FarmQualityTitles;
    struct Case {
        char const* what;
        FarmPoint point;
        bool seeds;
        Pairs expected;
    };
    // A row of type 0 fits any point and other types must be equal, so A and B come through and C,
    // of type 4, does not. A fixed resource skips that test: resource 3 gives C despite its type.
    // It also wins over the seeds flag, and when it cannot be found the result stays empty with no
    // fallback to the fitting rows.
    Case const cases[] = {
        {"every fitting resource", pointOf(2), false, {{1, "A"}, {2, "B"}}},
        {"the fixed resource alone", pointOf(2, 3), false, {{3, "C"}}},
        {"the fixed resource, seeds flag or not", pointOf(2, 2), true, {{2, "B"}}},
        {"a fixed resource that is missing", pointOf(2, 99), false, {}},
        {"a fixed resource without its item", pointOf(2, 5), false, {}},
        {"the seeds' yields", pointOf(2), true, {{3, "C"}}},
        {"a clan-war point ignores its fixed resource", pointOf(3, 1), false, {{2, "B"}}},
        {"the point's farm is missing", pointOf(77), false, {}},
    };
    for (Case const& c : cases) {
        Pairs got;
        getResourceItemsByFarmPoint(c.point, got, c.seeds);
        EXPECT_EQ(got, c.expected) << c.what;
    }
    // Starts with an entry already in place: this collector adds to its output, so a caller that
    // reuses the container has to clear it.
    Pairs added = {{0, "kept"}};
    getResourceItemsByFarmPoint(pointOf(2, 3), added, false);
    EXPECT_EQ(added, (Pairs{{0, "kept"}, {3, "C"}})) << "added to, not replaced";
}

TEST_F(FarmCollectors, NetsOfThePointsOwnFarmKeepEqualQualities) {
    world().setFarmNets(
        rows<FarmNet>({row(1, 2, 0, 4), row(2, 2, 3, 5), row(3, 2, 4, 4), // another point type
                       row(4, 5, 3, 4),     // the resource farm: not used
                       row(5, 2, 3, 77)})); // no item template
    // Starts with an entry that must vanish. Unlike the resource collector, this one clears its
    // output first.
    std::multimap<int, ItemTpl const*> nets = {{1, nullptr}};
    getNetItemsByFarmPoint(pointOf(2), nets);
    ASSERT_EQ(nets.size(), 2u) << "the old content is replaced";
    std::vector<std::string> titles;
    // Both nets have quality 5. A multimap keeps both, and equal keys stay in the order they were
    // inserted, which the title check below relies on.
    for (auto const& [quality, item] : nets) {
        EXPECT_EQ(quality, 5);
        titles.push_back(item->get<"title">());
    }
    EXPECT_EQ(titles, (std::vector<std::string>{"Net", "Net 2"}));
}

TEST_F(FarmCollectors, BotsHuntedInThePointsAreaAsTitleAndLevel) {
    // There is no template 103, although area 10 places such a bot below; the farm bot that refers
    // to it must be skipped.
    world().setBotTpls(AmfLongMap<BotTpl>(
        object({{"100", object({{"id", 100}, {"title", "Wolf"}, {"level", 12}})},
                {"101", object({{"id", 101}, {"title", "Bear"}, {"level", 20}})},
                {"102", object({{"id", 102}, {"title", "Fox"}, {"level", 3}})}})));
    world().initAreaBots(
        AmfLongMap<AreaBot>(object({{"1", object({{"areaId", 10}, {"botTplId", 100}})},
                                    {"2", object({{"areaId", 10}, {"botTplId", 101}})},
                                    {"3", object({{"areaId", 10}, {"botTplId", 103}})},
                                    {"4", object({{"areaId", 11}, {"botTplId", 102}})}})));
    // The quality belongs to the farm bot's own row and becomes the first half of the result,
    // while title and level come from the bot template.
    auto bot = [](int id, int botTplId, int quality, int type, bool noHunter) {
        return object({{"id", id},
                       {"farmId", 2},
                       {"botTplId", botTplId},
                       {"quality", quality},
                       {"farmPointTypeId", type},
                       {"noHunter", noHunter}});
    };
    // Rows 1 and 6 are the only ones to pass, and both lead to the same Wolf. Type 0 fits nothing
    // but a point of type 0 here, unlike for resources and nets, so row 3 does not bring the Bear
    // back.
    world().setFarmBots(
        rows<FarmBot>({bot(1, 100, 4, 3, false), bot(2, 101, 4, 3, true), // not hunted
                       bot(3, 101, 4, 0, false),                          // type 0 is not type 3
                       bot(4, 102, 4, 3, false),                          // not placed in area 10
                       bot(5, 103, 4, 3, false),                          // no bot template
                       bot(6, 100, 4, 3, false)}));                       // Wolf again: once
    FarmQualityTitles got;
    getBotsStringsByFarmPoint(pointOf(2), got);
    // The number in brackets is the template's level, 12, and the 4 is the row's quality.
    EXPECT_EQ(got, (FarmQualityTitles{{4, "Wolf [12]"}}));

    // World's list keeps the entries, sorted by quality, then id.
    world().setFarmBots(rows<FarmBot>(
        {bot(7, 100, 5, 3, false), bot(8, 101, 1, 3, false), bot(9, 100, 5, 3, false)}));
    FarmPoint const point = pointOf(2);
    std::list<FarmBot> list;
    // Returns the rows themselves, so Wolf appears twice, through bots 7 and 9; the collector of
    // strings above merged such repeats.
    world().getBotsByFarmPoint(&point, list);
    std::vector<int> ids;
    for (FarmBot const& b : list) ids.push_back(b.get<"id">());
    // Bot 8 comes first with quality 1, then 7 and 9 with quality 5 in id order.
    EXPECT_EQ(ids, (std::vector<int>{8, 7, 9}));
    // The list still has its three entries from before, so a null point must neither add to it nor
    // clear it.
    world().getBotsByFarmPoint(nullptr, list);
    EXPECT_EQ(list.size(), 3u) << "nothing for no point";
    // The farm and the type fit the loaded rows; only the area differs, so the missing area is
    // what stops the search.
    FarmPoint const elsewhere(object({{"areaId", 99}, {"farmId", 2}, {"farmPointTypeId", 3}}));
    world().getBotsByFarmPoint(&elsewhere, list);
    EXPECT_EQ(list.size(), 3u) << "nothing for an area without bots";
}

} // namespace
