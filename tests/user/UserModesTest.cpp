// The player's modes and small checks: the mode setters read back at a game
// peer on loopback (and put back when the command cannot be sent), the loan
// pay-off's money test, the chest's rent states with their alerts, buffs by
// group, assault bans and injuries (also as the expressions ask them), the
// ship he sails, the buy-more marks, the healer mechanism, the dragon-form
// parts and the event window's target area.
#include "network/GameChannelFixture.h"
#include "templates/TemplateValues.h"
#include "user/UserTestValues.h"

#include "app/bus/Model.h"
#include "app/screen/ScreenPort.h"
#include "expressions/ExpressionTree.h"
#include "messages/BaseUser.h"
#include "messages/EventFactory.h"
#include "messages/records/ItemRecords.h"
#include "messages/records/ShipRecords.h"
#include "messages/records/UserInfoParts.h"
#include "network/commands/GameCommands.h"
#include "network/game/MorvikServer.h"
#include "support/RecordingScreen.h"
#include "templates/AreaTemplates.h"
#include "templates/FeatureSettings.h"
#include "templates/House.h"
#include "templates/SeaportSettings.h"
#include "templates/Settings.h"
#include "templates/TemplateRecords.h"
#include "user/ShipVO.h"
#include "user/UserVO.h"
#include "user/UserVOImpl.h"
#include "world/World.h"

#include <gtest/gtest.h>

#include <functional>
#include <list>
#include <memory>
#include <string>
#include <vector>

using core::Amf;
using testing_support::object;

namespace {

using user_test::table;

using AlertLog = testing_support::RecordingScreen;

// ---- Against the peer: modes and the loan ----

class UserModesServerTest : public network_test::GameChannelFixture {
protected:
    // The base fixture is set up first and torn down last, so the player is created and destroyed
    // while the game channel still stands.
    void SetUp() override {
        GameChannelFixture::SetUp();
        user = std::make_unique<UserVO>();
    }
    void TearDown() override {
        user.reset();
        GameChannelFixture::TearDown();
    }
    // The next command the peer receives after `before` commands.
    Amf awaitCommand(std::size_t before) {
        // The wait is met once the peer holds more than `before` commands. The caller must
        // therefore take that count ahead of the call that sends: a count taken afterwards could
        // already include the command, and the wait would never be met.
        EXPECT_TRUE(network_test::runUntil([&] { return peer.commands().size() > before; }));
        // This is the newest command, which is the awaited one as long as a single command is sent
        // per wait.
        return commandsSent().back();
    }
    // The loan and the money arrive as a userInfo message, the way the server would give them. The
    // real money sits under the key "2" of the money object.
    void setLoan(int amount, int real) {
        user->onMessage(EventFactory::construct(object({{"evt", "userInfo"},
                                                        {"loan", object({{"amount", amount}})},
                                                        {"money", object({{"2", real}})}})));
    }

    std::unique_ptr<UserVO> user;
};

// Runs each setter on a live session and looks at both ends: the command the peer got and, after
// the loop, the value the player kept. The cases share one player, so the order counts:
// hideClanInfo is switched on and then off, and it must read false at the end.
TEST_F(UserModesServerTest, ModesAreStoredAndSentWithTheirTypes) {
    enterGame();
    struct Case {
        char const* mode;
        std::function<void(UserVO&)> set;
        // AMF has separate types for true and false, so for hideClanInfo comparing the type also
        // compares the value. For the two integer modes it tells only that a number was sent.
        Amf::Type type;
        int toggle;
    } const cases[] = {
        {"langs", [](UserVO& u) { u.setLangsMask(5); }, Amf::TypeInteger, 5},
        {"pushFilter", [](UserVO& u) { u.setPushFilter(3); }, Amf::TypeInteger, 3},
        {"hideClanInfo", [](UserVO& u) { u.setHideClanInfo(true); }, Amf::TypeTrue, 1},
        {"hideClanInfo", [](UserVO& u) { u.setHideClanInfo(false); }, Amf::TypeFalse, 0},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.mode);
        std::size_t const before = peer.commands().size();
        c.set(*user);
        Amf const command = awaitCommand(before);
        EXPECT_EQ(static_cast<std::string>(command["cmd"]), "setMode");
        EXPECT_EQ(static_cast<std::string>(command["mode"]), c.mode);
        EXPECT_EQ(command["toggle"].type(), c.type);
    }
    // Index 0 is the command sent on entering the game, so the first case, langs, is at index 1.
    Amf const langs = commandsSent()[1];
    EXPECT_EQ(static_cast<int>(langs["toggle"]), 5);
    Mode const& mode = user->getMode();
    EXPECT_EQ(user->getLangsMask(), 5);
    EXPECT_EQ(mode.get<"pushFilter">(), 3);
    EXPECT_FALSE(mode.get<"hideClanInfo">());
}

