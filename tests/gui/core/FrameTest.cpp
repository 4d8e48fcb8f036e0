// Frame layouts, clipping of children and the open/close effect.
#include "gui/GuiTestSupport.h"
#include "gui/main/MainGUI.h"

#include <functional>
#include <vector>

namespace {

class FrameTest : public guitest::GuiTest {
protected:
    // A main GUI of the size, in the scene, for the effect (which sizes by
    // it); put back by uninstallGui.
    std::shared_ptr<MainGUI> installGui(int width, int height) {
        auto gui = MainGUI::create();
        gui->setWidthAndHeight(width, height);
        MainGUI::install(gui);
        scene->addChild(gui);
        return gui;
    }
    void uninstallGui(std::shared_ptr<MainGUI> const& gui) {
        scene->removeChild(gui);
        MainGUI::install(MainGUI::create());
    }
};

std::shared_ptr<GUIWidget> sized(int w, int h) {
    auto widget = GUIWidget::widget();
    widget->setWidthAndHeight(w, h);
    return widget;
}

TEST_F(FrameTest, LayoutsPlaceChildren) {
    // Column: heights 10/20/30, space 5, auto height, anchor 36.
    auto column = GUIFrame::frame(50, 10);
    column->setLayoutAnchor(AnchorDefault);
    column->setIsAutoHeight(true);
    for (int h : {10, 20, 30}) column->addWidget(sized(10, h));
    column->setLayout(GUIFrame::LayoutColumn, 5);
    EXPECT_EQ(column->getHeight(), 70);
    std::vector<int> ys;
    for (auto const& c : column->getWidgets()) ys.push_back(c->getBottom());
    EXPECT_EQ(ys, (std::vector<int>{0, 15, 40}));

    // Block: 3 × 40 in 100 with space 10 makes rows of 2 + 1.
    auto block = GUIFrame::frame(100, 100);
    block->setLayoutAnchor(AnchorCenterX);
    for (int i = 0; i < 3; ++i) block->addWidget(sized(40, 20));
    block->setLayout(GUIFrame::LayoutBlock, 10);
    auto const& b = block->getWidgets();
    EXPECT_EQ(b[0]->getBottom(), b[1]->getBottom());
    EXPECT_EQ(b[2]->getBottom(), b[0]->getBottom() - 20);
    // Each row centred on its free width (W − cursor, then less the item).
    EXPECT_EQ(b[0]->getLeft(), 0);
    EXPECT_EQ(b[2]->getLeft(), 25);

    // Grid: 5 children in 2 columns with client left 4 make 3 rows.
    auto grid = GUIFrame::frame();
    grid->setClientMargin(4, 0, 0, 0);
    for (int i = 0; i < 5; ++i) grid->addWidget(sized(10, 10));
    grid->arrangeGrid(2, 0, 10, 10, 2, 2);
    EXPECT_EQ(grid->getHeight(), 3 * 10 + 2 * 2);
    for (int i : {0, 2, 4}) EXPECT_EQ(grid->getWidget(i)->getLeft(), 4);
}

TEST_F(FrameTest, RowsAddedOneAtATimeStandWhereALayoutAfterEachAddPutsThem) {
    // A column filled a row at a time (heights 10/20/30, space 5), then one
    // thing done to its last row; where the last row stands afterwards and
    // the column's height.
    struct Case {
        char const* what;
        std::function<void(GUIFrame&, GUIWidget&)> then;
        int bottom, height;
    };
    Case const cases[] = {
        {"read", [](GUIFrame&, GUIWidget&) {}, 40, 70},
        {"hidden", [](GUIFrame&, GUIWidget& row) { row.setIsVisible(false); }, 40, 35},
        {"pinned", [](GUIFrame&, GUIWidget& row) { row.setIsPined(true); }, 40, 35},
        {"moved", [](GUIFrame&, GUIWidget& row) { row.setPosition(3, 3); }, 3, 70},
        {"removed", [](GUIFrame& column, GUIWidget& row) { column.removeWidget(&row); }, 40, 35},
        {"layout stopped",
         [](GUIFrame& column, GUIWidget&) { column.setLayout(GUIFrame::LayoutNone); }, 40, 70},
    };
    for (auto const& c : cases) {
        auto column = GUIFrame::frame(50, 10);
        column->setLayoutAnchor(AnchorDefault);
        column->setIsAutoHeight(true);
        column->setLayout(GUIFrame::LayoutColumn, 5);
        std::shared_ptr<GUIWidget> last;
        for (int h : {10, 20, 30}) {
            last = sized(10, h);
            column->addWidget(last);
        }
        c.then(*column, *last);
        EXPECT_EQ(last->getBottom(), c.bottom) << c.what;
        EXPECT_EQ(column->getHeight(), c.height) << c.what;
        EXPECT_EQ(column->getWidget(0)->getBottom(), 0) << c.what;
    }
}

TEST_F(FrameTest, BlockRowLeftByAWrappingItemKeepsItsOwnHeight) {
    auto block = GUIFrame::frame(100, 100);
    block->setLayoutAnchor(AnchorLeft);
    block->setIsAutoHeight(true);
    for (int h : {20, 20, 50}) block->addWidget(sized(40, h));
    block->setLayout(GUIFrame::LayoutBlock, 10);
    EXPECT_EQ(block->getHeight(), 70);
    EXPECT_EQ(block->getWidget(0)->getBottom(), 50);
    EXPECT_EQ(block->getWidget(2)->getBottom(), 0);
}

TEST_F(FrameTest, ChildOrderAndMargins) {
    auto frame = GUIFrame::frame();
    auto a = sized(1, 1), b = sized(1, 1), c = sized(1, 1), d = sized(1, 1);
    frame->addWidget(a, 0, 3);
    frame->addWidget(b, 0, 1);
    frame->addWidget(c, 0, 2);
    frame->addWidget(d, 0, -1);
    EXPECT_EQ(frame->getWidgets(), (std::vector<std::shared_ptr<GUIWidget>>{d, a, c, b}));
    frame->setClientMargin(5, 5, 5, 5);
    frame->setWidthAndHeight(0, 0);
    EXPECT_EQ(frame->getWidth(), 10);
    EXPECT_EQ(frame->selectWidget(nullptr), -1);
}

// A column and rows that count their layouts.
struct CountingFrame : GUIFrame {
    int layouts = 0;
    void layoutColumn(int space) override {
        ++layouts;
        GUIFrame::layoutColumn(space);
    }
    void layoutRow(int space) override {
        ++layouts;
        GUIFrame::layoutRow(space);
    }
};

TEST_F(FrameTest, WaitingFramesAreLaidOutOnceAfterTheFramesWaitingInThem) {
    // Rows put into the column first and filled after, and a row filled
    // before it goes in: every one waits; a read lays each out once, the
    // column after its rows, and the sizes are those of layouts run in turn.
    auto column = Morvik::create<CountingFrame>();
    column->setIsAutoWidth(true);
    column->setIsAutoHeight(true);
    column->setLayout(GUIFrame::LayoutColumn, 2);
    std::vector<std::shared_ptr<CountingFrame>> rows;
    auto makeRow = [] {
        auto row = Morvik::create<CountingFrame>();
        row->setIsAutoWidth(true);
        row->setIsAutoHeight(true);
        row->setLayout(GUIFrame::LayoutRow, 1);
        return row;
    };
    for (int i = 0; i < 3; ++i) {
        rows.push_back(makeRow());
        column->addWidget(rows.back());
    }
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j <= i; ++j) rows[static_cast<std::size_t>(i)]->addWidget(sized(10, 5 + i));
    rows.push_back(makeRow());
    rows.back()->addWidget(sized(7, 4));
    column->addWidget(rows.back());
    for (auto const& row : rows) row->layouts = 0;
    column->layouts = 0;
    EXPECT_TRUE(column->hasPendingLayout());

