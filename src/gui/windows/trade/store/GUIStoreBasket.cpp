/*
 * Keeps a shop basket as amounts by item id and draws it as a list of cells with totals below.
 * Items on offer come in through setItems and stay in knownItems_, where an id is later turned
 * back into an item. Basket events change the amounts and lead to refresh, which rebuilds the
 * cells and then calls refreshPrices; an amount changed inside a cell updates the totals alone.
 * Buying hands the lines to the user object, and they leave the basket on a successful result
 * event, not at the push.
 */
#include "gui/windows/trade/store/GUIStoreBasket.h"

#include "app/bus/EventRead.h"
#include "app/bus/Model.h"
#include "app/platform/XY.h"
#include "app/text/Format.h"
#include "app/text/Translate.h"
#include "gui/controls/GUIFrameButton.h"
#include "gui/controls/GUILabel.h"
#include "gui/controls/GUIListPanel.h"
#include "gui/controls/GUISeparator.h"
#include "gui/controls/TextDecoration.h"
#include "gui/core/Defaults.h"
#include "gui/core/Tileset.h"
#include "gui/richtext/GUICustomRichTextView.h"
#include "gui/windows/trade/store/GUIStoreCell.h"
#include "user/UserVO.h"
#include "world/World.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace {

// Listened for only from an accepted buy until its result arrives.
constexpr Evt bsBought = static_cast<Evt>(121);
constexpr char bsSeparator[] = "static/data/gui/separators/horizontal_yellow.png";

int bsXy(float length) {
    return int(XY(length));
}

// Amounts and sums stay within an int: a hostile count must not wrap.
int bsClamp(std::int64_t value) {
    // For example, 3000000000 becomes 2147483647.
    return static_cast<int>(std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(),
                                                     std::numeric_limits<int>::max()));
}

std::shared_ptr<GUILabel> bsLabel(std::string const& text, std::string const& colour) {
    auto label = GUILabel::labelWithString(text, "static/data/font/large_bold.fnt", 0, 0, true);
    label->setColor(Gui::Default::Color(colour));
    return label;
}

} // namespace

GUIStoreBasket::GUIStoreBasket(int width, int height) : GUIFrame(width, height) {}

GUIStoreBasket::~GUIStoreBasket() = default;

