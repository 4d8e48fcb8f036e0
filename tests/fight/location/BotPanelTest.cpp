// The monster panel beside a tapped monster: where it stands, what it shows,
// the instant kill (refused without money; otherwise the spell event, the
// command and a cooldown checked once a second) and the attack routine with
// its low-health warning.
#include "location/LocationTestSupport.h"

#include "app/bus/EventRead.h"
#include "fight/gui/location/AttackBotRoutine.h"
#include "fight/gui/location/GUIBotPanel.h"
#include "gui/controls/GUILabel.h"
#include "gui/controls/GUILazySprite.h"
#include "gui/core/Tileset.h"
#include "gui/toolkit/MessageWindows.h"
#include "network/commands/GameCommands.h"
#include "support/HeardEvents.h"
#include "templates/BotTpl.h"
#include "templates/ProgressionTemplates.h"
#include "templates/Settings.h"

namespace {

using namespace locationtest;
using core::Amf;

// Drives the monster panel inside a full main GUI and reads the outcome from its widgets, the bus
// and the commands a loopback peer received. SetUp fills the world tables with two contrasting
// monsters and a player who can afford and use the instant kill on one of them. open() shows the
// panel and completes its avatar step, push() stands for a tap, and heard and commands() collect
// what the tap caused. World and its user are shared between tests, so tables are set before
// opening and the player's fields are put back in TearDown.
constexpr int kWolf = 5;

class BotPanelTest : public LocationTest {
protected:
    void SetUp() override {
        LocationTest::SetUp();
        // A skip inside the base SetUp only leaves that function, so it is asked for again here
        // before the world is filled.
        if (IsSkipped()) return;
        World& world = World::sharedInstance();
        world.setBotTpls(
            AmfLongMap<BotTpl>(object({{"5", object({{"id", 5},
                                                     {"title", "Wolf"},
                                                     {"level", 3},
                                                     {"instantKill", true},
                                                     {"skills", object({{"maxHp", 1500.0}})}})},
                                       {"6", object({{"id", 6},
                                                     {"title", "Boss"},
                                                     {"level", 9},
                                                     {"areaSwfStyle", "boss"},
                                                     {"infoLink", "bossPage"}})}})));
        // Only the wolf's level 3 has a row, so its instant kill costs 100: the 500 set below pays
        // for it, while the 99 of the money test falls one short.
        world.setLevels(AmfLongMap<Level>(
            object({{"3", object({{"id", 3}, {"level", 3}, {"instantKillPrice", 100}})}})));
        // The player's level 10 and the wolf's level 3 both lie under the cap of 20, so in the
        // attack test the health alone decides whether the warning comes.
        world.setSettings(Settings(object({{"instantKillCooldown", 10},
                                           {"lowHpWarningLevelCap", 20},
                                           {"lowHpWarningPercent", 50}})));
        world.setTrends(AmfLongMap<Trend>(
            object({{"1", object({{"id", 1}, {"spellItemTpls", object({{"0", 77}})}})},
                    {"2", object({{"id", 2}})}})));
        UserVO& me = world.user();
        // A limit of 5 admits the wolf's level 3 and not the boss's 9.
        me.getImpl().attrs["instantKillMaxLevel"] = 5;
        me.getImpl().money = 500;
        me.setTrend(1);
        // Takes what the peer has already received, so that a test counts only the commands it
        // caused itself.
        commands();
    }
    void TearDown() override {
        if (!IsSkipped()) {
            UserVO& me = World::sharedInstance().user();
            me.getImpl().attrs.clear();
            me.getImpl().money = 0;
            me.getImpl().skills.clear();
            me.setInstantKillTime(0);
            me.setTrend(0);
        }
        LocationTest::TearDown();
    }
    GUIBotPanel& panel() {
        auto* found = dynamic_cast<GUIBotPanel*>(slots().botPanel.get());
        EXPECT_NE(found, nullptr);
        return *found;
    }
    // Callers pass a temporary monster that is gone once their statement ends, so the panel must
    // not need the pointer after this returns.
    void open(AreaPort::Monster const& monster, engine::Point at = {200, 200}) {
        panel().openWithBotInfo(&monster, at);
        panel().refreshAvatar(); // as the loaded avatar does
    }
    // Calls the panel's handler directly, past hit testing and the button's own state. The instant
    // kill and info buttons are both pushed with tag 0, so the sender has to tell them apart.
    void push(GUIWidget* sender, int tag = 0) {
        panel().onWidgetAction(sender, tag, EvtWidgetPush, {});
    }
    static std::uint8_t skinOpacity(GUIFrame const& button) {
        // Without a skin the result is 0, which is neither the 255 of a usable button nor the 140
        // of a dimmed one, so a missing skin fails the checks.
        return button.getTileset(0) ? button.getTileset(0)->getOpacity() : 0;
    }
    // Monster 41 of template 5 in area 1, where the player stands; the instant kill's event must
    // carry the same 41 and 1.
    static AreaPort::Monster wolf() { return {"", 41, kWolf, 1, 0, 30, true, false}; }
    testing_support::HeardEvents heard{{285}};
};

// The panel keeps 30 points from the tap, on the side towards the centre of the 1024 × 768 screen:
// at x 800 it ends at 800 − 30 = 770, at x 100 it starts at 100 + 30 = 130. The y stays as tapped
// and only the anchor flips, so that the panel grows inwards.
TEST_F(BotPanelTest, ThePanelStandsBesideTheMonsterAwayFromTheScreenCentre) {
    struct Case {
        engine::Point at;
        int x, anchor;
    } const cases[] = {
        {{800, 600}, 770, AnchorRight | AnchorTop},
        {{800, 100}, 770, AnchorRight | AnchorBottom},
        {{100, 600}, 130, AnchorLeft | AnchorTop},
        {{100, 100}, 130, AnchorLeft | AnchorBottom},
    };
    for (auto const& c : cases) {
        panel().openWithBotInfo(nullptr, c.at);
        AreaPort::Monster const monster = wolf();
        panel().openWithBotInfo(&monster, c.at);
        EXPECT_EQ(panel().getX(), c.x);
        EXPECT_EQ(panel().getY(), int(c.at.y));
        EXPECT_EQ(panel().getAnchor(), c.anchor);
    }
    EXPECT_FALSE(panel().isOpen()) << "open once the avatar has loaded";
    panel().refreshAvatar();
    EXPECT_TRUE(panel().isOpen());
}

TEST_F(BotPanelTest, WhatThePanelShowsOfTheMonster) {
    open(wolf());
    EXPECT_EQ(panel().getNameLabel()->getString(), "Wolf [3]");
    EXPECT_EQ(panel().getHealthLabel()->getString(), "1.5k");
    EXPECT_TRUE(panel().getHealthBadge()->getIsVisible());
    EXPECT_TRUE(panel().getRankFrame(0)->getIsVisible());
    EXPECT_FALSE(panel().getRankFrame(2)->getIsVisible());
    EXPECT_TRUE(panel().getAttackButton()->getIsEnabled());
    EXPECT_EQ(skinOpacity(*panel().getAttackButton()), 255);
    EXPECT_TRUE(panel().getInstantKillButton()->getIsVisible());
    panel().close();

    // Elsewhere, hiding its health, no level shown, a boss with its own page
    // and no instant kill.
    open({"", 42, 6, 2, 0, 30, false, true});
    EXPECT_EQ(panel().getNameLabel()->getString(), "Boss");
    EXPECT_EQ(panel().getHealthLabel()->getString(), "?");
    EXPECT_FALSE(panel().getHealthBadge()->getIsVisible()) << "an info link hides the badge";
    EXPECT_TRUE(panel().getRankFrame(2)->getIsVisible());
    EXPECT_FALSE(panel().getRankFrame(0)->getIsVisible());
    // An attack that is not possible leaves its button in view, disabled and dimmed, while the
    // instant kill's button below disappears altogether.
    EXPECT_FALSE(panel().getAttackButton()->getIsEnabled());
    EXPECT_EQ(skinOpacity(*panel().getAttackButton()), 140);
    EXPECT_FALSE(panel().getInstantKillAvailable());
    EXPECT_FALSE(panel().getInstantKillButton()->getIsVisible());
}

TEST_F(BotPanelTest, TooLittleMoneyForAnInstantKillOnlyAlerts) {
    World::sharedInstance().user().getImpl().money = 99;
    open(wolf());
    // Alerts may have been shown earlier, so the count before the tap is the base and exactly one
    // more is expected.
    std::size_t const alerts = gui->getShownAlerts().size();
    push(panel().getInstantKillButton().get());
    ASSERT_EQ(gui->getShownAlerts().size(), alerts + 1);
    auto const& alert = gui->getShownAlerts().back();
    EXPECT_EQ(alert.title, "Убить монстра");
    ASSERT_EQ(alert.buttons.size(), 2u);
    EXPECT_EQ(alert.buttons.front().getTag(), GUIBotPanel::kBankTag);
    // A refusal must have no other effect: no command, no spell event, and the panel stays open.
    EXPECT_TRUE(commands().empty());
    EXPECT_TRUE(heard.drain().empty());
    EXPECT_TRUE(panel().isOpen());
}

TEST_F(BotPanelTest, AnInstantKillCastsSendsAndWaitsOutItsCooldownCheckedOnceASecond) {
    open(wolf());
    push(panel().getInstantKillButton().get());
    EXPECT_EQ(heard.drain(), std::vector<int>{285});
    EXPECT_EQ(getEventData<int>(heard.payloads[0], "botId", 0), 41);
    EXPECT_EQ(getEventData<int>(heard.payloads[0], "areaId", 0), 1);
    EXPECT_EQ(getEventData<int>(heard.payloads[0], "spellItemTplId", 0), 77);
    // The command crosses a socket, so the call is told to wait for one; commands() without a
    // number expects none.
    auto const sent = commands(1);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(cmd(sent[0]), "instantKill");
    EXPECT_EQ(static_cast<int>(sent[0]["botTplId"]), kWolf);
    EXPECT_FALSE(panel().isOpen()) << "the panel closes itself";
    double const killed = World::sharedInstance().user().getInstantKillTime();
    EXPECT_NEAR(killed, Morvik::Network::Default::getTime(), 5);

    open(wolf());
    auto const& button = panel().getInstantKillButton();
    step(40);
    // The cooldown takes the button's delegate away, so a tap reaches no handler. The delegate and
    // the full opacity must come back together.
    EXPECT_EQ(button->getDelegate(), nullptr) << "inert within the cooldown";
    EXPECT_EQ(skinOpacity(*button), 140);
    // Moves the kill back instead of waiting: at least 13 seconds have then passed against a
    // cooldown of 10, and the next periodic check has to notice it.
    World::sharedInstance().user().setInstantKillTime(killed - 13);
    step(31);
    EXPECT_EQ(button->getDelegate(), &panel()) << "usable once the cooldown passed";
    EXPECT_EQ(skinOpacity(*button), 255);
}

TEST_F(BotPanelTest, ATrendWithoutSpellsStillKills) {
    World::sharedInstance().user().setTrend(2);
    open(wolf());
    push(panel().getInstantKillButton().get());
    // Trend 2 has no spell template, so there is nothing to cast, but the command must go out all
    // the same.
    EXPECT_TRUE(heard.drain().empty());
    auto const sent = commands(1);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(cmd(sent[0]), "instantKill");
}

TEST_F(BotPanelTest, TheAttackRoutineWarnsAtLowHealthAndAttacksOnYes) {
    open(wolf());
    UserVO& me = World::sharedInstance().user();
    double const now = Morvik::Network::Default::getTime();
    me.getImpl().skills["maxHp"] = 100;
    me.getImpl().hpT0 = now - 10;
    // The span of 100 seconds began 10 seconds ago, so health that fills over it stands near 10 of
    // 100, well under the 50 percent limit even if the test runs slowly.
    me.getImpl().hpT1 = now + 90;
    push(panel().getAttackButton().get(), GUIBotPanel::kAttackTag);
    auto const& window = gui->getMsgWindow();
    ASSERT_TRUE(window && window->isOpen());
    EXPECT_TRUE(commands().empty()) << "nothing before the answer";
    auto row = std::dynamic_pointer_cast<GUIFrame>(window->getInnerFrame()->getWidget(0));
    ASSERT_TRUE(row && row->getWidgetCount() == 2);
    row->getWidget(0)->dispatchAction(EvtWidgetPush, {});
    step(2);
    auto const sent = commands(1);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(cmd(sent[0]), "attackBot");
    EXPECT_EQ(static_cast<int>(sent[0]["id"]), 41);
    EXPECT_FALSE(panel().isOpen()) << "an attack closes the panels";
}

TEST_F(BotPanelTest, AnAttackJoinsTheMonstersFightOrSendsNothingWithoutIds) {
    // With a fight id the monster is already fighting, so the command is "attack" for that fight
    // instead of "attackBot", and assaultId is absent rather than empty.
    AttackBotRoutine::performAttack("f-9", 41, 0);
    auto sent = commands(1);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(cmd(sent[0]), "attack");
    EXPECT_EQ(static_cast<std::string>(sent[0]["fightId"]), "f-9");
    EXPECT_EQ(static_cast<int>(sent[0]["team"]), 0);
    EXPECT_FALSE(sent[0].isset("assaultId"));

    open(wolf());
    // Neither a fight nor a monster is named, so nothing is sent, yet the panel closes as it does
    // after a real attack.
    AttackBotRoutine::attackBot("", 0, 0);
    EXPECT_TRUE(commands().empty());
    EXPECT_FALSE(panel().isOpen());
}

TEST_F(BotPanelTest, TheInfoButtonOpensTheWebWindow) {
    open(wolf());
    push(panel().getInfoButton().get());
    EXPECT_TRUE(gui->isWebWindowOpen());
    // The host belongs to the class and not to one panel, so it would outlast this test if it were
    // not set again at the end.
    GUIBotPanel::setLibraryHost("info.example.net");
    EXPECT_EQ(GUIBotPanel::libraryAddress(), "https://info.example.net/library/monsters/");
    GUIBotPanel::setLibraryHost("");
}

} // namespace
