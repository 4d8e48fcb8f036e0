// GUIDragonItem and GUIDragonsList. GL thread only.
#include "gui/windows/pages/GUIDragonsList.h"

#include "app/platform/XY.h"
#include "gui/controls/GUILabel.h"
#include "gui/core/Defaults.h"
#include "gui/core/Tileset.h"
#include "gui/windows/pages/GUIDragonAvatar.h"
#include "templates/FeatureSettings.h"
#include "world/World.h"

#include <algorithm>

namespace {

// Picks the bot templates of the world's dragon group and the rank's level, groups them by damage
// type and gender, and builds one strip for each damage type. The choice is held by the avatars
// themselves: a tap, a selected strip and the moving highlight all go through hilightAvatars, and
// the chosen id is read back from the avatars. clientUpdate runs a timer that moves the highlight
// on until selectDragonPair ends it. The walk needs the rows and the start position that the
// list's init_construct sets up.
constexpr int kMale = 1;
constexpr int kFemale = 2;

} // namespace

// ---- Item ----

GUIDragonItem::GUIDragonItem(std::map<int, BotTpl> byGender, int width, GUIWidget* delegate)
    : byGender_(std::move(byGender)), delegate_(delegate) {
    // The height stays 0 until init_construct has the background to measure.
    setWidthAndHeight(std::max(0, width), 0);
}

GUIDragonItem::~GUIDragonItem() = default;

void GUIDragonItem::init_construct() {
    GUIFrame::init_construct();
    background_ = Tileset::tilesetWithPattern(
        0, "static/data/gui/tilesets/general/buttons/btn_yellow_gradient2_", 8);
    int height = 0;
    if (background_) {
        // 64 is the look of an unselected strip, the same value setIsSelected goes back to.
        background_->setOpacity(64, false);
        // The strip takes its height from the sum of tiles 1, 4 and 7; without a background it
        // stays 0.
        height = int(background_->getTileHeightInPixels(1) + background_->getTileHeightInPixels(4) +
                     background_->getTileHeightInPixels(7));
        addTileset(background_);
    }
    setWidthAndHeight(getWidth(), height);
    int const spacing = int(XY(8));
    setLayout(LayoutRow, spacing);
    setLayoutAnchor(AnchorLeft | AnchorCenterY);
    setClientMargin(int(XY(8)), 0, int(XY(16)), 0);
    setDelegate(delegate_, kPushTag);

    // The width left for the title, reduced by each avatar and its gap. With a client width of
    // 300, a gap of 8 and two avatars 60 wide, 300 - 68 - 68 leaves 164.
    int room = getClientWidth();
    auto addAvatar = [&](int gender, std::shared_ptr<GUIDragonAvatar>& slot) {
        auto found = byGender_.find(gender);
        if (found == byGender_.end()) return;
        slot = GUIDragonAvatar::dragonAvatar(found->second, true);
        // Avatar pushes come to this strip and not to the list's delegate, so they only move the
        // highlight.
        slot->setDelegate(this, 0);
        // A row lays its children out in the order added.
        addWidget(slot);
        room -= slot->getWidth() + spacing;
    };
    addAvatar(kFemale, female_);
    addAvatar(kMale, male_);
    // The title comes from the male template alone; a kind without one gets an empty title.
    auto male = byGender_.find(kMale);
    auto title =
        GUILabel::labelWithString(male == byGender_.end() ? "" : male->second.get<"title">(),
                                  "static/data/font/normal_bold.fnt", std::max(0, room), 0, false);
    title->setColor(Gui::Default::Color("title"));
    addWidget(title);
}

// Sets both avatars each time, so lighting one puts the other out. A gender without a template has
// no avatar and is skipped.
void GUIDragonItem::hilightAvatars(bool female, bool male) {
    if (female_) female_->setIsSelected(female);
    if (male_) male_->setIsSelected(male);
}

bool GUIDragonItem::isHilightedMale() const {
    return male_ && male_->getIsSelected();
}

bool GUIDragonItem::isHilightedFemale() const {
    return female_ && female_->getIsSelected();
}

int GUIDragonItem::getSelectedDragonId() const {
    if (isHilightedMale()) return male_->getBotTpl().get<"id">();
    if (isHilightedFemale()) return female_->getBotTpl().get<"id">();
    return 0;
}

// Deselecting clears both avatars. Selecting keeps an avatar that is already lit and falls back to
// the female when none is, so a male tapped earlier stays chosen.
void GUIDragonItem::setIsSelected(bool selected) {
    GUIFrame::setIsSelected(selected);
    if (background_) background_->setOpacity(selected ? 255 : 64, false);
    if (!selected)
        hilightAvatars(false, false);
    else if (!isHilightedFemale() && !isHilightedMale())
        hilightAvatars(true, false);
}

void GUIDragonItem::setIsTouched(bool touched) {
    GUIFrame::setIsTouched(touched);
    if (background_)
        background_->setColor(touched ? engine::Color3B{192, 192, 192}
                                      : engine::Color3B{255, 255, 255});
}

// Handles pushes of the two avatars, told apart by address, and ends them here; everything else
// goes on to the frame.
void GUIDragonItem::onWidgetAction(GUIWidget* widget, int tag, int evt, WidgetParam param) {
    if (evt == EvtWidgetPush && widget && (widget == male_.get() || widget == female_.get())) {
        hilightAvatars(widget == female_.get(), widget == male_.get());
        return;
    }
    GUIFrame::onWidgetAction(widget, tag, evt, param);
}

