// GUIMountListItem, GUIMountListPanel and the mount order. GL thread only.
#include "gui/windows/pages/GUIMountList.h"

#include "app/bus/Model.h"
#include "app/platform/XY.h"
#include "gui/controls/GUILazySprite.h"
#include "gui/controls/GUIListPanel.h"
#include "gui/core/Tileset.h"
#include "gui/windows/pages/GUIMountStats.h"
#include "messages/records/PlayerRecords.h"
#include "user/UserVO.h"
#include "world/World.h"

#include <algorithm>

namespace {

constexpr Evt kTileBuffsChanged = static_cast<Evt>(153);

} // namespace

namespace Gui::Mount {

std::vector<int> ownedMountIds(bool ext) {
    UserVO const& user = World::sharedInstance().user();
    std::vector<int> ids;
    if (ext)
        for (auto const& entry : user.getExtUser().getMounts()) ids.push_back(int(entry.first));
    else
        for (auto const& entry : user.getMounts()) ids.push_back(entry.first);
    // The ascending order is part of the contract: GUIMountPage::getDefaultMountId runs a binary
    // search over this result, and sortedMountIds keeps this order among mounts of equal quality.
    std::sort(ids.begin(), ids.end());
    return ids;
}

int activeMountId(bool ext) {
    UserVO const& user = World::sharedInstance().user();
    return ext ? user.getExtUser().getMountTplId() : user.getMountTplId();
}

// The ids are taken by value, so the caller's vector keeps its order. For ids 3, 5, 8 with
// qualities 1, 4, 4 the result is 5, 8, 3: the stable sort leaves 5 before 8.
std::vector<int> sortedMountIds(std::vector<int> ids) {
    std::stable_sort(ids.begin(), ids.end(), mountsSortFunc);
    return ids;
}

} // namespace Gui::Mount

bool mountsSortFunc(int a, int b) {
    World const& world = World::sharedInstance();
    MountTpl const* ta = world.getMountTplById(a);
    MountTpl const* tb = world.getMountTplById(b);
    // Testing the first id before the second makes two unknown ids compare false both ways, so
    // they count as equal. Swapping the two tests would put each before the other and break the
    // sort's precondition.
    if (!ta) return false;
    if (!tb) return true;
    return ta->getQuality() > tb->getQuality();
}

// ---- Tile ----

GUIMountListItem::GUIMountListItem(int id, bool ext) : ext_(ext) {
    // The widget id is the mount's template id. The list finds the tile by it, the page reads it
    // on a push, and onEvent compares it with the summoned mount.
    setId(id);
}

GUIMountListItem::~GUIMountListItem() = default;

void GUIMountListItem::init_construct() {
    GUIFrame::init_construct();
    int const id = getId();
    setLayout(LayoutColumn, 0);
    int const margin = int(XY(12));
    setClientMargin(margin, margin, margin, margin);
    setIsAutoWidth(true);
    setIsAutoHeight(true);

    skin_ =
        Tileset::tilesetWithPattern(0, "static/data/gui/tilesets/general/frames/panel_yellow_", 8);
    if (skin_) {
        // Hidden until setIsSelected shows it. The skin may be null, so each use checks it.
        skin_->setIsVisible(false);
        addTileset(skin_);
    }
    MountTpl const* tpl = World::sharedInstance().getMountTplById(id);
    // The sprite is made even for an unknown mount, because setIsSelected and tintPicture_ use it
    // without a check.
    picture_ = GUILazySprite::lazySprite("", 0);
    if (tpl) picture_->loadImage(tpl->getPicture(), 0);
    // Half opacity is the unselected look, the same value setIsSelected(false) restores.
    picture_->setOpacity(128);
    addWidget(picture_);

    check_ = GUISprite::spriteWithName("static/data/gui/greenCheckCircle.png");
    // Right for either player at this point; later only the own player's tiles move it, through
    // onEvent.
    check_->setIsVisible(id == Gui::Mount::activeMountId(ext_));
    check_->setIsPined(true);
    check_->setPosition(0, 0, AnchorLeft | AnchorBottom);
    addWidget(check_);

    // A mount without a template keeps its tile but has nothing to tell.
    if (tpl) {
        // The hint, with its skills, is put together once here. The events only move the check
        // mark, so new hint data needs a new tile, as setData makes.
        EventData custom{{"icon", tpl->getPicture()},
                         {"title", tpl->getTitle()},
                         {"description", tpl->getDescription()},
                         {"quality", tpl->getQuality()},
                         {"skills", GUIMountStats::mountSkills(*tpl, ext_)}};
        setAltData({{"type", std::string("simpleCell")}, {"customData", custom}});
        setIsAltEnabled(true);
    }
    // Another player's tiles must not listen: onEvent compares with the own player's summoned
    // mount and would put the check on the wrong tile.
    if (!ext_) {
        Model::sharedInstance()->addEventListener(EvtUserChanged, this);
        Model::sharedInstance()->addEventListener(kTileBuffsChanged, this);
    }
}

