/*
 * Shows the gifts of one type as a scrolling grid of cells and reports the one the player taps.
 * setData sorts the gifts into one list per type, and setFilter builds the rows and cells of a
 * type from it, so setData has to come first. Cells start with little more than a picture and get
 * their texts when they are in view or first drawn. A tap marks the cell and schedules an event on
 * the Model, and another Model event clears the mark. The listening flag keeps adding and removing
 * that listener in step across setFilter, clearData and the destructor.
 */
#include "gui/windows/offers/GUIGiftsList.h"

#include "app/bus/EventRead.h"
#include "app/bus/Model.h"
#include "app/platform/XY.h"
#include "app/text/Translate.h"
#include "app/text/Utils.h"
#include "gui/controls/GUILabel.h"
#include "gui/controls/GUILazySprite.h"
#include "gui/controls/GUIListPanel.h"
#include "gui/controls/GUIMoney.h"
#include "gui/controls/GUISprite.h"
#include "gui/core/Defaults.h"
#include "gui/core/Tileset.h"
#include "gui/richtext/GUICustomRichTextView.h"
#include "messages/records/ItemTplRecords.h"
#include "templates/ShopTemplates.h"
#include "user/UserVO.h"
#include "world/World.h"

#include <algorithm>
#include <set>

namespace {

// Sent by the list with the "giftId" of the tapped cell.
constexpr Evt kEvtGiftChosen = Evt(255);
// Received by the list, which then drops its selection.
constexpr Evt kEvtGiftCleared = Evt(256);

int giftsXY(float length) {
    return int(XY(length));
}

} // namespace

// The flag belongs to the caller and records whether it listens now. A repeated call with the same
// state does nothing, so clearData followed by the destructor removes the listener once.
void Gui::Gifts::listenOnModel(EventListener* listener, Evt evt, bool on, bool& listening) {
    if (on == listening) return;
    if (on)
        Model::sharedInstance()->addEventListener(evt, listener);
    else
        Model::sharedInstance()->removeEventListener(evt, listener);
    listening = on;
}

// ---- Order ----

bool giftsSortOnAZ(GiftTpl const& a, GiftTpl const& b) {
    // char_traits<char> compares as unsigned bytes; a prefix is smaller.
    return a.get<"title">().compare(b.get<"title">()) < 0;
}

// Dearer gifts come first, and equal prices fall back to the title.
bool giftsSortOnPrice(GiftTpl const& a, GiftTpl const& b) {
    int const pa = a.get<"price">(), pb = b.get<"price">();
    if (pa != pb) return pa > pb;
    return giftsSortOnAZ(a, b);
}

// Real money comes before game money whatever the amounts; two gifts in the same money are ordered
// by price.
bool giftsSortOnReal(GiftTpl const& a, GiftTpl const& b) {
    World const& world = World::sharedInstance();
    int const real = world.getEnum("moneyType", "real");
    int const game = world.getEnum("moneyType", "game");
    int const ma = a.get<"moneyType">(), mb = b.get<"moneyType">();
    if (ma == real && mb == game) return true;
    if (ma == game && mb == real) return false;
    return giftsSortOnPrice(a, b);
}

// Higher quality first, then the higher price, then the title. Gifts of quality 3 at 10, quality 1
// at 90 and quality 3 at 40 come out as 3 at 40, 3 at 10, 1 at 90.
bool giftsSortOnQuality(GiftTpl const& a, GiftTpl const& b) {
    int const qa = a.get<"quality">(), qb = b.get<"quality">();
    if (qa != qb) return qa > qb;
    return giftsSortOnPrice(a, b);
}

// ---- GUIGiftsRoomCell ----

GUIGiftsRoomCell::GUIGiftsRoomCell(int width) : width_(width) {}

GUIGiftsRoomCell::~GUIGiftsRoomCell() = default;

