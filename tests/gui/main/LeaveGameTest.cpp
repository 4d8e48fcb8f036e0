// The dialog action −151 on the main GUI: queued without a sender (as the
// re-login alert and the connection keeper queue it) or pressed as a message
// box tag, it returns the world to the login menu, unless the platform
// handed over the login data, when the application ends instead.
#include "app/bus/Model.h"
#include "app/platform/MorvikPlatforms.h"
#include "gui/main/MainGUI.h"
#include "gui/toolkit/GUIAlert.h"
#include "gui/toolkit/ToolkitTestSupport.h"
#include "world/World.h"

#include <memory>

namespace {

class LeaveGameTest : public guitest::ToolkitTest {
protected:
    void SetUp() override {
        guitest::ToolkitTest::SetUp();
        if (IsSkipped()) return;
        MorvikPlatforms::setLoginData("", "", "");
        gui = MainGUI::create();
        gui->setWidthAndHeight(64, 64);
        scene->addChild(gui);
        World::sharedInstance().setGui(gui, gui);
        gui->setState(MainGUI::StateNormal);
    }
    void TearDown() override {
        if (gui) {
            World::sharedInstance().setGui(nullptr, nullptr);
            scene->removeChild(gui);
            gui.reset();
        }
        MorvikPlatforms::setLoginData("", "", "");
        Model::sharedInstance()->clear();
        guitest::ToolkitTest::TearDown();
    }
    std::shared_ptr<MainGUI> gui;
};

TEST_F(LeaveGameTest, AQueuedActionWithoutSenderReturnsToTheLoginMenu) {
    gui->addMainGuiAction(MainGUI::kLeaveGameAction, EvtWidgetAction);
    step(2);
    EXPECT_EQ(gui->getState(), MainGUI::StateLogin);
    EXPECT_EQ(World::sharedInstance().getVideoState(), 3) << "the login menu after a reset";
}

TEST_F(LeaveGameTest, TheBoxTagClosesTheBoxAndLeaves) {
    gui->showAlert("Выход из игры", "?",
                   {GUIAlertButtonWithTag("Выход", "Red", MainGUI::kLeaveGameAction)}, false, true,
                   {});
    // Leaving drops the holder, and the box with it.
    auto box = gui->getAlert();
    auto button = box->getButtonsFrame()->getWidget(0);
    button->dispatchAction(EvtWidgetPush, {});
    step(4);
    EXPECT_FALSE(box->isOpen());
    EXPECT_FALSE(gui->getAlert());
    EXPECT_EQ(gui->getState(), MainGUI::StateLogin);
}

TEST_F(LeaveGameTest, WithTheLoginDataOfThePlatformTheWorldStaysWhereItIs) {
    MorvikPlatforms::setLoginData("https://login.example", "acc", "ann");
    gui->addMainGuiAction(MainGUI::kLeaveGameAction, EvtWidgetAction);
    step(2);
    EXPECT_EQ(gui->getState(), MainGUI::StateNormal) << "no reset for login";
}

} // namespace
