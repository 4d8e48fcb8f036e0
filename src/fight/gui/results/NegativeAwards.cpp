// The negative awards and the damaged-items grid. GL thread only.
#include "fight/gui/results/NegativeAwards.h"

#include "app/bus/Model.h"
#include "app/platform/XY.h"
#include "app/text/Translate.h"
#include "fight/gui/results/AwardBlocks.h"
#include "gui/controls/GUILabel.h"
#include "gui/controls/GUISeparator.h"
#include "gui/controls/GUISprite.h"
#include "gui/core/Tileset.h"
#include "gui/windows/inventory/GUIItemCell.h"
#include "messages/BaseUser.h"
#include "user/Bag.h"
#include "user/UserVO.h"
#include "world/World.h"

#include <algorithm>
#include <deque>
#include <set>

namespace {

constexpr Evt EvtUserInfoChanged = static_cast<Evt>(102);
constexpr char kCell[] = "static/data/gui/bottom/bottom_cell.png";

std::shared_ptr<GUISeparator> greyLine() {
    auto line =
        GUISeparator::createWithImage("static/data/gui/separators/horizontal_yellow.png", 0, false);
    line->setColor({128, 128, 128});
    line->setOpacity(128);
    return line;
}

} // namespace

// ---- GUINegativeDamagedItems ----

GUINegativeDamagedItems::GUINegativeDamagedItems(int width, AmfMap<int> damaged)
    : GUIFrame(width, 0), damaged_(std::move(damaged)) {}

GUINegativeDamagedItems::~GUINegativeDamagedItems() = default;

void GUINegativeDamagedItems::init_construct() {
    GUIFrame::init_construct();
    setIsAutoHeight(true);
    setLayout(LayoutColumn, int(XY(8)));
    int const m = int(XY(8));
    setClientMargin(m, m, m, m);
    addTileset(Tileset::tilesetWithBody(0, "static/data/gui/fight/redC.png", 8));
    cells_ = GUIFrame::frame();
    addWidget(cells_, 0);
    auto label = GUILabel::labelWithString(Morvik::translate("Вы сломали следующие вещи:"),
                                           "static/data/font/small_outlined.fnt", 0, 0, false);
    label->setColor({255, 184, 93});
    addWidget(label, 0);
    refreshCells();
}

void GUINegativeDamagedItems::refresh(AmfMap<int> const& damaged) {
    damaged_ = damaged;
    refreshCells();
}

void GUINegativeDamagedItems::refreshCells() {
    auto const measure = GUISprite::spriteWithName(kCell);
    int const cw = int(measure->getWidth());
    int const ch = int(measure->getHeight());
    cells_->removeAllWidgets();
    brokenItems_.clear();

    struct Shown {
        ItemData item;
        int damage;
    };
    std::deque<Shown> shown;
    Bag const& bag = World::sharedInstance().user().getBag();
    for (auto const& [id, damage] : damaged_) {
        ItemData const* item = bag.getItem(id);
        if (!item || item->getDurability() == item->getArticleMaxDurability()) continue;
        if (item->getDurability() < 1)
            shown.push_front({*item, damage});
        else
            shown.push_back({*item, damage});
    }
    int const n = int(shown.size());
    if (n == 0) {
        updateLayout();
        return;
    }
    int const gap = int(XY(4));
    int const pitchX = cw + gap;
    int const pitchY = ch + gap;
    // A missing cell picture or a width narrower than one cell still gives
    // one column rather than a division by zero.
    int const columns = std::max(1, pitchX > 0 ? (getClientWidth() + gap) / pitchX : 1);
    int const perRow = std::min(columns, n);
    int const rows = n / columns + (n % columns != 0 ? 1 : 0);
    cells_->setWidthAndHeight(std::max(0, pitchX * perRow - gap), std::max(0, pitchY * rows - gap));

    int x = 0;
    int y = cells_->getHeight();
    int inRow = 0;
    for (auto const& entry : shown) {
        auto cell = GUIItemCell::itemCell(kCell, entry.item.getMyPlace(),
                                          GUICell::defaultOverlayImageFileName());
        cell->setItem(entry.item, -entry.damage, 0);
        cell->setDamage(-entry.damage);
        cell->setIsVisibleQuantityLabel(false);
        if (entry.item.getDurability() == 0) {
            cell->showOverlay({255, 0, 0});
            brokenItems_.push_back(entry.item.getId());
        }
        cell->setPosition(x, y, AnchorLeft | AnchorTop);
        cells_->addWidget(cell, 0);
        x += pitchX;
        if (++inRow == perRow) {
            inRow = 0;
            x = 0;
            y -= pitchY;
        }
    }
    updateLayout();
}

