// The dress room's page "Образы": a picture viewer across the whole page
// and, over its lower part, a dark band (GUIFashionBottomPanel) with the
// horizontal lists of portraits and of backgrounds and the buy panel at its
// right end. Pushing an icon raises Evt 375; the viewer, the band and its
// buy panel follow it. Every Evt 102 while the page is filled rebuilds the
// lists from the player's state and announces the worn pair again. Unique
// portraits and backgrounds are never offered here. GL thread.
#pragma once

#include "gui/core/GUIFrame.h"

#include <memory>
#include <vector>

class FashionBgTpl;
class FashionTpl;
class GUIFashionBuyPanel;
class GUIFashionPictureViewer;
class GUIListPanel;

bool fashionSortFunc(FashionTpl const& a, FashionTpl const& b);
bool fashionBgSortFunc(FashionBgTpl const& a, FashionBgTpl const& b);
// Gender 0 (in the record or asked for) matches every gender.
std::vector<FashionTpl const*> getSortedFashions(int gender, bool withoutUnique);
std::vector<FashionBgTpl const*> getSortedFashionBgs(bool withoutUnique);

class GUIFashionBottomPanel : public GUIFrame {
public:
    static std::shared_ptr<GUIFashionBottomPanel> fashionBottomPanel(int width) {
        return Morvik::create<GUIFashionBottomPanel>(width);
    }
    explicit GUIFashionBottomPanel(int width);
    ~GUIFashionBottomPanel() override;
    void init_construct() override;

    // Fills both lists and announces the pair to show (Evt 375).
    void setData();
    void clearData();
    void onSelectedFashion(int fashionId, int backgroundId);

    std::shared_ptr<GUIListPanel> const& getPortraitList() const { return portraits_; }
    std::shared_ptr<GUIListPanel> const& getBackgroundList() const { return backgrounds_; }
    std::shared_ptr<GUIFashionBuyPanel> const& getBuyPanel() const { return buyPanel_; }

    void onEvent(Evt evt, EventDispatcher* sender, EventData const& data) override;
    void draw() override;
    // Its drawing reads more than it hands the change signal: a kept
    // picture of it is drawn again every frame.
    bool hashContent(engine::ContentHash&) const override { return false; }

private:
    void listen_(bool on);

    std::shared_ptr<GUIListPanel> portraits_, backgrounds_;
    std::shared_ptr<GUIFashionBuyPanel> buyPanel_;
    bool listening_ = false;
};

class GUIMiniFashionViewer : public GUIFrame {
public:
    static std::shared_ptr<GUIMiniFashionViewer> miniFashionViewer(int width, int height) {
        return Morvik::create<GUIMiniFashionViewer>(width, height);
    }
    GUIMiniFashionViewer(int width, int height);
    ~GUIMiniFashionViewer() override;
    void init_construct() override;

    void setData();
    void clearData();

    std::shared_ptr<GUIFashionPictureViewer> const& getViewer() const { return viewer_; }
    std::shared_ptr<GUIFashionBottomPanel> const& getBottomPanel() const { return bottom_; }

private:
    std::shared_ptr<GUIFashionPictureViewer> viewer_;
    std::shared_ptr<GUIFashionBottomPanel> bottom_;
};
