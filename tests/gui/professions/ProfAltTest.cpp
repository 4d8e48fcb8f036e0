// The farm-point alt in a main GUI against a game server peer on loopback:
// where a tap opens it, the requirement hints, the buttons and what they
// send or open, watering and its reply, the countdowns on a set server
// clock, and the alts of several points in one container.
#include "gui/professions/ProfessionsTestSupport.h"

#include "gui/controls/GUILazySprite.h"
#include "gui/toolkit/hints/GUIValueAlts.h"
#include "gui/windows/professions/GUIFarmSeedWindow.h"
#include "gui/windows/professions/GUINetWindow.h"

#include <list>
#include <vector>

namespace {

using namespace proftest;

using ProfAltTest = ProfessionsTest;

// The alt's corner sits at the tap and the alt extends towards the middle of the screen. Right of
// the middle it is anchored by its right edge, otherwise by its left; below the middle by its
// bottom edge, otherwise by its top. A tap exactly on the middle therefore gives left and top.
TEST_F(ProfAltTest, ATapOpensTowardsTheMiddleAndAReadyPushGathers) {
    engine::Point const mid = middle();
    for (int unknown : {16, 99}) {
        tap(unknown, mid);
        EXPECT_FALSE(alt().isOpen()) << unknown << ": no farm, no point";
    }
    own(11, Ready).setProducts({{50, 3}});
    struct Case {
        engine::Point at;
        int anchor;
    } const cases[] = {
        {{mid.x + 10, mid.y - 10}, AnchorRight | AnchorBottom},
        {mid, AnchorLeft | AnchorTop}, // the tests are strict
        {{mid.x - 10, mid.y + 10}, AnchorLeft | AnchorTop},
        {{mid.x - 10, mid.y - 10}, AnchorLeft | AnchorBottom},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.anchor);
        // Closed first, so that each case checks a fresh opening and not the anchor left by the
        // previous tap.
        alt().close();
        tap(11, c.at);
        ASSERT_TRUE(alt().isOpen());
        EXPECT_EQ(alt().getAnchor(), c.anchor);
        EXPECT_EQ(alt().getX(), int(c.at.x));
        EXPECT_EQ(alt().getY(), int(c.at.y));
        MainGUI::ProfAlt const shown = gui->getProfAlt();
        EXPECT_TRUE(shown.open);
        EXPECT_EQ(shown.farmPointId, 11);
    }
    // The alt opened by the last case is still up; the checks from here to the push read that one.
    EXPECT_EQ(text(alt().getCaptionLabel()), "READY");
    EXPECT_EQ(text(alt().getTitleLabel()), "Поляна") << "no seed: the point type's";
    ASSERT_TRUE(alt().getItemsText());
    EXPECT_EQ(alt().getItemsText()->getText(), "<b>Собрать:</b> {sys Ромашка (3 шт.), #00A000}");
    pushAction();
    auto const gathered = await("gatherFarmPoint");
    ASSERT_EQ(gathered.size(), 1u);
    EXPECT_EQ(keys(gathered[0]), (std::set<std::string>{"cmd", "farmPointId", "cleanup"}));
    EXPECT_EQ(static_cast<int>(gathered[0]["farmPointId"]), 11);
    EXPECT_FALSE(static_cast<bool>(gathered[0]["cleanup"]));
    EXPECT_FALSE(alt().isOpen());
    EXPECT_FALSE(gui->getProfAlt().open);

    own(11, Dead);
    tap(11, mid);
    EXPECT_EQ(text(alt().getCaptionLabel()), "DEAD");
    pushAction();
    // The count includes the request already received, so the cleanup is the second entry. A dead
    // plant uses the same command as a ripe one and differs by the cleanup flag.
    auto const cleaned = await("gatherFarmPoint", 2);
    ASSERT_EQ(cleaned.size(), 2u);
    EXPECT_TRUE(static_cast<bool>(cleaned[1]["cleanup"]));
}

TEST_F(ProfAltTest, AFreePointSaysWhatIsMissingAndItsButtonOpensTheNetWindow) {
    World::sharedInstance().user().setAttribute("herbRep", 15);
    // The point asks for 20 mastery: with 15 the hint names the missing 5, and at 20 below that
    // hint is gone.
    tap(11, middle());
    ASSERT_TRUE(alt().isOpen());
    EXPECT_EQ(text(alt().getTextLabel()), "Не хватает 5 мастерства\nпрофессии \"Травник\"");
    EXPECT_EQ(alt().getTextLabel()->getColor(), (engine::Color3B{128, 0, 0}));
    EXPECT_FALSE(alt().getActionButton()) << "short of mastery: no button";
    EXPECT_EQ(text(alt().getCaptionLabel()), "SEED");

    World::sharedInstance().user().setAttribute("herbRep", 20);
    // Two points in use reach the player's limit, so the text changes although mastery now
    // suffices. Clearing the points afterwards lifts the limit again.
    own(30, Grow).setUsed(true);
    own(31, Grow).setUsed(true);
    tap(11, middle());
    EXPECT_EQ(text(alt().getTextLabel()),
              "Достигнуто максимальное количество мест добычи ресурсов");
    EXPECT_FALSE(alt().getActionButton());
    World::sharedInstance().user().getImpl().userFarmPoints.clear();

    // Enough of both: a farm that needs no net has a button that does nothing.
    tap(11, middle());
    EXPECT_FALSE(alt().getTextLabel());
    ASSERT_TRUE(alt().getActionButton());
    pushAction();
    EXPECT_TRUE(alt().isOpen());

    // Unlike point 11, this one needs a net: the push closes the alt and hands the point over to
    // the net window.
    tap(12, middle());
    EXPECT_EQ(text(alt().getCaptionLabel()), "NET");
    pushAction();
    EXPECT_FALSE(alt().isOpen());
    EXPECT_TRUE(slots().netWindow->isOpen());
    EXPECT_EQ(slots().netWindow->getFarmPoint(), World::sharedInstance().getFarmPointById(12));
    slots().netWindow->close();
}