void GUIStoreBasket::init_construct() {
    GUIFrame::init_construct();
    setLayout(LayoutColumn, 0);
    setLayoutAnchor(AnchorTop | AnchorLeft);
    int const margin = bsXy(8);
    setClientMargin(margin, margin, margin, margin);
    if (auto skin = Tileset::tilesetWithRow(0, "static/data/gui/panels/defaultL.png", "", "", 8))
        addTileset(skin);

    auto header = GUIFrame::frame(getClientWidth(), 0);
    header->setIsAutoHeight(true);
    header->setLayout(LayoutColumn, bsXy(8));
    header->addWidget(GUISeparator::createWithImage(bsSeparator, getClientWidth(), false));
    header->addWidget(bsLabel(Morvik::translate("Корзина"), "title"));

    list_ = GUIListPanel::listPanel(false, false);

    auto bottom = GUIFrame::frame(getClientWidth(), bsXy(200));
    bottom->setLayout(LayoutColumn, bsXy(8));
    bottom->setLayoutAnchor(AnchorTop | AnchorCenterX);
    bottom->setClientMargin(margin, margin, margin, 0);

    auto totals = GUIFrame::frame(bottom->getClientWidth(), 0);
    totals->setIsAutoHeight(true);
    totals->setLayout(LayoutRow, bsXy(8));
    totals->setLayoutAnchor(AnchorTop | AnchorLeft);
    auto total = bsLabel(Morvik::translate("Итого") + ":", "standart");
    totals->addWidget(total);
    // The sums get what the label leaves: 300 in all, a label of 80 and a spacing of 8 give 212.
    // The views below take their width from this frame, so it must be sized before makeView runs.
    auto sums = GUIFrame::frame(
        std::max(totals->getClientWidth() - total->getWidth() - totals->getLayoutSpace(), 0), 0);
    sums->setIsAutoHeight(true);
    sums->setLayout(LayoutColumn, bsXy(8));
    sums->setLayoutAnchor(AnchorLeft | AnchorCenterY);
    TextDecoration decoration;
    decoration.setFontFace("static/data/font/large.fnt");
    auto makeView = [&] {
        auto view = GUICustomRichTextView::customRichText({float(sums->getClientWidth()), 0});
        view->pushDecoration(decoration);
        return view;
    };
    moneyTotalView_ = makeView();
    realTotalView_ = makeView();
    // A column stacks from the bottom: the game money above the premium.
    sums->addWidget(realTotalView_);
    sums->addWidget(moneyTotalView_);
    totals->addWidget(sums);

    auto buttons = GUIFrame::frameAuto();
    buttons->setLayout(LayoutRow, bsXy(8));
    auto clear = makeFrameButton(Morvik::translate("Очистить"), "Red");
    // The button callbacks hold a plain this, so each first checks the weak pointer and does
    // nothing once the basket is gone. A shared pointer here would make the basket own buttons
    // that own the basket, and it would never be freed.
    std::weak_ptr<GUIWidget> weak = this_widget();
    clear->setPushAction([weak, this] {
        if (!weak.lock()) return;
        counts_.clear();
        refresh();
    });
    auto buy = makeFrameButton(Morvik::translate("Купить"), "Green");
    buy->setPushAction([weak, this] {
        if (weak.lock()) onBuyBasket();
    });
    buttons->addWidget(clear);
    buttons->addWidget(buy);
    clearButton_ = clear;
    buyButton_ = buy;

    bottom->addWidget(buttons);
    bottom->addWidget(totals);
    bottom->addWidget(GUISeparator::createWithImage(bsSeparator, bottom->getClientWidth(), false));

    // Added in reverse of the order on screen, since a column stacks from the bottom: the header
    // ends up on top, then the list, then the totals.
    addWidget(bottom);
    addWidget(list_);
    addWidget(header);
    refreshPrices();
    Model::sharedInstance()->addEventListener(EvtStoreBasket, this);
}

void GUIStoreBasket::setItems(std::list<NpcItem> const& items) {
    // A repeated id replaces the earlier entry and no entry is dropped, so basket lines from a
    // previous list can still be resolved.
    for (NpcItem const& item : items) knownItems_.insert_or_assign(item.get<"id">(), item);
}

void GUIStoreBasket::openWithItems(std::list<NpcItem> const& items) {
    setItems(items);
    open();
}

NpcItem const* GUIStoreBasket::getNpcItemById(int id) const {
    auto it = knownItems_.find(id);
    return it == knownItems_.end() ? nullptr : &it->second;
}

// Returns -1 for an unknown item, which isn't a limit: onEvent caps only by a positive value.
int GUIStoreBasket::getMaxCount(int id) const {
    NpcItem const* item = getNpcItemById(id);
    if (!item) return -1;
    if (item->get<"single">()) return 1;
    return World::sharedInstance().user().getNpcItemMaxCount(*item);
}

void GUIStoreBasket::clearBasket() {
    counts_.clear();
    refresh();
}

// Rebuilds the cells from counts_. An id without a known item gets no cell, and refreshPrices and
// onBuyBasket skip it too, though its amount stays in counts_.
void GUIStoreBasket::refresh() {
    if (list_) {
        list_->clearList();
        for (auto const& [id, count] : counts_) {
            NpcItem const* item = getNpcItemById(id);
            if (!item) continue;
            auto cell = GUIStoreCell::storeCell(list_->getListClientWidth(),
                                                GUIStoreCell::RemoveFromBasket);
            cell->setItem(*item, count, 0, "");
            std::weak_ptr<GUIWidget> weak = this_widget();
            int const itemId = id;
            // Only the totals are redone here: refresh would clear the list that holds the very
            // cell making this call.
            cell->setOnCount([weak, this, itemId](int amount) {
                if (!weak.lock()) return;
                counts_[itemId] = amount;
                refreshPrices();
            });
            list_->addListItem(cell);
        }
    }
    refreshPrices();
}

