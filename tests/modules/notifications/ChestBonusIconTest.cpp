// The online-time chest icon in the main GUI against a game server peer on
// loopback: the count-down relabelled each second, the due chest collected
// by a tap (kept when the session refuses the command), the touch shade,
// and the VIP offer of a running NPC sale opening the sale window.
#include "modules/notifications/GameScreenTestSupport.h"

#include "app/bus/Model.h"
#include "app/text/Utils.h"
#include "gui/controls/GUILabel.h"
#include "gui/controls/GUISprite.h"
#include "gui/core/Defaults.h"
#include "gui/main/MainGuiSlots.h"
#include "gui/windows/offers/GUIChestBonusIcon.h"
#include "gui/windows/offers/GUINpcActionWindow.h"
#include "network/NetworkTestSupport.h"
#include "network/commands/GameCommands.h"
#include "network/game/MorvikServer.h"
#include "peers/HttpGamePeer.h"
#include "support/AmfValues.h"
#include "templates/Npc.h"
#include "templates/TemplateValues.h"
#include "user/UserVO.h"
#include "world/World.h"

#include <string>

namespace {

using testing_support::object;

// A fixture around the chest icon that the game screen has already built; it only borrows the
// pointer from the slots. Tests set the player's bonus time or the running sales, raise an event
// or let time pass, and read the icon's mode and label. Time runs on two clocks, the server's and
// the icon's own, which tick() moves together.
class ChestBonusIconTest : public offerstest::GameScreenTest {
protected:
    void SetUp() override {
        offerstest::GameScreenTest::SetUp();
        if (IsSkipped()) return;
        chest = slots().chestBonusIcon.get();
        ASSERT_TRUE(chest);
    }
    std::string label() const { return chest->getTimeLabel()->getString(); }
    void tap() { chest->onWidgetAction(chest, 0, EvtWidgetPush, {}); }
    // A second on the server clock and on the icon's.
    void tick() {
        // The server clock goes first: the icon counts the time left from it, so in the other
        // order the label would be a second behind.
        MorvikServer::shared()->update(1.0f);
        chest->clientUpdate(1.0f);
    }

