// GUIBuffFrame. GL thread only.
#include "gui/toolkit/GUIBuffFrame.h"

#include "app/bus/EventRead.h"
#include "app/bus/Model.h"
#include "gui/controls/GUISprite.h"
#include "messages/records/ItemTplRecords.h"
#include "world/World.h"

#include <algorithm>
#include <set>

// Buffs live in a map by id, and the cells are only a picture of it: setters change the map and
// raise dirty_, and the next clientUpdate or refreshRound throws the cells away and builds them
// again. In a row the layout places and sizes everything, whereas a block computes its own size
// and cell positions in refresh. Cells report a timeout through Model rather than to their frame,
// and onEvent answers by erasing the id from the map.
std::shared_ptr<GUIBuffFrame> GUIBuffFrame::buffFrameBlock(int columns, int spacing, int cellWidth,
                                                           int cellHeight, bool stack) {
    return Morvik::create<GUIBuffFrame>(LayoutNone, columns, spacing, cellWidth, cellHeight, stack,
                                        std::string());
}

std::shared_ptr<GUIBuffFrame> GUIBuffFrame::buffFrameRow(int spacing, int cellWidth, int cellHeight,
                                                         bool stack) {
    return Morvik::create<GUIBuffFrame>(LayoutRow, 0, spacing, cellWidth, cellHeight, stack,
                                        std::string());
}

std::shared_ptr<GUIBuffFrame> GUIBuffFrame::buffFrameRow(std::string const& backgroundName,
                                                         int spacing) {
    // The picture is loaded only to learn its size.
    auto const picture = GUISprite::spriteWithName(backgroundName, false);
    return Morvik::create<GUIBuffFrame>(LayoutRow, 0, spacing, picture->getWidth(),
                                        picture->getHeight(), true, backgroundName);
}

GUIBuffFrame::GUIBuffFrame(int layout, int columns, int spacing, int cellWidth, int cellHeight,
                           bool stack, std::string backgroundName)
    : cellWidth_(cellWidth), cellHeight_(cellHeight), backgroundName_(std::move(backgroundName)),
      columns_(columns), stack_(stack) {
    // Only a laid-out frame sizes itself from its children; a block must keep automatic sizing off
    // because refresh sets its size.
    setLayout(layout, spacing);
    if (layout != LayoutNone) {
        setIsAutoWidth(true);
        setIsAutoHeight(true);
        setLayoutAnchor(AnchorCenterX | AnchorBottom);
    }
    Model::sharedInstance()->addEventListener(EvtBuffTimeOut, this);
}

void GUIBuffFrame::setBuff(GUIBuffData const& data) {
    auto const it = buffs_.find(data.getId());
    if (it == buffs_.end()) {
        ItemTpl const* tpl = World::sharedInstance().getItemTplById(data.getItemTplId());
        if (!tpl || tpl->get<"picture">().empty()) return;
        buffs_.emplace(data.getId(), data);
        dirty_ = true;
        return;
    }
    GUIBuffData& stored = it->second;
    // For a known id, zero means "not given" and leaves the stored value alone: with an expiry of
    // 500 stored, an update carrying only round 4 keeps the 500. A round or expiry can therefore
    // be replaced here but not cleared.
    if (data.getDropRound() != 0) stored.setDropRound(data.getDropRound());
    if (data.getExpireTime() > 0) stored.setExpireTime(data.getExpireTime());
    if (data.getItemTplId() != 0) stored.setItemTplId(data.getItemTplId());
    if (data.getDenyDrop()) stored.setDenyDrop(true);
    dirty_ = true;
}

void GUIBuffFrame::removeBuff(int id) {
    buffs_.erase(id);
    dirty_ = true;
}

void GUIBuffFrame::clearBuffs() {
    buffs_.clear();
    removeAllWidgets();
    // Map and cells are both empty now, so a rebuild that was due has nothing left to do.
    dirty_ = false;
}

