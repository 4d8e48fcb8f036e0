// The location's fights window against a game peer on loopback: the stored
// filters and the "fightList" request of an opening, the order and filtering
// of the listed fights, the search over fighters' names, the selection kept
// across lists; the rows' teams, buttons and "attack" requests; the team
// popup's line-up.
#include "area/dialogs/GUIAreaFightsDialog.h"
#include "area/fights/AreaBattleProviders.h"
#include "area/fights/GUIFightListItem.h"
#include "area/fights/GUIPersList.h"

#include "AreaWindowsSupport.h"

#include "amf/AmfMap.h"
#include "fight/gui/BattleScreens.h"
#include "gui/controls/GUILabel.h"
#include "gui/controls/GUISmallFrames.h"
#include "gui/controls/GUITextEdit.h"
#include "gui/controls/GUIVirtualizedListPanel.h"
#include "gui/main/MainGuiSlots.h"
#include "gui/toolkit/GUIAuctionButton.h"
#include "gui/windows/chat/GUIChatUser.h"
#include "messages/records/ItemTplRecords.h"
#include "support/ScopedPortMakers.h"
#include "templates/ClanTemplates.h"
#include "user/Bag.h"
#include "user/UserFarmPointVO.h"

#include <string>
#include <vector>

namespace {

using network_test::object;
using testing_support::dense;

// Delivered by deliver() in place of a server reply: its "fights" value becomes the dialog's list,
// and an event without that key gives an empty one.
constexpr Evt kFightList = static_cast<Evt>(197);
// Expected after an attack request that goes out without an auto-use assault; while it stays
// absent the list is expected to remain open.
constexpr Evt kEntered = static_cast<Evt>(355);

// The key serves both as the persList key and as the "id" inside the record, so two fighters given
// the same key collapse into one.
struct Fighter {
    int key;
    std::string nick;
    int level, team;
    bool bot = false;
};

// Builds a raw record in the shape AreaFight is constructed from. With no fighters, persList is
// still present as an empty object, so the tests on empty teams exercise an empty line-up and not
// an absent one.
core::Amf fight(std::string const& id, std::string const& title, bool pvp, bool closed,
                std::vector<Fighter> const& fighters = {}, core::Amf::Map extra = {}) {
    core::Amf pers = object({});
    for (Fighter const& f : fighters)
        pers[std::to_string(f.key)] = object({{"id", f.key},
                                              {"nick", f.nick},
                                              {"level", f.level},
                                              {"team", f.team},
                                              {"bot", f.bot},
                                              {"kind", f.bot ? 0 : 2}});
    core::Amf record = object({{"id", id}, {"title", title}, {"pvp", pvp}, {"closed", closed}});
    record["persList"] = pers;
    // Copied last, so an extra entry can add a key such as "assaultId" or replace one set above.
    for (auto const& [key, value] : extra) record[key] = value;
    return record;
}

// Records the codes Model delivers.
struct Probe : EventListener {
    // Subscribes to the shared Model at construction, so the probe has to exist before the action
    // whose events it should catch.
    explicit Probe(std::initializer_list<Evt> codes) {
        for (Evt code : codes) Model::sharedInstance()->addEventListener(code, this);
    }
    // Codes are kept in delivery order with repeats, which lets a test prove that an event came
    // exactly once or twice.
    void onEvent(Evt evt, EventDispatcher*, EventData const&) override { seen.push_back(evt); }
    std::vector<Evt> seen;
};

// Reads the visible fights, so the result shows both the order and the effect of the current
// filter.
std::vector<std::string> ids(AreaBattlesProvider const& provider) {
    std::vector<std::string> out;
    for (AreaFight const* f : provider.getVisibleFights()) out.push_back(f->get<"id">());
    return out;
}

// Widgets that are not fighter lines are skipped by the cast. Names come in the frame's widget
// order, which for a row runs from the bottom line to the top one.
std::vector<std::string> nicks(GUIFrame const& team) {
    std::vector<std::string> out;
    for (auto const& w : team.getWidgets())
        if (auto* line = dynamic_cast<GUIChatUser*>(w.get()))
            out.push_back(line->getData().getNick());
    return out;
}

class AreaFightsTest : public areatest::AreaWindowTest {
protected:
    void SetUp() override {
        AreaWindowTest::SetUp();
        // A skip raised in the base SetUp returns from that function alone, so without this check
        // the dialog would be built on a fixture that was never completed.
        if (IsSkipped()) return;
        dialog = GUIAreaFightsDialog::areaFightsDialog();
        gui->addWidget(dialog);
    }
    void TearDown() override {
        // Releases the fixture's hold on the dialog before the base class takes its environment
        // down. TearDown also runs after a skipped SetUp, when the pointer is still null and the
        // reset does nothing.
        dialog.reset();
        AreaWindowTest::TearDown();
    }