// The starting values 2, 7 and true are neither zero nor false. A setter that merely cleared its
// mode after the refusal would fail here; it has to restore what was there before, so langs goes
// 2, 5 and back to 2.
TEST_F(UserModesServerTest, AModeThatCannotBeSentIsPutBack) {
    // No session: every command is refused.
    user->onMessage(EventFactory::construct(
        object({{"evt", "userInfo"},
                {"mode", object({{"langs", 2}, {"pushFilter", 7}, {"hideClanInfo", true}})}})));
    user->setLangsMask(5);
    user->setPushFilter(1);
    user->setHideClanInfo(false);
    EXPECT_EQ(user->getLangsMask(), 2);
    EXPECT_EQ(user->getMode().get<"pushFilter">(), 7);
    EXPECT_TRUE(user->getMode().get<"hideClanInfo">());
}

// Two things must hold before a pay-off is pending: the real money is at least the loan, and the
// command really went out. The sequence number stays 0 until both do.
TEST_F(UserModesServerTest, TheLoanIsPaidOffOnlyWhenTheRealMoneyCoversIt) {
    // Not sent: nothing pending, and false.
    setLoan(300, 300);
    // The money would do here, 300 against 300. It is the lack of a session that makes the call
    // return false.
    EXPECT_FALSE(user->payOffLoan());
    EXPECT_EQ(user->getLoanPayOffSeq(), 0);

    enterGame();
    std::size_t const before = peer.commands().size();
    // One short of the loan: 299 against 300 is refused even though the session is now live.
    setLoan(300, 299);
    EXPECT_FALSE(user->payOffLoan());
    EXPECT_EQ(user->getLoanPayOffSeq(), 0);
    // Exactly the amount pays.
    setLoan(300, 300);
    EXPECT_TRUE(user->payOffLoan());
    Amf const command = awaitCommand(before);
    // `before` was counted ahead of the refused attempt, so a single new command proves that the
    // attempt with 299 sent nothing.
    EXPECT_EQ(peer.commands().size(), before + 1);
    EXPECT_EQ(static_cast<std::string>(command["cmd"]), "payOffLoan");
    // The player remembers the number the command carried, so the pending pay-off can be matched
    // with it.
    EXPECT_EQ(static_cast<int>(command["seq"]), user->getLoanPayOffSeq());
}

// ---- Local checks ----

