// GUISeparator: the dividing line between blocks of a window, one stretched
// atlas image, horizontal or vertical, of a fixed length or (length 0) as
// long as its parent frame's client area after each layout pass.
//
// GUIHideButton: an icon on a half-transparent black panel whose icon and
// hint offer to hide or to show the interface; it only shows the state its
// owner sets with setHideState.
//
// Without the interface atlas (no skin) both count borders of 0. Windows
// make them; GL thread only.
#pragma once

#include "gui/controls/GUISprite.h"
#include "gui/core/GUIFrame.h"
#include "gui/core/Tileset.h"

#include <memory>
#include <string>

class GUISeparator : public GUIWidget {
public:
    static std::shared_ptr<GUISeparator> createWithImage(std::string const& imageName, int length,
                                                         bool vertical);

    GUISeparator();
    void init_construct() override;

    bool initWithImage(std::string const& imageName, int length, bool vertical);
    // 0: follow the parent's client size from its next layout pass.
    void setSeparatorLength(int length);
    int getSeparatorLength() const { return length_; }
    bool getIsVertical() const { return vertical_; }
    void updateSeparatorRect(int width, int height) { setWidthAndHeight(width, height); }
    std::shared_ptr<Tileset> const& getLine() const { return tileset_; }

    // Tint and opacity of the line; the widget's own colour and opacity stay.
    void setColor(engine::Color3B const& color) override;
    void setOpacity(std::uint8_t opacity) override;
    void onParentClientSize(int width, int height) override;

private:
    std::shared_ptr<Tileset> tileset_;
    int length_ = 0;
    bool vertical_ = false;
    engine::Color3B lineColor_{255, 255, 255};
    std::uint8_t lineOpacity_ = 255;
};

class GUIHideButton : public GUIFrame {
public:
    static std::shared_ptr<GUIHideButton> hideButton();

    void init_construct() override;

    // Hidden: the icon and hint offer to show the interface.
    void setHideState(bool hidden);
    bool getHideState() const { return hidden_; }
    // The icon's tint: touched (164, 164, 164) over pointer-over (192, 192,
    // 192) over white.
    void refreshColors();
    std::shared_ptr<GUISprite> const& getIcon() const { return icon_; }

    void setIsTouched(bool touched) override;
    void setIsMouseOver(bool over) override;

private:
    std::shared_ptr<GUISprite> icon_;
    bool hidden_ = false;
};