    // Call it before open(), so that the opening finds the settings when it sets the three boxes.
    void storeSettings(core::Amf settings) { user().getImpl().fightListSettings = settings; }
    void deliver(core::Amf const& fights) {
        // The event is queued, not handled on the spot; the drain() that follows lets the dialog
        // process it, so callers can assert right after deliver() returns.
        Model::sharedInstance()->scheduleEvent(
            kFightList, {{"seq", 1}, {"status", true}, {"fights", AmfMap<AreaFight>(fights)}});
        drain();
    }
    std::string status() const { return dialog->getStatusLabel()->getString(); }
    // Hands the press straight to the dialog's handler, with no mouse input or hit testing
    // involved.
    void push(GUIWidget* widget) { dialog->onWidgetAction(widget, 0, EvtWidgetPush, {}); }

    std::shared_ptr<GUIAreaFightsDialog> dialog;
};

TEST_F(AreaFightsTest, WithoutSettingsAllBoxesAreOnAndAnArrayIsListedInKeyOrder) {
    dialog->open();
    EXPECT_TRUE(dialog->getMonstersBox()->getIsChecked());
    EXPECT_TRUE(dialog->getPlayersBox()->getIsChecked());
    EXPECT_TRUE(dialog->getClosedBox()->getIsChecked());
    EXPECT_TRUE(dialog->getLoadingGear()->isOpen());
    EXPECT_FALSE(dialog->getStatusLabel()->getIsVisible());
    // Opening the window must send one request and no more.
    auto const commands = sent(1);
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(std::string(commands[0]["cmd"]), "fightList");

    core::Amf list(core::Amf::TypeArray);
    // Odd indexes are player fights, even ones are not, and fight 3 is closed as well. All twelve
    // can therefore appear only if each of the three boxes lets its kind through.
    for (int i = 0; i < 12; ++i) list.add(fight("f" + std::to_string(i), "t", i % 2, i == 3));
    deliver(list);
    EXPECT_FALSE(dialog->getLoadingGear()->isOpen());
    // The array indexes are ordered as text, not as numbers, so 10 and 11 come between 1 and 2.
    EXPECT_EQ(ids(*dialog->getProvider()),
              (std::vector<std::string>{"f0", "f1", "f10", "f11", "f2", "f3", "f4", "f5", "f6",
                                        "f7", "f8", "f9"}));
    EXPECT_EQ(status(), "Сражений на локации с учётом фильтра: 12");
}

TEST_F(AreaFightsTest, StoredSettingsFilterAndTheSearchAppliesAtTheNextList) {
    // Once settings exist, a key missing from them reads as off. This differs from having no
    // settings at all, where every box starts checked.
    storeSettings(object({{"showPvp", true}}));
    dialog->open();
    EXPECT_FALSE(dialog->getMonstersBox()->getIsChecked());
    EXPECT_TRUE(dialog->getPlayersBox()->getIsChecked());
    EXPECT_FALSE(dialog->getClosedBox()->getIsChecked());
    // Each fight tests one rule for the search "иван": "a" has the name in its title alone, "b"
    // has it as a fighter, while "c" is not a player fight and "d" is closed, so the boxes drop
    // those two although a fighter matches.
    core::Amf const list =
        object({{"a", fight("a", "Иван", true, false, {{1, "Пётр", 10, 1}})},
                {"b", fight("b", "x", true, false, {{1, "Пётр", 10, 1}, {2, "Иван", 5, 2}})},
                {"c", fight("c", "x", false, false, {{1, "Иван", 10, 1}})},
                {"d", fight("d", "x", true, true, {{1, "Иван", 10, 1}})}});
    deliver(list);
    EXPECT_EQ(ids(*dialog->getProvider()), (std::vector<std::string>{"a", "b"}));

    // Typing alone changes nothing; the next list applies it. A title is
    // never searched.
    dialog->getSearchField()->setString("иВаН");
    EXPECT_EQ(ids(*dialog->getProvider()), (std::vector<std::string>{"a", "b"}));
    deliver(list);
    // The mixed-case text finds "Иван", so matching ignores case for Cyrillic too. Fight "a" drops
    // out because its sole fighter is "Пётр".
    EXPECT_EQ(ids(*dialog->getProvider()), (std::vector<std::string>{"b"}));
    EXPECT_EQ(status(), "Сражений на локации с учётом фильтра: 1");

    dialog->getSearchField()->setString("нет такого");
    // Unlike typing, pushing a box refilters at once, without a new list. With this one off too,
    // no box is left to let a fight through.
    push(dialog->getPlayersBox().get());
    EXPECT_FALSE(dialog->getPlayersBox()->getIsChecked());
    EXPECT_TRUE(ids(*dialog->getProvider()).empty());
    EXPECT_EQ(status(), "Сражений на локации с учётом фильтра нет");
    // Every push saves all three boxes.
    core::Amf const& saved = user().getFightListSettings();
    ASSERT_TRUE(saved.isArray());
    EXPECT_FALSE(bool(saved["showPve"]));
    EXPECT_FALSE(bool(saved["showPvp"]));
    EXPECT_FALSE(bool(saved["showClosed"]));
    // A false value alone would not prove that the box was saved; isset shows that the key itself
    // was written.
    EXPECT_TRUE(saved.isset("showClosed"));
}

TEST_F(AreaFightsTest, HiddenNicksAreSearchedAsTheirMaskOnly) {
    user().setAttribute("hideInterfaceAndMorokForBG", 1);
    // The provider is used on its own here, without the dialog, so setFilter takes effect
    // immediately.
    AreaBattlesProvider provider(100);
    provider.addFight(AreaFight(fight("a", "t", true, false, {{1, "Иван", 10, 1}})));
    provider.addFight(AreaFight(fight("b", "t", true, false)));
    // With nicks hidden, the real name "иван" finds nothing, while "мор" matches the mask "Морок"
    // that stands for the fighter in "a". Fight "b" has no fighters, so it passes the empty filter
    // alone.
    struct Case {
        std::wstring filter;
        std::vector<std::string> shown;
    } const cases[] = {{L"иван", {}}, {L"мор", {"a"}}, {L"", {"a", "b"}}};
    for (auto const& c : cases) {
        provider.setFilter(c.filter);
        EXPECT_EQ(ids(provider), c.shown);
    }
    auto const row =
        GUIFightListItem::fightListItem(AreaFight(fight("a", "Настоящий", true, false)), 1000);
    // The record's own title is replaced as well, since it could give away the names.
    EXPECT_EQ(row->getTitleLabel()->getString(), "Морок vs Морок");
    // The other tests compare real nicks and titles, so the masking is switched off again.
    user().setAttribute("hideInterfaceAndMorokForBG", 0);
}

TEST_F(AreaFightsTest, TheSelectionStaysOnlyWhileItsFightIsListed) {
    dialog->open();
    deliver(dense({fight("x", "t", true, false), fight("y", "t", true, false)}));
    // This event selects a fight by its id, as a row would be selected in the window.
    Model::sharedInstance()->scheduleEvent(static_cast<Evt>(356), {{"id", std::string("y")}});
    drain();
    EXPECT_EQ(dialog->getProvider()->getSelectedFightId(), "y");
    // Fight "y" moves from second place to first, so the selection must follow the id and not the
    // position.
    deliver(dense({fight("y", "t", true, false)}));
    EXPECT_EQ(dialog->getProvider()->getSelectedFightId(), "y");
    deliver(dense({fight("x", "t", true, false)}));
    // An empty id means that nothing is selected; the selection does not jump to a fight that
    // remains.
    EXPECT_EQ(dialog->getProvider()->getSelectedFightId(), "");
    // Keys missing from the events take their defaults.
    Model::sharedInstance()->scheduleEvent(static_cast<Evt>(356), {});
    Model::sharedInstance()->scheduleEvent(kFightList, {});
    drain();
    EXPECT_EQ(dialog->getProvider()->getSelectedFightId(), "");
    EXPECT_EQ(dialog->getProvider()->getCount(), 0);
    EXPECT_EQ(status(), "Сражений на локации с учётом фильтра нет");
}

TEST_F(AreaFightsTest, ARefusedListRequestTakesTheGearDownAtOnce) {
    // With the connection gone before the opening, the request fails. No reply will ever come to
    // end the wait, so the window has to leave its loading state by itself.
    disconnect();
    dialog->open();
    EXPECT_FALSE(dialog->getLoadingGear()->isOpen());
    EXPECT_TRUE(dialog->getStatusLabel()->getIsVisible());
    EXPECT_EQ(status(), "Сражений на локации с учётом фильтра нет");
}

TEST_F(AreaFightsTest, ARowShowsTheFirstThreeOfATeamHighestOnTopAndCountsThemAll) {
    // The row takes the first three of team 1 in key order, A, B and C, and only then sorts them
    // by level: 5, 7, 9. D is fourth and is left out despite level 99. X belongs to team 3 and
    // appears on neither side.
    auto const row = GUIFightListItem::fightListItem(AreaFight(fight("f", "t", true, false,
                                                                     {{1, "A", 5, 1},
                                                                      {2, "B", 9, 1},
                                                                      {3, "C", 7, 1},
                                                                      {4, "D", 99, 1},
                                                                      {5, "E", 1, 1},
                                                                      {6, "X", 50, 3},
                                                                      {7, "Z", 3, 2}})),
                                                     1600);
    // The column stacks upwards: the last line is the top one.
    EXPECT_EQ(nicks(*row->getFirstTeamFrame()), (std::vector<std::string>{"A", "C", "B"}));
    EXPECT_EQ(nicks(*row->getSecondTeamFrame()), (std::vector<std::string>{"Z"}));
    // The number is the size of the whole team, 5, not the three lines shown.
    EXPECT_EQ(row->getShowButton(1)->getLabel()->getString(), "ПОКАЗАТЬ ВСЕХ (5)");
    EXPECT_EQ(row->getShowButton(2)->getLabel()->getString(), "ПОКАЗАТЬ ВСЕХ (1)");
    EXPECT_EQ(row->getEnterButton()->getLabel()->getString(), "ВСТУПИТЬ В БОЙ");
    EXPECT_EQ(row->getIconPath(), "static/data/gui/icons/area_fights/bigPvpIcon.png");

    // The popup is built from the same fight but lists the complete team.
    auto const list = GUIPersList::create(row->getFight(), 1);
    auto const& provider = *list->getProvider();
    ASSERT_EQ(provider.getCount(), 5);
    std::vector<int> levels;
    for (BaseUser const& u : provider.getUsers()) levels.push_back(u.get<4>());
    // Here sorting covers all five fighters, highest first, so D with 99 leads the list although
    // the row omits it.
    EXPECT_EQ(levels, (std::vector<int>{99, 9, 7, 5, 1}));
    EXPECT_EQ(list->getHeading()->getString(), "Состав первой команды");
    EXPECT_EQ(list->getList()->getHeight(), provider.getItemHeight() * 5);
    // A team without fighters must still build: the heading is there, and the list measures zero
    // both ways.
    auto const empty = GUIPersList::create(AreaFight(fight("g", "t", true, false)), 2);
    EXPECT_EQ(empty->getProvider()->getItemWidth(), 0);
    EXPECT_EQ(empty->getList()->getHeight(), 0);
    EXPECT_EQ(empty->getHeading()->getString(), "Состав второй команды");
}

TEST_F(AreaFightsTest, AShowTeamButtonTogglesItsTeamPopup) {
    gui->setState(MainGUI::StateNormal);
    auto const& popups = gui->getPopupManager();
    ASSERT_TRUE(popups);
    auto const row = GUIFightListItem::fightListItem(
        AreaFight(fight("f", "t", true, false, {{1, "A", 5, 1}, {2, "B", 6, 2}})), 1600);
    gui->addWidget(row);
    // Hides the fixture's push() inside this test: the press goes to the row, which owns the
    // button, and not to the dialog.
    auto const push = [&](int team) {
        row->onWidgetAction(row->getShowButton(team).get(), 0, EvtWidgetPush, {});
    };
    push(1);
    ASSERT_TRUE(popups->hasOpenPopups());
    // The same button closes the popup it opened, so a second press must not stack another one.
    push(1);
    EXPECT_FALSE(popups->hasOpenPopups());
}

TEST_F(AreaFightsTest, TheFightDecidesTheButtonsAndTheIcon) {
    // Icon 4 is the one icon registered, which makes id 5 in the table below an unknown icon.
    World::sharedInstance().setFightIcons(
        AmfLongMap<FightIcon>(object({{"4", object({{"urlMobile", "static/icons/own.png"}})}})));
    // The rules the table pins down: an assault or a deathmatch swaps the enter button for two
    // help buttons; a closed fight has neither, even when it is a deathmatch; a registered icon
    // beats the epic one, and an unknown id falls back to the default.
    struct Case {
        char const* name;
        core::Amf::Map extra;
        bool closed, enter, help;
        std::string icon;
    } const cases[] = {
        {"plain", {}, false, true, false, "bigPvpIcon.png"},
        {"assault", {{"assaultId", 7}}, false, false, true, "bigPvpIcon.png"},
        {"deathmatch", {{"deathmatch", true}}, false, false, true, "bigPvpIcon.png"},
        {"closed", {{"deathmatch", true}}, true, false, false, "bigPvpIcon.png"},
        {"epic", {{"epic", true}}, false, true, false, "bigEpicIcon.png"},
        {"icon over epic", {{"epic", true}, {"iconId", 4}}, false, true, false, "own.png"},
        {"unknown icon", {{"iconId", 5}}, false, true, false, "bigPvpIcon.png"},
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.name);
        auto const row = GUIFightListItem::fightListItem(
            AreaFight(fight("f", "t", true, c.closed, {}, c.extra)), 1600);
        EXPECT_EQ(bool(row->getEnterButton()), c.enter);
        EXPECT_EQ(bool(row->getHelpButton(1)), c.help);
        EXPECT_EQ(bool(row->getHelpButton(2)), c.help);
        EXPECT_EQ(bool(row->getClosedLabel()), c.closed);
        // The fights here have no fighters, yet both team buttons must exist.
        EXPECT_TRUE(row->getShowButton(1) && row->getShowButton(2));
        std::string const& icon = row->getIconPath();
        // Registered and built-in icons live in different folders, so just the file name after the
        // last slash is compared.
        EXPECT_EQ(icon.substr(icon.rfind('/') + 1), c.icon);
    }
}