class UserModesTest : public testing::Test {
protected:
    // The template tables and the model are shared by the whole process. They are emptied before
    // the player is made, so nothing an earlier test left behind can reach him.
    void SetUp() override {
        templates_test::resetWorldTables();
        Model::sharedInstance()->clear();
        // The server clock well past 0, so times on both sides of it exist.
        MorvikServer::shared()->update(100000.0f);
        // Read after the clock was moved, because the rent times below are given relative to it.
        now = Morvik::Network::Default::getTime();
        // The screen in place has to be fetched before the recording one replaces it, or there
        // would be nothing to put back in TearDown.
        previousScreen = ScreenPort::current();
        ScreenPort::install(screen);
        user = std::make_unique<UserVO>();
    }
    // The player goes first, while the recording screen and the model he may still use are in
    // place; then the shared state is put back.
    void TearDown() override {
        user.reset();
        ScreenPort::install(previousScreen);
        templates_test::resetWorldTables();
        Model::sharedInstance()->clear();
    }
    // Gives the tests the player's inner state, so they can set up items, buffs, houses or a party
    // directly, without messages or a session.
    Detail::UserVOImpl& state() { return user->getImpl(); }
    void addItem(std::string const& id, int tplId, int slot, char const* place) {
        state().bag.addNewItem(
            ItemData(object({{"id", id}, {"itemTplId", tplId}, {"slot", slot}, {"place", place}})));
    }
    // Buffs are keyed by their id, so reusing an id replaces the earlier buff. An injuryId of 0
    // stands for a buff without an injury.
    void addBuff(int id, int itemTplId, int injuryId = 0) {
        state().buffs[id] =
            BuffData(object({{"id", id}, {"itemTplId", itemTplId}, {"injuryId", injuryId}}));
    }

    World& world = World::sharedInstance();
    double now = 0;
    std::shared_ptr<AlertLog> screen = std::make_shared<AlertLog>();
    std::shared_ptr<ScreenPort> previousScreen;
    std::unique_ptr<UserVO> user;
};

// The states run from 0, no rent to speak of, over 1, run out, and 2, running, to 3, open without
// any rent. Houses 1 and 4 both have a rent that ended 10 seconds ago and still give 3, so being
// always available or bought is decided before the rent is looked at. House 2 has a running rent
// but gives 0, because it is a clan house.
TEST_F(UserModesTest, RentStatesAndTheirAlerts) {
    world.setHouses(AmfLongMap<House>(
        table({object({{"id", 1}, {"availableAlways", true}, {"clan", true}}),
               object({{"id", 2}, {"clan", true}}), object({{"id", 3}}), object({{"id", 4}}),
               object({{"id", 5}}), object({{"id", 6}}), object({{"id", 7}})})));
    state().houses[1] = UserHouse(object({{"rent", now - 10}}));
    state().houses[2] = UserHouse(object({{"rent", now + 10}}));
    state().houses[4] = UserHouse(object({{"bought", 1.0}, {"rent", now - 10}}));
    // The limits of the comparison: a rent ending exactly now still runs, and one second less has
    // run out. A rent of 0 lies far in the past, yet house 7 counts as running, so 0 is not
    // compared with the clock.
    state().houses[5] = UserHouse(object({{"rent", now}}));
    state().houses[6] = UserHouse(object({{"rent", now - 1}}));
    state().houses[7] = UserHouse(object({{"rent", 0.0}}));
    constexpr char kNotRented[] = "Действие невозможно. Сундук не арендован";
    constexpr char kExpired[] = "Действие невозможно. Время аренды истекло";
    struct Case {
        char const* what;
        int houseId, state;
        char const* alert; // null: none
    } const cases[] = {
        {"no such house", 99, 0, nullptr},
        {"always available, even a clan house", 1, 3, nullptr},
        {"a clan house", 2, 0, nullptr},
        {"not rented", 3, 0, kNotRented},
        {"bought, the rent expired", 4, 3, nullptr},
        {"rent equal to now", 5, 2, nullptr},
        {"rent run out", 6, 1, kExpired},
        {"a rent of 0", 7, 2, nullptr},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.what);
        screen->alerts.clear();
        // Asked twice: the first call must stay silent, and the second must give the same state
        // and may raise the alert. Only states 0 and 1 have a text, and a missing house or a clan
        // house gives 0 without one.
        EXPECT_EQ(user->checkRent(c.houseId, false), c.state);
        EXPECT_TRUE(screen->alerts.empty());
        EXPECT_EQ(user->checkRent(c.houseId, true), c.state);
        if (c.alert == nullptr) {
            EXPECT_TRUE(screen->alerts.empty());
            continue;
        }
        // A hard stop, since the next line reads the first alert.
        ASSERT_EQ(screen->alerts.size(), 1u);
        AlertLog::Alert const& alert = screen->alerts[0];
        EXPECT_EQ(alert.title, "Сундук");
        EXPECT_EQ(alert.text, c.alert);
        // The alert is a plain notice: no buttons, nothing called afterwards, and the player can
        // close it.
        EXPECT_EQ(alert.buttons.size(), 0u);
        EXPECT_FALSE(alert.keep);
        EXPECT_TRUE(alert.closable);
        EXPECT_FALSE(alert.callback);
    }
}

