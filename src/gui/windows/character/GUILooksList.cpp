/*
 * Builds a page of look cells per group plus two colour pickers, and keeps the marks on the cells
 * in step with the user's temporary looks. setData sorts and filters the world's looks, fills the
 * pages and then calls refreshSelection, so the cells exist before a mark is set. A push on a cell
 * marks it, writes its look into the temporary looks and schedules EvtLookPicked. EvtLooksReset
 * runs the other way and marks the cells again from those looks. Cells listen for EvtLooksChanged
 * themselves to update their label.
 */
#include "gui/windows/character/GUILooksList.h"

#include "app/bus/Model.h"
#include "app/platform/XY.h"
#include "app/text/Translate.h"
#include "gui/controls/GUILabel.h"
#include "gui/controls/GUILazySprite.h"
#include "gui/controls/GUIListPanel.h"
#include "gui/controls/GUIMoney.h"
#include "gui/controls/GUISprite.h"
#include "gui/core/Defaults.h"
#include "gui/core/Tileset.h"
#include "gui/windows/character/DressRoomEvents.h"
#include "gui/windows/character/GUIColorPicker.h"
#include "messages/UserLooks.h"
#include "templates/LookTemplates.h"
#include "user/UserVO.h"
#include "world/World.h"

#include <algorithm>
#include <map>

namespace {
// Given to each cell as its delegate tag and compared with eventId, so onWidgetAction can tell
// cell pushes from others.
constexpr int kCellTag = -192;
// Pickers and look groups share one id space in setFilter, so a look group must not use this id or
// the next.
constexpr int kHairPageId = -1;
constexpr int kSkinPageId = -2;
} // namespace

bool lookItemSortFunc(Look const& a, Look const& b) {
    // Order decides and id breaks ties: order 2, id 9 comes before order 3, id 1.
    if (a.get<"order">() != b.get<"order">()) return a.get<"order">() < b.get<"order">();
    return a.get<"id">() < b.get<"id">();
}

bool skinTintSortFun(SkinTint const& a, SkinTint const& b) {
    // Equal orders count as ties, and the stable sort in getSortedColors leaves those in the order
    // of the world's container.
    return a.get<"order">() < b.get<"order">();
}

// ---- GUIDressRoomCell ----

GUIDressRoomCell::GUIDressRoomCell(int width, Look const& look)
    : GUIFrame(width, int(XY(160))), look_(look) {}

GUIDressRoomCell::~GUIDressRoomCell() {
    Model::sharedInstance()->removeEventListener(EvtLooksChanged, this);
}

void GUIDressRoomCell::init_construct() {
    GUIFrame::init_construct();
    setLayout(LayoutRow, 0);
    setLayoutAnchor(AnchorLeft | AnchorCenterY);
    int const side = int(XY(16));
    setClientMargin(side, 0, side, 0);
    setId(look_.get<"id">());
    setIsTransparent(false);
    skin_ = addTileset(Tileset::tilesetWithPattern(0, "static/data/gui/panels/panel_light_yellow"));

    addWidget(GUILazySprite::lazySprite(look_.get<"picture">(), 0));

    // A cell narrower than the space kept beside the text column gives it width 0 instead of a
    // negative one.
    auto info = GUIFrame::frame(std::max(getClientWidth() - int(XY(140)), 0), getClientHeight());
    info->setLayout(LayoutColumn, int(XY(8)));
    info->setLayoutAnchor(AnchorLeft | AnchorTop);
    int const inner = int(XY(8));
    info->setClientMargin(inner, inner, 0, inner);
    info->setIsTransparent(true);
    // A column stacks upward: the last added reads at the top.
    current_ = GUILabel::labelWithString(Morvik::translate("текущий"),
                                         "static/data/font/normal.fnt", 0, 0, false);
    current_->setColor(Gui::Default::Color("red"));
    info->addWidget(current_);
    World& world = World::sharedInstance();
    if (int const cost = look_.get<"cost">(); cost != 0) {
        auto money = GUIMoney::createMoneyWithSize(false, false, nullptr);
        // Any type other than real is shown as game money.
        if (look_.get<"moneyType">() == world.getEnum("moneyType", "real"))
            money->setReal(cost);
        else
            money->setMoney(cost, true);
        info->addWidget(money);
    } else {
        auto free = GUILabel::labelWithString(Morvik::translate("бесплатно"),
                                              "static/data/font/normal_bold.fnt", 0, 0, false);
        free->setColor(Gui::Default::Color("green"));
        info->addWidget(free);
    }
    auto title = GUILabel::labelWithString(Morvik::translate("Стоимость") + ":",
                                           "static/data/font/normal_bold.fnt", 0, 0, false);
    title->setColor(Gui::Default::Color("title"));
    info->addWidget(title);
    addWidget(info);

    check_ = GUISprite::spriteWithName("static/data/gui/greenCheckCircle.png");
    check_->setIsVisible(false);
    check_->setIsPined(true);
    check_->setPosition(getWidth() - side, getHeight() / 2, AnchorRight | AnchorCenterY);
    addWidget(check_, 1);

    // Needs current_, so it follows the creation of that label. Registration comes last, when the
    // handler has what it touches.
    refreshCurrent_();
    Model::sharedInstance()->addEventListener(EvtLooksChanged, this);
}

