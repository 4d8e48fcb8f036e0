/*
 * Builds three search controls: a picture that shows one quality pressed or released, a captioned
 * text field, and a row of class buttons. What the player chose stays inside the control, as the
 * pressed flag, the field's text or selectedCodes, for the owner to read. The class buttons have
 * the row itself as their delegate, so a push comes back to it, flips the button and updates
 * selectedCodes. Button state and that list must change together, which is why the row's reset
 * touches both.
 */
#include "gui/windows/inventory/GUISearchFilters.h"

#include "app/platform/XY.h"
#include "app/text/Translate.h"
#include "app/text/Utils.h"
#include "gui/controls/GUITextEdit.h"
#include "gui/controls/TextDecoration.h"
#include "gui/core/Defaults.h"
#include "gui/core/Tileset.h"
#include "gui/toolkit/GUIAuctionButton.h"
#include "templates/ProgressionTemplates.h"
#include "world/World.h"

#include <algorithm>

namespace {

int sfXy(float length) {
    return int(XY(length));
}

constexpr char sfKLightYellow[] =
    "static/data/gui/tilesets/general/buttons/btn_light_yellow_shadow_h44_";
constexpr char sfKGreenPressed[] =
    "static/data/gui/tilesets/general/buttons/btn_green_green_pressed_h44_";

// Takes out every copy of the code and keeps the rest in order: {3, 0, 3} without 3 becomes {0}. A
// code that is not there leaves the list as it was.
void sfRemoveAll(std::vector<int>& codes, int code) {
    codes.erase(std::remove(codes.begin(), codes.end(), code), codes.end());
}

} // namespace

// ---- GUIQualityButton ----

GUIQualityButton::GUIQualityButton(Quality const& quality, bool small)
    : quality_(quality),
      qualityName_(World::sharedInstance().getEnum("quality", quality.getCode())), isSmall_(small) {
    setId(quality_.getCode());
    setSprite(pictureName(false), false);
    setColor({255, 255, 255});
}

GUIQualityButton::~GUIQualityButton() = default;

// A small pressed button whose qualityName_ is "rare" would give
// static/data/gui/auction/small_rare1.png, so the pictures on disk must follow the enum's constant
// names.
std::string GUIQualityButton::pictureName(bool pressed) const {
    return std::string(isSmall_ ? "static/data/gui/auction/small_"
                                : "static/data/gui/auction/quality_") +
           qualityName_ + (pressed ? "1.png" : "0.png");
}

void GUIQualityButton::setIsPressed(bool pressed) {
    isPressed_ = pressed;
    setSprite(pictureName(pressed), false);
}

// ---- GUIFilterName ----

GUIFilterName::GUIFilterName(int width) {
    setLayout(LayoutRow, sfXy(4));
    int const margin = sfXy(8);
    setClientMargin(margin, margin, margin, margin);
    setIsAutoWidth(true);
    setIsAutoHeight(true);
    // Each space turns into a line break, so the two-word caption stands on two lines and leaves
    // more of the row to the field.
    std::string const caption =
        Utils::replaceString(Morvik::translate("Название предмета") + ":", " ", "\n");
    captionLabel_ =
        GUILabel::labelWithString(caption, "static/data/font/normal_bold.fnt", 0, 0, false);
    captionLabel_->setColor({64, 32, 0});
    addWidget(captionLabel_);
    auto skin = Tileset::tilesetWithPattern(
        0, "static/data/gui/tilesets/general/edit_fields/edit_small_normal_", 8);
    TextDecoration decoration;
    decoration.setFontFace("static/data/font/large.fnt");
    decoration.setBold(true);
    decoration.color = Gui::Default::Color("title");
    // The field gets what the caption and the gap leave, so the caption must be made first: a
    // width of 300 with a caption of 90 and a gap of 4 gives 206. A width too small for the
    // caption gives 0, not a negative size.
    int const fieldWidth = std::max(width - captionLabel_->getWidth() - getLayoutSpace(), 0);
    textField_ = GUITextEdit::textEdit(
        engine::Size{float(fieldWidth), float(skin ? skin->getTilesetHeight() : 0)}, true,
        decoration, true);
    if (skin) textField_->addTileset(skin);
    addWidget(textField_);
}

GUIFilterName::~GUIFilterName() = default;

std::string GUIFilterName::getFilter() const {
    return textField_->getString();
}

void GUIFilterName::setFilter(std::string const& text) {
    textField_->setString(text);
}

void GUIFilterName::reset() {
    textField_->setString("");
    textField_->detachWithIME();
}

void GUIFilterName::closeKeyboard() {
    textField_->detachWithIME();
}

// ---- GUIFilterTrends ----

GUIFilterTrends::GUIFilterTrends() {
    setIsAutoWidth(true);
    setIsAutoHeight(true);
    setLayout(LayoutRow, sfXy(8));
    setClientMargin(sfXy(16), sfXy(8), sfXy(16), sfXy(8));
    for (auto const& [id, trend] : World::sharedInstance().getTrends()) {
        auto button = GUIAuctionButton::buttonSmallWithLabel(
            sfXy(180), Morvik::translate("Класс") + "\n" + trend.get<"title">(), sfKLightYellow,
            sfKGreenPressed);
        // The id is what a push later adds to selectedCodes, and the tag is what onWidgetAction
        // checks.
        button->setId(trend.get<"code">());
        button->setDelegate(this, kTag);
        addWidget(button);
    }
    auto universal = GUIAuctionButton::buttonSmallWithLabel(
        sfXy(320), Morvik::translate("Универсальные"), sfKLightYellow, sfKGreenPressed);
    // Code 0 is a real choice here, so "nothing chosen" is an empty selectedCodes and not a 0 in
    // it.
    universal->setId(0);
    universal->setDelegate(this, kTag);
    addWidget(universal);
}

GUIFilterTrends::~GUIFilterTrends() = default;

void GUIFilterTrends::reset() {
    for (auto const& child : getWidgets())
        if (auto* button = dynamic_cast<GUIAuctionButton*>(child.get()))
            button->setIsPressed(false);
    // Emptied along with the buttons: a code left behind would be there twice after the next push
    // on its button.
    selectedCodes.clear();
}

void GUIFilterTrends::onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam) {
    if (evt != EvtWidgetPush || eventId != kTag) return;
    auto* button = dynamic_cast<GUIAuctionButton*>(sender);
    if (!button) return;
    // Flipped first, so the test below reads the new state. Pushing 3, then 0, then 3 again leaves
    // {0}.
    button->setIsPressed(!button->getIsPressed());
    if (button->getIsPressed())
        selectedCodes.push_back(button->getId());
    else
        sfRemoveAll(selectedCodes, button->getId());
}
