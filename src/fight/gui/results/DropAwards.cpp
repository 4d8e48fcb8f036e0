// The drop and carcass blocks. GL thread only.
#include "fight/gui/results/DropAwards.h"

#include "app/bus/EventRead.h"
#include "app/bus/Model.h"
#include "app/platform/XY.h"
#include "app/text/Format.h"
#include "app/text/Translate.h"
#include "fight/gui/results/AwardBlocks.h"
#include "gui/controls/GUILabel.h"
#include "gui/core/Defaults.h"
#include "gui/main/MainGUI.h"
#include "gui/toolkit/DefaultButtons.h"
#include "gui/toolkit/GUICell.h"
#include "gui/windows/inventory/GUIItemCells.h"
#include "messages/records/FarmRecords.h"
#include "messages/records/ItemTplRecords.h"
#include "network/commands/GameCommands.h"
#include "templates/Settings.h"
#include "user/Bag.h"
#include "user/UserVO.h"
#include "world/World.h"

#include <cmath>
#include <cstdint>

namespace {

// Fills two linked award blocks from a fight result: one lists gained items with an optional sale
// of them, the other lists carcasses to skin. Each block holds its own copy of the result and
// builds its cells from that copy and the world's current data. A tap on a carcass sends a request
// tagged with a sequence number; a successful reply adds the product ids to the carcass block's
// copy and hands that copy to the drop block. The handover only stores the result, so the drop
// block shows it at its next refreshCells. The sale leaves from the destructor, with the pack
// computed by the last refresh.
constexpr Evt EvtSkinReply = static_cast<Evt>(205);
constexpr char kCell[] = "static/data/gui/bottom/bottom_cell.png";
constexpr char kNormalFont[] = "static/data/font/normal.fnt";

using Checkbox = Gui::Default::Button::Detail::CheckboxFrame;
namespace Request = Morvik::Network::Default::Request;

} // namespace

// ---- GUIDropAwards ----

GUIDropAwards::GUIDropAwards(int width, FightResultVO const& result)
    : GUIFrame(width, 0), result_(result) {}

// Members outlive the destructor body, so saleBox_ can still be read here. The pack and total may
// be filled while there is no box; isSaleTicked is then false and nothing is sent.
GUIDropAwards::~GUIDropAwards() {
    // Selling on the way out is the offer the player ticked; the server
    // answers through the usual bag events.
    if (saleTotal_ > 0 && isSaleTicked() && !salePack_.empty()) Request::dropItemsPack(salePack_);
}

void GUIDropAwards::init_construct() {
    GUIFrame::init_construct();
    setLayout(LayoutColumn, int(XY(8)));
    setLayoutAnchor(AnchorCenterX | AnchorCenterY);
    setIsAutoHeight(true);
    auto row = GUIFrame::frame();
    row->setLayout(LayoutRow, 0);
    row->setIsAutoHeight(true);
    cells_ = GUIItemCells::createItemCells(kCell, 1, 1, "bag");
    cells_->setIsHideEmptyCells(true);
    row->addWidget(cells_, 0);
    addWidget(row, 0);
    // This copy of the bag is the baseline that refreshCells subtracts from later counts, so it
    // has to be taken before the first refresh.
    for (auto const& [id, item] : World::sharedInstance().user().getBag().getItems())
        bagSnapshot_.emplace(id, item);
    emptyLabel_ =
        GUILabel::labelWithString(Morvik::translate("Предметов нет"), kNormalFont, 0, 0, false);
    emptyLabel_->setColor(Gui::Default::Color("title"));
    addWidget(emptyLabel_, 0);
    // Comes last because refreshCells uses cells_ and emptyLabel_ without a null check.
    refreshCells();
}

// A missing box gives a null cast, so no offer reads as not ticked.
bool GUIDropAwards::isSaleTicked() const {
    auto const* box = dynamic_cast<Checkbox const*>(saleBox_.get());
    return box && box->getIsChecked();
}

void GUIDropAwards::setSaleTicked(bool ticked) {
    if (auto* box = dynamic_cast<Checkbox*>(saleBox_.get())) box->setIsChecked(ticked);
}

bool GUIDropAwards::isEmptyShown() const {
    return emptyLabel_ && emptyLabel_->getIsVisible();
}