    EXPECT_EQ(column->getHeight(), 5 + 6 + 7 + 4 + 3 * 2);
    EXPECT_EQ(column->getWidth(), 32);
    EXPECT_EQ(column->layouts, 1);
    for (auto const& row : rows) EXPECT_EQ(row->layouts, 1);
    EXPECT_EQ(rows[2]->getWidth(), 32);
    EXPECT_EQ(rows[3]->getBottom(), 5 + 6 + 7 + 3 * 2);
    EXPECT_FALSE(column->hasPendingLayout());
}

TEST_F(FrameTest, ARowBuiltApartLaysOutOnlyItselfAndItsListWaitsForAllItsRows) {
    // A list on the screen filled a row at a time, each row read while it
    // is built: the read lays out that row, not the list's column of the
    // rows added before; the column is laid out once, when read.
    auto column = Morvik::create<CountingFrame>();
    column->setIsAutoWidth(true);
    column->setIsAutoHeight(true);
    column->setLayout(GUIFrame::LayoutColumn, 2);
    scene->addChild(column);
    column->layouts = 0;
    std::vector<std::shared_ptr<CountingFrame>> rows;
    for (int i = 0; i < 5; ++i) {
        auto row = Morvik::create<CountingFrame>();
        row->setIsAutoWidth(true);
        row->setIsAutoHeight(true);
        row->setLayout(GUIFrame::LayoutRow, 1);
        row->layouts = 0;
        row->addWidget(sized(10, 5 + i));
        row->addWidget(sized(4, 2));
        EXPECT_EQ(row->getWidth(), 15);
        EXPECT_EQ(row->layouts, 1);
        column->addWidget(row, 0, -1);
        rows.push_back(row);
    }
    EXPECT_EQ(column->layouts, 0);
    EXPECT_TRUE(column->hasPendingLayout());
    EXPECT_EQ(column->getHeight(), 5 + 6 + 7 + 8 + 9 + 4 * 2);
    EXPECT_EQ(column->layouts, 1);
    EXPECT_EQ(rows[0]->getBottom(), 9 + 8 + 7 + 6 + 4 * 2) << "the first added stands on top";
    for (auto const& row : rows) EXPECT_EQ(row->layouts, 1);
    scene->removeChild(column);
}