TEST_F(ProfAltTest, WateringWaitsForItsOwnReply) {
    // plant is a reference to a point the player owns, so it is valid only while something holds
    // that point. The handle kept below does so through the logout, after which plant is read once
    // more.
    UserFarmPointVO& plant = own(13, Grow);
    // The logout at the end empties the player's points.
    auto const keep = World::sharedInstance().user().getUserFarmPointById(13);
    plant.setProcessTime(int(clock) + 500);
    // Watering is allowed from this time on: 30 seconds ahead gives a countdown and no button, one
    // second in the past gives the button.
    plant.setWateringTime(int(clock) + 30);
    tap(13, middle());
    ASSERT_TRUE(alt().isOpen());
    EXPECT_EQ(text(alt().getTextLabel()), "Растение можно полить через 30 сек. ");
    EXPECT_FALSE(alt().getActionButton()) << "not yet";

    plant.setWateringTime(int(clock) - 1);
    tap(13, middle());
    EXPECT_EQ(text(alt().getTextLabel()), "Растение можно полить");
    pushAction();
    auto const watered = await("waterFarmPoint");
    ASSERT_EQ(watered.size(), 1u);
    EXPECT_EQ(keys(watered[0]), (std::set<std::string>{"cmd", "farmPointId"}));
    int const seq = static_cast<int>(watered[0]["seq"]);
    // The alt remembers the number of its own request, since replies to other requests arrive as
    // the same event. Only a reply with this number marks the plant watered and sets the number
    // back to -1.
    EXPECT_EQ(alt().getRequestSeq(), seq) << "the number the send returned";
    EXPECT_FALSE(alt().isOpen());

    Model::sharedInstance()->scheduleEvent(Evt(210), {{"seq", seq + 7}, {"status", true}});
    frames(2);
    EXPECT_FALSE(plant.getWatered()) << "another request's reply";
    Model::sharedInstance()->scheduleEvent(Evt(210), {{"seq", seq}, {"status", true}});
    frames(2);
    EXPECT_TRUE(plant.getWatered());
    EXPECT_EQ(alt().getRequestSeq(), -1);
    tap(13, middle());
    EXPECT_EQ(text(alt().getTextLabel()), "Растение уже полито");
    EXPECT_EQ(alt().getTextLabel()->getColor(), Gui::Default::Color("green"));
    EXPECT_FALSE(alt().getActionButton());

    // A send the session refuses leaves nothing to wait for.
    plant.setWatered(false);
    // Rebuilds the alt from the unwatered plant, so that autoAction has watering to attempt and
    // fails because of the session, not for want of an action.
    alt().refresh();
    MorvikServer::shared()->reset(MorvikServer::ResetWithLogout);
    EXPECT_FALSE(alt().autoAction());
    EXPECT_EQ(alt().getRequestSeq(), -1);
    // The reply carries -1, the very value that means no request is pending. A plain comparison of
    // the two numbers would match and water the plant, so the idle state must not count as a
    // match.
    Model::sharedInstance()->scheduleEvent(Evt(210), {{"seq", -1}, {"status", true}});
    frames(2);
    EXPECT_FALSE(plant.getWatered());
}

