// The achievements window's small parts. GUIPointsCounter: the mini star
// and a number (the player's achievement points; other windows show one
// too). GUIAchievementsGroupsList: the scrolling list of the group items
// the player may see, in group order. GL thread only.
#pragma once

#include "gui/core/GUIFrame.h"

#include <memory>

class GUILabel;
class GUIListPanel;

class GUIPointsCounter : public GUIFrame {
public:
    static std::shared_ptr<GUIPointsCounter> pointsCounter() {
        return Morvik::create<GUIPointsCounter>();
    }
    GUIPointsCounter();
    ~GUIPointsCounter() override;

    void setCount(int count);
    std::shared_ptr<GUILabel> const& getLabel() const { return label_; }

private:
    std::shared_ptr<GUILabel> label_;
};

class GUIAchievementsGroupsList : public GUIFrame {
public:
    static std::shared_ptr<GUIAchievementsGroupsList> achievementsGroupsList() {
        return Morvik::create<GUIAchievementsGroupsList>();
    }
    GUIAchievementsGroupsList();
    ~GUIAchievementsGroupsList() override;

    void setData();
    // Every group item's refresh, in list order.
    void refresh();
    void clearData();
    std::shared_ptr<GUIListPanel> const& getList() const { return list_; }

private:
    std::shared_ptr<GUIListPanel> list_;
};
