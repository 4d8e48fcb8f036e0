// Widget creation, actions through the queues, touches, capture and the
// deferred open.
#include "app/bus/Model.h"
#include "gui/GuiTestSupport.h"
#include "gui/main/MainGUI.h"

#include <stdexcept>
#include <vector>

namespace {

// Drives widgets through touches and action queues and checks what reaches their delegate. The
// fixture puts a recording frame into the scene with a 20 by 20 button at (10, 10) that delegates
// to it; tests send touches to the frame, run updates and compare the recorded codes. A widget's
// action passes through its own queue and then the delegate's, so a test has to step before it
// reads the record. Creation, geometry and the deferred open are checked without touches.
struct Seen {
    GUIWidget* sender;
    int evt;
    int frame;
};

// A frame that records the actions delegated to it, with the frame number.
class Recorder : public GUIFrame {
public:
    Recorder() : GUIFrame(64, 64) {}
    void onWidgetAction(GUIWidget* sender, int, int evt, WidgetParam) override {
        seen.push_back({sender, evt, *frameNo});
    }
    // Compares addresses and never follows them, so a record may name a widget that no longer
    // exists.
    std::vector<int> codesOf(GUIWidget* sender) const {
        std::vector<int> out;
        for (auto const& s : seen)
            if (s.sender == sender) out.push_back(s.evt);
        return out;
    }
    std::vector<Seen> seen;
    // Has to be set before the first action arrives, because onWidgetAction reads through it
    // without a check.
    int* frameNo = nullptr;
};

class WidgetTest : public guitest::GuiTest {
protected:
    void SetUp() override {
        guitest::GuiTest::SetUp();
        // A skip in the base SetUp returns from that function alone, so without this test the
        // building below would still run.
        if (IsSkipped()) return;
        root = Morvik::create<Recorder>();
        root->frameNo = &frameNo;
        scene->addChild(root);
        button = GUIWidget::widget();
        button->setWidthAndHeight(20, 20);
        button->setPosition(10, 10);
        button->setDelegate(root.get(), 1);
        root->addWidget(button);
        // The size change (323) reaches the delegate by the second update.
        step(2);
        root->seen.clear();
    }
    std::shared_ptr<Recorder> root;
    std::shared_ptr<GUIWidget> button;
};

using Codes = std::vector<int>;

TEST_F(WidgetTest, TapReachesTheDelegateOneUpdateAfterTheButtonsQueue) {
    root->touchesBegan(at(15, 15));
    root->touchesEnded(at(15, 15));
    // If 2 updates are finished here, the first step makes it 3, and the second delivers while the
    // count still reads 3, hence touchedAt + 1 below.
    int const touchedAt = frameNo;
    step(); // the button's queue runs the three actions
    EXPECT_TRUE(root->seen.empty());
    step(); // the delegate's queue gets them
    ASSERT_EQ(root->codesOf(button.get()), (Codes{307, 309, 311}));
    // Delivered during the second update (frameNo counts finished ones).
    for (auto const& s : root->seen) EXPECT_EQ(s.frame, touchedAt + 1);
}

TEST_F(WidgetTest, HoldRaisesHoldAndReleaseWithoutPush) {
    button->setIsHoldEnabled(true);
    root->touchesBegan(at(15, 15));
    step(18);
    root->touchesEnded(at(15, 15));
    step(2);
    EXPECT_EQ(root->codesOf(button.get()), (Codes{307, 312, 311}));
}

TEST_F(WidgetTest, DragBeyondTenPixelsMovesWithoutPush) {
    button->setIsMovable(true);
    root->touchesBegan(at(15, 15));
    root->touchesMoved(at(23, 15)); // 8 px: nothing moves
    EXPECT_EQ(button->getX(), 10);
    root->touchesMoved(at(26, 15)); // 11 px
    // Once past the limit the button takes the whole distance, not just the part beyond ten: 10 +
    // 11 = 21.
    EXPECT_EQ(button->getX(), 21);
    root->touchesEnded(at(26, 15));
    step(2);
    Codes const codes = root->codesOf(button.get());
    EXPECT_EQ(codes, (Codes{307, 308, 310, 311}));
}

TEST_F(WidgetTest, MovableFrameTakesTheTouchFromItsButtonBeyondTenPixels) {
    auto list = Morvik::create<GUIFrame>(40, 40);
    list->setIsMovable(true);
    list->setDelegate(root.get(), 2);
    auto inner = GUIWidget::widget();
    inner->setWidthAndHeight(30, 30);
    inner->setDelegate(root.get(), 3);
    list->addWidget(inner);
    // The button covers the point touched below, so it makes way for the list.
    root->removeWidget(button);
    root->addWidget(list);

    root->touchesBegan(at(10, 10));
    root->touchesMoved(at(21, 10));
    // Past the limit the list lets go of the inner widget, which is why no 309 comes from it on
    // release.
    EXPECT_FALSE(list->getCapturedWidget());
    root->touchesEnded(at(21, 10));
    step(3);
    Codes const dragged = root->codesOf(inner.get());
    EXPECT_EQ(std::count(dragged.begin(), dragged.end(), 309), 0);
    EXPECT_EQ(list->getX(), 11);

    root->seen.clear();
    // The list now stands at x 11, so 15 is still inside it, and a move of 5 px stays below the
    // limit: the inner widget keeps its push.
    root->touchesBegan(at(15, 10));
    root->touchesMoved(at(20, 10));
    root->touchesEnded(at(20, 10));
    step(3);
    Codes const pushed = root->codesOf(inner.get());
    EXPECT_EQ(std::count(pushed.begin(), pushed.end(), 309), 1);
}

TEST_F(WidgetTest, AHiddenWidgetAndItsChildrenTakeNoTouch) {
    // A frame with a button of its own over the button, drawn after it.
    auto cover = Morvik::create<GUIFrame>(20, 20);
    cover->setPosition(10, 10);
    cover->setDelegate(root.get(), 2);
    auto coverButton = GUIWidget::widget();
    coverButton->setWidthAndHeight(20, 20);
    coverButton->setDelegate(root.get(), 3);
    cover->addWidget(coverButton);
    root->addWidget(cover);
    step(2); // the size changes reach the delegate
    auto tapAt = [this](float x, float y) {
        root->seen.clear();
        root->touchesBegan(at(x, y));
        root->touchesEnded(at(x, y));
        step(3);
    };
    tapAt(15, 15);
    EXPECT_EQ(root->codesOf(coverButton.get()), (Codes{307, 309, 311})) << "shown, it is on top";
    EXPECT_TRUE(root->codesOf(button.get()).empty());

    // Just the frame is hidden; its button carries no flag of its own and must still be passed
    // over.
    cover->setIsHidden(true);
    tapAt(15, 15);
    EXPECT_EQ(root->codesOf(button.get()), (Codes{307, 309, 311}))
        << "the tap reaches the one below";
    EXPECT_TRUE(root->codesOf(cover.get()).empty());
    EXPECT_TRUE(root->codesOf(coverButton.get()).empty());

    button->setIsHidden(true);
    tapAt(15, 15);
    EXPECT_TRUE(root->seen.empty()) << "a hidden button does not fire";
}

TEST_F(WidgetTest, ActionOfADeadSenderIsDropped) {
    root->touchesBegan(at(15, 15));
    step(); // the 307 now waits in the delegate's queue
    root->removeWidget(button);
    // Both the frame's reference and the fixture's have to go, or the sender would still be alive
    // when the delegate's queue runs.
    button.reset();
    step();
    EXPECT_TRUE(root->seen.empty());
}

TEST_F(WidgetTest, QueueEntryMayTakeItsWidgetOutOfTheFrame) {
    GUIWidget* raw = button.get();
    raw->addAction(0, [this, raw] { root->removeWidget(raw); });
    raw->addAction(0, [raw] { raw->setIsSelected(true); });
    // Leaves the frame as the owner, so the first entry gives up that reference while the queue is
    // still running. The second entry holds a bare pointer: the queue must keep the widget alive
    // until then or not run the entry.
    button.reset();
    step();
    EXPECT_EQ(root->getWidgetCount(), 0);
}

struct Throwing : GUIWidget {
    static inline int alive = 0;
    Throwing() { ++alive; }
    // The constructor has finished when init_construct throws, so a count back at 0 shows that
    // create destroyed the object on the way out.
    ~Throwing() override { --alive; }
    void init_construct() override { throw std::runtime_error("no"); }
};

TEST_F(WidgetTest, CreationProtocolAndGeometry) {
    EXPECT_THROW(Morvik::create<Throwing>(), std::runtime_error);
    EXPECT_EQ(Throwing::alive, 0);

    auto w = GUIWidget::widget();
    EXPECT_EQ(w->getFlags(), 0x602u);
    EXPECT_EQ(w->this_widget(), w);
    w->setWidthAndHeight(-5, 10);
    EXPECT_EQ(w->getWidth(), 0);
    EXPECT_EQ(w->getRight(), w->getLeft());
    w->setWidthAndHeight(20, 10);
    w->setPosition(50, 50, AnchorCenterX | AnchorRight);
    // The centre wins over the right edge when both are given: 50 - 20 / 2 = 40.
    EXPECT_EQ(w->getLeft(), 40);
    w->setPosition(50, 50, AnchorRight | AnchorTop);
    // Edges are inclusive: a right edge at 50 and a width of 20 give 50 - 20 + 1 = 31, and the
    // height of 10 gives a bottom of 41.
    EXPECT_EQ(w->getLeft(), 31);
    EXPECT_EQ(w->getBottom(), 41);
    w->setIsTransparent(false);
    w->setDelegate(nullptr, 0);
    EXPECT_TRUE(w->getIsTransparent());
}

TEST_F(WidgetTest, DeferredOpenWaitsForTheNormalState) {
    auto gui = MainGUI::create();
    MainGUI::install(gui);
    gui->setState(MainGUI::StateFight);
    auto window = GUIFrame::frame(10, 10);
    window->close();
    window->setDelaydOpenAfterFight(true);
    EXPECT_FALSE(window->open());
    // A state change without "state" is ignored, never thrown.
    EXPECT_NO_THROW(Model::sharedInstance()->dispatchEvent(EvtGuiState, EventData{}));
    EXPECT_FALSE(window->isOpen());
    gui->setState(MainGUI::StateNormal);
    // The state change is announced on the next drain.
    Model::sharedInstance()->update(0);
    EXPECT_TRUE(window->isOpen());
    EXPECT_TRUE(window->getIsVisible());
    MainGUI::install(MainGUI::create());
}

TEST_F(WidgetTest, MainGuiActionsQueueWithoutSender) {
    struct Gui : MainGUI {
        std::vector<int> got;
        void onWidgetAction(GUIWidget* sender, int id, int evt, WidgetParam) override {
            if (!sender) got.push_back(id * 1000 + evt);
        }
    };
    auto gui = Morvik::create<Gui>();
    gui->addMainGuiAction(7, EvtWidgetAction);
    scene->addChild(gui);
    step();
    // One update is enough here, since the action goes straight into the receiver's own queue.
    EXPECT_EQ(gui->got, (std::vector<int>{7000 + EvtWidgetAction}));
}

} // namespace