// All three checks go from a buff to its template or injury record by id. They are asked with no
// buffs, then with buffs that must not count, then with buffs that do.
TEST_F(UserModesTest, BuffsByGroupAssaultBansAndInjuries) {
    world.setItemTpls(AmfLongMap<ItemTpl>(
        table({object({{"id", 10}, {"buffGroupId", 4}}), object({{"id", 11}, {"noAssault", true}}),
               object({{"id", 12}})})));
    world.setInjuries(AmfLongMap<Template::InjuryTpl>(table({object({{"id", 3}})})));
    EXPECT_FALSE(user->haveBuffOfGroup(4));
    EXPECT_FALSE(user->isBuffsNoAssault());
    EXPECT_FALSE(user->haveInjury());

    addBuff(1, 12);    // no group, allows assaults
    addBuff(2, 99, 8); // an unknown template and an unknown injury
    EXPECT_FALSE(user->haveBuffOfGroup(4));
    // Template 12 has no buffGroupId, which reads as 0, so a bare comparison of the numbers would
    // find a match here.
    EXPECT_FALSE(user->haveBuffOfGroup(0)) << "no template is of group 0";
    EXPECT_FALSE(user->isBuffsNoAssault());
    EXPECT_FALSE(user->haveInjury());

    addBuff(3, 10);
    // This one buff answers two checks: template 11 forbids assaults, and injury 3 is in the
    // injury table.
    addBuff(4, 11, 3);
    EXPECT_TRUE(user->haveBuffOfGroup(4));
    EXPECT_FALSE(user->haveBuffOfGroup(5));
    EXPECT_FALSE(user->haveBuffOfGroup(0));
    EXPECT_TRUE(user->isBuffsNoAssault());
    EXPECT_TRUE(user->haveInjury());

    // The expressions ask the same.
    class Host : public ExpressionHost {
    public:
        // A host that knows nothing but the player, which is what these conditions need to find
        // him.
        explicit Host(UserVO* user) : user_(user) {}
        ExpressionPlayer* getUser() const override { return user_; }

    private:
        UserVO* user_;
    } host(user.get());
    // The shared host is a plain pointer to an object on this test's stack. It has to be taken
    // back at the end of the test, or later expressions would reach a dead object.
    ExpressionHost::setShared(&host);
    // Builds a one-function expression. The argument goes under "a.0", the first parameter, and
    // the key is left out altogether when no argument was given.
    auto call = [](std::string const& name, Amf arg = Amf()) {
        Amf value = object({{"func", name}});
        if (arg.type() != Amf::TypeUndefined) value["a.0"] = arg;
        return ExpressionTree(value);
    };
    state().mounts[7] = 1;
    ExpressionContext context(nullptr, user.get(), nullptr);
    EXPECT_EQ(call("cond.userHaveInjury").apply(context), 1.0);
    EXPECT_EQ(call("cond.haveBuffGroup", 4).apply(context), 1.0);
    EXPECT_EQ(call("cond.haveBuffGroup", 0).apply(context), 0.0);
    EXPECT_EQ(call("cond.userHasMount", 7).apply(context), 1.0);
    EXPECT_EQ(call("cond.userHasMount", 8).apply(context), 0.0);
    EXPECT_TRUE(user->getIsMountsExist(7));
    ExpressionHost::setShared(nullptr);
}