void GUIDressRoomCell::refreshCurrent_() {
    // Tests the saved looks, not the temporary ones, so trying a look on does not move the label.
    current_->setIsVisible(
        World::sharedInstance().user().getLooks().isLookExist(look_.get<"id">()));
}

void GUIDressRoomCell::setIsSelected(bool selected) {
    GUIFrame::setIsSelected(selected);
    check_->setIsVisible(selected);
    if (skin_) skin_->setOpacity(selected ? 255 : 128, true);
}

void GUIDressRoomCell::setIsTouched(bool touched) {
    GUIFrame::setIsTouched(touched);
    if (skin_)
        skin_->setColor(touched ? engine::Color3B{192, 192, 192} : engine::Color3B{255, 255, 255});
}

void GUIDressRoomCell::onEvent(Evt evt, EventDispatcher* sender, EventData const& data) {
    if (evt == EvtLooksChanged) refreshCurrent_();
    GUIFrame::onEvent(evt, sender, data);
}

// ---- GUILooksList ----

GUILooksList::GUILooksList(int width, int height) : GUIFrame(width, height) {
    // Counts the whole columns of XY(400) that fit: a width of 2.5 units gives 2, and one below a
    // unit gives 0.
    int const unit = int(XY(400));
    columns_ = unit > 0 ? width / unit : 0;
}

GUILooksList::~GUILooksList() {
    Model::sharedInstance()->removeEventListener(EvtLooksReset, this);
}

void GUILooksList::setData() {
    // Clearing first lets setData be called again without doubled pages or a doubled listener.
    clearData();
    World& world = World::sharedInstance();
    std::vector<Look const*> looks;
    for (auto const& [id, look] : world.getLooks()) looks.push_back(&look);
    // Sorted before grouping, so each group's vector receives its looks already in display order.
    std::stable_sort(looks.begin(), looks.end(),
                     [](Look const* a, Look const* b) { return lookItemSortFunc(*a, *b); });
    int const gender = world.user().getGender();
    std::map<int, std::vector<Look const*>> groups;
    // A group whose looks all fail these tests never enters the map and so gets no page.
    for (Look const* look : looks)
        if (look->get<"gender">() == gender && !look->get<"picture">().empty())
            groups[look->get<"lookGroupId">()].push_back(look);

    int const width = getClientWidth();
    int const height = getClientHeight();
    for (auto const& [groupId, members] : groups) {
        groupIds_.push_back(groupId);
        auto page = GUIListPanel::listPanel(false, false);
        page->setWidthAndHeight(width, height);
        page->setId(groupId);
        addWidget(page);
        std::shared_ptr<GUIFrame> row;
        int inRow = 0;
        for (Look const* look : members) {
            // Starts a row when none is open or the last one is full: five looks in two columns
            // make rows of 2, 2 and 1.
            if (!row || inRow == columns_) {
                row = GUIFrame::frame(width, 0);
                row->setIsAutoHeight(true);
                row->setLayout(LayoutRow, 0);
                row->setLayoutAnchor(AnchorLeft | AnchorBottom);
                page->addListItem(row);
                inRow = 0;
            }
            // With zero columns the width falls to 0 instead of dividing by zero.
            int const cellWidth = columns_ > 0 ? row->getClientWidth() / columns_ : 0;
            auto cell = GUIDressRoomCell::dressRoomCell(cellWidth, *look);
            cell->setDelegate(this, kCellTag);
            cells_.push_back(cell);
            row->addWidget(cell);
            ++inRow;
        }
    }

    hairPicker_ = GUIColorPicker::colorPicker(width, height,
                                              {{"eventId", EvtHairColorPicked}, {"columns", 12}});
    hairPicker_->setId(kHairPageId);
    addWidget(hairPicker_);
    skinPicker_ = GUIColorPicker::colorPicker(
        width, height,
        {{"eventId", EvtSkinColorPicked}, {"colors", getSortedColors()}, {"columns", 10}});
    skinPicker_->setId(kSkinPageId);
    addWidget(skinPicker_);

    refreshSelection();
    Model::sharedInstance()->addEventListener(EvtLooksReset, this);
    listening_ = true;
}

