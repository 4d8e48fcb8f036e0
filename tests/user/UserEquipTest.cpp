// Putting items on against a game peer on loopback: one row per rule of the
// character's, the dragon's, the dragon form's, the mount's and the ship's
// items, each read back as its alert or as the command the peer received;
// and the dragon form's class.
#include "network/GameChannelFixture.h"
#include "templates/TemplateValues.h"
#include "user/UserTestValues.h"

#include "app/screen/ScreenPort.h"
#include "gui/main/MainGUI.h"
#include "messages/records/ClanRecords.h"
#include "messages/records/ItemRecords.h"
#include "messages/records/PlayerRecords.h"
#include "messages/records/ShipRecords.h"
#include "support/RecordingScreen.h"
#include "templates/SeaportSettings.h"
#include "templates/Settings.h"
#include "templates/TemplateRecords.h"
#include "user/SelectingGui.h"
#include "user/ShipVO.h"
#include "user/UserVO.h"
#include "user/UserVOImpl.h"
#include "world/World.h"
#include "world/WorldGui.h"

#include <gtest/gtest.h>

#include <functional>
#include <list>
#include <memory>
#include <string>
#include <vector>

using core::Amf;
using testing_support::dense;
using testing_support::object;

namespace {

using user_test::table;

using AlertLog = testing_support::RecordingScreen;

using Selections = user_test::SelectingGui;

// Slot templates by id: what each covers.
constexpr int kBody = 1, kRing = 2, kDragonSlot = 3, kMountSlot = 4, kShipSlot = 5, kFormSlot = 6,
              kOtherShipSlot = 7;
// A worn item carries one of these masks as its slot, while a template names a slot id. The slot
// table set in SetUp joins the two.
constexpr int kBodyMask = 4, kRingMask = 8, kFormMask = 16;
// A ship is at its berth when its area equals the default area of the seaport settings, kBerth;
// kSea is simply another area. kDockArea is where the player has to stand.
constexpr int kBerth = 500, kSea = 501, kDockArea = 77;

// Lays the fields of extra over the id and the slot, so a row lists just what its rule looks at.
// Without extra the array check skips the copying.
Amf itemTpl(int id, int slotId, Amf extra = Amf()) {
    Amf row = object({{"id", id}, {"slotId", slotId}});
    if (extra.isArray())
        for (auto const& [key, value] : extra) row[key] = value;
    return row;
}

// Public: the rows' setups reach the helpers through the base class.
class UserEquipTest : public network_test::GameChannelFixture {
public:
    // Order matters here: the fixture's GUI and the screen in place are remembered before the
    // test's own replace them, and the player is reset last, when the tables are filled.
    void SetUp() override {
        GameChannelFixture::SetUp();
        templates_test::resetWorldTables();
        previousGui = world.gui();
        // Names the player attribute that permits mixing classes. The mixing rows set attrs["mix"]
        // to 1 to switch it on.
        world.setSettings(Settings(object({{"mixTrendAttr", "mix"}})));
        // Which mask field a slot fills decides whose rules an item meets: mask for the character,
        // dragonMask, dragonFormMask, mountMask or shipMask for the others.
        world.setSlots(
            AmfLongMap<Slot>(table({object({{"id", kBody}, {"mask", kBodyMask}}),
                                    object({{"id", kRing}, {"mask", kRingMask}}),
                                    object({{"id", kDragonSlot}, {"dragonMask", 1}}),
                                    object({{"id", kMountSlot}, {"mountMask", 1}}),
                                    object({{"id", kShipSlot}, {"shipMask", 2}}),
                                    object({{"id", kFormSlot}, {"dragonFormMask", kFormMask}}),
                                    object({{"id", kOtherShipSlot}, {"shipMask", 4}})})));
        // The values sit on both sides of each limit: levels 5 and 6 around the player's 5, levels
        // 2 and 3 around the dragon's 2, qualities 3 and 4 around the mount's 3. Item 150 names
        // slot 999, which the slot table lacks.
        world.setItemTpls(AmfLongMap<ItemTpl>(table({
            itemTpl(100, kBody, object({{"level", 5}})),
            itemTpl(101, kBody, object({{"level", 6}})),
            itemTpl(102, kBody, object({{"trend", 2}})),
            itemTpl(103, kBody, object({{"trend", 2}, {"pureTrend", true}})),
            itemTpl(104, kBody, object({{"trend", 1}, {"pureTrend", true}})),
            itemTpl(105, kRing, object({{"recomendedTrend", 2}})),
            itemTpl(106, kRing, object({{"recomendedTrend", 1}})),
            itemTpl(107, kRing, object({{"trend", 3}})),
            itemTpl(110, kDragonSlot, object({{"level", 2}})),
            itemTpl(111, kDragonSlot, object({{"level", 3}})),
            itemTpl(120, kMountSlot, object({{"quality", 3}, {"level", 99}})),
            itemTpl(121, kMountSlot, object({{"mountGroupId", 9}})),
            itemTpl(122, kMountSlot, object({{"mountGroupId", 4}, {"quality", 4}})),
            itemTpl(130, kShipSlot),
            itemTpl(131, kOtherShipSlot),
            itemTpl(140, kFormSlot, object({{"trend", 2}})),
            itemTpl(141, kFormSlot, object({{"trend", 3}})),
            itemTpl(150, 999),
        })));
        // The dragon takes its level from this template: 2 admits item 110 and refuses item 111 of
        // level 3.
        world.setBotTpls(AmfLongMap<BotTpl>(table({object({{"id", 10}, {"level", 2}})})));
        // Mount 7 has quality 3 and group 4. Item 121 differs in group and item 122 in quality, so
        // each of them breaks one rule.
        world.setMountTpls(
            AmfLongMap<MountTpl>(table({object({{"id", 7}, {"quality", 3}, {"groupId", 4}})})));
        world.setSeaportSettings(
            SeaportSettings(object({{"dockArea", kDockArea},
                                    {"defaultAreaTplId", kBerth},
                                    {"shipStates", object({{"Idle", 0}, {"Sailing", 3}})}})));
        world.setShipTpls(AmfLongMap<ShipTpl>(table({object({{"id", 1}, {"kind", 1}})})));
        // Ship kind 1 takes parts whose shipMask is in 2. Item 130 has mask 2 and fits; item 131
        // has mask 4 and does not.
        world.setShipKinds(AmfLongMap<ShipKind>(table({object({{"id", 1}, {"slotsMask", 2}})})));
        previousScreen = ScreenPort::current();
        ScreenPort::install(screen);
        // The world gets no main GUI, just the object that answers which mount and which ship are
        // selected.
        world.setGui(nullptr, selections);
        world.user().reset("init");
    }
    // Puts the GUI and the screen back before the world is reset and before the fixture's own
    // TearDown, which expects to find what its SetUp made.
    void TearDown() override {
        // The fixture's main GUI is also what the world asks of it.
        std::shared_ptr<WorldGui> face = previousGui;
        world.setGui(previousGui, face);
        ScreenPort::install(previousScreen);
        world.reset();
        templates_test::resetWorldTables();
        GameChannelFixture::TearDown();
    }