// ---- GUINegativeAwards ----

GUINegativeAwards::GUINegativeAwards(int width) : GUIFrame(width, 0) {}

GUINegativeAwards::~GUINegativeAwards() {
    if (listening_) Model::sharedInstance()->removeEventListener(EvtUserInfoChanged, this);
}

void GUINegativeAwards::init_construct() {
    GUIFrame::init_construct();
    setLayout(LayoutColumn, -int(XY(4)));
    setIsAutoHeight(true);
    auto skin = Tileset::tilesetWithPattern(0, "static/data/gui/panels/default", 8);
    // Only the border: the parts bring their own plates. Missing art gives
    // no skin at all.
    if (skin) {
        skin->setTile(5, "", true);
        addTileset(skin);
    }
    int const m = int(XY(6));
    setClientMargin(m, m, m, m);
    setIsVisible(false);
}

void GUINegativeAwards::addPart_(std::shared_ptr<GUIWidget> const& part) {
    addWidget(part, 0, getWidgetCount());
}

void GUINegativeAwards::setData(FightResultVO const& result) {
    clearData();
    result_ = result;
    int const width = getClientWidth();
    if (!result_.getAppliedInjuries().empty())
        addPart_(GUIBuffsAwards::buffsAwards(width, result_.getAppliedInjuries(), true));
    if (!result_.getInjuries().empty()) {
        if (getWidgetCount() > 0) addWidget(greyLine(), 1, getWidgetCount());
        addPart_(GUIBuffsAwards::buffsAwards(width, result_.getInjuries(), false));
    }
    if (!result_.getDamagedItems().empty()) {
        if (getWidgetCount() > 0) addWidget(greyLine(), 1, getWidgetCount());
        damagedBlock_ = GUINegativeDamagedItems::negativeDamagedItems(width, result_);
        addPart_(damagedBlock_);
    }
    setIsVisible(getWidgetCount() > 0);
    if (!listening_) {
        Model::sharedInstance()->addEventListener(EvtUserInfoChanged, this);
        listening_ = true;
    }
    updateLayout();
}

void GUINegativeAwards::clearData() {
    if (listening_) {
        Model::sharedInstance()->removeEventListener(EvtUserInfoChanged, this);
        listening_ = false;
    }
    damagedBlock_.reset();
    removeAllWidgets();
    setIsVisible(false);
}

void GUINegativeAwards::refresh() {
    if (damagedBlock_) damagedBlock_->refreshCells();
}

void GUINegativeAwards::onEvent(Evt evt, EventDispatcher* sender, EventData const& data) {
    if (evt == EvtUserInfoChanged && sender == Model::sharedInstance().get()) filterInjuries_();
    GUIFrame::onEvent(evt, sender, data);
}

void GUINegativeAwards::filterInjuries_() {
    std::set<int> active;
    for (auto const& [id, buff] : World::sharedInstance().user().getBuffs())
        active.insert(buff.get<"injuryId">());
    auto injuries = result_.getInjuries();
    auto const before = injuries.size();
    std::erase_if(injuries,
                  [&](auto const& entry) { return active.count(entry.second.getInjuryId()) == 0; });
    if (injuries.size() == before) return;
    FightResultVO filtered = result_;
    filtered.setInjuries(injuries);
    setData(filtered);
}