TEST_F(FrameTest, ChildrenAddedFirstStandInTheOrderOfOneAddAtATime) {
    // Many added at the front, between adds at the end and by order: the
    // order is the one each add would leave on its own.
    auto frame = GUIFrame::frame();
    std::vector<std::shared_ptr<GUIWidget>> expected;
    for (int i = 0; i < 40; ++i) {
        auto w = sized(1, 1);
        if (i % 7 == 3) {
            frame->addWidget(w);
            expected.push_back(w);
        } else {
            frame->addWidget(w, 0, -1);
            expected.insert(expected.begin(), w);
        }
        if (i % 13 == 12) {
            EXPECT_EQ(frame->getWidget(0), expected.front());
        }
        EXPECT_EQ(frame->getWidgetCount(), i + 1);
    }
    EXPECT_EQ(frame->getWidgets(), expected);
    frame->removeWidget(expected[5]);
    expected.erase(expected.begin() + 5);
    EXPECT_EQ(frame->getWidgets(), expected);
}

// Emptied, a frame lets its widgets go (in one pass past a few): the nodes
// that are not widgets (skins, pictures) keep their order and z.
TEST_F(FrameTest, EmptiedFrameKeepsTheNodesThatAreNotWidgets) {
    for (int count : {3, 40}) {
        SCOPED_TRACE(count);
        auto frame = GUIFrame::frame(100, 1000);
        auto under = engine::Node::create();
        auto middle = engine::Node::create();
        auto over = engine::Node::create();
        frame->addChild(under, -1);
        std::vector<std::shared_ptr<GUIWidget>> widgets;
        for (int i = 0; i < count; ++i) {
            widgets.push_back(sized(10, 10));
            frame->addWidget(widgets.back());
            if (i == count / 2) frame->addChild(middle, 0);
        }
        frame->addChild(over, 2);
        ASSERT_EQ(frame->getChildren().size(), std::size_t(count + 3));

        frame->removeAllWidgets(false);
        EXPECT_EQ(frame->getWidgetCount(), 0);
        EXPECT_EQ(frame->getChildren(),
                  (std::vector<std::shared_ptr<engine::Node>>{under, middle, over}));
        EXPECT_EQ(over->getZOrder(), 2);
        EXPECT_EQ(middle->getParent(), frame.get());
        for (auto const& w : widgets) {
            EXPECT_EQ(w->getParent(), nullptr);
            EXPECT_EQ(w->getParentFrame(), nullptr);
        }
    }
}

