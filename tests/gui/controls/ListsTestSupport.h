// The list and scroll tests' fixture on top of the toolkit fixture: the scroll-bar
// skins, the list shadows and the arrow and scroll-button pictures mapped
// onto the test atlas's 16 px pieces, a root frame as big as the view, and a
// scene that hands every touch, pointer move and wheel turn it gets from the
// director (the engine's input layer) to that root frame. Touch helpers take
// GL coordinates, as the widgets see them.
#pragma once

#include "gui/toolkit/ToolkitTestSupport.h"
#include "platform/engine/Director.h"
#include "platform/engine/Scene.h"

#include <memory>
#include <string>
#include <vector>

namespace guitest {

// The side of the GL frame, for tests that read pixels back.
constexpr int kFrameSide = gltest::kFrame;

// The scene the director sends input to: everything goes to the root frame.
class TouchScene : public engine::Scene {
public:
    std::shared_ptr<GUIFrame> root;
    void ccTouchesBegan(engine::TouchSet const& t) override {
        if (root) root->touchesBegan(t);
    }
    void ccTouchesMoved(engine::TouchSet const& t) override {
        if (root) root->touchesMoved(t);
    }
    void ccTouchesEnded(engine::TouchSet const& t) override {
        if (root) root->touchesEnded(t);
    }
    void mouseMoved(std::shared_ptr<engine::Touch> const& p) override {
        if (root) root->mouseMoved(p);
    }
    void mouseWheel(std::shared_ptr<engine::Touch> const& p) override {
        if (root) root->mouseWheel(p);
    }
};

// A frame that records the widget actions delegated to it.
class ActionRecorder : public GUIFrame {
public:
    struct Seen {
        GUIWidget* sender;
        int evt;
        float value;
    };
    void onWidgetAction(GUIWidget* sender, int, int evt, WidgetParam param) override {
        seen.push_back({sender, evt, param.value});
    }
    std::vector<float> valuesOf(int evt) const {
        std::vector<float> out;
        for (auto const& s : seen)
            if (s.evt == evt) out.push_back(s.value);
        return out;
    }
    std::vector<Seen> seen;
};

class ListsTest : public ToolkitTest {
protected:
    // The view in points: big enough for the lists of the tests; frames are
    // still read back at 64 × 64 pixels.
    static constexpr int kView = 1000;

    void SetUp() override {
        ToolkitTest::SetUp();
        if (IsSkipped()) return;
        static char const* const suffix[9] = {"BL.png", "B.png",  "BR.png", "L.png", "C.png",
                                              "R.png",  "TL.png", "T.png",  "TR.png"};
        auto& frames = engine::SpriteFrameCache::shared();
        for (char const* prefix : {"VRail", "HRail", "horizScrollerBg_", "horizScrollerPageSlot_",
                                   "VSlide", "HSlide", "horizScrollerSeek_"})
            for (char const* s : suffix)
                frames.addSpriteFrame(frames.spriteFrameByName(std::string("skin") + s),
                                      std::string("static/data/gui/tilesets/scroll/") + prefix + s);
        for (char const* picture : {"static/data/gui/listpanel/shadow_top.png",
                                    "static/data/gui/listpanel/shadow_bottom.png",
                                    "static/data/gui/listpanel/shadow_left.png",
                                    "static/data/gui/listpanel/shadow_right.png",
                                    "static/data/gui/scroll/scroll_button_small.png",
                                    "static/data/gui/scroll/scroll_left.png",
                                    "static/data/gui/main_menu/main_scroll_btn.png"})
            frames.addSpriteFrame(frames.spriteFrameByName("skinC.png"), picture);
        useView(kView);
    }

    // Makes the view `side` points square, with a new input scene and root.
    void useView(int side) {
        engine::GLView::shared().setDesignSize({float(side), float(side)});
        director.end();
        director.setOpenGLView(&engine::GLView::shared());
        input = std::make_shared<TouchScene>();
        root = Morvik::create<ActionRecorder>();
        root->setWidthAndHeight(side, side);
        input->root = root;
        director.runWithScene(input);
        scene = input;
        scene->addChild(root);
        side_ = side;
    }

    // Input through the director, at GL points (origin bottom left).
    std::shared_ptr<engine::Touch> touchAt(float x, float y, float pressure = 0) const {
        return std::make_shared<engine::Touch>(1, engine::Point{x, float(side_) - y}, pressure);
    }
    void press(float x, float y) { director.handleTouchesBegan({touchAt(x, y)}); }
    void moveTo(float x, float y) { director.handleTouchesMoved({touchAt(x, y)}); }
    void release(float x, float y) { director.handleTouchesEnded({touchAt(x, y)}); }
    // The pointer goes over (x, y), then the wheel turns by `delta` there.
    void wheel(float x, float y, float delta) {
        director.handleMouseMoved(touchAt(x, y));
        director.handleMouseWheel(touchAt(x, y, delta));
    }

    std::shared_ptr<TouchScene> input;
    std::shared_ptr<ActionRecorder> root;
    int side_ = kView;
};

// A plain widget of a given size with an id, for list items.
inline std::shared_ptr<GUIWidget> box(int w, int h, int id = 0) {
    auto b = GUIWidget::widget();
    b->setWidthAndHeight(w, h);
    b->setId(id);
    return b;
}

} // namespace guitest