void GUIStoreBasket::refreshPrices() {
    World& world = World::sharedInstance();
    int const game = world.getEnum("moneyType", "game");
    int const real = world.getEnum("moneyType", "real");
    // A line goes into one sum at most: a badge price wins over the moneyType, and a moneyType
    // that is neither game nor real is counted nowhere. Two lines with badge 7, 3 at 10 and 2 at
    // 5, give 30 + 10 = 40 and add ", {badge 7, 40}" to the text. The sums are 64-bit and clamped
    // only when shown.
    std::int64_t gameTotal = 0, realTotal = 0;
    std::map<int, std::int64_t> badges;
    for (auto const& [id, count] : counts_) {
        NpcItem const* item = getNpcItemById(id);
        if (!item) continue;
        std::int64_t const cost = std::int64_t(count) * item->get<"price">();
        if (item->get<"badge">() != 0)
            badges[item->get<"badge">()] += cost;
        else if (item->get<"moneyType">() == game)
            gameTotal += cost;
        else if (item->get<"moneyType">() == real)
            realTotal += cost;
    }
    if (moneyTotalView_)
        moneyTotalView_->setText(Morvik::format("{money %i}", bsClamp(gameTotal)), 0, false);
    if (realTotalView_) {
        std::string text = Morvik::format("{real %i}", bsClamp(realTotal));
        // The map is ordered, so badges are listed by rising id whatever the order of the lines.
        for (auto const& [badge, sum] : badges)
            text += Morvik::format(", {badge %i, %i}", badge, bsClamp(sum));
        realTotalView_->setText(text, 0, false);
    }
    if (list_) Gui::Layout::setWidgetWidthAndHeightToMax(list_.get());
}

void GUIStoreBasket::onBuyBasket() {
    std::list<std::pair<NpcItem const*, int>> lines;
    for (auto const& [id, count] : counts_)
        if (NpcItem const* item = getNpcItemById(id)) lines.emplace_back(item, count);
    if (lines.empty()) return;
    // The lines stay in the basket until the result comes. awaitingResult_ keeps the listener from
    // being added again if another buy is accepted before that.
    if (World::sharedInstance().user().buyNpcItems(lines, "", "") && !awaitingResult_) {
        awaitingResult_ = true;
        Model::sharedInstance()->addEventListener(bsBought, this);
    }
}

void GUIStoreBasket::onEvent(Evt evt, EventDispatcher* sender, EventData const& data) {
    if (evt == EvtStoreBasket) {
        int const id = getEventData<int>(data, "npcItemId", 0);
        if (getEventData<bool>(data, "remove", false)) {
            counts_.erase(id);
        } else {
            // An id new to the basket starts at 0. The sum is made in 64 bits, so it can't
            // overflow before the cap: 3 held, 5 more and a maximum of 6 leave 6.
            std::int64_t amount = std::int64_t(counts_[id]) + getEventData<int>(data, "count", 0);
            int const max = getMaxCount(id);
            if (max > 0 && max < amount) amount = max;
            counts_[id] = bsClamp(amount);
        }
        refresh();
    } else if (evt == bsBought && awaitingResult_) {
        // A failed purchase keeps the basket as it was; either way the wait ends and the listener
        // is taken off.
        if (getEventData<bool>(data, "result", false)) {
            counts_.clear();
            refresh();
        }
        awaitingResult_ = false;
        Model::sharedInstance()->removeEventListener(bsBought, this);
    }
    GUIFrame::onEvent(evt, sender, data);
}

// The amounts don't outlast closing, but knownItems_ does, so the items needn't be set again for
// the next opening.
void GUIStoreBasket::onClose() {
    GUIFrame::onClose();
    counts_.clear();
    refresh();
}
