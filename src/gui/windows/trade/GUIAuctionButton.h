// GUIAuctionButton: the small yellow button of the auction's lots and of the
// location's fight rows: a yellow gradient skin that turns light green while
// pressed, around one centred label in dark brown. GL thread only.
#pragma once

#include "gui/core/ButtonLayers.h"

#include <memory>
#include <string>

class GUILabel;

class GUIAuctionButton
    : public Gui::Button::ButtonWithTilesets::Widget<Gui::Button::Widget<GUIFrame>> {
public:
    static constexpr char kNormalSkin[] =
        "static/data/gui/tilesets/general/buttons/btn_yellow_gradient_";
    static constexpr char kPressedSkin[] =
        "static/data/gui/tilesets/general/buttons/btn_light_green_";

    // `width` wide; the label wraps at width − XY(16).
    static std::shared_ptr<GUIAuctionButton> buttonWithLabel(int width, std::string const& text,
                                                             std::string const& font);

    GUIAuctionButton(int width, std::shared_ptr<GUILabel> label);
    ~GUIAuctionButton() override;

    std::shared_ptr<GUILabel> const& getLabel() const { return label_; }

private:
    std::shared_ptr<GUILabel> label_;
};
