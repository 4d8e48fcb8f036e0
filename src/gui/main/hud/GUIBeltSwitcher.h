// GUIBeltSwitcher: the bottom panel's toggle between the two variants of a
// bar ("belt"/"belt2", or "linked"/"linked2"), a stacked I and II mark with
// the active one lit. A push reaches its delegate, the main GUI, which
// switches the player's bar; the panel then tells the switcher the new
// place. GL thread only.
#pragma once

#include "gui/controls/GUISpriteButton.h"

#include <memory>
#include <string>

class GUIBeltSwitcher : public GUISpriteButton {
public:
    static std::shared_ptr<GUIBeltSwitcher> beltSwitcher() {
        return Morvik::create<GUIBeltSwitcher>();
    }
    GUIBeltSwitcher();
    void init_construct() override;

    // Stores the place and, for the four bar names, shows its face and hint;
    // any other place changes neither.
    void switchBelt(std::string const& place);
    std::string const& getPlace() const { return place_; }

    // Whether the I (first variant) face is lit.
    bool isFirstLit() const;

private:
    void showFace_(bool first);

    std::string place_;
    std::shared_ptr<GUISprite> oneOn_, oneOff_, twoOn_, twoOff_;
};
