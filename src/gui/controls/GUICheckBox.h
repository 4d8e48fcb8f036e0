// GUICheckBox: a square box with a check mark shown while checked and an
// optional one-line caption to its right whose colour follows the state. A
// push on it flips the state and tells nobody; an owner that must react makes
// itself the box's delegate and sets the state itself. Loot options and the
// healing request use it; the LoginTag constructor gives the login screen's
// skin, font and green checked caption. GL thread only.
#pragma once

#include "gui/controls/GUILabel.h"
#include "gui/controls/GUISprite.h"
#include "gui/core/ButtonLayers.h"
#include "gui/core/GUIFrame.h"
#include "gui/core/Tileset.h"

#include <memory>
#include <string>

class GUICheckBox : public Gui::Button::ActionAdapter::Widget<GUIFrame> {
public:
    struct LoginTag {};

    GUICheckBox(std::string skinPattern, std::string checkImage);
    explicit GUICheckBox(LoginTag);
    ~GUICheckBox() override;
    void init_construct() override;

    // A non-empty font replaces the stored one; an existing caption keeps the
    // font it was made with and only takes the new text.
    void setText(std::string const& text, std::string const& font);
    int fullWidth() const;
    void updateLabelColor();
    void setTextColorNormal(engine::Color3B const& color);
    void setTextColorChecked(engine::Color3B const& color);
    void setChecked(bool checked);
    bool isChecked() const { return isChecked_; }
    void toggle() { setChecked(!isChecked_); }
    using GUIFrame::setOpacity;
    void setOpacity(int opacity);
    void setCheckboxScale(float scale);

    std::shared_ptr<GUISprite> const& getCheckMark() const { return checkMark_; }
    std::shared_ptr<GUILabel> const& getLabel() const { return label_; }
    std::shared_ptr<Tileset> const& getBoxSkin() const { return boxSkin_; }
    std::shared_ptr<GUIFrame> getBox() const;

private:
    bool isChecked_ = false;
    std::shared_ptr<GUISprite> checkMark_;
    std::shared_ptr<GUILabel> label_;
    std::shared_ptr<Tileset> boxSkin_;
    std::string labelFont_;
    engine::Color3B colorNormal_{255, 255, 255};
    engine::Color3B colorChecked_{255, 255, 255};
    std::string skinPattern_;
    std::string checkImage_;
};
