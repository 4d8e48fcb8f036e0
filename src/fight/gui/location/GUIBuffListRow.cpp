/*
 * Draws one row of the buffs window: an icon cell and, beside it, a description that counts down
 * by itself. The row builds both in init_construct from its own copy of the buff, and a further
 * buff of the same kind goes through addToStock to the cell and to the description's setBuffData.
 * About once a second refreshTimeLeft works the label's text out anew from the clock or from the
 * fight's round. The label exists only after init_construct, so setBuffData must not be called
 * earlier.
 */
#include "fight/gui/location/GUIBuffListRow.h"

#include "app/platform/XY.h"
#include "app/text/Format.h"
#include "app/text/Translate.h"
#include "app/text/Utils.h"
#include "battle/FightModel.h"
#include "battle/FightUserVO.h"
#include "fight/gui/location/LocationKit.h"
#include "gui/controls/GUILabel.h"
#include "gui/controls/GUISeparator.h"
#include "gui/core/Defaults.h"
#include "gui/richtext/GUICustomRichTextView.h"
#include "gui/toolkit/GUIBuffCell.h"
#include "messages/records/ItemTplRecords.h"
#include "network/commands/GameCommands.h"
#include "world/World.h"

#include <algorithm>
#include <cmath>

using namespace Morvik::Fight::Location;

namespace {

constexpr char const* kSmallBoldFont = "static/data/font/small_bold.fnt";
constexpr int kTopLeft = AnchorLeft | AnchorTop;

std::shared_ptr<GUIFrame> autoColumn(int spacing, int width) {
    auto frame = GUIFrame::frame(width, 0);
    frame->setLayout(GUIFrame::LayoutColumn, spacing);
    frame->setLayoutAnchor(kTopLeft);
    frame->setIsAutoHeight(true);
    return frame;
}

} // namespace

GUIBuffDescription::GUIBuffDescription(GUIBuffData buff, int width)
    : buff_(std::move(buff)), width_(width) {}

void GUIBuffDescription::init_construct() {
    GUIFrame::init_construct();
    setWidthAndHeight(width_, 0);
    setLayout(LayoutColumn, xy(16));
    setLayoutAnchor(kTopLeft);
    setIsAutoHeight(true);
    auto inner = autoColumn(0, width_);
    ItemTpl const* tpl = World::sharedInstance().getItemTplById(buff_.getItemTplId());
    // What is left beside the icon: the cell's 140 and the row's spacing of 16 make 156, so a row
    // 1000 wide leaves 844 for the text.
    int const textWidth = width_ - xy(156);
    if (tpl) {
        // The template's description is mark-up of the game data.
        auto text = GUICustomRichTextView::customRichText(engine::Size(float(textWidth), 0));
        TextDecoration decoration = text->getDecoration();
        decoration.setFontFace(kNormalFont);
        decoration.color = Gui::Default::Color("title");
        text->pushDecoration(decoration);
        text->setText(tpl->get<"description">(), 0, true);
        inner->addWidget(text);
    }
    // Made even without a template, since refreshTimeLeft writes to it without testing for null.
    timeLabel_ = colouredLabel("", kSmallBoldFont, "standart");
    inner->addWidget(timeLabel_);
    if (tpl) inner->addWidget(colouredLabel(tpl->get<"title">(), kBoldFont, "green", textWidth));
    addWidget(inner);
    refreshTimeLeft();
}

void GUIBuffDescription::setBuffData(GUIBuffData const& buff) {
    buff_ = buff;
    refreshTimeLeft();
}

void GUIBuffDescription::refreshTimeLeft() {
    if (buff_.getExpireTime() != 0) {
        double const left = buff_.getExpireTime() - Morvik::Network::Default::getTime();
        timeLabel_->setString(
            Morvik::format(Morvik::translate("Осталось") + ": %s",
                           Utils::secondsToStr(Utils::toIntClamped(left), false, 2)));
        return;
    }
    if (buff_.getDropRound() == 0) return;
    auto const& fight = FightModel::shared();
    // Rounds are counted by the buff's owner, so they can be told only while a fight runs and
    // still holds that fighter.
    FightUserVO const* owner = fight->inFight() ? fight->getUser(buff_.getOwnerId()) : nullptr;
    if (!owner) return;
    // A buff that drops in round 12 has 3 rounds left when its owner is in round 9; in round 14
    // the difference of -2 becomes 0.
    int const left = std::max(0, buff_.getDropRound() - owner->getRound());
    timeLabel_->setString(
        Morvik::format(Morvik::translate("Осталось, раундов") + ": %s", std::to_string(left)));
}

void GUIBuffDescription::clientUpdate(float dt) {
    seconds_ += dt;
    if (seconds_ > 1) {
        // Set to 0 rather than lowered by 1: the small drift does no harm, because the text comes
        // from the clock or the round and not from a sum of steps.
        seconds_ = 0;
        refreshTimeLeft();
    }
    GUIFrame::clientUpdate(dt);
}

std::shared_ptr<GUIBuffListRow> GUIBuffListRow::create(std::string const& text, int width) {
    return Morvik::create<GUIBuffListRow>(text, width);
}

GUIBuffListRow::GUIBuffListRow(GUIBuffData const& buff, int width, bool fightMode)
    : buff_(buff), width_(width), fightMode_(fightMode) {}

// empty_ makes init_construct stop before the cell and the description, so both stay null and
// addToStock does nothing.
GUIBuffListRow::GUIBuffListRow(std::string, int width) : empty_(true), width_(width) {}

void GUIBuffListRow::init_construct() {
    GUIFrame::init_construct();
    setWidthAndHeight(width_, 0);
    setLayout(LayoutColumn, xy(16));
    setLayoutAnchor(kTopLeft);
    setIsAutoHeight(true);
    if (empty_) return;
    // Buffs of one kind share a row only in a battle.
    if (fightMode_) setId(buff_.getItemTplId());
    addWidget(GUISeparator::createWithImage(kYellowSeparator, width_, false));
    auto row = GUIFrame::frame(width_, 0);
    row->setLayout(LayoutRow, xy(16));
    row->setLayoutAnchor(kTopLeft);
    row->setIsAutoHeight(true);
    cell_ = GUIBuffCell::cellWithBuffData(buff_, engine::Size(XY(140), XY(140)), "");
    description_ = GUIBuffDescription::create(buff_, width_);
    row->addWidget(cell_);
    row->addWidget(description_);
    addWidget(row);
}

// The row's own buff_ stays the first one; only the cell and the description learn of the later
// buff.
void GUIBuffListRow::addToStock(GUIBuffData const& buff) {
    if (cell_) cell_->addToStock(buff);
    if (description_) description_->setBuffData(buff);
}