void GUIGiftsRoomCell::init_construct() {
    GUIFrame::init_construct();
    // The size is fixed and does not follow the content, so adding the texts later does not change
    // the cell's size or move the rows of the list.
    setIsAutoWidth(false);
    setIsAutoHeight(false);
    setWidthAndHeight(width_, giftsXY(200));
    setLayout(LayoutRow, 0);
    setLayoutAnchor(AnchorCenterY | AnchorLeft);
    setClientMargin(giftsXY(16), 0, giftsXY(16), 0);
    if (auto skin = Tileset::tilesetWithPattern(0, "static/data/gui/panels/panel_light_yellow", 8))
        addTileset(skin);
}

// Fills the cell for a gift and may be called again for another one: the old widgets and a gift
// still waiting are dropped first. With whenDrawn the texts are put off, and the cell keeps its
// own copy of the gift until makeWaitingInfo needs it.
void GUIGiftsRoomCell::initWithData(GiftTpl const& gift, float delay, bool whenDrawn) {
    removeAllWidgets();
    checkMark_.reset();
    waitingInfo_.reset();
    setId(gift.get<"id">());
    // Each piece is set up before it joins the cell: a frame whose layout
    // waits makes every read and change below it look for the wait first.
    checkMark_ = GUISprite::spriteWithName("static/data/gui/greenCheckCircle.png");
    checkMark_->setIsVisible(false);
    checkMark_->setIsPined(true);
    checkMark_->setPosition(getWidth() - giftsXY(16), getHeight() / 2, AnchorRight | AnchorCenterY);

    addWidget(GUILazySprite::lazySprite(gift.get<"picture">(), delay));
    if (whenDrawn)
        waitingInfo_ = std::make_unique<GiftTpl>(gift);
    else
        addInfo_(gift);
    addWidget(checkMark_);
    updateLayout();
    // Sets the same selection again so that the new check mark and the skin take it on.
    setIsSelected(getIsSelected());
}

// Adds the texts that initWithData put off. It does nothing if they are already there, so
// setFilter and visit can both call it.
void GUIGiftsRoomCell::makeWaitingInfo() {
    if (!waitingInfo_) return;
    // Moving the gift out empties waitingInfo_ first, so the texts cannot be built twice.
    std::unique_ptr<GiftTpl> const gift = std::move(waitingInfo_);
    // The info goes between the picture and the check mark, where a cell
    // made in view holds it.
    std::shared_ptr<GUISprite> const mark = checkMark_;
    removeWidget(mark, false);
    addInfo_(*gift);
    addWidget(mark);
    updateLayout();
}

// The texts are built just before the cell is drawn, so they appear in the same frame. A hidden
// cell goes on waiting.
void GUIGiftsRoomCell::visit() {
    if (waitingInfo_ && getIsVisible() && !getIsHidden()) makeWaitingInfo();
    GUIFrame::visit();
}

void GUIGiftsRoomCell::addInfo_(GiftTpl const& gift) {
    World& world = World::sharedInstance();
    // Limited to 0, because a list too narrow for one whole cell makes cells of width 0, and the
    // subtraction would go negative.
    auto info = GUIFrame::frame(std::max(getClientWidth() - giftsXY(140), 0), getClientHeight());
    info->setLayoutAnchor(AnchorCenterY | AnchorLeft);
    info->setClientMargin(giftsXY(8), 0, 0, 0);
    int const width = std::max(info->getClientWidth(), 0);

    auto title = GUILabel::labelWithString(gift.get<"title">(), "static/data/font/normal_bold.fnt",
                                           width, 0, false);
    title->setLineSpacing(-giftsXY(4));
    // A gift whose quality has no record keeps the label's own colour.
    if (Quality const* quality = world.getQualityById(gift.get<"quality">()))
        title->setColor(quality->getColor());

    auto validity = GUICustomRichTextView::customRichText({float(width), 0});
    validity->setIsAutoHeight(true);
    validity->pushDecoration(
        TextDecoration(false, "static/data/font/normal.fnt", Gui::Default::Color("title")));
    validity->setText(Morvik::translate("Срок годности") + ": <b>" +
                          Utils::secondsToStr(gift.get<"validity">(), false, 2) + "</b>",
                      0, false);

    std::shared_ptr<GUIWidget> price;
    int const amount = gift.get<"price">();
    // A price of 0 is shown as a green word for free. For other prices, money that is not of the
    // real type is shown as game money.
    if (amount != 0) {
        auto money = GUIMoney::createMoneyWithSize(true, false, nullptr);
        if (gift.get<"moneyType">() == world.getEnum("moneyType", "real"))
            money->setReal(amount);
        else
            money->setMoney(amount, true);
        price = money;
    } else {
        auto free = GUILabel::labelWithString(Morvik::translate("бесплатно"),
                                              "static/data/font/normal_bold.fnt", 0, 0, false);
        free->setColor(Gui::Default::Color("green"));
        price = free;
    }
    // The column stacks upward: the price lowest, the title on top.
    info->addWidget(price);
    info->addWidget(validity);
    info->addWidget(title);
    // Laid out once, with all three in.
    info->setLayout(LayoutColumn, giftsXY(4));
    // A colour or opacity the cell was given before reaches the info too.
    if (getOpacity() != 255) info->setOpacity(getOpacity());
    if (getColor() != engine::Color3B{255, 255, 255}) info->setColor(getColor());
    addWidget(info);
}