void GUILooksList::clearData() {
    groupIds_.clear();
    // Cells are held both here and by their rows, so this list and the widget tree must both let
    // go of them.
    cells_.clear();
    removeAllWidgets();
    hairPicker_.reset();
    skinPicker_.reset();
    if (listening_) Model::sharedInstance()->removeEventListener(EvtLooksReset, this);
    listening_ = false;
}

std::vector<int> GUILooksList::getSortedColors() {
    std::vector<SkinTint const*> tints;
    for (auto const& [id, tint] : World::sharedInstance().getSkinTints()) tints.push_back(&tint);
    std::stable_sort(tints.begin(), tints.end(),
                     [](SkinTint const* a, SkinTint const* b) { return skinTintSortFun(*a, *b); });
    std::vector<int> colors;
    for (SkinTint const* tint : tints) colors.push_back(int(tint->get<"color">()));
    return colors;
}

void GUILooksList::setFilter(int id) {
    // Pages and pickers are direct children of this frame, and an id that matches none of them
    // hides them all.
    for (auto const& page : getWidgets()) page->setIsVisible(page->getId() == id);
}

void GUILooksList::selectLook(int id) {
    Look const* look = World::sharedInstance().getLookById(id);
    // An unknown id returns before a mark changes.
    if (!look) return;
    int const group = look->get<"lookGroupId">();
    // With cells 11, 12 and 13 in the group, choosing 12 marks it and unmarks 11 and 13. Cells of
    // other groups are skipped.
    for (auto const& cell : cells_)
        if (cell->getLook().get<"lookGroupId">() == group)
            cell->setIsSelected(cell->getLook().get<"id">() == id);
}

void GUILooksList::refreshSelection() {
    // A copy: selecting reads the world, never the list it walks.
    auto const ids = World::sharedInstance().user().getLooksTemp().getLooks();
    for (int id : ids) selectLook(id);
}

void GUILooksList::onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam) {
    if (evt != EvtWidgetPush || eventId != kCellTag) return;
    auto* cell = dynamic_cast<GUIDressRoomCell*>(sender);
    if (!cell) return;
    int const id = cell->getLook().get<"id">();
    selectLook(id);
    World& world = World::sharedInstance();
    // Stored before the event is scheduled, because GUILookContainer reads the temporary looks
    // when it handles EvtLookPicked.
    world.user().getLooksTemp().addLook(world.getLookById(id));
    Model::sharedInstance()->scheduleEvent(EvtLookPicked, {});
}

void GUILooksList::onEvent(Evt evt, EventDispatcher* sender, EventData const& data) {
    // GUILookContainer restores the temporary looks before it schedules this event, so the marks
    // follow them back.
    if (evt == EvtLooksReset) refreshSelection();
    GUIFrame::onEvent(evt, sender, data);
}
