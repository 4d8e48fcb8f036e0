// The reused message windows through the main GUI: an answer runs its
// callback once and closes, announced on the next drain; equal button
// widths; a callback that reopens its window; the edit dialog's answers and
// its onClose at every opening; the close button through the main GUI.
#include "gui/toolkit/MessageWindows.h"
#include "app/bus/EventRead.h"
#include "app/bus/Model.h"
#include "gui/main/MainGUI.h"
#include "gui/toolkit/ToolkitTestSupport.h"

#include <vector>

namespace {

using Gui::Message::GUIEditTextWndDef;
using Gui::Message::MessageDef;

struct Closed : EventListener {
    std::vector<std::string> modules;
    void onEvent(Evt, EventDispatcher*, EventData const& data) override {
        modules.push_back(getEventData<std::string>(data, "module", "?"));
    }
};

class MessageWindowsTest : public guitest::ToolkitTest {
protected:
    void SetUp() override {
        guitest::ToolkitTest::SetUp();
        if (IsSkipped()) return;
        gui = MainGUI::create();
        gui->setWidthAndHeight(64, 64);
        // The dialogs exist in play.
        gui->setState(MainGUI::StateNormal);
        GUIRoot::install(gui);
        scene->addChild(gui);
        Model::sharedInstance()->clear();
        Model::sharedInstance()->addEventListener(Evt(EvtWidgetClosed), &closed);
    }
    void TearDown() override {
        closed.unsubscribeAllDispatchers();
        if (gui) scene->removeChild(gui);
        gui.reset();
        guitest::ToolkitTest::TearDown();
    }
    // The row of two buttons at the bottom of an inner frame.
    static std::shared_ptr<GUIFrame> buttons(GUIFrame& inner) {
        return std::dynamic_pointer_cast<GUIFrame>(inner.getWidget(0));
    }
    // A push as the player makes it: the button's queue, then its own
    // delegate's (the adapter is its own delegate).
    void push(GUIWidget& button) {
        button.dispatchAction(EvtWidgetPush, {});
        step(2);
    }
    std::shared_ptr<MainGUI> gui;
    Closed closed;
};

TEST_F(MessageWindowsTest, YesRunsOnceClosesAndIsAnnounced) {
    int yes = 0, no = 0;
    MessageDef def;
    def.onYes = [&] { ++yes; };
    def.onNo = [&] { ++no; };
    gui->showMsgWindow(def);
    auto const& w = gui->getMsgWindow();
    EXPECT_TRUE(w->isOpen());
    EXPECT_EQ(w->getTitle(), "ИНФОРМАЦИЯ");
    EXPECT_EQ(w->getX(), 32);
    EXPECT_EQ(w->getY(), 64);
    EXPECT_EQ(w->getAnchor(), 17);
    auto row = buttons(*w->getInnerFrame());
    ASSERT_TRUE(row && row->getWidgetCount() == 2);
    // Short labels: both buttons take the 200-unit minimum.
    EXPECT_EQ(row->getWidget(0)->getWidth(), int(XY(200)));
    EXPECT_EQ(row->getWidget(1)->getWidth(), int(XY(200)));
    Model::sharedInstance()->update(0);
    closed.modules.clear();
    push(*row->getWidget(0));
    EXPECT_EQ(yes, 1);
    EXPECT_EQ(no, 0);
    EXPECT_FALSE(w->isOpen());
    Model::sharedInstance()->update(0);
    EXPECT_EQ(closed.modules, (std::vector<std::string>{"msgWindow"}));
}

TEST_F(MessageWindowsTest, ACallbackMayReopenItsWindow) {
    int first = 0, second = 0;
    MessageDef again;
    again.title = "second";
    again.onYes = [&] { ++second; };
    MessageDef def;
    def.onNo = [&] {
        ++first;
        gui->showMsgWindow(again);
    };
    gui->showMsgWindow(def);
    push(*buttons(*gui->getMsgWindow()->getInnerFrame())->getWidget(1));
    EXPECT_EQ(first, 1);
    // The close that followed the callback left the new message open.
    EXPECT_TRUE(gui->getMsgWindow()->isOpen());
    EXPECT_EQ(gui->getMsgWindow()->getTitle(), "SECOND");
    push(*buttons(*gui->getMsgWindow()->getInnerFrame())->getWidget(0));
    EXPECT_EQ(second, 1);
    EXPECT_FALSE(gui->getMsgWindow()->isOpen());
}

TEST_F(MessageWindowsTest, EditDialogAnswersAndReportsCloseAtEveryOpening) {
    std::vector<std::string> log;
    GUIEditTextWndDef def;
    def.onAccept = [&](std::string const& text) { log.push_back("accept:" + text); };
    def.onClose = [&] { log.push_back("close"); };
    auto const& dialog = gui->getEditTextWindow();
    gui->showGUIEditTextWnd(def);
    auto row = buttons(*dialog->getInnerFrame());
    ASSERT_TRUE(row);
    EXPECT_EQ(row->getWidget(0)->getWidth(), int(XY(100)));
    EXPECT_EQ(dialog->getTextEdit()->getWidth(), int(XY(400)));
    EXPECT_EQ(dialog->getTextEdit()->getHeight(), int(XY(92)));
    push(*row->getWidget(0));
    EXPECT_EQ(log, (std::vector<std::string>{"accept:"}));
    EXPECT_FALSE(dialog->isOpen());
    // Opened again and closed by its close button, through the main GUI.
    gui->showGUIEditTextWnd(def);
    ASSERT_TRUE(dialog->isOpen());
    push(*dialog->getCloseButton());
    EXPECT_FALSE(dialog->isOpen());
    EXPECT_EQ(log, (std::vector<std::string>{"accept:", "close"}));
}

TEST_F(MessageWindowsTest, InfoWindowShowsOnlyTheLastText) {
    gui->showInfoWindow("a", "FIRST");
    gui->showInfoWindow("b", "SECOND");
    auto const& inner = gui->getInfoWindow()->getInnerFrame();
    ASSERT_EQ(inner->getWidgetCount(), 1);
    auto label = std::dynamic_pointer_cast<GUILabel>(inner->getWidget(0));
    ASSERT_TRUE(label);
    EXPECT_EQ(label->getString(), "SECOND");
    EXPECT_EQ(gui->getInfoWindow()->getTitle(), "B");
}

} // namespace
