/*
 * Builds the store's filter buttons from a common set of helpers. Each constructor adds the skins
 * first, takes the widget's height from the normal one, and only then places the label, whose
 * position depends on that size. Skin 0 is the normal look and skin 1 the selected one; selecting
 * swaps which of them is visible, while a touch only tints them. The three classes differ in what
 * they answer to: one only to selection, one only to touch, and the subtype tab to both.
 */
#include "gui/windows/inventory/GUIStoreFilters.h"

#include "app/platform/XY.h"
#include "app/text/Translate.h"
#include "gui/controls/GUILazySprite.h"
#include "gui/core/Defaults.h"
#include "gui/core/Tileset.h"

#include <algorithm>

namespace {

int stfXy(float length) {
    return int(XY(length));
}

constexpr engine::Color3B stfKTouchedTint{192, 192, 192};
constexpr engine::Color3B stfKWhite{255, 255, 255};

// Skin 0 and skin 1 (hidden) of the patterns; the height of skin 0.
int stfAddSkins(GUIWidget& widget, std::string const& normal, std::string const& selected) {
    int height = 0;
    // Only the normal skin gives the height. If the pattern yields none, the result stays 0 and
    // the caller's widget gets that height.
    if (auto skin = Tileset::tilesetWithPattern(0, normal, 8)) {
        height = skin->getTilesetHeight();
        widget.addTileset(skin);
    }
    if (!selected.empty())
        if (auto skin = Tileset::tilesetWithPattern(1, selected, 8)) widget.addTileset(skin);
    // Hides the selected look at the start, so a new widget matches its unselected state.
    widget.hideTileset(1);
    return height;
}

// Always changes both skins, so exactly one look is asked for and repeating a call does no harm.
void stfShowSkin(GUIWidget& widget, bool selected) {
    if (selected) {
        widget.hideTileset(0);
        widget.showTileset(1);
    } else {
        widget.showTileset(0);
        widget.hideTileset(1);
    }
}

void stfTintSkins(GUIWidget& widget, bool touched) {
    // The hidden skin is tinted too, so changing the selection during a touch keeps the darker
    // look. A key without a skin is skipped, as for a widget given only the normal pattern.
    for (int key : {0, 1})
        if (auto skin = widget.getTileset(key))
            skin->setColor(touched ? stfKTouchedTint : stfKWhite);
}

// A centred label as the store's controls show it, drawn above the skins.
std::shared_ptr<GUILabel> stfCentredLabel(GUIWidget& widget, std::string const& text,
                                          std::string const& font, int lineWidth,
                                          std::string const& colour) {
    auto label = GUILabel::labelWithString(text, font, std::max(lineWidth, 0), 1, false);
    label->setColor(Gui::Default::Color(colour));
    // Uses the widget's current size, so the caller must set that first. The label is only
    // returned here; the caller adds it and picks its layer.
    label->setPosition(widget.getWidth() / 2, widget.getHeight() / 2,
                       AnchorCenterX | AnchorCenterY);
    return label;
}

} // namespace

// ---- GUIStoreFilter ----

GUIStoreFilter::GUIStoreFilter(std::string const& text) {
    setIsTransparent(false);
    int const height =
        stfAddSkins(*this, "static/data/gui/tilesets/general/buttons/btn_light_yellow_shadow_h44_",
                    "static/data/gui/tilesets/general/buttons/btn_green_green_pressed_h44_");
    // The width is fixed and the height follows the skin, so this has to come after stfAddSkins
    // and before the label is centred.
    setWidthAndHeight(stfXy(200), height);
    label_ = stfCentredLabel(*this, text, "static/data/font/normal.fnt", getWidth() - 4, "title");
    label_->setLineSpace(-8);
    label_->setPosition(getWidth() / 2, getHeight() / 2, AnchorCenterX | AnchorCenterY);
    addChild(label_, 2);
}

GUIStoreFilter::~GUIStoreFilter() = default;

void GUIStoreFilter::setString(std::string const& text) {
    label_->setString(text);
}

void GUIStoreFilter::setIsSelected(bool selected) {
    // The base class stores the state; the skins only show it and keep no flag of their own.
    GUIWidget::setIsSelected(selected);
    stfShowSkin(*this, selected);
}

// ---- GUIStoreItemSubType ----

GUIStoreItemSubType::GUIStoreItemSubType(ItemSubType const& subType, int width)
    : subType_(subType) {
    setIsTransparent(false);
    setId(subType_.getId());
    // Gives each tab a name of its own from its id: subtype 7 becomes "store_tab_7".
    setModuleName("store_tab_" + std::to_string(subType_.getId()));
    int const height =
        stfAddSkins(*this, "static/data/gui/tilesets/general/buttons/btn_light_yellow_h64_",
                    "static/data/gui/tilesets/general/buttons/btn_light_green_h64_");
    setWidthAndHeight(width, height);
    // The text wraps early to keep the left side free for the picture. With XY at 1:1 and a width
    // of 300, a line is at most 190 long and, ending 14 from the right edge, spans 96 to 286. A
    // narrow tab gets 0 instead of a negative width.
    label_ = GUILabel::labelWithString(subType_.getTitle(), "static/data/font/normal_bold.fnt",
                                       std::max(width - stfXy(100) - stfXy(10), 0), 1, false);
    label_->setLabelScale(XY(1));
    label_->setColor(Gui::Default::Color("standart"));
    label_->setIsPined(true);
    label_->setPosition(width - stfXy(14), height / 2, AnchorRight | AnchorCenterY);
    addWidget(label_, 2);
    picture_ = GUILazySprite::lazySprite(subType_.getPicture(), 0);
    picture_->setIsPined(true);
    // Anchored by its left edge, so the picture keeps its inset from the border whatever its size.
    // Its layer lies under the label's.
    picture_->setPosition(stfXy(8), height / 2, AnchorLeft | AnchorCenterY);
    addWidget(picture_, 1);
}

GUIStoreItemSubType::~GUIStoreItemSubType() = default;

void GUIStoreItemSubType::setIsSelected(bool selected) {
    GUIFrame::setIsSelected(selected);
    stfShowSkin(*this, selected);
}

// Independent of selection: the tint lies over whichever skin is visible and goes back to white on
// release.
void GUIStoreItemSubType::setIsTouched(bool touched) {
    GUIFrame::setIsTouched(touched);
    stfTintSkins(*this, touched);
}

// ---- GUIQualityFilterAll ----

GUIQualityFilterAll::GUIQualityFilterAll() {
    setIsTransparent(false);
    // With no second pattern there is no selected look, so this button overrides only the touch
    // handling.
    int const height = stfAddSkins(*this, "static/data/gui/tilesets/auction/yellow_small", "");
    setWidthAndHeight(stfXy(160), height);
    auto label = stfCentredLabel(*this, Morvik::translate("Любое качество"),
                                 "static/data/font/normal.fnt", getWidth() - 4, "standart");
    label->setIsPined(true);
    addWidget(label, 2);
}

GUIQualityFilterAll::~GUIQualityFilterAll() = default;

void GUIQualityFilterAll::setIsTouched(bool touched) {
    GUIFrame::setIsTouched(touched);
    // Skin 1 does not exist here; the helper's null test makes the shared call work with skin 0
    // alone.
    stfTintSkins(*this, touched);
}