TEST_F(ProfAltTest, TheCountdownsFollowTheServerClock) {
    // 3601 seconds are one hour and one second; at this length the caption gives the hour and
    // leaves the odd second out.
    own(11, Grow).setProcessTime(int(clock) + 3601);
    tap(11, middle());
    ASSERT_TRUE(alt().isOpen());
    EXPECT_EQ(text(alt().getCaptionLabel()), "Растёт\nОсталось: 1 ч. ");

    own(11, Grow).setProcessTime(int(clock) + 125);
    // The alt is already open, so the event for its point is what makes it take up the new time:
    // 125 seconds, or 2 min 5 sec.
    Model::sharedInstance()->scheduleEvent(Evt(141), {{"id", 11}});
    frames();
    // A tenth of a second off the whole seconds, so no change falls on the
    // last frame.
    clock += 0.1;
    std::vector<std::string> shown{text(alt().getCaptionLabel())};
    std::vector<int> changedAt;
    // Sixty steps of a thirtieth move the clock two seconds, so the caption changes twice, from 5
    // to 4 to 3. Only frames where the text differs are recorded, which would also expose a
    // skipped or repeated second.
    for (int i = 0; i < 60; ++i) {
        clock += 1.0 / 30;
        frames();
        if (text(alt().getCaptionLabel()) == shown.back()) continue;
        shown.push_back(text(alt().getCaptionLabel()));
        changedAt.push_back(i);
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"Растёт\nОсталось: 2 мин. 5 сек.",
                                               "Растёт\nОсталось: 2 мин. 4 сек.",
                                               "Растёт\nОсталось: 2 мин. 3 сек."}));
    ASSERT_EQ(changedAt.size(), 2u);
    // A second is 30 steps; the tolerance of one frame allows for the rounding that builds up when
    // thirtieths are added.
    EXPECT_NEAR(changedAt[1] - changedAt[0], 30, 1) << "once a second";
    // Closed, the alt no longer follows its point.
    alt().close();
    own(11, Ready);
    Model::sharedInstance()->scheduleEvent(Evt(141), {{"id", 11}});
    frames(2);
    EXPECT_FALSE(alt().getCaptionLabel());
}

TEST_F(ProfAltTest, SeveralPointsShareOneContainer) {
    auto container = GUIFrame::frame();
    // Three alts are laid out as a block two alts wide, while two, as below, form a single column.
    // Alts in such a container carry no action button.
    GUIProfAlt::createAltFrame(container.get(), {11, 13, 12});
    ASSERT_EQ(container->getWidgetCount(), 3);
    EXPECT_EQ(container->getLayout(), GUIFrame::LayoutBlock);
    EXPECT_EQ(container->getWidth(), int(XY(GUIProfAlt::FIXED_WIDTH)) * 2);
    for (auto const& widget : container->getWidgets())
        EXPECT_FALSE(static_cast<GUIProfAlt&>(*widget).getActionButton());

    auto two = GUIFrame::frame();
    GUIProfAlt::createAltFrame(two.get(), {11, 13});
    ASSERT_EQ(two->getWidgetCount(), 2);
    EXPECT_EQ(two->getLayout(), GUIFrame::LayoutColumn);
    // Later alts go first in the column, which grows upwards from its
    // first child: the first id stands on top.
    auto const& first = static_cast<GUIProfAlt&>(*two->getWidgets()[1]);
    EXPECT_EQ(first.getFarmPointId(), 11);
    // Coordinates grow upwards, so the larger bottom is the higher place.
    EXPECT_GT(first.getBottom(), two->getWidgets()[0]->getBottom());

    auto unknown = GUIFrame::frame();
    // Point 99 does not exist. It gets no alt of its own but brings in a combined one with point
    // id 0, so the three widgets are the combined alt and those of 11 and 13.
    GUIProfAlt::createAltFrame(unknown.get(), {11, 99, 13});
    ASSERT_EQ(unknown->getWidgetCount(), 3);
    auto const& combined = static_cast<GUIProfAlt&>(*unknown->getWidgets()[0]);
    EXPECT_EQ(combined.getFarmPointId(), 0) << "the combined alt first";
    EXPECT_EQ(text(combined.getCaptionLabel()), "SEED");

    // Eleven points: a mine the player does not work has no alt of its own.
    std::vector<int> ids(10, 11);
    ids.push_back(15);
    auto many = GUIFrame::frame();
    GUIProfAlt::createAltFrame(many.get(), ids);
    ASSERT_EQ(many->getWidgetCount(), 11);
    EXPECT_EQ(static_cast<GUIProfAlt&>(*many->getWidgets()[0]).getFarmPointId(), 0);
    for (int i = 1; i < 11; ++i)
        EXPECT_EQ(static_cast<GUIProfAlt&>(*many->getWidgets()[i]).getFarmPointId(), 11);
    ids.pop_back();
    // Dropping the mine and overwriting the last 11 with it leaves nine 11s and one 15. That is
    // ten ids, the most for which the mine still has its own alt.
    ids.back() = 15;
    auto ten = GUIFrame::frame();
    GUIProfAlt::createAltFrame(ten.get(), ids);
    EXPECT_EQ(ten->getWidgetCount(), 10) << "ten points: the mine has its own";

    // The location's profession hint, with the ids its farm objects give.
    auto hint = GUIProfessionAlt::professionAlt(
        {{"type", std::string("prof")}, {"farmPointIds", std::list<int>{11, 13}}});
    // Counted by type, because the hint may hold widgets other than the alts.
    int alts = 0;
    for (auto const& widget : hint->getWidgets())
        if (std::dynamic_pointer_cast<GUIProfAlt>(widget)) ++alts;
    EXPECT_EQ(alts, 2);

    // A null container must be tolerated; there is nothing to check afterwards except that the
    // call returns.
    GUIProfAlt::createAltFrame(nullptr, {11});
    auto none = GUIFrame::frame();
    // With no known id among them the container stays empty: the combined alt appears only beside
    // points that exist.
    GUIProfAlt::createAltFrame(none.get(), {98, 99});
    EXPECT_EQ(none->getWidgetCount(), 0);
}

} // namespace