void GUIMountListItem::setIsSelected(bool selected) {
    GUIFrame::setIsSelected(selected);
    if (skin_) skin_->setIsVisible(selected);
    picture_->setOpacity(selected ? 255 : 128);
}

// Touch and hover share one tint, so a tile released while the pointer is still over it stays
// darkened. The factor 196 of 255 leaves about 77 percent of the picture's brightness.
void GUIMountListItem::tintPicture_() {
    bool const lit = getIsTouched() || getIsMouseOver();
    picture_->setColor(lit ? engine::Color3B{196, 196, 196} : engine::Color3B{255, 255, 255});
}

void GUIMountListItem::setIsTouched(bool touched) {
    // The base call comes first because tintPicture_ reads the new state back through
    // getIsTouched.
    GUIWidget::setIsTouched(touched);
    tintPicture_();
}

void GUIMountListItem::setIsMouseOver(bool over) {
    GUIFrame::setIsMouseOver(over);
    tintPicture_();
}

void GUIMountListItem::onEvent(Evt evt, EventDispatcher* sender, EventData const& data) {
    if (evt == EvtUserChanged || evt == kTileBuffsChanged)
        check_->setIsVisible(World::sharedInstance().user().getMountTplId() == getId());
    GUIFrame::onEvent(evt, sender, data);
}

// ---- Strip ----

GUIMountListPanel::GUIMountListPanel(int width, bool ext, bool /*compare*/) : ext_(ext) {
    setWidthAndHeight(width, 0);
}

GUIMountListPanel::~GUIMountListPanel() = default;

void GUIMountListPanel::init_construct() {
    GUIFrame::init_construct();
    setIsAutoHeight(true);
    setLayout(LayoutColumn, 0);
    setClientMargin(int(XY(20)), 0, int(XY(20)), 0);
    list_ = GUIListPanel::listPanel(true, false);
    // The client width already excludes the side margins, so this has to follow setClientMargin.
    list_->setWidthAndHeight(getClientWidth(), 0);
    list_->setMinListAnchor(AnchorCenterX | AnchorCenterY);
    addWidget(list_);
}

void GUIMountListPanel::clearData() {
    list_->clearList();
}

// Old tiles are discarded and all are built anew, so the order of the ids passed in matters only
// between mounts of equal quality. Pushes go from each tile straight to the delegate, not through
// this panel.
void GUIMountListPanel::setData(std::vector<int> const& ids, int selectedId, GUIWidget* delegate) {
    list_->clearList();
    for (int id : Gui::Mount::sortedMountIds(ids)) {
        auto tile = GUIMountListItem::mountListItem(id, ext_);
        tile->setDelegate(delegate, GUIMountListItem::kPushTag);
        list_->addListItem(tile);
    }
    // From here the list's resize notices reach onWidgetAction, which scrolls to the selected tile
    // again; the call below does the first scroll.
    list_->setDelegate(this, 0);
    selectMount(selectedId, false);
}

void GUIMountListPanel::selectMount(int id, bool noScroll) {
    if (!list_) return;
    // The id goes to the list even if no tile has it, for example 0 for no selection; the scroll
    // below is then skipped.
    list_->selectListItemById(id);
    if (noScroll) return;
    if (auto tile = list_->getListItemById(id)) list_->setScrollPositionToWidget(tile);
}

void GUIMountListPanel::onWidgetAction(GUIWidget* widget, int /*tag*/, int evt,
                                       WidgetParam /*param*/) {
    // Notices other than a resize of this panel's own list are dropped here.
    if (evt != EvtListContentResized || widget != list_.get()) return;
    if (auto selected = list_->getSelectedListItem()) list_->setScrollPositionToWidget(selected);
}