// May be called before initWithData, when there is no check mark yet; initWithData applies the
// selection later. An unselected cell has its skin at about half opacity.
void GUIGiftsRoomCell::setIsSelected(bool selected) {
    GUIFrame::setIsSelected(selected);
    if (checkMark_) checkMark_->setIsVisible(selected);
    if (auto skin = getTileset(0)) skin->setOpacity(selected ? 255 : 128, true);
}

void GUIGiftsRoomCell::setIsTouched(bool touched) {
    GUIFrame::setIsTouched(touched);
    if (auto skin = getTileset(0))
        skin->setColor(touched ? engine::Color3B{192, 192, 192} : engine::Color3B{255, 255, 255});
}

// ---- GUIGiftsList ----

GUIGiftsList::GUIGiftsList(int width, int height) : GUIFrame(width, height) {}

GUIGiftsList::~GUIGiftsList() {
    Gui::Gifts::listenOnModel(this, kEvtGiftCleared, false, listening_);
}

void GUIGiftsList::init_construct() {
    GUIFrame::init_construct();
    int const unit = giftsXY(550);
    // A whole division of the list's width: 1200 with a unit of 550 gives 2 cells in a row, and
    // 500 gives 0, which setFilter treats as a single row without a limit.
    cellsPerRow_ = unit > 0 ? getWidth() / unit : 0;
}

// Fills the lists once; a later call returns at once while they hold anything. clearData leaves
// them alone, so the filter can change without a new pass over the gifts.
void GUIGiftsList::setData() {
    if (!giftsByType_.empty()) return;
    World& world = World::sharedInstance();
    UserVO const& user = world.user();
    // One pass over the gifts in id order: each lands in its type's list,
    // which keeps id order within a type before the stable sort.
    std::set<int> typeIds;
    for (auto const& [id, type] : world.getGiftTypes()) typeIds.insert(type.get<"id">());
    for (auto const& [id, gift] : world.getGiftTpls()) {
        // A gift whose type has no record is left out, as is a personal gift that is not available
        // to this player.
        if (typeIds.count(gift.get<"giftType">()) == 0) continue;
        if (gift.get<"personal">() && !user.checkGiftAvailable(gift.get<"id">())) continue;
        giftsByType_[gift.get<"giftType">()].push_back(gift);
    }
    for (auto& [type, gifts] : giftsByType_)
        std::stable_sort(gifts.begin(), gifts.end(), &giftsSortOnQuality);
}

// Drops the list's own references along with the widgets, as otherwise the old cells would stay
// alive.
void GUIGiftsList::clearData() {
    cells_.clear();
    rows_.clear();
    removeAllWidgets();
    Gui::Gifts::listenOnModel(this, kEvtGiftCleared, false, listening_);
}