// The party's id doubles as the ship's id, but only if the party's template is the crew template
// from the seaport settings and the dock holds a ship of that id. After the first row, each case
// breaks one of these conditions.
TEST_F(UserModesTest, TheShipHeSailsIsTheCrewPartysShip) {
    constexpr int kCrew = 9;
    world.setSeaportSettings(SeaportSettings(object({{"partyTplId", kCrew}})));
    EXPECT_EQ(user->getCurrentShipId(), "");
    ShipVO ship;
    ship.deserialize(ShipInfoData(object({{"id", "s1"}, {"shipTplId", 1}})));
    AmfMap<ShipVO> ships;
    ships.emplace("s1", ship);
    state().dock.setShips(ships);
    struct Case {
        char const* what;
        char const* partyId;
        int tplId;
        char const* ship;
    } const cases[] = {
        {"the crew of s1", "s1", kCrew, "s1"},
        {"another party of that id", "s1", 4, ""},
        {"a party of template 0", "s1", 0, ""},
        {"the crew of a ship not in the dock", "s2", kCrew, ""},
        {"no party", "", kCrew, ""},
    };
    for (Case const& c : cases) {
        // Both fields are written for each case, so nothing carries over from the row before.
        state().party.setId(c.partyId);
        state().party.setTplId(c.tplId);
        EXPECT_EQ(user->getCurrentShipId(), c.ship) << c.what;
    }
    state().party.setId("s1");
    state().party.setTplId(kCrew);
    // The party matches again as in the first case, so the empty dock alone must make the answer
    // empty.
    state().dock.setShips({});
    EXPECT_EQ(user->getCurrentShipId(), "") << "an empty dock";
}

// The template decides which belt is looked at: an item with the morok flag on "moroksBelt", an
// ordinary one on "belt". Item 10 finds its count of 2 and item 11 its count of 1.
TEST_F(UserModesTest, BuyMoreMarksAreReadOnTheItemsBelt) {
    world.setItemTpls(
        AmfLongMap<ItemTpl>(table({object({{"id", 10}}), object({{"id", 11}, {"morok", true}})})));
    state().autoBuyCounts["belt"][10] = 2;
    state().autoBuyCounts["belt2"][12] = 2;
    state().autoBuyCounts["moroksBelt"][11] = 1;
    EXPECT_TRUE(user->isNeedToBuyMoreByItemTplId(10));
    EXPECT_TRUE(user->isNeedToBuyMoreByItemTplId(11));
    EXPECT_FALSE(user->isNeedToBuyMoreByItemTplId(12)) << "marked on a belt not worn";
    // The mark of item 11 moves to the ordinary belt, where a morok item is not looked up.
    state().autoBuyCounts["belt"][11] = 1;
    state().autoBuyCounts["moroksBelt"].clear();
    EXPECT_FALSE(user->isNeedToBuyMoreByItemTplId(11)) << "a morok item only on the morok belt";
}

// An item counts if its template is of the kind named in the settings and its slot is the mech
// mask from the enums. The first three items each miss one condition, and they stay in the bag
// when the fitting one is added, so misfits do not hide it.
TEST_F(UserModesTest, AHealerMechanismIsAHealerKindItemInTheMechSlot) {
    constexpr int kMech = 256;
    world.setEnums(AmfMap<AmfMap<int>>(object({{"slotMask", object({{"mech", kMech}})}})));
    world.setSettings(Settings(object({{"healerItemKindId", 6}})));
    world.setItemTpls(AmfLongMap<ItemTpl>(
        table({object({{"id", 10}, {"kindId", 6}}), object({{"id", 11}, {"kindId", 5}})})));
    addItem("a", 11, kMech, "slots"); // another kind
    addItem("b", 10, 4, "slots");     // another slot
    addItem("c", 99, kMech, "slots"); // no template
    EXPECT_FALSE(user->hasMech());
    // The place is not asked: this item lies in "bag" and counts all the same, because its slot is
    // the mech one.
    addItem("d", 10, kMech, "bag");
    EXPECT_TRUE(user->hasMech());
}