    GUIChestBonusIcon* chest = nullptr;
};

TEST_F(ChestBonusIconTest, TheChestCountsDownThenATapCollectsIt) {
    UserVO& user = World::sharedInstance().user();
    raise(164);
    EXPECT_FALSE(chest->isOpen()) << "no chest, no sale";
    EXPECT_EQ(chest->getMode(), GUIChestBonusIcon::Hidden);

    // The bonus time is a moment on the server clock, not a duration. The icon takes it up when
    // event 164 is raised.
    user.setOnlineBonusTime(now() + 100);
    raise(164);
    ASSERT_TRUE(chest->isOpen());
    EXPECT_EQ(chest->getMode(), GUIChestBonusIcon::OnlineChest);
    EXPECT_FALSE(chest->getIsChestOpened());
    EXPECT_EQ(chest->getTimeLabel()->getColor(), Gui::Default::Color("standart"));
    // The icon adds up the time it is given and writes the label when a full second is reached,
    // here after 0.5 + 0.5. The server clock has not moved meanwhile, so the label still says 100.
    chest->clientUpdate(0.5f);
    EXPECT_EQ(label(), "") << "relabelled once a second";
    chest->clientUpdate(0.5f);
    EXPECT_EQ(label(), Utils::secondsToStr(100, false, 2));
    tick();
    EXPECT_EQ(label(), Utils::secondsToStr(99, false, 2));

    // One second has passed on the server clock; 98 more and the tick make 100, exactly the due
    // time, so a chest with 0 seconds left can already be collected.
    MorvikServer::shared()->update(98.0f);
    tick();
    EXPECT_EQ(label(), "Можно собрать");
    EXPECT_TRUE(chest->getIsChestOpened());
    EXPECT_FALSE(chest->getIsCountdownActive());
    EXPECT_EQ(chest->getTimeLabel()->getColor(), Gui::Default::Color("green"));

    // A touch halves the picture's colour, 255 to 128, and letting go restores it.
    chest->setIsTouched(true);
    EXPECT_EQ(chest->getChestSprite()->getColor(), (engine::Color3B{128, 128, 128}));
    chest->setIsTouched(false);
    EXPECT_EQ(chest->getChestSprite()->getColor(), (engine::Color3B{255, 255, 255}));

    tap();
    EXPECT_TRUE(network_test::runUntil(
        [&] { return !network_test::commandsNamed(peer, "getBonus").empty(); }));
    auto const commands = network_test::commandsNamed(peer, "getBonus");
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(static_cast<std::string>(commands[0]["type"]), "online");
    // The player's chest is cleared as soon as the command is sent; the icon closes only when the
    // queued events are drained.
    EXPECT_FALSE(user.isChestBonusVisible()) << "collected";
    drain();
    EXPECT_FALSE(chest->isOpen());
}

TEST_F(ChestBonusIconTest, ARefusedSendKeepsTheChestAndAnEarlyTapExplains) {
    UserVO& user = World::sharedInstance().user();
    user.setOnlineBonusTime(now() + 50);
    raise(164);
    // With 50 seconds left the tap must not collect, so the icon stays open.
    tap();
    EXPECT_TRUE(chest->isOpen()) << "still counting down: only the explanation";
    user.setOnlineBonusTime(now() - 1);
    raise(164);
    ASSERT_EQ(label(), "Можно собрать");
    // Kept to compare after the tap: a refused command must leave the player's bonus time
    // untouched.
    double const due = user.getOnlineBonus().get<"time">();
    MorvikServer::shared()->reset(MorvikServer::ResetWithLogout);
    // Makes sure of the precondition: -1 is the result of a command that was not accepted, and the
    // tap below has to meet that same refusal.
    ASSERT_EQ(Morvik::Network::Default::Request::getBonus("online"), -1) << "the session refuses";
    // Read before the drain: the logout's own reset clears the player.
    tap();
    EXPECT_EQ(user.getOnlineBonus().get<"time">(), due) << "the chest is not lost";
    EXPECT_TRUE(chest->isOpen());
    EXPECT_EQ(label(), "Можно собрать");
}

TEST_F(ChestBonusIconTest, ARunningSaleShowsTheVipOfferUntilAChestIsDue) {
    World& world = World::sharedInstance();
    UserVO& user = world.user();
    // The action does not hold its end itself. It names the player's attribute that does, here
    // "vipEnd", set below to 3700 seconds from now.
    world.setNpcActions(AmfLongMap<NpcAction>(
        object({{"4", object({{"id", 4}, {"attrActionFinish", "vipEnd"}})}})));
    user.setAttribute("vipEnd", static_cast<int>(now()) + 3700);
    raise(157);
    ASSERT_TRUE(chest->isOpen());
    EXPECT_EQ(chest->getMode(), GUIChestBonusIcon::VipOffer);
    EXPECT_TRUE(chest->getIsChestOpened());
    EXPECT_FALSE(chest->getVipFrame()->getIsHidden());
    tick();
    EXPECT_EQ(label(), Utils::secondsToStr(3699, false, 2));

    // The tap on an offer sends nothing to collect; it fills this window from the running action,
    // which the attribute name proves.
    auto& sale = *slots().npcActionWindow;
    tap();
    EXPECT_EQ(sale.getFinishAttrName(), "vipEnd") << "the sale window was filled with action 4";

    // A due chest comes first; collected, the offer is back.
    user.setOnlineBonusTime(now());
    // No event is raised here: the icon finds the due chest in its own update and changes from the
    // offer to the chest.
    tick();
    EXPECT_EQ(chest->getMode(), GUIChestBonusIcon::OnlineChest);
    EXPECT_EQ(label(), "Можно собрать");
    EXPECT_TRUE(chest->getVipFrame()->getIsHidden());
    tap();
    // The mode is back before any drain, and the count-down to the end of the sale runs again.
    EXPECT_EQ(chest->getMode(), GUIChestBonusIcon::VipOffer);
    EXPECT_TRUE(chest->getIsCountdownActive());
    drain();
    EXPECT_TRUE(chest->isOpen());
    // The world is shared, so the sale is removed or it would show in later tests.
    world.setNpcActions({});
}

} // namespace
