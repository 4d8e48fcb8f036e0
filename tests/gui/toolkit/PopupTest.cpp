// Popups through the main GUI: the side and alignment chosen for an owner, a
// content too big for every side, the toggle and onClosed, nesting, and the
// close event by type and types.
#include "app/bus/Model.h"
#include "gui/main/MainGUI.h"
#include "gui/toolkit/GUIPopup.h"
#include "gui/toolkit/ToolkitTestSupport.h"

#include <list>

namespace {

class PopupTest : public guitest::ToolkitTest {
protected:
    void SetUp() override {
        guitest::ToolkitTest::SetUp();
        if (IsSkipped()) return;
        // 8 × 8 arrows.
        auto& frames = engine::SpriteFrameCache::shared();
        auto texture = engine::TextureCache::shared().textureForKey("static/data/atlas_gui.png");
        for (char const* name : {"static/data/gui/map/back_teleport_arrow_right.png",
                                 "static/data/gui/map/back_teleport_arrow_up.png"})
            frames.addSpriteFrame(engine::SpriteFrame::create(texture, {0, 0, 8, 8}), name);
        gui = MainGUI::create();
        gui->setWidthAndHeight(400, 300);
        GUIRoot::install(gui);
        scene->addChild(gui);
        // The popup manager exists in play.
        gui->setState(MainGUI::StateNormal);
        Model::sharedInstance()->clear();
    }
    void TearDown() override {
        if (gui) scene->removeChild(gui);
        gui.reset();
        guitest::ToolkitTest::TearDown();
    }
    std::shared_ptr<GUIWidget> ownerAt(int x, int y, int w = 20, int h = 20) {
        auto owner = GUIFrame::frame(w, h);
        owner->setPosition(x, y);
        gui->addWidget(owner);
        return owner;
    }
    Gui::Popup* popupAt(int index) const {
        return dynamic_cast<Gui::Popup*>(gui->getPopupManager()->getWidget(index).get());
    }
    std::shared_ptr<MainGUI> gui;
};

TEST_F(PopupTest, SideAndAlignmentForTheOwner) {
    struct Case {
        int x, y, contentW, contentH;
        int type;
        std::list<Gui::PopupArrowSide> sides;
        char const* side;
        char const* align;
    } const cases[] = {
        // Room on the right: the popup lies to the owner's right (arrow left).
        {50, 140, 100, 40, 17, {}, "Left", "Center"},
        // At the right edge: to the owner's left.
        {370, 140, 100, 40, 17, {}, "Right", "Center"},
        // Too large for every side: centred, no arrow.
        {190, 140, 390, 290, 17, {}, "None", "None"},
        // Preferred top: below the owner although the right side fits.
        {50, 140, 100, 40, 17, {Gui::SideTop}, "Top", "Center"},
        // The smiles panel falling back to the right is aligned begin.
        {370, 140, 100, 40, 13, {}, "Right", "Begin"},
    };
    for (auto const& c : cases) {
        auto owner = ownerAt(c.x, c.y);
        Gui::PopupParams params(c.type, GUIFrame::frame(c.contentW, c.contentH), owner);
        params.sides = c.sides;
        ASSERT_TRUE(gui->openPopup(params));
        Gui::Popup* popup = popupAt(0);
        ASSERT_TRUE(popup);
        EXPECT_EQ(Gui::getSideStr(popup->getSide()), c.side) << c.x << " " << c.contentW;
        if (popup->getSide() != Gui::SideNone)
            EXPECT_EQ(Gui::getAllignStr(popup->getAllign()), c.align) << c.x;
        else
            EXPECT_FALSE(popup->getHorizontalArrow()->getIsVisible());
        gui->removeWidget(owner);
    }
}

TEST_F(PopupTest, ToggleNestingAndCloseEvents) {
    int closedA = 0;
    auto owner = ownerAt(50, 140);
    Gui::PopupParams a(17, GUIFrame::frame(60, 40), owner);
    a.onClosed = [&] { ++closedA; };
    ASSERT_TRUE(gui->openPopup(a));
    // The same owner and type again: closes it, opens nothing.
    EXPECT_FALSE(gui->openPopup(a));
    EXPECT_EQ(closedA, 1);

    ASSERT_TRUE(gui->openPopup(a));
    Gui::Popup* outer = popupAt(0);
    // A popup from a widget inside the open one keeps it.
    auto inside = GUIFrame::frame(10, 10);
    std::static_pointer_cast<GUIFrame>(outer->getWidgets().back())->addWidget(inside);
    Gui::PopupParams smiles(13, GUIFrame::frame(60, 40), inside);
    ASSERT_TRUE(gui->openPopup(smiles));
    ASSERT_EQ(gui->getPopupManager()->getWidgetCount(), 2);
    Gui::Popup* inner = popupAt(1);
    EXPECT_GT(inner->getZOrder(), outer->getZOrder());

    // {"types": [17, 21]} closes the outer one (and so its child)...
    Model::sharedInstance()->scheduleEvent(static_cast<Evt>(Gui::kEvtClosePopups),
                                           {{"types", std::list<Gui::PopupType>{17, 21}}});
    Model::sharedInstance()->update(0);
    EXPECT_FALSE(outer->isOpen());
    EXPECT_FALSE(inner->isOpen());
    EXPECT_EQ(closedA, 2);

    // ...and keeps a smiles popup of its own.
    Gui::PopupParams alone(13, GUIFrame::frame(60, 40), owner);
    ASSERT_TRUE(gui->openPopup(alone));
    Model::sharedInstance()->scheduleEvent(static_cast<Evt>(Gui::kEvtClosePopups),
                                           {{"types", std::list<Gui::PopupType>{17, 21}}});
    Model::sharedInstance()->update(0);
    EXPECT_TRUE(popupAt(0)->isOpen());
    // An outside touch raises {"type": 0}: every popup closes on the drain.
    gui->touchesBegan(at(390, 290));
    Model::sharedInstance()->update(0);
    EXPECT_FALSE(popupAt(0)->isOpen());
}

} // namespace
