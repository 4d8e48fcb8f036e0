// The alert button as a value: what its short forms leave at their defaults
// (tag 0, closing left to the alert, no check box), that a copy carries its
// functions, and a press button of the short form on the real message box,
// whose own rule then decides whether the press closes it.
#include "gui/controls/ControlsTestSupport.h"
#include "gui/main/MainGUI.h"
#include "gui/toolkit/GUIAlert.h"

#include "app/bus/Model.h"
#include "app/screen/GUIAlertButtonWithTag.h"
#include "gui/core/GUIRoot.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using Button = GUIAlertButtonWithTag;

TEST(AlertButtonTest, ShortFormsReportTagZeroAndLeaveClosingToTheAlert) {
    int pressed = 0;
    Button const plain("Ok", "Green");
    Button const press("Go", "Red", [&] { ++pressed; });
    for (Button const* button : {&plain, &press}) {
        EXPECT_EQ(button->getTag(), 0) << button->getTitle();
        EXPECT_FALSE(button->getIsClossableOptional().has_value()) << button->getTitle();
        EXPECT_FALSE(button->getCheckFunction()) << button->getTitle();
        EXPECT_FALSE(button->getIsChecked()) << button->getTitle();
    }
    EXPECT_EQ(plain.getColor(), "Green");
    EXPECT_FALSE(plain.getOnPress());
    EXPECT_EQ(press.getColor(), "Red");
    ASSERT_TRUE(press.getOnPress());

    Button copy(press);
    std::vector<bool> states;
    copy.setCheckFunction([&](bool on) { states.push_back(on); });
    copy.setIsChecked(true);
    copy.setColor("Blue");
    Button const second(copy);
    second.getOnPress()();
    second.getCheckFunction()(false);
    EXPECT_EQ(pressed, 1);
    EXPECT_EQ(states, std::vector<bool>{false});
    EXPECT_TRUE(second.getIsChecked());
    EXPECT_EQ(second.getColor(), "Blue");
    EXPECT_EQ(press.getColor(), "Red");
    EXPECT_FALSE(press.getCheckFunction());
}

class AlertButtonsTest : public guitest::ControlsTest {
protected:
    void SetUp() override {
        ControlsTest::SetUp();
        if (IsSkipped()) return;
        gui = MainGUI::create();
        gui->setWidthAndHeight(64, 64);
        // The dialogs exist in play.
        gui->setState(MainGUI::StateNormal);
        GUIRoot::install(gui);
        scene->addChild(gui);
    }
    void TearDown() override {
        if (gui) scene->removeChild(gui);
        gui.reset();
        Model::sharedInstance()->clear();
        ControlsTest::TearDown();
    }
    std::shared_ptr<MainGUI> gui;
};

TEST_F(AlertButtonsTest, AShortPressButtonClosesTheBoxOnlyWhenTheBoxIsClosable) {
    for (bool closable : {true, false}) {
        int pressed = 0;
        if (gui->getAlert()) gui->getAlert()->close();
        gui->showAlert("T", "AB", {Button("B", "Green", [&] { ++pressed; })}, false, closable, {});
        GUIAlert& alert = *gui->getAlert();
        alert.getButtonsFrame()->getWidget(0)->dispatchAction(EvtWidgetPush, {});
        step(4);
        EXPECT_EQ(pressed, 1) << closable;
        EXPECT_EQ(alert.isOpen(), !closable) << closable;
    }
}

} // namespace
