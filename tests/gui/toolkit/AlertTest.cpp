// The message box through MainGUI::showAlert: the two filters, the reconnect
// box and its keeper call, priority, the close button and on-close, press
// and check buttons, sizes, and the backdrop drawn over a white screen.
#include "gui/controls/ControlsTestSupport.h"
#include "gui/controls/GUIFrameButton.h"
#include "gui/main/MainGUI.h"
#include "gui/toolkit/GUIAlert.h"

#include "app/bus/Model.h"
#include "gui/core/GUIRoot.h"
#include "network/game/ConnectionKeeper.h"

#include <cmath>

namespace {

using Button = GUIAlertButtonWithTag;

// Fixture for the tests below: a fresh 64 by 64 MainGUI is installed as the GUI root and put in
// the scene, so showAlert, taps and drawn frames go through the real widget tree. Unlike the
// fixture for the button value tests, it sets no GUI state.
class AlertTest : public guitest::ControlsTest {
protected:
    void SetUp() override {
        ControlsTest::SetUp();
        // A skip in the base SetUp does not end this function, so without the return the code
        // below would go on building the GUI after a skip.
        if (IsSkipped()) return;
        gui = MainGUI::create();
        gui->setWidthAndHeight(64, 64);
        GUIRoot::install(gui);
        scene->addChild(gui);
    }
    void TearDown() override {
        // TearDown also runs after a skipped SetUp, where gui is still null.
        if (gui) scene->removeChild(gui);
        gui.reset();
        // Model is shared by the whole process; clearing it keeps listeners and queued events of
        // this test out of the next one.
        Model::sharedInstance()->clear();
        ControlsTest::TearDown();
    }
    // Precondition: showAlert has been called at least once, since the pointer is dereferenced
    // unchecked. Before the first call it may be null, which is why some tests ask gui->getAlert()
    // first.
    GUIAlert& alert() { return *gui->getAlert(); }
    std::shared_ptr<GUIWidget> button(int i) { return alert().getButtonsFrame()->getWidget(i); }
    // A push as the player makes it, then the frames that carry it up.
    void push(GUIWidget& widget) {
        widget.dispatchAction(EvtWidgetPush, {});
        step(4);
    }
    // The caption view of a frame button (or of the button inside a press adapter).
    static GUICustomRichTextView* caption(GUIWidget* w) {
        // A plain frame button holds its caption as widget 0. When w is of another type, it is
        // taken as an adapter whose widget 0 is the button, so the search goes one level deeper
        // first.
        auto* frame = dynamic_cast<GUIFrame*>(w);
        if (!dynamic_cast<GUIFrameButton*>(w))
            frame = dynamic_cast<GUIFrame*>(frame->getWidget(0).get());
        return dynamic_cast<GUICustomRichTextView*>(
            dynamic_cast<GUIFrame*>(frame)->getWidget(0).get());
    }
    std::shared_ptr<MainGUI> gui;
};

TEST_F(AlertTest, TechnicalTextsAreDroppedOrBecomeTheReconnectBox) {
    // The second text has its phrase after a leading "x ", so the filter must find it inside the
    // text and not just at the start. The box object exists afterwards but stays closed.
    for (char const* dropped : {"Request error: 500", "x Undefined error message"}) {
        gui->showAlert("T", dropped, {}, false, true, {});
        ASSERT_TRUE(gui->getAlert());
        EXPECT_FALSE(alert().isOpen()) << dropped;
    }
    // The phrases stand at the start, after a prefix and before a full stop, so an exact
    // comparison would not pass all three.
    for (char const* replaced :
         {"Unauthorized request", "see: Unhandled message", "Unhandled request."}) {
        SCOPED_TRACE(replaced);
        // The reconnect box has priority and would ignore the next showAlert, so without this
        // close the second and third texts would be checked against the box of the first.
        alert().close();
        // Title, two buttons and closable = false all differ from what is expected below, so a
        // value leaking through from the caller would show.
        gui->showAlert("T", replaced, {Button("A", "Red", 5), Button("B", "Red", 6)}, false, false,
                       {});
        ASSERT_TRUE(alert().isOpen());
        EXPECT_EQ(alert().getTitle(), "ИНФОРМАЦИЯ");
        EXPECT_TRUE(alert().getIsPriority());
        EXPECT_TRUE(alert().getIsClossable());
        ASSERT_EQ(alert().getButtonsFrame()->getWidgetCount(), 1);
        // The widget's event number carries the button's tag; neither 5 nor 6 from the caller
        // survives.
        EXPECT_EQ(button(0)->getEvent(), GUIAlert::kReconnectTag);
        EXPECT_EQ(caption(button(0).get())->getText(), "Восстановить");
        auto text =
            std::dynamic_pointer_cast<GUICustomRichTextView>(alert().getTextFrame()->getWidget(0));
        EXPECT_EQ(text->getText(), "Ошибка авторизации пользователя, необходимо восстановить "
                                   "соединение. Нажмите восстановить.");
        EXPECT_FALSE(alert().getCloseButton()->getIsVisible()) << "priority with buttons";
    }
    // Later alerts leave the priority box as it is.
    gui->showAlert("Later", "other text", {}, false, true, {});
    // The box from the last pass of the loop is still open here, which is what makes the new alert
    // give way.
    EXPECT_EQ(alert().getTitle(), "ИНФОРМАЦИЯ");
    EXPECT_EQ(alert().getButtonsFrame()->getWidgetCount(), 1);
}

TEST_F(AlertTest, TheReconnectTapReachesTheKeeperAndClosesTheBox) {
    auto const& keeper = ConnectionKeeper::shared();
    // The keeper has to be Active first, so that Reconnecting below can only come from the tap.
    keeper->start();
    ASSERT_EQ(keeper->getState(), ConnectionKeeper::Active);
    // The caller gives no buttons and closable = false, yet there is a button 0 to push and the
    // push closes the box: both come from the replacement.
    gui->showAlert("T", "Unauthorized request", {}, false, false, {});
    push(*button(0));
    EXPECT_EQ(keeper->getState(), ConnectionKeeper::Reconnecting);
    EXPECT_FALSE(alert().isOpen());
}

TEST_F(AlertTest, SizesOfTheBoxTextAreaAndButtonRow) {
    gui->showAlert("T", "AB", {}, false, true, {});
    EXPECT_EQ(alert().getWidth(), int(XY(720)));
    EXPECT_FALSE(alert().getButtonsFrame()) << "no buttons, no row";
    EXPECT_EQ(alert().getTextFrame()->getHeight(), int(XY(400)));
    EXPECT_TRUE(alert().getCloseButton()->getIsVisible());
    EXPECT_EQ(alert().getModuleName(), "alertWindow");
    EXPECT_TRUE(alert().getIsModal());

    std::string longText;
    // The text area is 400 units high for a short text and grows when the lines need more room.
    for (int i = 0; i < 100; ++i) longText += "AB\n"; // 100 lines
    gui->showAlert("T", longText, {}, false, true, {});
    EXPECT_GT(alert().getTextFrame()->getHeight(), int(XY(400)));

    std::list<Button> many;
    // Five buttons of 200 units need at least 1000, more than the usual 720, so the row sets the
    // width.
    for (int i = 0; i < 5; ++i) many.emplace_back("B", "Green", i);
    gui->showAlert("T", "", many, false, true, {});
    EXPECT_FALSE(alert().getTextFrame()) << "no text, no text area";
    EXPECT_GT(alert().getWidth(), int(XY(720))) << "five 200-unit buttons widen the box";
    EXPECT_GE(alert().getClientWidth(), alert().getButtonsFrame()->getWidth());
    // The same box opened again with one button returns to 720: the width is worked out anew at
    // each opening and does not keep the wider value.
    gui->showAlert("T", "AB", {Button("B", "Green", 1)}, false, true, {});
    EXPECT_EQ(alert().getWidth(), int(XY(720)));
}

TEST_F(AlertTest, CaptionsTakeTheGradientFontForRedAndTheTitleColourOtherwise) {
    gui->showAlert("T", "AB", {Button("R", "Red", 1), Button("G", "Green", 2)}, false, true, {});
    auto* red = caption(button(0).get());
    auto* green = caption(button(1).get());
    EXPECT_EQ(red->currentDecoration().fontFace, "static/data/font/small_gradient.fnt");
    EXPECT_EQ(red->currentDecoration().color, (engine::Color3B{255, 255, 255}));
    EXPECT_EQ(green->currentDecoration().fontFace, "static/data/font/normal.fnt");
    EXPECT_EQ(green->currentDecoration().color, Gui::Default::Color("title"));
    // One letter is far narrower than 200 units, so this checks the caption's minimum width.
    EXPECT_GE(red->getWidth(), int(XY(200)));
}

TEST_F(AlertTest, ReplacedBoxesDropTheirOnCloseAndTheCloseButtonRunsItNextFrame) {
    int firstClosed = 0, secondClosed = 0;
    gui->showAlert("One", "AB", {}, false, true, [&] { ++firstClosed; });
    gui->showAlert("Two", "CD", {}, false, true, [&] { ++secondClosed; });
    // The title was given as "Two"; the box shows it in capitals.
    EXPECT_EQ(alert().getTitle(), "TWO");
    // Running the queued tasks before the check matters: a callback queued by the replacement
    // would otherwise go unnoticed.
    drainTasks();
    EXPECT_EQ(firstClosed, 0) << "a replaced box's on-close never runs";

    push(*alert().getCloseButton());
    EXPECT_FALSE(alert().isOpen());
    // The push closes the box at once but only queues the on-close, so code that closes a box must
    // not count on its callback having run.
    EXPECT_EQ(secondClosed, 0);
    drainTasks();
    EXPECT_EQ(secondClosed, 1);

    // A priority box with buttons keeps a close button only with an on-close.
    gui->showAlert("P", "AB", {Button("B", "Green", 1)}, true, true, [] {});
    EXPECT_TRUE(alert().getCloseButton()->getIsVisible());
    // Closing first is needed because an open priority box would keep the next showAlert from
    // taking effect.
    alert().close();
    gui->showAlert("P", "AB", {}, true, true, {});
    EXPECT_TRUE(alert().getCloseButton()->getIsVisible()) << "no buttons: always closable";
}

TEST_F(AlertTest, PressButtonsFollowTheirOwnClosableChoice) {
    // The button's own choice wins when it is set; boost::none hands the decision to the box. The
    // first two cases set the two against each other, the last two leave it to the box.
    struct Case {
        bool boxClosable;
        boost::optional<bool> own;
        bool closes;
    };
    Case const cases[] = {{true, false, false},
                          {false, true, true},
                          {true, boost::none, true},
                          {false, boost::none, false}};
    for (Case const& c : cases) {
        int pressed = 0;
        // There is no box before the first case, and cases that do not close leave theirs open.
        if (gui->getAlert()) alert().close();
        gui->showAlert("T", "AB", {Button("B", "Green", 3, c.own, [&] { ++pressed; })}, false,
                       c.boxClosable, {});
        push(*button(0));
        EXPECT_EQ(pressed, 1);
        EXPECT_EQ(alert().isOpen(), !c.closes) << c.boxClosable;
    }
}

TEST_F(AlertTest, CheckBoxButtonsReportTheirNewStateAndKeepTheBoxOpen) {
    std::vector<bool> states;
    Button check("C", "Green", 0);
    check.setCheckFunction([&](bool on) { states.push_back(on); });
    // Starting checked makes the first tap switch it off, so the function must receive false, the
    // new state and not the old one.
    check.setIsChecked(true);
    gui->showAlert("T", "AB", {check}, false, true, {});
    // The cast succeeds only if a button with a check function was built as a check box and not as
    // a press button.
    auto box = std::dynamic_pointer_cast<Gui::Default::Button::Detail::CheckboxFrame>(button(0));
    ASSERT_TRUE(box);
    EXPECT_TRUE(box->getIsChecked());
    push(*box);
    EXPECT_EQ(states, std::vector<bool>{false});
    // The box is closable here, so it is the kind of button that keeps it open.
    EXPECT_TRUE(alert().isOpen());
}

TEST_F(AlertTest, TagButtonsAreForwardedWithTheirTag) {
    struct Delegate : GUIWidget {
        std::vector<std::pair<int, int>> got;
        void onWidgetAction(GUIWidget*, int id, int evt, WidgetParam) override {
            if (evt == EvtWidgetAction) got.emplace_back(id, evt); // not the box's own
        }
    };
    // The box is made directly, without MainGUI, so that the test can be its delegate and see what
    // it forwards.
    auto box = GUIAlert::alertWindow();
    auto delegate = Morvik::create<Delegate>();
    scene->addChild(box);
    scene->addChild(delegate);
    // The delegate is passed as a bare pointer; the local variable and the scene keep the object
    // alive while the box uses it.
    box->setDelegate(delegate.get(), 0);
    box->openAlertWindow("T", "AB", {Button("B", "Green", 42)}, false, true, {});
    push(*box->getButtonsFrame()->getWidget(0));
    // The tag 42 arrives as the id of the action, and exactly once.
    EXPECT_EQ(delegate->got, (std::vector<std::pair<int, int>>{{42, EvtWidgetAction}}));
}

TEST_F(AlertTest, AnOpenBoxDimsTheScreenBehindIt) {
    setViewScale(0.05f); // the box is 36 pixels wide: the corners show the backdrop
    auto white = GUISprite::spriteWithName(kWhite);
    white->setSpriteScale(8);
    // Order -1 puts the white sprite behind the GUI, so a corner pixel shows white through the
    // backdrop.
    scene->addChild(white, -1);
    gui->showAlert("T", "AB", {}, false, true, {});
    step(); // the opening effect starts: hardly dimmed yet
    auto early = gltest::pixel(frame(), 1, 1);
    EXPECT_GT(early[0], 120);
    step(10);
    // 77 of 255 is about 30 percent, so the finished backdrop takes away 70 percent of the white:
    // 255 × 0.3 = 76.5. The tolerance of 2 covers rounding.
    EXPECT_TRUE(gltest::rgbIs(frame(), 1, 1, {77, 77, 77}, 2));
    alert().close();
    // Closing fades too; the steps let it finish before full white is expected.
    step(12);
    EXPECT_TRUE(gltest::rgbIs(frame(), 1, 1, {255, 255, 255}, 1));
}

} // namespace
