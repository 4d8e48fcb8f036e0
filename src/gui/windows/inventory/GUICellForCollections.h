// GUICellForCollections: an item cell that shows how many of a template the
// player owns against how many are needed, as a badge reading owned/needed,
// with an optional check or cross and an optional overlay while the need is
// unmet. Collections, clan registration, ship building, the upgrades, the
// trend book and crafting make them and call refresh when items change.
//
// GUICellButton: a cell-sized button described by an AMF value ("icon", or
// "outer" with "title", "color", "width"; else "width" and "height"). An
// "icon" that is not a plain relative path and a "color" other than letters,
// digits and "_" are ignored: the value names files. GL thread only.
#pragma once

#include "amf/Amf.h"
#include "gui/windows/inventory/GUIItemCell.h"

#include <memory>
#include <string>
#include <utility>

namespace Morvik {

// The two counts of a need as texts; when they differ but read the same, the
// needed one is rounded up, so an unmet need never reads as met (1240 of
// 1250: "1.2k", "1.3k").
std::pair<std::string, std::string> abbreviateNumbers(int a, int b);

} // namespace Morvik

class GUICellForCollections : public GUIItemCell {
public:
    static std::shared_ptr<GUICellForCollections> cell(int itemTplId, int required, float delay,
                                                       std::string const& place,
                                                       std::string const& background, bool flag) {
        return Morvik::create<GUICellForCollections>(itemTplId, required, delay, place, background,
                                                     flag);
    }
    GUICellForCollections(int itemTplId, int required, float delay, std::string const& place,
                          std::string const& background, bool flag);
    ~GUICellForCollections() override;

    // The owned count by the place's rule, and a new badge.
    void updateItemsCount();
    void updateConditionIcon();
    void updateConditionOverlay();
    void showConditionIcon(bool show);
    void showConditionOverlay(bool show);
    void refresh();
    std::shared_ptr<GUILabel> createProgressLabel();
    std::string buildProgressText() const;

    bool getFlag() const { return flag_; }
    std::shared_ptr<GUISprite> const& getCounterBadge() const { return counterBadge_; }
    std::shared_ptr<GUISprite> const& getConditionIcon() const { return conditionIcon_; }
    std::shared_ptr<GUISprite> const& getConditionOverlay() const { return conditionOverlay_; }
    std::shared_ptr<GUILabel> const& getProgressLabel() const { return progressLabel_; }

private:
    std::shared_ptr<GUILabel> progressLabel_;
    std::shared_ptr<GUISprite> counterBadge_;
    std::shared_ptr<GUISprite> conditionIcon_;
    std::shared_ptr<GUISprite> conditionOverlay_;
    bool flag_ = false;
    bool isConditionOverlayShown_ = false;
    bool isConditionIconShown_ = false;
};

class GUICellButton : public GUIFrame {
public:
    static std::shared_ptr<GUICellButton> cellButton(core::Amf const& data) {
        auto button = Morvik::create<GUICellButton>();
        button->setData(data);
        return button;
    }
    GUICellButton() = default;
    ~GUICellButton() override;

    void setData(core::Amf const& data);
    core::Amf const& getData() const { return data_; }
    bool getIsOuter() const { return isOuter_; }

private:
    core::Amf data_;
    bool isOuter_ = false;
};
