// The standard window: its parts by type, upper-case titles, the title bar's
// room beside the buttons, centred titles, default placement in a full-size main GUI, the
// move area over the super title and the open / close announcements.
#include "app/bus/EventRead.h"
#include "app/bus/Model.h"
#include "gui/controls/GUILabel.h"
#include "gui/core/GUIRoot.h"
#include "gui/toolkit/GUIWindow2.h"
#include "gui/toolkit/ToolkitTestSupport.h"

#include <cstdlib>
#include <sstream>
#include <vector>

namespace {

// A main GUI frame of a given size, installed for the test.
struct Root : GUIRoot {
    std::shared_ptr<GUIFrame> frame = GUIFrame::frame(64, 64);
    GUIFrame* rootFrame() override { return frame.get(); }
    bool isFightMode() const override { return false; }
    int showAltForWidget(GUIWidget*, EventData const&) override { return 0; }
    void hideAltForWidget(int) override {}
};

struct Announcements : EventListener {
    std::vector<std::string> seen;
    void onEvent(Evt evt, EventDispatcher*, EventData const& data) override {
        seen.push_back(std::to_string(int(evt)) + " " +
                       getEventData<std::string>(data, "module", "?") + " " +
                       std::to_string(getEventData<int>(data, "id", -1)));
    }
};

class WindowTest : public guitest::ToolkitTest {
protected:
    void SetUp() override {
        guitest::ToolkitTest::SetUp();
        if (IsSkipped()) return;
        root = std::make_shared<Root>();
        GUIRoot::install(root);
    }
    void TearDown() override {
        root.reset();
        guitest::ToolkitTest::TearDown();
    }
    std::shared_ptr<Root> root;
};

std::string dump(GUIWindow2& w) {
    std::ostringstream out;
    for (auto const& child : w.getWidgets()) {
        char const* name = child == w.getSuperTitleFrame() ? "superTitle"
                           : child == w.getCloseButton()   ? "close"
                           : child == w.getHelpButton()    ? "help"
                           : child == w.getWindowButtons() ? "row"
                           : child == w.getTitlePanel()    ? "titleBar"
                                                           : "other";
        out << name << " z" << child->getZOrder() << (child->getIsVisible() ? "" : " hidden")
            << "; ";
    }
    return out.str();
}

TEST_F(WindowTest, PartsByType) {
    auto big = GUIWindow2::window("bag", GUIWindow2::BigWithTitle);
    EXPECT_EQ(dump(*big), "superTitle z-1; close z9999; help z9999 hidden; row z9999 hidden; "
                          "titleBar z0; ");
    EXPECT_FALSE(big->getIsVisible());
    EXPECT_FALSE(big->isOpen());
    EXPECT_EQ(big->getModuleName(), "bag");
    EXPECT_EQ(big->getCloseButton()->getDelegate(), root->frame.get());
    EXPECT_EQ(big->getCloseButton()->getEvent(), -255);
    EXPECT_EQ(big->getHelpButton()->getEvent(), -254);
    // The super-title skin (48) rises above the window skin's top border (16).
    EXPECT_EQ(big->getSuperTitleOverhang(), 32);
    big->setWidthAndHeight(60, 60);
    EXPECT_FLOAT_EQ(big->boundingBox().size.height, float(big->getHeight() + 32));
    big->setTitle("сумка");
    EXPECT_EQ(big->getTitle(), "СУМКА");
    big->setSuperTitle("big bag");

    auto plain = GUIWindow2::window("plain", GUIWindow2::Plain);
    EXPECT_EQ(dump(*plain), "close z9999; help z9999 hidden; row z9999 hidden; ");
    plain->setTitle("x");
    EXPECT_EQ(plain->getTitle(), "");
    EXPECT_EQ(plain->getWindowHeaderHeight(), 0);
    EXPECT_EQ(plain->getSuperTitleOverhang(), 0);
}

TEST_F(WindowTest, TypeZeroInAFullSizeMainGuiAtScaleOne) {
    auto& view = engine::GLView::shared();
    view.setDesignSize({2272, 1408});
    MorvikPlatforms::initViewScale();
    view.setDesignSize({gltest::kFrame, gltest::kFrame});
    ASSERT_FLOAT_EQ(XY(1), 1);
    root->frame->setWidthAndHeight(2272, 1408);
    auto w = GUIWindow2::window("plain", GUIWindow2::Plain);
    w->setDefaultSizeAndPlace(2.0f);
    EXPECT_EQ(w->getWidth(), 2032);
    EXPECT_EQ(w->getHeight(), 1260);
    EXPECT_EQ(w->getX(), 1136);
    EXPECT_EQ(w->getY(), 1408);
    EXPECT_EQ(w->getAnchor(), 17);
}

TEST_F(WindowTest, TitleBarTakesTheRoomTheButtonsLeave) {
    auto w = GUIWindow2::window("w", GUIWindow2::WithTitle);
    w->setWidthAndHeight(400, 200);
    int const half = w->getSkin()->getTilesetLeft() / 2;
    EXPECT_EQ(w->addWindowButton("A", {}), 0);
    EXPECT_EQ(w->addWindowButton("B", {}), 1);
    ASSERT_TRUE(w->getWindowButtonByIndex(1));
    EXPECT_FALSE(w->getWindowButtonByIndex(2));
    int const buttons = w->getCloseButton()->getWidth() + w->getWindowButtons()->getWidth();
    EXPECT_EQ(w->getRightButtonsWidth(), buttons);
    EXPECT_EQ(w->getTitlePanel()->getWidth(), 400 - 2 * half - buttons);
    w->setIsCloseButton(false);
    EXPECT_EQ(w->getTitlePanel()->getWidth(), 400 - 2 * half - w->getWindowButtons()->getWidth());
    w->removeAllWindowButtons();
    EXPECT_FALSE(w->getWindowButtons()->getIsVisible());
    // An unknown tutorial keeps the help button hidden.
    w->setIsHelpButton(true);
    EXPECT_FALSE(w->getIsHelpButton());
    // An inner frame empties the title; a later title removes the frame.
    auto inner = GUIFrame::frame(10, 10);
    w->setTitleInnerFrame(inner);
    EXPECT_EQ(w->getTitle(), "");
    EXPECT_EQ(inner->getParentFrame(), w->getTitlePanel().get());
    w->setTitle("t");
    EXPECT_EQ(w->getTitlePanel()->getWidgetCount(), 1);
}

// A label is as wide as its text: a centred title stands in the middle of its
// bar (a super title laid at the bar's left ran under the money label that
// windows put there), a left-aligned one at the bar's left.
TEST_F(WindowTest, CentredTitlesStandInTheMiddleOfTheirBars) {
    auto w = GUIWindow2::window("store", GUIWindow2::BigWithTitle);
    w->setWidthAndHeight(400, 200);
    w->setSuperTitle("shop");
    w->setTitle("all goods", 1);
    auto labelOf = [](GUIFrame& bar) -> GUIWidget* {
        for (auto const& child : bar.getWidgets())
            if (auto* label = dynamic_cast<GUILabel*>(child.get())) return label;
        return nullptr;
    };
    for (GUIFrame* bar : {w->getSuperTitleFrame().get(), w->getTitlePanel().get()}) {
        GUIWidget* const label = labelOf(*bar);
        ASSERT_NE(label, nullptr);
        // (The test fonts have no glyphs of the window's fonts: an empty label.)
        ASSERT_GT(bar->getClientWidth(), label->getWidth() + 2);
        EXPECT_EQ(label->getX(),
                  bar->getClientLeft() + (bar->getClientWidth() - label->getWidth()) / 2);
    }
    w->setTitle("all goods", 0);
    EXPECT_EQ(labelOf(*w->getTitlePanel())->getX(), w->getTitlePanel()->getClientLeft());
}

TEST_F(WindowTest, BigWindowMovesByItsSuperTitleAndAnnouncesOpenAndClose) {
    root->frame->setWidthAndHeight(64, 64);
    auto w = GUIWindow2::window("bag", GUIWindow2::Big);
    w->setWidthAndHeight(60, 20);
    w->setPosition(0, 0, AnchorLeft | AnchorBottom);
    scene->addChild(w);
    // The super title stands on the skin's top border and rises above.
    EXPECT_TRUE(w->isMoveArea({30, 20 - 16 + 40}));
    EXPECT_FALSE(w->isMoveArea({30, 2}));

    Announcements heard;
    Model::sharedInstance()->addEventListener(Evt(EvtWidgetOpened), &heard);
    Model::sharedInstance()->addEventListener(Evt(EvtWidgetClosed), &heard);
    w->setId(42);
    w->open();
    w->close();
    Model::sharedInstance()->update(0);
    EXPECT_EQ(heard.seen, (std::vector<std::string>{"315 bag 42", "316 bag 42"}));
}

} // namespace
