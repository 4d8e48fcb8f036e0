// The fixture of the container controls (tables, tab strips, sheets, option
// groups, check boxes) on top of the toolkit fixture: the bold
// interface font, the skins of tables, tab strips, option buttons and the
// login check box mapped onto the test atlas's pieces, the scroll-button,
// pointer and check pictures as 16 × 16 frames, and a delegate that records
// every widget action it receives.
#pragma once

#include "gui/toolkit/ToolkitTestSupport.h"

#include <filesystem>
#include <string>
#include <vector>

namespace guitest {

// Receives actions as a delegate and keeps them in order.
class RecordingDelegate : public GUIWidget {
public:
    struct Action {
        GUIWidget* sender;
        int id;
        int evt;
        float value;
    };
    void onWidgetAction(GUIWidget* sender, int id, int evt, WidgetParam param) override {
        actions.push_back({sender, id, evt, param.value});
    }
    // Only the actions of one code.
    std::vector<Action> of(int evt) const {
        std::vector<Action> out;
        for (auto const& a : actions)
            if (a.evt == evt) out.push_back(a);
        return out;
    }
    std::vector<Action> actions;
};

class ContainersTest : public ToolkitTest {
protected:
    void SetUp() override {
        ToolkitTest::SetUp();
        if (IsSkipped()) return;
        std::filesystem::path const fonts =
            std::filesystem::path(engine::FileUtils::shared().getPackagePath()) /
            "assets/static/data/font";
        std::filesystem::copy_file(fonts / "normal.fnt", fonts / "normal_bold.fnt",
                                   std::filesystem::copy_options::overwrite_existing);
        static char const* const suffix[9] = {"BL.png", "B.png",  "BR.png", "L.png", "C.png",
                                              "R.png",  "TL.png", "T.png",  "TR.png"};
        static char const* const patterns[] = {
            "static/data/gui/panels/ListFrame",
            "static/data/gui/tilesets/tabpanel/big_unselect_",
            "static/data/gui/tilesets/tabpanel/big_select_",
            "static/data/gui/tilesets/tabpanel/small_unselect_",
            "static/data/gui/tilesets/tabpanel/small_select_",
            "static/data/gui/tilesets/tabpanel/big_tab_title",
            "static/data/gui/tilesets/tabpanel/big_caption_panel",
            "static/data/gui/tilesets/general/buttons/btn_yellow_gradient_",
            "static/data/gui/tilesets/general/buttons/btn_light_green_",
            "static/data/gui/tilesets/login/back_gray",
        };
        auto& frames = engine::SpriteFrameCache::shared();
        for (char const* p : patterns)
            for (char const* s : suffix)
                frames.addSpriteFrame(frames.spriteFrameByName(std::string("skin") + s),
                                      std::string(p) + s);
        for (char const* picture : {
                 "static/data/gui/panels/tableBackground.png",
                 "static/data/gui/tabpanel/big_button_scroll_left.png",
                 "static/data/gui/tabpanel/big_button_scroll_left_active.png",
                 "static/data/gui/tabpanel/small_button_scroll_left.png",
                 "static/data/gui/tabpanel/small_button_scroll_left_active.png",
                 "static/data/gui/follow/mouseActionIcon.png",
                 "static/data/gui/follow/actionRight.png",
                 "static/data/gui/follow/actionBottom.png",
                 "static/data/gui/login/checkbox.png",
                 "static/data/gui/userInfo/frameSmall.png",
                 "static/data/gui/userInfo/frameBig.png",
                 "static/data/gui/icons/checkBigIcon.png",
             })
            frames.addSpriteFrame(frames.spriteFrameByName("skinC.png"), picture);
        root = GUIFrame::frame(2000, 1000);
        scene->addChild(root);
        recorder = Morvik::create<RecordingDelegate>();
        scene->addChild(recorder);
    }
    void TearDown() override {
        root.reset();
        recorder.reset();
        ToolkitTest::TearDown();
    }

    // A tap at the centre of a widget under the root, then enough frames of
    // 1/30 s for its actions to reach a delegate two levels up.
    void tap(GUIWidget& widget, int frames = 4) {
        engine::Point const p = widget.convertToWorldSpace(
            {float(widget.getWidth() / 2), float(widget.getHeight() / 2)});
        root->touchesBegan(at(p.x, p.y));
        root->touchesEnded(at(p.x, p.y));
        step(frames);
    }

    std::shared_ptr<GUIFrame> root;
    std::shared_ptr<RecordingDelegate> recorder;
};

} // namespace guitest
