// GUIUserAddModule: the right half of the extended profile: the viewed
// player's general information, medals and achievements, and received gifts
// in a tab sheet, under a caption that the page loaded titles. GL thread
// only.
#pragma once

#include "gui/core/GUIFrame.h"

#include <memory>

class GUILabel;
class GUIPropertySheet;

class GUIUserAddModule : public GUIFrame {
public:
    static std::shared_ptr<GUIUserAddModule> userAddModule(int width, int height) {
        return Morvik::create<GUIUserAddModule>(width, height);
    }
    GUIUserAddModule(int width, int height);
    ~GUIUserAddModule() override;
    void init_construct() override;

    // Loads the current page, the first one when none is.
    void refreshUser();
    // Unloads the current page.
    void clear();

    std::shared_ptr<GUIPropertySheet> const& getSheet() const { return sheet_; }
    std::shared_ptr<GUILabel> const& getTitleLabel() const { return titleLabel_; }

private:
    int width_;
    int height_;
    std::shared_ptr<GUIPropertySheet> sheet_;
    std::shared_ptr<GUILabel> titleLabel_;
};
