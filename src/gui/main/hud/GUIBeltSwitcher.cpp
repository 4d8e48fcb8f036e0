// GUIBeltSwitcher: the I/II bar switch. GL thread only.
#include "gui/main/hud/GUIBeltSwitcher.h"

#include "app/text/Translate.h"

namespace {
constexpr char const* kImages = "static/data/gui/bottom/";
}

GUIBeltSwitcher::GUIBeltSwitcher()
    : GUISpriteButton(std::string(kImages) + "bottom_bar_switcher.png") {}

void GUIBeltSwitcher::init_construct() {
    GUISpriteButton::init_construct();
    auto make = [](char const* name) {
        return GUISprite::spriteWithName(std::string(kImages) + name);
    };
    oneOn_ = make("button_I_selected.png");
    oneOff_ = make("button_I_unselected.png");
    twoOn_ = make("button_II_selected.png");
    twoOff_ = make("button_II_unselected.png");
    int const w = getWidth() / 2, h = getHeight() / 2;
    // I just above the middle, II just below.
    for (auto const* one : {&oneOn_, &oneOff_}) {
        (*one)->setPosition(w, h + 1, AnchorCenterX | AnchorBottom);
        addChild(*one, 2);
    }
    for (auto const* two : {&twoOn_, &twoOff_}) {
        (*two)->setPosition(w, h - 1, AnchorCenterX | AnchorTop);
        addChild(*two, 2);
    }
    showFace_(true);
}

// Lights one numeral and dims the other by swapping both pairs together, so one sprite of each
// pair is visible.
void GUIBeltSwitcher::showFace_(bool first) {
    oneOn_->setIsVisible(first);
    twoOff_->setIsVisible(first);
    oneOff_->setIsVisible(!first);
    twoOn_->setIsVisible(!first);
}

// Reads the state from the sprite itself, so it needs init_construct to have run.
bool GUIBeltSwitcher::isFirstLit() const {
    return oneOn_->getIsVisible();
}

// The place picks the lit numeral and, separately, the hint and module name: "linked2" lights II
// and names the quick access panel. An unknown place is stored but leaves the face, hint and name
// as they were.
void GUIBeltSwitcher::switchBelt(std::string const& place) {
    place_ = place;
    if (place == "belt" || place == "linked")
        showFace_(true);
    else if (place == "belt2" || place == "linked2")
        showFace_(false);
    if (place == "belt" || place == "belt2") {
        setTextAlt(Morvik::translate("Переключить пояс"), false);
        setModuleName("button_switch_belt");
    } else if (place == "linked" || place == "linked2") {
        setTextAlt(Morvik::translate("Переключить панель быстрого доступа"), false);
        setModuleName("button_switch_panel");
    }
}