    UserVO& me() { return world.user(); }
    Detail::UserVOImpl& state() { return me().getImpl(); }

    // The player at every row: level 5, class 1, a mount-less member of no
    // clan; then the row's own changes.
    void startRow(std::function<void(UserEquipTest&)> const& setup) {
        // The rows share one player. Without the reset, items worn, attributes and mounts of the
        // row before would count in this one.
        me().reset("init");
        state().nick = "Me";
        state().level = 5;
        state().trend = 1;
        // The selections live outside the player, so the reset above does not touch them and they
        // are cleared by hand.
        selections->ship.clear();
        selections->mount = 0;
        if (setup) setup(*this);
    }
    // Worn items are kept in the same bag as the rest: the place ("slots" or "dragonform") says
    // that they are worn and by whom, and slot is a mask, not a slot id. Items of one row need
    // different ids.
    void wear(std::string const& id, int tplId, int slot, char const* place = "slots") {
        state().bag.addNewItem(
            ItemData(object({{"id", id}, {"itemTplId", tplId}, {"slot", slot}, {"place", place}})));
    }
    // The trend is the dragon's class; its level comes from bot template 10.
    void giveDragon(int trend) {
        me().getDragonVO()->updateInfo(DragonData(object({{"botTplId", 10}, {"trend", trend}})),
                                       false);
    }
    // Owning the mount does not select it; rows that need both set selections->mount as well.
    void giveMount() { state().mounts[7] = 1; }
    // The clan's dock 3 with ship "s1" of kind 1, where the player leads the
    // clan and stands at the dock; `area` is where the ship is.
    void dockShip(int area) {
        // Four things have to agree before a ship can be equipped: the leader's nick is the
        // player's "Me", the player is in the dock area, the ship's dockId is the dock's 3, and
        // the ship is selected. The ship rows then vary just the ship's area and the part.
        state().clan.setClan(ClanType(
            object({{"id", 5}, {"members", dense({object({{"nick", "Me"}, {"leader", true}})})}})));
        state().areaId = kDockArea;
        state().dock.setId(3);
        ShipVO ship;
        ship.deserialize(ShipInfoData(
            object({{"id", "s1"}, {"shipTplId", 1}, {"dockId", 3}, {"areaTplId", area}})));
        AmfMap<ShipVO> ships;
        ships.emplace("s1", ship);
        state().dock.setShips(ships);
        // The id of the ship open in the dock window. While it is empty, a ship part does nothing
        // and raises no alert.
        selections->ship = "s1";
    }
    // The item being put on has the id "new" in every row, which the commands are checked against,
    // and it lies in the bag, so it does not count as worn.
    static ItemData bagItem(int tplId) {
        return ItemData(object({{"id", "new"}, {"itemTplId", tplId}, {"place", "bag"}}));
    }
    // Counts all the peer has received, including the command sent on entering the game.
    std::size_t commandCount() const { return peer.commands().size(); }