// The map is filled with template id to form mask, and the result tells whether the weapon's mask
// is among them. The mask is found through the template's slotId, not the item's own slot, which
// is 0 throughout: item 10 leads to slot 1 and mask 1, item 11 to slot 2 and mask 2.
TEST_F(UserModesTest, DragonFormPartsAndTheirWeapon) {
    constexpr int kWeapon = 2;
    world.setDragonformSettings(DragonformSettings(object({{"weaponSlotMask", kWeapon}})));
    world.setSlots(AmfLongMap<Slot>(table({object({{"id", 1}, {"dragonFormMask", 1}}),
                                           object({{"id", 2}, {"dragonFormMask", kWeapon}})})));
    world.setItemTpls(AmfLongMap<ItemTpl>(
        table({object({{"id", 10}, {"slotId", 1}}), object({{"id", 11}, {"slotId", 2}}),
               object({{"id", 12}, {"slotId", 99}})})));
    AmfLongMap<int> parts;
    // A leftover entry, to show that the map is emptied before it is filled, even when there are
    // no parts.
    parts[5] = 5;
    EXPECT_FALSE(user->getDragonformParts(parts));
    EXPECT_TRUE(parts.empty());

    addItem("a", 10, 0, "dragonform");
    addItem("b", 12, 0, "dragonform"); // a slot that is not there
    addItem("c", 99, 0, "dragonform"); // no template
    addItem("d", 11, 0, "bag");        // the weapon, not worn
    EXPECT_FALSE(user->getDragonformParts(parts));
    // Of four items one remains. Unlike the healer check, the place matters here, so the weapon in
    // the bag neither enters the map nor makes the result true.
    EXPECT_EQ(parts, (AmfLongMap<int>{{10, 1}}));
    addItem("e", 11, 0, "dragonform");
    EXPECT_TRUE(user->getDragonformParts(parts));
    EXPECT_EQ(parts, (AmfLongMap<int>{{10, 1}, {11, kWeapon}}));
}

TEST_F(UserModesTest, SkillsTheAreaTheTargetAreaAndHiddenNicks) {
    AmfMap<double> total;
    total["a"] = 1.5;
    // Adds into the first map: a known key is summed, 1.5 + 2.0 = 3.5, and a new one is taken over
    // as it is.
    UserVO::addSkills(total, AmfMap<double>(object({{"a", 2.0}, {"b", 3.0}})));
    EXPECT_EQ(total, (AmfMap<double>{{"a", 3.5}, {"b", 3.0}}));

    // The listener runs inside the call and already reads the new area.
    class Listener : public EventListener {
    public:
        explicit Listener(UserVO const& user) : user_(user) {}
        void onEvent(Evt, EventDispatcher*, EventData const& data) override {
            heard.push_back(user_.getTargetEventAreaId());
            empty = data.empty();
        }
        std::vector<int> heard;
        bool empty = false;

    private:
        UserVO const& user_;
    } listener(*user);
    Model::sharedInstance()->addEventListener(static_cast<Evt>(299), &listener);
    EXPECT_EQ(user->getTargetEventAreaId(), 0);
    user->setTargetEventAreaId(12);
    EXPECT_EQ(listener.heard, (std::vector<int>{12}));
    EXPECT_TRUE(listener.empty);
    // The listener lives on this test's stack while the model is shared, so it must be taken off
    // before the test ends.
    Model::sharedInstance()->removeEventListener(static_cast<Evt>(299), &listener);

    // No area is set yet, so the table having one is not enough. setArea takes the id, and getArea
    // gives the record found under it.
    world.setAreas(AmfLongMap<Area>(table({object({{"id", 4}})})));
    EXPECT_EQ(user->getArea(), nullptr);
    user->setArea(4);
    ASSERT_NE(user->getArea(), nullptr);
    EXPECT_EQ(user->getArea()->get<"id">(), 4);

    state().attrs["hideInterfaceAndMorokForBG"] = 1;
    EXPECT_TRUE(user->isHideNicks());
    state().attrs["hideInterfaceAndMorokForBG"] = 0;
    EXPECT_FALSE(user->isHideNicks());
}

} // namespace