TEST_F(AreaFightsTest, AFarmPointFightIsHelpedThroughAnAssaultUnlessItIsThePlayersOwn) {
    Detail::UserVOImpl& s = user().getImpl();
    std::string const nick = user().getNick();
    // The player takes the nick that point 9 has as its owner; the old nick is put back at the
    // end.
    user().setNick("Хозяин");
    auto contested = std::make_shared<UserFarmPointVO>(8, "");
    // The id differs from that of the row's fight, "f", so a point counts as fought over whichever
    // fight it names.
    contested->setFightId("war");
    BaseUser owner;
    owner.set<2>(std::string("Хозяин"));
    auto owned = std::make_shared<UserFarmPointVO>(9, "");
    owned->setOwner(owner);
    // Point 8 is known in the area alone, point 9 is in both maps, and point 7 is in neither.
    s.areaFarmPoints = {{8, contested}, {9, owned}};
    s.userFarmPoints = {{9, std::make_shared<UserFarmPointVO>(9, "")}};
    struct Case {
        int point;
        bool known, enter, needsAssault;
    } const cases[] = {
        {7, false, false, false}, // unknown: the fight's own deathmatch decides
        {8, true, false, true},   // fought over: help through an assault
        {9, true, true, false},   // the player's own: entered as such
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.point);
        // Every record is also a deathmatch. Point 7 thus shows help buttons through that flag
        // without needing an assault, while point 9 offers entry in spite of it.
        auto const row = GUIFightListItem::fightListItem(
            AreaFight(
                fight("f", "t", true, false, {}, {{"farmPointId", c.point}, {"deathmatch", true}})),
            1600);
        bool help = false, assault = false;
        // Starts at -1 so that the check below proves checkFarmPoint writes 0 to it, even when it
        // returns false for the unknown point 7.
        int side = -1;
        EXPECT_EQ(row->checkFarmPoint(c.point, help, side, assault), c.known);
        EXPECT_EQ(bool(row->getEnterButton()), c.enter);
        EXPECT_EQ(bool(row->getHelpButton(1)), !c.enter);
        EXPECT_EQ(row->getNeedsAssault(), c.needsAssault);
        EXPECT_EQ(side, 0);
    }
    s.areaFarmPoints.clear();
    s.userFarmPoints.clear();
    user().setNick(nick);
}

