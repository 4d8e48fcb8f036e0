// The item filters the stores, the auction and the bag share, in their least
// form so far: GUIFilterLevel keeps a level range (0 for a field without a
// value), GUIFilterQualities the pressed quality toggles, GUIQualityFilters-
// Button shows the chosen qualities and can be selected, and
// GUIQualityFiltersFrame is the drop-down with a title and the toggles,
// telling its delegate of every change (push 309, tag −49). The widgets
// show their values as text; no per-quality pictures are drawn yet. GL
// thread only.
#pragma once

#include "gui/controls/GUILabel.h"
#include "gui/controls/GUISprite.h"
#include "gui/core/GUIFrame.h"

#include <memory>
#include <vector>

class GUIFilterLevel : public GUIFrame {
public:
    static std::shared_ptr<GUIFilterLevel> filterLevel(GUIWidget* delegate) {
        return Morvik::create<GUIFilterLevel>(delegate);
    }
    explicit GUIFilterLevel(GUIWidget* delegate);

    void setMinLevel(int level);
    void setMaxLevel(int level);
    int getMinLevel() const { return minLevel_; }
    int getMaxLevel() const { return maxLevel_; }

private:
    void refresh_();

    std::shared_ptr<GUILabel> label_;
    int minLevel_ = 0;
    int maxLevel_ = 0;
};

class GUIFilterQualities : public GUIFrame {
public:
    static std::shared_ptr<GUIFilterQualities> filterQualities() {
        return Morvik::create<GUIFilterQualities>();
    }
    GUIFilterQualities() = default;

    // Presses exactly these toggles.
    void setFilter(std::vector<int> const& qualities) { qualities_ = qualities; }
    std::vector<int> const& getFilter() const { return qualities_; }

private:
    std::vector<int> qualities_;
};

class GUIQualityFiltersButton : public GUIFrame {
public:
    static std::shared_ptr<GUIQualityFiltersButton> qualityFiltersButton() {
        return Morvik::create<GUIQualityFiltersButton>();
    }
    GUIQualityFiltersButton();

    void setQuality(std::vector<int> const& qualities) { qualities_ = qualities; }
    std::vector<int> const& getQuality() const { return qualities_; }

private:
    std::vector<int> qualities_;
};

class GUIQualityFiltersFrame : public GUIFrame {
public:
    static constexpr int kChangedTag = -49;

    GUIQualityFiltersFrame(GUIWidget* delegate, std::vector<int> const& preset);

    // The toggled quality ids.
    std::vector<int> getQuality() const;
    std::shared_ptr<GUIFilterQualities> const& getFilterQualities() const { return toggles_; }
    std::shared_ptr<GUISprite> const& getArrow() const { return arrow_; }
    // Toggles set as the player would: the delegate hears of it.
    void toggleQuality(int quality);
    void reset();

protected:
    void notify_();

    std::shared_ptr<GUIFilterQualities> toggles_;
    std::shared_ptr<GUISprite> arrow_;
};