TEST_F(FrameTest, ClippingFrameKeepsChildPixelsInsideItsClientArea) {
    auto clip = GUIFrame::frame(64, 64);
    clip->setClientMargin(16, 16, 16, 16);
    clip->setIsClipChildren(true, true);
    auto child = sized(64, 64);
    child->addTileset(Tileset::tilesetWithBody(0, "skinC.png"));
    clip->addWidget(child);
    scene->addChild(clip);
    auto f = frame();
    auto c = guitest::pieceColor(5);
    gltest::Rgba const body{c[0], c[1], c[2], 255};
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            bool const inside = x >= 16 && x < 48 && y >= 16 && y < 48;
            ASSERT_EQ(gltest::rgbIs(f, x, y, body, 2), inside) << x << ", " << y;
        }
}

TEST_F(FrameTest, EffectKeepsAClosingFrameVisibleForAQuarterSecond) {
    auto gui = installGui(64, 64);
    auto window = GUIFrame::frame(32, 32);
    window->addTileset(Tileset::tilesetWithBody(0, "skinC.png"));
    window->setUseEffect(true);
    gui->addWidget(window);
    window->close();
    EXPECT_FALSE(window->isOpen());
    EXPECT_TRUE(window->getIsVisible());
    float t = 0;
    while (t + 1.0f / 30 < GUIFrame::kEffectTime - 0.01f) {
        step();
        t += 1.0f / 30;
        EXPECT_TRUE(window->getIsVisible()) << t;
    }
    step(2);
    EXPECT_FALSE(window->getIsVisible());
    EXPECT_FALSE(window->getSurface());
    uninstallGui(gui);
}

// A skinned 16 × 12 window at (8, 40) of the main GUI, off the screen's
// centre, which the effect zooms about, with a skinned 4 × 4 child.
struct EffectWindow {
    explicit EffectWindow(GUIFrame& gui) : window(GUIFrame::frame(16, 12)), knob(sized(4, 4)) {
        window->addTileset(Tileset::tilesetWithBody(0, "skinC.png"));
        knob->addTileset(Tileset::tilesetWithBody(0, "skinC.png"));
        window->addWidget(knob);
        gui.addWidget(window);
        window->setPosition(8, 40);
    }
    // Closed at once, then opened with the effect.
    void reopen() const {
        window->setUseEffect(false);
        window->close();
        window->setUseEffect(true);
        window->open();
    }
    std::shared_ptr<GUIFrame> window;
    std::shared_ptr<GUIWidget> knob;
};

TEST_F(FrameTest, OpeningEffectShowsTheWindowAndWhatReachesOutOfItWhereTheyStand) {
    auto gui = installGui(64, 64);
    EffectWindow effect(*gui);
    auto const& window = effect.window;
    // The child stands out to the window's left.
    effect.knob->setPosition(-4, 0);
    effect.reopen();
    // A quarter into the effect its zoom is 1: the picture lies on the window.
    director.mainLoop(GUIFrame::kEffectTime / 4);
    ASSERT_TRUE(window->getSurface());
    auto const f = engine::readFramePixels();
    gltest::Rgba const black{0, 0, 0, 255};
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            bool const inWindow = x >= 8 && x < 24 && y >= 40 && y < 52;
            bool const inKnob = x >= 4 && x < 8 && y >= 40 && y < 44;
            ASSERT_EQ(gltest::rgbIs(f, x, y, black, 2), !inWindow && !inKnob) << x << ", " << y;
        }
    uninstallGui(gui);
}