// ---- List ----

GUIDragonsList::GUIDragonsList(DragonRank rank, int width, GUIWidget* delegate)
    : rank_(std::move(rank)), width_(std::max(0, width)), delegate_(delegate) {}

GUIDragonsList::~GUIDragonsList() = default;

void GUIDragonsList::init_construct() {
    GUIFrame::init_construct();
    World const& world = World::sharedInstance();
    int const group = world.getDragonSettings().get<"groupId">();
    int const level = rank_.get<"level">();
    // Kind, then gender; a later template of both replaces an earlier one.
    std::map<int, std::map<int, BotTpl>> kinds;
    for (auto const& [id, tpl] : world.getBotTpls())
        if (tpl.get<"groupId">() == group && tpl.get<"level">() == level)
            kinds[tpl.get<"dmgType">()][tpl.get<"gender">()] = tpl;

    setClientMargin(0, 0, 0, int(XY(10)));
    setLayout(LayoutColumn, int(XY(6)));
    setWidthAndHeight(width_, 0);
    setIsAutoHeight(true);
    // Reads the client width, so the margin and width must be set before it. A client width of 600
    // gives strips of 296.
    int const itemWidth = getClientWidth() / 2 - 4;
    for (auto const& [kind, byGender] : kinds) {
        // A new row starts when the last one holds two strips: five kinds make rows of 2, 2 and 1,
        // in rising order of damage type.
        if (rows_.empty() || rows_.back().size() == 2) {
            auto rowFrame = GUIFrame::frame(getClientWidth(), 0);
            rowFrame->setIsAutoHeight(true);
            rowFrame->setLayout(LayoutStretchRow, 0);
            // A column stacks its list upwards; rising keys put each new row
            // first in the list, so the rows read from the top as added.
            addWidget(rowFrame, 0, int(rowFrames_.size()));
            rowFrames_.push_back(rowFrame);
            rows_.emplace_back();
        }
        auto item = GUIDragonItem::dragonItem(byGender, itemWidth, delegate_);
        // The id is the damage type, by which selectDragonPair finds the strip.
        item->setId(kind);
        rowFrames_.back()->addWidget(item);
        rows_.back().push_back(item);
    }
    // The walk starts in the row added last. With no kinds this is -1, for which itemAt_ gives
    // null.
    row_ = int(rows_.size()) - 1;
    column_ = 0;
}

GUIDragonItem* GUIDragonsList::itemAt_(int row, int column) const {
    if (row < 0 || row >= int(rows_.size())) return nullptr;
    auto const& items = rows_[std::size_t(row)];
    if (column < 0 || column >= int(items.size())) return nullptr;
    return items[std::size_t(column)].get();
}

// Changes this one strip; a highlight elsewhere stays until its own strip is told to clear it.
void GUIDragonsList::hilightDragon(int row, int column, bool male) {
    if (GUIDragonItem* item = itemAt_(row, column)) item->hilightAvatars(!male, male);
}

// One step of the walk, with the avatars as its state: a lit female hands over to the male,
// otherwise the strip is cleared and the next one's female is lit. With rows of 2 and 1 the strips
// come as (1,0), (0,0), (0,1) and then (1,0) again.
void GUIDragonsList::hilightNextDragon() {
    GUIDragonItem* item = itemAt_(row_, column_);
    if (!item) return;
    if (item->isHilightedFemale()) {
        item->hilightAvatars(false, true);
        return;
    }
    item->hilightAvatars(false, false);
    if (column_ + 1 < int(rows_[std::size_t(row_)].size())) {
        ++column_;
    } else {
        column_ = 0;
        row_ = row_ > 0 ? row_ - 1 : int(rows_.size()) - 1;
    }
    hilightDragon(row_, column_, false);
}

// Turning it on lights the current female at once; turning it off stops the steps but leaves the
// lit avatar as it is.
void GUIDragonsList::enableHilight(bool on) {
    hilightEnabled_ = on;
    if (on) hilightDragon(row_, column_, false);
}

void GUIDragonsList::selectDragonPair(int kind) {
    autoHilight_ = false;
    for (auto const& rowFrame : rowFrames_) {
        // Stays null in a row without the kind, which clears that row's selection.
        GUIWidget* chosen = nullptr;
        for (auto const& child : rowFrame->getWidgets())
            if (child->getId() == kind) chosen = child.get();
        rowFrame->selectWidget(chosen);
    }
}

// Takes the first strip that gives an id other than 0, in the order the rows were added.
int GUIDragonsList::getSelectedDragonId() const {
    for (auto const& items : rows_)
        for (auto const& item : items)
            if (int const id = item->getSelectedDragonId()) return id;
    return 0;
}

void GUIDragonsList::clientUpdate(float dt) {
    if (autoHilight_ && hilightEnabled_) {
        timer_ -= dt;
        if (timer_ < 0) {
            // The timer is set afresh and the overshoot dropped, so one long frame makes a single
            // step: a dt of 1.2 moves the highlight once, not twice.
            timer_ = kHilightStep;
            hilightNextDragon();
        }
    }
    GUIFrame::clientUpdate(dt);
}