void GUIDropAwards::refreshCells() {
    // A bag event rebuilds the offer; the player's tick stays with it.
    bool const ticked = isSaleTicked();
    // The total is part of the box's caption, so the box is replaced rather than updated. The tick
    // has to be read before this point.
    if (saleBox_) {
        removeWidget(saleBox_);
        saleBox_.reset();
    }
    // Both start from nothing on each refresh; otherwise repeated bag events would add the same
    // items to the sale again.
    saleTotal_ = 0;
    salePack_.clear();

    World& world = World::sharedInstance();
    UserVO& user = world.user();
    Bag const& bag = user.getBag();
    double const rate = world.getSettings().get<"removeEnchantRefundRate">();
    std::map<std::string, int> counts;
    int shown = 0;
    // Ids outside the result are not looked at, so unrelated bag changes do not show up here. An
    // item that has left the bag is skipped.
    for (auto const& [id, count] : result_.getDropItems()) {
        ItemData const* item = bag.getItem(id);
        if (!item) continue;
        // The result's count is corrected by the bag's change since the snapshot. With a count of
        // 2, 5 in the snapshot and 8 now, it is 2 + 3 = 5; with 3 now it is 2 - 2 = 0 and the item
        // is left out. 64 bits keep the sum from wrapping before it is cut to int.
        std::int64_t c = count;
        if (auto const snap = bagSnapshot_.find(id); snap != bagSnapshot_.end())
            c += std::int64_t(item->getPlaceCount("bag")) - snap->second.getPlaceCount("bag");
        if (c <= 0) continue;
        int const n = int(std::min<std::int64_t>(c, INT32_MAX));
        counts.emplace(id, n);
        ++shown;
        ItemTpl const* tpl = item->getArticle();
        // Such items stay visible in the grid but add nothing to the sale.
        if (!tpl || tpl->get<"price">() <= 0 || tpl->get<"denyDrop">()) continue;
        // The product is formed in 64 bits, then scaled and rounded down per item id. At a rate of
        // 0.25, 3 pieces priced 6 give 4.5, so 4. Results below 2 count as 1, so a single piece
        // priced 3 (0.75, floored to 0) still brings 1.
        double const value = std::floor(rate * double(std::int64_t(n) * tpl->get<"price">()));
        saleTotal_ += value >= 2 ? int(std::min(value, double(INT32_MAX - saleTotal_))) : 1;
        salePack_.push_back({id, {{"bag", n}}});
    }
    if (saleTotal_ > 0 && !user.isBgWellPhase()) {
        auto box = Gui::Default::Button::createThinCheckboxFrame(
            Morvik::format(Morvik::translate("Продать награду за {money %d}"), saleTotal_));
        // The new box knows nothing of the old one, so the saved tick is put back.
        box->setIsChecked(ticked);
        saleBox_ = box;
        addWidget(saleBox_, 0, getWidgetCount());
    }
    emptyLabel_->setIsVisible(shown == 0);
    cells_->setIsVisible(shown != 0);
    if (shown != 0) {
        // The grid is sized by the number of distinct ids, not pieces, which is why the counts are
        // gathered first and the cells filled in a second pass.
        resizeCellsByTotal(cells_, shown, getClientWidth());
        for (auto const& [id, c] : counts)
            if (ItemData const* item = bag.getItem(id)) cells_->setItem(*item, c, "", 0);
    }
    // The inner row is laid out before this column, whose automatic height depends on it.
    if (GUIFrame* row = cells_->getParentFrame()) row->updateLayout();
    updateLayout();
}

// ---- GUICorpseAwards ----

GUICorpseAwards::GUICorpseAwards(int width, FightResultVO const& result,
                                 std::shared_ptr<GUIDropAwards> drop)
    : GUIFrame(width, 0), result_(result), dropAwards_(std::move(drop)) {}

GUICorpseAwards::~GUICorpseAwards() = default;

void GUICorpseAwards::init_construct() {
    GUIFrame::init_construct();
    setLayout(LayoutColumn, int(XY(8)));
    setIsAutoHeight(true);
    cells_ = GUIFrame::frame(getClientWidth(), 0);
    cells_->setLayout(LayoutRow, 0);
    cells_->setLayoutAnchor(AnchorCenterX | AnchorCenterY);
    cells_->setIsAutoHeight(true);
    addWidget(cells_, 0);
    auto label = GUILabel::labelWithString(Morvik::translate("Тушки животных") + ":", kNormalFont,
                                           getWidth(), 1, false);
    label->setColor(Gui::Default::Color("standart"));
    addWidget(label, 0);
    refreshCells();
    Model::sharedInstance()->addEventListener(EvtSkinReply, this);
}