TEST_F(AreaFightsTest, HelpingSendsAttackWithTheAutoUseAssaultAndStaysOpen) {
    World& world = World::sharedInstance();
    // Sets up the chain that picks an assault without asking: assault 7 costs item 50, item 50 is
    // marked for automatic use, and the bag holds one.
    world.setItemTpls(AmfLongMap<ItemTpl>(object({{"50", object({{"id", 50}})}})));
    world.setAssaultTpls(
        AmfLongMap<Template::AssaultTpl>(object({{"7", object({{"id", 7}, {"itemTplId", 50}})}})));
    user().getImpl().autoUseItems = {{50, 1}};
    user().getBag().setItems(AmfMap<ItemData>(object(
        {{"i", object({{"id", "i"}, {"itemTplId", 50}, {"place", object({{"bag", 1}})}})}})));
    Probe probe{kEntered};

    // The fight's own assault id, 3, gives the row its help buttons; it is not the id that gets
    // sent.
    auto const assault = GUIFightListItem::fightListItem(
        AreaFight(fight("f1", "t", true, false, {}, {{"assaultId", 3}})), 1600);
    assault->onWidgetAction(assault->getHelpButton(2).get(), 0, EvtWidgetPush, {});
    drain();
    auto commands = sent(1);
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(std::string(commands[0]["cmd"]), "attack");
    EXPECT_EQ(std::string(commands[0]["fightId"]), "f1");
    EXPECT_EQ(int(commands[0]["team"]), 2);
    // This is the player's assault, found through the item in the bag, and not the 3 carried by
    // the fight.
    EXPECT_EQ(int(commands[0]["assaultId"]), 7);
    // No entered event after an automatic assault, which is why the list stays open for further
    // help.
    EXPECT_TRUE(probe.seen.empty());

    // Without the item in the bag the attack dialog chooses (it only asks
    // for the player's assaults); its choice is sent and closes the list.
    testing_support::ScopedPortMakers<BattleScreenPort> const battle(
        Morvik::Fight::battleScreenMakers());
    // A reference to the gui's slot, so the assignment below installs the dialog that the row will
    // reach through the gui.
    auto& attackDialog = gui->getSlots().attackUserDialog;
    attackDialog = BattleScreenPort::make(&BattleScreenPort::Makers::attackUser);
    attackDialog->close();
    // Automatic use of item 50 is still switched on, but with none left the row has to fall back
    // on the dialog.
    user().getBag().clear();
    assault->onWidgetAction(assault->getHelpButton(1).get(), 0, EvtWidgetPush, {});
    commands = sent(1);
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(std::string(commands[0]["cmd"]), "assault") << "no attack yet";
    // The action code is the chosen assault's id: the 9 given here comes back as "assaultId" in
    // the attack.
    attackDialog->onWidgetAction(nullptr, 9, EvtWidgetPush, {});
    drain();
    commands = sent(1);
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(int(commands[0]["assaultId"]), 9);
    EXPECT_EQ(probe.seen, std::vector<Evt>{kEntered});

    // A deathmatch needs no assault, so the attack leaves at once without an "assaultId" key, even
    // with the bag empty, and the entered event fires a second time.
    auto const deathmatch = GUIFightListItem::fightListItem(
        AreaFight(fight("f2", "t", true, false, {}, {{"deathmatch", true}})), 1600);
    deathmatch->onWidgetAction(deathmatch->getHelpButton(1).get(), 0, EvtWidgetPush, {});
    drain();
    commands = sent(1);
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(int(commands[0]["team"]), 1);
    EXPECT_FALSE(commands[0].isset("assaultId"));
    EXPECT_EQ(probe.seen, (std::vector<Evt>{kEntered, kEntered}));
}