TEST_F(FrameTest, OpeningEffectDrawsItsSurfaceAgainOnlyWhenWhatItShowsChanged) {
    auto gui = installGui(64, 64);
    EffectWindow effect(*gui);
    auto const& window = effect.window;
    auto const& knob = effect.knob;
    auto picture = engine::Sprite::createWithSpriteFrameName("skinC.png");
    ASSERT_TRUE(picture);
    picture->setPosition({8, 6});
    window->addChild(picture);
    // The surface's texture moves its write count at each draw into it.
    auto const writes = [&] {
        auto const& surface = window->getSurface();
        return surface ? surface->getTexture()->getWrites() : 0;
    };
    struct Case {
        char const* what;
        std::function<void()> change;
        bool redrawn;
    } const cases[] = {
        {"nothing", [] {}, false},
        {"a child moved", [&] { knob->setPosition(2, 2); }, true},
        {"a child hidden", [&] { knob->setIsHidden(true); }, true},
        {"what the hidden child draws",
         [&] {
             knob->getTileset(0)->setColor({0, 0, 255});
         },
         false},
        {"a child shown", [&] { knob->setIsHidden(false); }, true},
        {"a child added", [&] { window->addWidget(sized(2, 2)); }, true},
        {"a skin's colour",
         [&] {
             knob->getTileset(0)->setColor({255, 0, 0});
         },
         true},
        {"the window's opacity", [&] { window->setOpacity(128); }, true},
        {"a sprite's frame",
         [&] {
             picture->setDisplayFrame(
                 engine::SpriteFrameCache::shared().spriteFrameByName("skinT.png"));
         },
         true},
    };
    for (Case const& c : cases) {
        effect.reopen();
        step(2, 1.0f / 60);
        ASSERT_TRUE(window->getSurface()) << c.what;
        auto const before = writes();
        c.change();
        step(1, 1.0f / 60);
        EXPECT_EQ(writes() != before, c.redrawn) << c.what;
    }
    // What changed mid-effect is what the effect shows: hidden after the
    // first frame, the knob is gone from the picture at zoom 1.
    knob->setPosition(-4, 0);
    knob->setIsHidden(false);
    window->setOpacity(255);
    effect.reopen();
    director.mainLoop(1.0f / 60);
    knob->setIsHidden(true);
    director.mainLoop(GUIFrame::kEffectTime / 4 - 1.0f / 60);
    ASSERT_TRUE(window->getSurface());
    auto const f = engine::readFramePixels();
    gltest::Rgba const black{0, 0, 0, 255};
    for (int y = 40; y < 44; ++y)
        for (int x = 4; x < 8; ++x) ASSERT_TRUE(gltest::rgbIs(f, x, y, black, 2)) << x << ", " << y;
    EXPECT_FALSE(gltest::rgbIs(f, 12, 44, black, 2));
    uninstallGui(gui);
}

TEST_F(FrameTest, ModuleLookupAndScheduledOpen) {
    auto root = GUIFrame::frame();
    auto panel = GUIFrame::frame();
    auto bank = sized(1, 1);
    bank->setModuleName("bank");
    bank->addAliasName("money");
    panel->addWidget(bank);
    root->addWidget(panel);
    EXPECT_EQ(root->getModuleByName("bank", true, true), bank.get());
    EXPECT_EQ(root->getModuleByName("bank", false, true), nullptr);
    EXPECT_EQ(root->getModuleByAlias("money", true, false), bank.get());
    EXPECT_EQ(root->getModuleByName("", true, false), nullptr);
    bank->setIsHidden(true);
    EXPECT_EQ(root->getModuleByNameOrAlias("bank", true, true), nullptr);
    EXPECT_EQ(root->getModuleByNameOrAlias("bank", true, false), bank.get());
}

} // namespace
