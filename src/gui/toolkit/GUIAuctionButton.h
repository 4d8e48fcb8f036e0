// GUIAuctionButton: the skinned push button of the auction, the stores'
// filters, the trade and the location's fight rows: a frame with a normal
// skin (tileset 0) and a pressed one (tileset 1), an optional caption, icon
// and goal pointer. It looks pressed while a finger is on it (touched) or
// while its owner latched it (setIsPressed), so it serves as a button, a
// toggle and a tab; a tap reaches its delegate as a push (309).
// GUIAuctionPlayerButton (gui/windows/trade/auction/) builds on it. GL thread
// only.
#pragma once

#include "gui/core/GUIFrame.h"

#include <memory>
#include <string>

class ActionPointer;
class GUILabel;

class GUIAuctionButton : public GUIFrame {
public:
    static constexpr char kNormalSkin[] =
        "static/data/gui/tilesets/general/buttons/btn_yellow_gradient_";
    static constexpr char kPressedSkin[] =
        "static/data/gui/tilesets/general/buttons/btn_light_green_";

    // The chat's selection row, tinted green while pressed; the caption in
    // `font`, wrapped at width − XY(16).
    static std::shared_ptr<GUIAuctionButton>
    buttonWithLabel2(int width, int height, std::string const& text, std::string const& font);
    // The yellow gradient skin, light green while pressed.
    static std::shared_ptr<GUIAuctionButton> buttonWithLabel(int width, std::string const& text,
                                                             std::string const& font);
    // The given skins; the caption in the normal font, "title" colour.
    static std::shared_ptr<GUIAuctionButton>
    buttonSmallWithLabel(int width, std::string const& text, std::string const& normalPattern,
                         std::string const& pressedPattern);
    // An icon at the left and a left-aligned caption from `textLeft` on;
    // empty patterns take the yellow and light green skins.
    static std::shared_ptr<GUIAuctionButton> buttonWithIcon(int width, std::string const& icon,
                                                            std::string const& text, int textLeft,
                                                            std::string const& font,
                                                            std::string const& normalPattern,
                                                            std::string const& pressedPattern);

    // The selection skin.
    GUIAuctionButton(int width, int height);
    // Nine-part skins; the height is the normal skin's.
    GUIAuctionButton(int width, std::string const& normalPattern,
                     std::string const& pressedPattern);
    ~GUIAuctionButton() override;

    // The caption's text; nothing (or "") without a caption.
    void setString(std::string const& text);
    std::string getString() const;

    void setIsPressed(bool pressed);
    bool getIsPressed() const { return isPressed_; }
    void setIsTouched(bool touched) override;

    // The bobbing goal pointer above the button; one at most.
    void showPointer();
    void hidePointer();
    std::shared_ptr<ActionPointer> const& getPointer() const { return pointer_; }

    std::shared_ptr<GUILabel> const& getLabel() const { return label_; }

protected:
    void setLabel_(std::shared_ptr<GUILabel> label);

private:
    void finishSetup_();
    void refreshSkins_();

    bool isPressed_ = false;
    std::shared_ptr<GUILabel> label_;
    std::shared_ptr<ActionPointer> pointer_;
};