// Replaces the shown gifts with those of one type. A type without gifts leaves the frame empty,
// but the list still listens.
void GUIGiftsList::setFilter(int giftTypeId) {
    clearData();
    auto const gifts = giftsByType_.find(giftTypeId);
    if (gifts != giftsByType_.end()) {
        auto list = GUIListPanel::listPanel(false, false);
        list->setWidthAndHeight(getClientWidth(), getClientHeight());
        list->setId(giftTypeId);
        addWidget(list);
        int const rowWidth = list->getListClientWidth();
        // The client width of the inner list is shared out evenly: 1180 with 2 cells gives 590
        // each.
        int const cellWidth = cellsPerRow_ > 0 ? rowWidth / cellsPerRow_ : 0;
        cells_.reserve(gifts->second.size());
        float delay = 0;
        std::shared_ptr<GUIFrame> row;
        int inRow = 0;
        // A row is laid out once, when its cells are in, and joins the list
        // whole: the list then lays its rows out once.
        auto const closeRow = [&] {
            // The first gift calls this before there is a row to close.
            if (!row) return;
            row->setLayout(LayoutRow, 0);
            list->addListItem(row);
        };
        for (GiftTpl const& gift : gifts->second) {
            // Without room for a whole cell every gift stays in one row.
            if (!row || (cellsPerRow_ > 0 && inRow == cellsPerRow_)) {
                closeRow();
                row = GUIFrame::frame(rowWidth, 0);
                row->setIsAutoHeight(true);
                row->setLayoutAnchor(AnchorLeft | AnchorBottom);
                rows_.push_back(row);
                inRow = 0;
            }
            auto cell = GUIGiftsRoomCell::giftsRoomCell(cellWidth);
            cell->initWithData(gift, delay, true);
            // Each picture gets a slightly longer delay than the one before, so they do not all
            // start at once; the tenth cell has about 0.36.
            delay += 0.04f;
            cell->setDelegate(this, kCellTag);
            row->addWidget(cell);
            cells_.push_back(cell);
            ++inRow;
        }
        // The loop closes a row only when the next one begins, so the last is closed here. Five
        // gifts at 2 per row make rows of 2, 2 and 1.
        closeRow();
        // The rows need their final places before the test below can tell which of them are in
        // view.
        list->refreshListLayout();
        // The rows in view show their gifts at once; the others' cells wait
        // for their first draw, when the list scrolls them in.
        engine::Point const corner = list->convertToWorldSpace({0, 0});
        engine::Rect const view{corner.x, corner.y, float(list->getWidth()),
                                float(list->getHeight())};
        for (auto const& each : rows_) {
            if (each->isOutOfClipPlanes(view)) continue;
            for (auto const& widget : each->getWidgets())
                if (auto* cell = dynamic_cast<GUIGiftsRoomCell*>(widget.get()))
                    cell->makeWaitingInfo();
        }
    }
    // A new filter starts with nothing selected.
    selectGift(0);
    Gui::Gifts::listenOnModel(this, kEvtGiftCleared, true, listening_);
}

// Goes through every cell, so the one selected before is cleared in the same pass. An id of 0
// selects none.
void GUIGiftsList::selectGift(int giftId) {
    for (auto const& cell : cells_) cell->setIsSelected(giftId != 0 && cell->getId() == giftId);
}

// Takes only pushes from cells, known by their tag. The cell is marked at once, while the choice
// reaches listeners through a scheduled event.
void GUIGiftsList::onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam /*param*/) {
    if (evt != EvtWidgetPush || eventId != kCellTag || !sender) return;
    int const giftId = sender->getId();
    selectGift(giftId);
    Model::sharedInstance()->scheduleEvent(kEvtGiftChosen, {{"giftId", giftId}});
}

void GUIGiftsList::onEvent(Evt evt, EventDispatcher* sender, EventData const& data) {
    if (evt == kEvtGiftCleared) selectGift(0);
    GUIWidget::onEvent(evt, sender, data);
}