TEST_F(AreaFightsTest, TheListClosesOnEnteringOnlyWhenTheAttackWentOut) {
    dialog->open();
    deliver(dense({fight("f", "t", true, false)}));
    // The row is created apart from the dialog's list, so the dialog can learn of the entry only
    // through the event.
    auto const row = GUIFightListItem::fightListItem(AreaFight(fight("f", "t", true, false)), 1600);
    disconnect();
    row->onWidgetAction(row->getEnterButton().get(), 0, EvtWidgetPush, {});
    drain();
    // The attack could not be sent, so closing now would leave the player with neither a fight nor
    // the list.
    EXPECT_TRUE(dialog->isOpen());
    connect();
    row->onWidgetAction(row->getEnterButton().get(), 0, EvtWidgetPush, {});
    drain();
    EXPECT_FALSE(dialog->isOpen());
    std::vector<core::Amf> attacks;
    // The opening sent a "fightList" request too, so the attacks are picked out by name.
    for (core::Amf const& c : sent(1))
        if (std::string(c["cmd"]) == "attack") attacks.push_back(c);
    // Exactly one: the press made while disconnected is not kept and resent after connecting.
    ASSERT_EQ(attacks.size(), 1u);
    // Entering through the main button names no side and sends 0, where the help buttons send 1 or
    // 2.
    EXPECT_EQ(int(attacks[0]["team"]), 0);
}

} // namespace
