// The negative awards. GL thread only.
#include "fight/gui/results/NegativeAwards.h"

#include "app/bus/Model.h"
#include "app/platform/XY.h"
#include "app/text/Translate.h"
#include "fight/gui/results/AwardBlocks.h"
#include "gui/controls/GUILabel.h"
#include "gui/controls/GUISeparator.h"
#include "gui/controls/GUISprite.h"
#include "gui/core/Tileset.h"
#include "messages/BaseUser.h"
#include "user/Bag.h"
#include "user/UserVO.h"
#include "world/World.h"

#include <algorithm>
#include <set>

namespace {

constexpr Evt EvtUserInfoChanged = static_cast<Evt>(102);

// Builds the divider that goes between two parts. The yellow art is tinted to mid grey and drawn
// at about half opacity (128 of 255).
std::shared_ptr<GUISeparator> greyLine() {
    auto line =
        GUISeparator::createWithImage("static/data/gui/separators/horizontal_yellow.png", 0, false);
    line->setColor({128, 128, 128});
    line->setOpacity(128);
    return line;
}

} // namespace

// ---- GUINegativeAwards ----

GUINegativeAwards::GUINegativeAwards(int width) : GUIFrame(width, 0) {}

// Model must not keep a listener that is gone, so a frame still listening takes itself off here.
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

// Rebuilds the whole block: clearData takes out the old parts and the listener, then each
// non-empty list of the result adds its part in a fixed order. An empty result leaves the frame
// hidden but still listening.
void GUINegativeAwards::setData(FightResultVO const& result) {
    clearData();
    result_ = result;
    int const width = getClientWidth();
    if (!result_.getAppliedInjuries().empty())
        addPart_(GUIBuffsAwards::buffsAwards(width, result_.getAppliedInjuries(), true));
    if (!result_.getInjuries().empty()) {
        // A line goes only between parts: with no applied effects the count is 0 here and the
        // received effects start at the top.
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

// Leaves result_ as it is; only the widgets, the damaged block and the listener go.
void GUINegativeAwards::clearData() {
    if (listening_) {
        Model::sharedInstance()->removeEventListener(EvtUserInfoChanged, this);
        listening_ = false;
    }
    damagedBlock_.reset();
    removeAllWidgets();
    setIsVisible(false);
}

// Only the damaged items have cells to redraw; without such items damagedBlock_ is null and
// nothing happens.
void GUINegativeAwards::refresh() {
    if (damagedBlock_) damagedBlock_->refreshCells();
}

void GUINegativeAwards::onEvent(Evt evt, EventDispatcher* sender, EventData const& data) {
    if (evt == EvtUserInfoChanged && sender == Model::sharedInstance().get()) filterInjuries_();
    GUIFrame::onEvent(evt, sender, data);
}

// Keeps the received effects whose injury id is still among the user's buffs. With received ids 3
// and 7 and only 7 still active, entry 3 goes, the size falls from 2 to 1 and setData rebuilds the
// block.
void GUINegativeAwards::filterInjuries_() {
    std::set<int> active;
    for (auto const& [id, buff] : World::sharedInstance().user().getBuffs())
        active.insert(buff.get<"injuryId">());
    auto injuries = result_.getInjuries();
    auto const before = injuries.size();
    std::erase_if(injuries,
                  [&](auto const& entry) { return active.count(entry.second.getInjuryId()) == 0; });
    // An equal size means nothing was erased, so the widgets stay as they are.
    if (injuries.size() == before) return;
    FightResultVO filtered = result_;
    filtered.setInjuries(injuries);
    setData(filtered);
}
