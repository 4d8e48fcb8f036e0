// The hint tests' fixture: the main screen's fixture with a main GUI of the
// size a test asks and a hint manager in it, the hint, panel and bar skins
// and the bold and small fonts mapped onto the test atlas and font, a server
// clock the test sets, and a pointer the test moves. View scale 0.5 (the
// widget fixture's) unless a test asks for scale 1. Tables, the clock, the
// blocks port, the pointer and the scale are put back in TearDown.
#pragma once

#include "gui/main/MainScreenTestSupport.h"

#include "app/timer/ServerTime.h"
#include "gui/controls/GUILabel.h"
#include "gui/main/MainGuiSlots.h"
#include "gui/toolkit/hints/GUIAltManager.h"
#include "gui/toolkit/hints/GUIBaseAlt.h"
#include "gui/toolkit/hints/HintBlocks.h"
#include "support/AmfValues.h"
#include "templates/TemplateValues.h"
#include "world/World.h"

#include <functional>
#include <string>
#include <vector>

namespace hintstest {

using testing_support::object;

class HintsTest : public maintest::MainScreenTest {
protected:
    void SetUp() override {
        maintest::MainScreenTest::SetUp();
        if (IsSkipped()) return;
        auto const fonts =
            engine::FileUtils::shared().getPackagePath() + "/assets/static/data/font/";
        for (char const* name : {"normal_bold.fnt", "small.fnt"}) {
            std::ifstream normal(fonts + "normal.fnt");
            std::ofstream(fonts + name) << normal.rdbuf();
        }
        static char const* const suffix[9] = {"BL.png", "B.png",  "BR.png", "L.png", "C.png",
                                              "R.png",  "TL.png", "T.png",  "TR.png"};
        auto& frames = engine::SpriteFrameCache::shared();
        for (char const* prefix : {Hints::kHintSkin, Hints::kPanelSkin, Hints::kBarSkin})
            for (char const* s : suffix)
                frames.addSpriteFrame(frames.spriteFrameByName(std::string("skin") + s),
                                      std::string(prefix) + s);
        frames.addSpriteFrame(frames.spriteFrameByName("skinC.png"), Hints::kSeparator);
        templates_test::resetWorldTables();
        pointer_ = World::sharedInstance().getMousePosition();
        Morvik::ServerTime::setSource([this] { return now; });
    }
    void TearDown() override {
        Morvik::ServerTime::setSource({});
        HintBlocks::install(nullptr);
        if (gui) point(pointer_.x, pointer_.y);
        templates_test::resetWorldTables();
        if (scaled_) {
            auto& view = engine::GLView::shared();
            view.setDesignSize({1136, 704});
            MorvikPlatforms::initViewScale();
            view.setDesignSize({gltest::kFrame, gltest::kFrame});
        }
        maintest::MainScreenTest::TearDown();
    }

    // View scale 1: XY(n) is n.
    void scaleOne() {
        auto& view = engine::GLView::shared();
        view.setDesignSize({2272, 1408});
        MorvikPlatforms::initViewScale();
        view.setDesignSize({gltest::kFrame, gltest::kFrame});
        scaled_ = true;
    }
    // A main GUI with its hint manager.
    GUIAltManager& makeHints(int width, int height) {
        makeGui(width, height);
        slots().altManager = GUIAltManager::altManager();
        gui->addWidget(slots().altManager);
        return *slots().altManager;
    }
    GUIAltManager& manager() { return *slots().altManager; }
    GUIBaseAlt* shown() { return manager().getCurrentAlt().get(); }
    int show(EventData const& payload, GUIWidget* widget = nullptr) {
        return gui->showAltForWidget(widget, payload);
    }
    // The pointer at a point of the main GUI (GL coordinates).
    void point(float x, float y) {
        float const winHeight = engine::Director::shared().getWinSize().height;
        World::sharedInstance().onMouseMoved(
            std::make_shared<engine::Touch>(1, engine::Point{x, winHeight - y}));
    }

    // Every label under a widget, depth first.
    static void labels(GUIWidget const& widget, std::vector<GUILabel const*>& out) {
        if (auto const* label = dynamic_cast<GUILabel const*>(&widget)) out.push_back(label);
        if (auto const* frame = dynamic_cast<GUIFrame const*>(&widget))
            for (auto const& child : frame->getWidgets()) labels(*child, out);
    }
    static std::vector<std::string> texts(GUIWidget const& widget) {
        std::vector<GUILabel const*> found;
        labels(widget, found);
        std::vector<std::string> out;
        for (auto const* label : found) out.push_back(label->getString());
        return out;
    }
    static GUILabel const* labelWith(GUIWidget const& widget, std::string const& text) {
        std::vector<GUILabel const*> found;
        labels(widget, found);
        for (auto const* label : found)
            if (label->getString() == text) return label;
        return nullptr;
    }

    double now = 1000;

private:
    engine::Point pointer_;
    bool scaled_ = false;
};

} // namespace hintstest