void GUICorpseAwards::refreshCells() {
    cells_->removeAllWidgets();
    auto const& bots = World::sharedInstance().getFarmBots();
    // Each product is matched to the first farm bot with its template id, which supplies the
    // carcass picture. A product without a match gets no cell.
    for (auto const& [key, botTplId] : result_.getSkinnerProducts()) {
        for (auto const& [id, bot] : bots) {
            if (bot.get<"botTplId">() != botTplId) continue;
            auto cell = GUICell::cell(kCell, "", GUICell::defaultOverlayImageFileName());
            cell->setCell(bot.get<"corpseItemTplId">(), 0);
            cell->setClientMargin(int(XY(8)), int(XY(16)), int(XY(8)), int(XY(16)));
            cell->setDelegate(this, 0);
            // The product's key becomes the cell's id, and skin_ sends that id to the server.
            cell->setId(key);
            cells_->addWidget(cell, 0);
            break;
        }
    }
    cells_->updateLayout();
    updateLayout();
}

bool GUICorpseAwards::hasItems() const {
    return cells_ && cells_->getWidgetCount() > 0;
}

std::shared_ptr<GUICell> GUICorpseAwards::findCellWithEventId(int eventId) const {
    for (auto const& widget : cells_->getWidgets())
        if (widget->getEvent() == eventId) return std::dynamic_pointer_cast<GUICell>(widget);
    return nullptr;
}

void GUICorpseAwards::onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam param) {
    auto* cell = dynamic_cast<GUICell*>(sender);
    // The parent check limits skinning to cells of this row; other actions go to the base class.
    if (evt == EvtWidgetPush && cell && cell->getParentFrame() == cells_.get()) {
        skin_(*cell);
        return;
    }
    GUIFrame::onWidgetAction(sender, eventId, evt, param);
}

void GUICorpseAwards::skin_(GUICell& cell) {
    // A carcass already waiting for its reply is disabled.
    if (!cell.getIsEnabled()) return;
    Bag const& bag = World::sharedInstance().user().getBag();
    std::string const& tool = result_.getToolItemId();
    ItemData const* current = bag.getToolItem();
    // If the result names a tool, it must be the current one, or no request is sent. A named tool
    // that is in the bag with durability 0 and a maximum of at least 2 brings up the repair window
    // instead.
    if (!tool.empty() && (!current || current->getId() != tool)) {
        ItemData const* named = bag.getItem(tool);
        if (named && named->getDurability() == 0 && named->getArticleMaxDurability() >= 2)
            if (auto gui = World::sharedInstance().gui()) gui->showItemRepairWindow(*named, true);
        return;
    }
    // The number is stored in the cell before the request goes out, so that onEvent can find the
    // cell by the reply's number.
    cell.setEvent(Morvik::Network::Default::getSeq());
    cell.setIsEnabled(false);
    Request::skin(cell.getId());
}

void GUICorpseAwards::onEvent(Evt evt, EventDispatcher* sender, EventData const& data) {
    if (evt == EvtSkinReply && sender == Model::sharedInstance().get()) {
        int const seq = getEventData<int>(data, "seq", 0);
        // Zero is excluded because a cell whose request was refused has its event set back to 0
        // and would match.
        if (auto cell = seq != 0 ? findCellWithEventId(seq) : nullptr) {
            if (getEventData<bool>(data, "status", false)) {
                for (auto const& [id, count] :
                     getEventData<AmfMap<int>>(data, "items", AmfMap<int>{}))
                    result_.addDropItem(id, 0);
                if (dropAwards_) dropAwards_->setResult(result_);
                cells_->removeWidget(cell);
                cells_->updateLayout();
                updateLayout();
            } else {
                // A refused request makes the cell ready for another tap.
                cell->setEvent(0);
                cell->setIsEnabled(true);
            }
        }
    }
    GUIFrame::onEvent(evt, sender, data);
}
