// The ammunition panel in a sea battle with real ammunition: what the crew
// may fire, what the captain recommends to whom, against a game server peer
// on loopback that takes the requests.
#include "gui/ships/ShipsTestSupport.h"
#include "gui/windows/ships/GUIAmmoPanel.h"

#include "gui/controls/GUIFrameButton.h"
#include "gui/controls/GUIListPanel.h"
#include "gui/toolkit/DefaultButtons.h"
#include "gui/windows/inventory/GUISimpleCell.h"
#include "platform/engine/Director.h"
#include "platform/engine/Touch.h"

#include <gtest/gtest.h>

namespace {

using namespace ships_test;
using sea_test::kBall;
using sea_test::kFreeAmmo;

// Drives the GUI's own ammunition panel: it is opened through the module call with a mode and a
// ship part, pushed through its action handler, and its orders are read back from the peer. Tests
// play a gunner unless they switch the role themselves.
class AmmoPanelTest : public ShipsPeerTest {
protected:
    void SetUp() override {
        ShipsPeerTest::SetUp();
        if (IsSkipped()) return;
        sea_test::SeaWorld::playAs(sea_test::Gunner);
        sea.model().deserialize(sea_test::SeaWorld::state());
    }
    GUIAmmoPanel& panel() { return *slots().ammoPanel; }
    void open(GUIAmmoPanelMode mode, int part) {
        gui->openModule("ammoPanel", {{"mode", mode}, {"part", part}});
        drain();
    }
    void push(std::shared_ptr<GUIFrameButton> const& button) {
        panel().onWidgetAction(button.get(), 0, EvtWidgetPush, {});
    }
    // A touch where the GUI's point (x, y) lies, through the touch event.
    void touchAt(engine::Point const& gui) {
        // The parameter hides the member of the same name, hence this->gui. The point goes from
        // GUI to world to view coordinates because the touch is given in view coordinates, and the
        // event then reaches the panel through the model.
        engine::Point const world = this->gui->convertToWorldSpace(gui);
        engine::Point const view = engine::Director::shared().convertToUI(world);
        EventData data;
        data["touches"] = engine::TouchSet{std::make_shared<engine::Touch>(1, view)};
        Model::sharedInstance()->dispatchEvent(EvtTouchesBegan, data);
    }
};

TEST_F(AmmoPanelTest, RealAmmunitionNeedsItsItemInTheBag) {
    open(GUIAmmoPanelModeUseAmmo, 2);
    ASSERT_TRUE(panel().isOpen());
    ASSERT_TRUE(panel().getPad());
    ASSERT_TRUE(panel().getBuyButton()) << "a battle of real ammunition offers the purchase";
    // The first cell is chosen on opening: a ball, none in the bag.
    EXPECT_EQ(panel().getSelectedAmmoId(), kBall);
    // 128 is the dimmed button, 255 the full one; here the chosen ammunition cannot be fired.
    EXPECT_EQ(panel().getActionButton()->getButtonOpacity(), 128);
    EXPECT_FALSE(panel().getPad()->getCell(kBall)->getIsAvailable());

    // A ball comes into the bag: the button follows.
    sea_test::SeaWorld::putInBag("b1", sea_test::kBallItem, 3);
    // The bag is changed directly, so the test dispatches the event itself to make the panel look
    // at the bag again.
    Model::sharedInstance()->dispatchEvent(static_cast<Evt>(144), {});
    EXPECT_EQ(panel().getActionButton()->getButtonOpacity(), 255);
    EXPECT_TRUE(panel().getPad()->getCell(kBall)->getIsAvailable());
    sea.user().getBag().clear();
    Model::sharedInstance()->dispatchEvent(static_cast<Evt>(148), {});
    EXPECT_EQ(panel().getActionButton()->getButtonOpacity(), 128);

    // The free ammunition needs nothing.
    panel().getPad()->selectCell(panel().getPad()->getCell(kFreeAmmo));
    // The drain lets the panel take in the cell's choice before the selected id is read.
    drain();
    EXPECT_EQ(panel().getSelectedAmmoId(), kFreeAmmo);
    EXPECT_EQ(panel().getActionButton()->getButtonOpacity(), 255);
    push(panel().getActionButton());
    EXPECT_FALSE(panel().isOpen());
    auto const fires = commands("seaFightSetFire", 1);
    ASSERT_EQ(fires.size(), 1u);
    EXPECT_EQ(int(fires[0]["part"]), 2);
    EXPECT_EQ(int(fires[0]["ammo"]), kFreeAmmo);
}

TEST_F(AmmoPanelTest, TheCaptainRecommendsToTheCheckedGunners) {
    sea_test::SeaWorld::playAs(sea_test::Captain);
    Amf crew(Amf::TypeArray);
    // Four gunners and, below, one defender: the list must keep 4 of the 5 teammates.
    for (int id : {21, 22, 23, 24})
        crew[std::to_string(id)] = object(
            {{"id", id}, {"role", int(sea_test::Gunner)}, {"nick", "G" + std::to_string(id)}});
    crew["25"] = object({{"id", 25}, {"role", int(sea_test::Defender)}, {"nick", "D"}});
    sea.model().setRoundTeammates(AmfLongMap<Teammate>(crew));
    open(GUIAmmoPanelModeRecommendAmmo, 3);
    auto const& list = panel().getTeammateList();
    ASSERT_TRUE(list);
    ASSERT_EQ(list->getListSize(), 4) << "the gunners only";
    EXPECT_LE(list->getHeight(), gui->getHeight() / 4);
    EXPECT_EQ(panel().getActionButton()->getButtonOpacity(), 255)
        << "the first ammunition chosen on opening";
    // Two of the four are checked, so exactly two commands are due; 21 and 23 stay unchecked to
    // show that being listed is not enough.
    for (int id : {22, 24}) {
        auto* row = dynamic_cast<Gui::Default::Button::Detail::CheckboxFrame*>(
            list->getListItemById(id).get());
        ASSERT_TRUE(row);
        row->setIsChecked(true);
    }
    // Read before the push, so the comparison does not depend on what the panel does with its
    // choice afterwards.
    int const ammo = panel().getSelectedAmmoId();
    push(panel().getActionButton());
    auto const orders = commands("seaFightRecommend", 2);
    ASSERT_EQ(orders.size(), 2u);
    EXPECT_EQ(int(orders[0]["id"]), 22) << "in list order";
    EXPECT_EQ(int(orders[1]["id"]), 24);
    for (auto const& order : orders) {
        EXPECT_EQ(int(order["part"]), 3);
        EXPECT_EQ(int(order["ammo"]), ammo);
    }
}

TEST_F(AmmoPanelTest, ClosesOnTheRepliesAndOnATouchOutside) {
    open(GUIAmmoPanelModeRecommendShield, 1);
    ASSERT_TRUE(panel().isOpen());
    EXPECT_FALSE(panel().getPad()) << "shields take no ammunition";
    Model::sharedInstance()->dispatchEvent(static_cast<Evt>(94), {});
    EXPECT_FALSE(panel().isOpen());

    open(GUIAmmoPanelModeRecommendAmmo, 1);
    touchAt({float(gui->getWidth()) / 2, float(gui->getHeight()) / 2});
    EXPECT_TRUE(panel().isOpen()) << "a touch inside keeps it";
    // (5, 5) lies in the GUI's corner, beyond the panel, while the middle of the GUI is inside it.
    touchAt({5, 5});
    EXPECT_FALSE(panel().isOpen());

    // With a Buy button a touch outside does not close it; a new round does.
    open(GUIAmmoPanelModeUseAmmo, 1);
    touchAt({5, 5});
    EXPECT_TRUE(panel().isOpen());
    // The touch that closed the recommend mode has just left this one open, so the closing below
    // comes from the event.
    Model::sharedInstance()->dispatchEvent(static_cast<Evt>(92), {});
    EXPECT_FALSE(panel().isOpen());
}

TEST_F(AmmoPanelTest, AChoiceWithoutItsIdChangesNothing) {
    open(GUIAmmoPanelModeUseAmmo, 1);
    int const chosen = panel().getSelectedAmmoId();
    // Read with a default, not thrown out of the drain.
    Model::sharedInstance()->scheduleEvent(static_cast<Evt>(347), {});
    // A number is expected, so the text "x" counts as no id, like the empty payload before it.
    // Both events are queued, so an exception would come out of the drain.
    Model::sharedInstance()->scheduleEvent(static_cast<Evt>(346), {{"ammoId", std::string("x")}});
    drain();
    // -1 stands for no choice and dims the button. The last check makes sure there was a choice to
    // lose, the one made on opening.
    EXPECT_EQ(panel().getSelectedAmmoId(), -1);
    EXPECT_EQ(panel().getActionButton()->getButtonOpacity(), 128);
    EXPECT_NE(chosen, -1);
}

} // namespace