    World& world = World::sharedInstance();
    std::shared_ptr<AlertLog> screen = std::make_shared<AlertLog>();
    // What SetUp replaced, held so that TearDown can put it back.
    std::shared_ptr<ScreenPort> previousScreen;
    std::shared_ptr<MainGUI> previousGui;
    std::shared_ptr<Selections> selections = std::make_shared<Selections>();
};

// What one row expects: an alert ("Внимание" unless titled), a command with
// an optional mount id, or nothing at all.
struct Expect {
    // Field order matters: the helpers below fill this struct by position.
    enum Kind { Alert, ToSlots, Ship, Nothing } kind;
    std::string text;
    // 0 means that the command must carry no mountId field at all, not that it carries a 0.
    int mountId = 0;
    std::string title = "Внимание";
};

Expect alert(std::string text) {
    return {Expect::Alert, std::move(text)};
}
// Alerts about ships have their own title. The mount id 0 is spelled out to reach the title, the
// fourth field.
Expect shipAlert(std::string text) {
    return {Expect::Alert, std::move(text), 0, "Корабль"};
}
Expect const toSlots{Expect::ToSlots, ""};
Expect const nothing{Expect::Nothing, ""};

// The alerts are compared with these texts for equality, so a change of wording on either side
// fails the rows.
constexpr char kLevel[] = "Невозможно надеть вещь, не подходящую по уровню";
constexpr char kClasses[] = "Невозможно надевать вещи разных классов";
constexpr char kDragonOnly[] = "Данную вещь можно надеть только на дракона";

// Each row resets the player, applies its setup and puts on one item. An alert is checked at once,
// because it is raised inside the call; a command has to cross the loopback connection first, so
// it is waited for.
TEST_F(UserEquipTest, EachRuleAlertsOrSendsItsCommand) {
    // Entering sends one command of its own, which is the 1 added to the totals below.
    enterGame();
    using Setup = std::function<void(UserEquipTest&)>;
    // The name in what is printed with any failure of its row, which tells apart rows that share
    // an item.
    struct Row {
        char const* what;
        int tplId;
        Setup setup;
        Expect expect;
    };
    // Rows on one rule stand together and differ in one thing, so that the thing decides. Item
    // 102, of class 2 for a class 1 player, is refused at first, then let through for a player of
    // class 0, as a replacement of the single class item in its place, or with the mixing
    // attribute.
    Row const rows[] = {
        // The character.
        {"level equal to the player's", 100, nullptr, toSlots},
        {"one level higher", 101, nullptr, alert(kLevel)},
        {"an item of no known slot", 150, nullptr, nothing},
        {"another class", 102, nullptr, alert(kClasses)},
        {"a regalia of another class", 103, nullptr,
         alert("Вы не можете экипировать регалию, неподходящую вашему классу")},
        {"a player of class 0", 102, [](UserEquipTest& t) { t.state().trend = 0; }, toSlots},
        {"another class replacing the only class item where it goes", 102,
         [](UserEquipTest& t) { t.wear("w1", 107, kBodyMask); }, toSlots},
        {"another class with the only class item elsewhere", 102,
         [](UserEquipTest& t) { t.wear("w1", 107, kRingMask); }, alert(kClasses)},
        {"another class with two class items worn", 102,
         [](UserEquipTest& t) {
             // Both worn items sit where item 102 would go, yet the replacement exception covers a
             // single class item. With 107 of class 3 and 104 of class 1 worn, the item is
             // refused.
             t.wear("w1", 107, kBodyMask);
             t.wear("w2", 104, kBodyMask);
         },
         alert(kClasses)},
        {"mixing classes", 102, [](UserEquipTest& t) { t.state().attrs["mix"] = 1; }, toSlots},
        {"mixing classes, one level higher", 101,
         [](UserEquipTest& t) { t.state().attrs["mix"] = 1; }, alert(kLevel)},
        {"a regalia while jewellery of another class is worn", 104,
         [](UserEquipTest& t) { t.wear("w1", 105, kRingMask); },
         alert("Вы не можете экипировать регалию, потому что на вас надета бижутерия не "
               "вашего класса.")},
        {"a regalia with jewellery of its class", 104,
         [](UserEquipTest& t) { t.wear("w1", 106, kRingMask); }, toSlots},
        {"jewellery of another class under a regalia", 105,
         [](UserEquipTest& t) { t.wear("w1", 104, kBodyMask); },
         alert("Вы не можете надеть бижутерию другого класса, когда на вас экипирована "
               "регалия.")},
        {"jewellery of the regalia's class", 106,
         [](UserEquipTest& t) { t.wear("w1", 104, kBodyMask); }, toSlots},
        {"an item of no jewellery class under a regalia", 100,
         [](UserEquipTest& t) { t.wear("w1", 104, kBodyMask); }, toSlots},
        // The dragon: its template's level, and no dragon refuses.
        {"a dragon item without a dragon", 110, nullptr, alert(kDragonOnly)},
        {"a dragon item above the dragon's level", 111, [](UserEquipTest& t) { t.giveDragon(1); },
         alert(kLevel)},
        {"a dragon item at the dragon's level", 110, [](UserEquipTest& t) { t.giveDragon(1); },
         toSlots},
        // The dragon form matches the class it already wears.
        {"a dragon-form item of the worn form's class", 140,
         [](UserEquipTest& t) { t.wear("w1", 140, kFormMask, "dragonform"); }, toSlots},
        {"a dragon-form item of a class the form does not wear", 140,
         [](UserEquipTest& t) {
             // Two class 3 items against one of class 2: replacing one would leave the other. The
             // next row wears just one of them and is let through.
             t.wear("w1", 141, kFormMask, "dragonform");
             t.wear("w2", 141, kFormMask, "dragonform");
         },
         alert(kClasses)},
        {"a dragon-form item replacing the form's only class item", 140,
         [](UserEquipTest& t) { t.wear("w1", 141, kFormMask, "dragonform"); }, toSlots},
        // The mount: neither level nor class rules.
        {"a mount item without mounts", 120, nullptr,
         alert("Вещь подходит только ездовому животному")},
        {"a mount item with no mount selected", 120, [](UserEquipTest& t) { t.giveMount(); },
         alert("Данную вещь можно одеть только на ездовое животное! Откройте интерфейс ездовых "
               "животных и выберите животное, на которое нужно одеть вещи!")},
        {"a selected mount of no template", 120,
         [](UserEquipTest& t) {
             t.giveMount();
             // Mount 8 has no template, so there is no group or quality to compare with, and the
             // call ends without an alert.
             t.selections->mount = 8;
         },
         nothing},
        {"a mount item of any group, the mount's quality, any level",
         120,
         [](UserEquipTest& t) {
             // The mount must be both owned and selected. Item 120 names no group, equals the
             // mount's quality 3 and has level 99 against the player's 5, so the level is plainly
             // not looked at.
             t.giveMount();
             t.selections->mount = 7;
         },
         {Expect::ToSlots, "", 7}},
        {"a mount item of another group", 121,
         [](UserEquipTest& t) {
             // Group 9 against the mount's 4.
             t.giveMount();
             t.selections->mount = 7;
         },
         alert("Данная вещь не подходит выбранному животному!")},
        {"a mount item of a better quality", 122,
         [](UserEquipTest& t) {
             // The group matches here, 4 and 4, so quality 4 above the mount's 3 is the one reason
             // to refuse.
             t.giveMount();
             t.selections->mount = 7;
         },
         alert("Цвет вещи должен быть не выше цвета ездового животного.")},
        // The ship: only the ship's checks.
        {"a ship part with the dock window closed", 130, nullptr, nothing},
        {"a ship part for a ship that can be equipped",
         130,
         [](UserEquipTest& t) { t.dockShip(kBerth); },
         {Expect::Ship, ""}},
        {"a ship part for a ship at sea", 130, [](UserEquipTest& t) { t.dockShip(kSea); },
         shipAlert("Корабль не у причала")},
        {"a part another kind of ship takes", 131, [](UserEquipTest& t) { t.dockShip(kBerth); },
         shipAlert("Вещь не подходит данному типу корабля")},
    };

    // How many rows should have sent a command; compared with the peer's total after the loop.
    std::size_t sent = 0;
    for (Row const& row : rows) {
        SCOPED_TRACE(row.what);
        startRow(row.setup);
        screen->alerts.clear();
        // Taken after the setup, so that just what equipItem sends can end the wait below.
        std::size_t const before = commandCount();
        me().equipItem(bagItem(row.tplId));
        Expect const& e = row.expect;
        if (e.kind == Expect::Alert) {
            EXPECT_EQ(screen->alerts.size(), 1u);
            // Leaves this row alone instead of the whole test, and keeps alerts[0] from being read
            // when there is none.
            if (screen->alerts.size() != 1) continue;
            EXPECT_EQ(screen->alerts[0].title, e.title);
            EXPECT_EQ(screen->alerts[0].text, e.text);
            EXPECT_EQ(screen->alerts[0].buttons.size(), 0u);
            continue;
        }
        EXPECT_TRUE(screen->alerts.empty());
        // Silence cannot be waited for, so a command sent by mistake shows up in the total after
        // the loop.
        if (e.kind == Expect::Nothing) continue;
        // Counted before the wait, so a command that does not arrive fails the total too.
        ++sent;
        if (!network_test::runUntil([&] { return commandCount() > before; })) {
            ADD_FAILURE() << "nothing sent";
            continue;
        }
        // The last command is this row's, because each sending row waits for its own before the
        // next starts.
        Amf const command = commandsSent().back();
        if (e.kind == Expect::Ship) {
            EXPECT_EQ(static_cast<std::string>(command["cmd"]), "equipShip");
            EXPECT_EQ(static_cast<std::string>(command["shipId"]), "s1");
            EXPECT_EQ(static_cast<std::string>(command["itemId"]), "new");
            continue;
        }
        EXPECT_EQ(static_cast<std::string>(command["cmd"]), "itemToSlots");
        EXPECT_EQ(static_cast<std::string>(command["id"]), "new");
        // Putting an item on is told apart from a repair by the missing field.
        EXPECT_FALSE(command.isset("repair"));
        if (e.mountId == 0)
            EXPECT_FALSE(command.isset("mountId"));
        else
            EXPECT_EQ(static_cast<int>(command["mountId"]), e.mountId);
    }
    // The refusals and silent stops sent nothing the peer would see later.
    network_test::frame();
    // The extra 1 is the command from entering the game. A refused row that had sent something
    // would make the count too high.
    EXPECT_EQ(commandCount(), sent + 1);

    // An empty item does nothing at all.
    screen->alerts.clear();
    me().equipItem(ItemData());
    network_test::frame();
    EXPECT_TRUE(screen->alerts.empty());
    EXPECT_EQ(commandCount(), sent + 1);
}

// The class comes from the first item by id that is worn in the dragon form and has a class. In id
// order: "0" has no class, "a" is worn elsewhere, "b" has class 3 and decides, and "c" of class 2
// is not reached.
TEST_F(UserEquipTest, TheDragonFormsClassIsItsFirstClassItemById) {
    startRow(nullptr);
    // With nothing worn in the form, the answer is 0, which stands for no class.
    EXPECT_EQ(me().getDragonformTrend(), 0);
    wear("b", 141, kFormMask, "dragonform");
    wear("c", 140, kFormMask, "dragonform");
    wear("a", 107, kRingMask);               // worn, but not in the dragon form
    wear("0", 100, kFormMask, "dragonform"); // no class: passed over
    EXPECT_EQ(me().getDragonformTrend(), 3);
    // The expression answer is the same.
    ExpressionPlayer const& asPlayer = me();
    EXPECT_EQ(asPlayer.getDragonformTrend(), 3);
    // A null item gives false, although class items are worn at this point.
    EXPECT_FALSE(me().findSingleTrendItemInSlots(nullptr));
}

} // namespace