std::shared_ptr<GUIBuffCell> GUIBuffFrame::getCellByTplId(int itemTplId) const {
    for (auto const& child : getWidgets())
        if (auto cell = std::dynamic_pointer_cast<GUIBuffCell>(child))
            if (cell->getItemTplId() == itemTplId) return cell;
    return nullptr;
}

std::shared_ptr<GUIBuffCell> GUIBuffFrame::makeCell_(GUIBuffData const& buff) const {
    return GUIBuffCell::cellWithBuffData(buff, engine::Size{float(cellWidth_), float(cellHeight_)},
                                         backgroundName_);
}

void GUIBuffFrame::refresh() {
    dirty_ = false;
    // The old cells must go before the loops below, because getCellByTplId searches the children:
    // a cell left from the last build would be taken for a stack and counted up again.
    removeAllWidgets();
    if (getLayout() != LayoutNone) {
        for (auto const& [id, buff] : buffs_) {
            if (stack_)
                if (auto const cell = getCellByTplId(buff.getItemTplId())) {
                    cell->addToStock(buff);
                    continue;
                }
            addWidget(makeCell_(buff), 0);
        }
        return;
    }

    // From here on n is the number of cells, not of buffs: when stacking, five buffs of two
    // templates make n 2.
    int n = static_cast<int>(buffs_.size());
    if (stack_) {
        std::set<int> templates;
        for (auto const& [id, buff] : buffs_) templates.insert(buff.getItemTplId());
        n = static_cast<int>(templates.size());
    }
    // Fewer than one column would divide by zero.
    int const c = std::max(columns_, 1);
    int const s = getLayoutSpace();
    // Rounds up: 7 cells in 3 columns give 2 full rows and one more for the last cell.
    int const rows = n / c + (n % c != 0 ? 1 : 0);
    int const k = n > 2 ? std::min(c, n) : n;
    // An empty frame would be minus one gap: the widget keeps sizes at 0 or more.
    int const width = getClientLeft() + getClientRight() + k * (cellWidth_ + s) - s;
    int const height = getClientBottom() + getClientTop() + rows * (cellHeight_ + s) - s;
    setWidthAndHeight(width, height);

    int x = getClientLeft();
    // Rows are filled from the top edge downwards, so the height must already be final here.
    int y = getHeight() - getClientTop();
    int made = 0;
    for (auto const& [id, buff] : buffs_) {
        if (stack_)
            if (auto const cell = getCellByTplId(buff.getItemTplId())) {
                cell->addToStock(buff);
                continue;
            }
        auto const cell = makeCell_(buff);
        cell->setPosition(x, y, AnchorLeft | AnchorTop);
        addWidget(cell, 0);
        // Only new cells are counted, since a buff that joins a stack has left through continue;
        // so stacking leaves no holes. With 3 columns the third cell sends the next one to a new
        // row.
        if (++made % c != 0) {
            x += s + cellWidth_;
        } else {
            x = getClientLeft();
            y -= s + cellHeight_;
        }
    }
}

void GUIBuffFrame::refreshRound() {
    // A buff added since the last build has no cell yet, so the rebuild has to come first.
    if (dirty_) refresh();
    for (auto const& [id, buff] : buffs_)
        if (auto const cell = getCellByTplId(buff.getItemTplId())) cell->refreshRound();
}

void GUIBuffFrame::onEvent(Evt evt, EventDispatcher* sender, EventData const& data) {
    // Read with a default: a malformed event must not throw in the drain.
    if (evt == EvtBuffTimeOut)
        if (int const* id = findEventData<int>(data, "buffId")) {
            // The event reaches every buff frame, whichever frame's cell sent it; erasing an id
            // that is not kept does nothing. The cells stay until the next update, not being
            // destroyed while the event is delivered.
            buffs_.erase(*id);
            dirty_ = true;
        }
    GUIFrame::onEvent(evt, sender, data);
}

void GUIBuffFrame::clientUpdate(float dt) {
    if (dirty_) refresh();
    GUIFrame::clientUpdate(dt);
}
