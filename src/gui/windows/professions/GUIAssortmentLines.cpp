/*
 * Turns a farm point's seeds or improvements into a row of cells and keeps that row in step with
 * the player. setData sorts the records once and calls refresh, which throws all cells away and
 * makes new ones; later model events go straight to refresh and reuse the sorted records. The
 * template holds this common path, and the two rows at the end supply the lock rule, the quality
 * to compare with and the marker through virtual methods. Point and records are kept as plain
 * pointers, so they must stay alive until the next setData or clearData.
 */
#include "gui/windows/professions/GUIAssortmentLines.h"

#include "app/bus/Model.h"
#include "app/platform/XY.h"
#include "gui/windows/professions/FarmOfferKit.h"
#include "gui/windows/professions/GUIFarmRequireItemCell.h"
#include "messages/records/FarmRecords.h"
#include "messages/records/ItemTplRecords.h"
#include "user/QuestTargets.h"
#include "user/TaskVO.h"
#include "user/UserVO.h"
#include "world/World.h"

#include <algorithm>

namespace {

namespace FarmEvents = Gui::Professions::FarmEvents;
// Registration, removal and the check in onEvent all walk this one list, so an event added here is
// handled in all three places.
constexpr Evt kLineEvents[] = {FarmEvents::AttrsChanged, FarmEvents::UserChanged,
                               FarmEvents::BagItemChanged, FarmEvents::BagItemGone};

} // namespace

namespace Gui::Professions::Offers {

template <class Record>
AssortmentLine<Record>::AssortmentLine(int width, bool autoWidth)
    : width_(width), autoWidth_(autoWidth) {}

template <class Record> AssortmentLine<Record>::~AssortmentLine() {
    auto const& model = Model::sharedInstance();
    for (Evt evt : kLineEvents) model->removeEventListener(evt, this);
    // Removed without asking listensToFarmPoints_: the derived part is already gone in this
    // destructor, so the virtual call would answer false even for the improvements row.
    model->removeEventListener(FarmEvents::FarmPointChanged, this);
}

template <class Record> void AssortmentLine<Record>::init_construct() {
    GUIFrame::init_construct();
    setWidthAndHeight(width_, 0);
    setLayout(LayoutRow, int(XY(48)));
    setLayoutAnchor(AnchorCenterX | AnchorTop);
    setIsAutoHeight(true);
    setIsAutoWidth(autoWidth_);
    auto const& model = Model::sharedInstance();
    for (Evt evt : kLineEvents) model->addEventListener(evt, this);
    // Asked here and not in the constructor, where the call could not reach the derived class's
    // answer.
    if (listensToFarmPoints_()) model->addEventListener(FarmEvents::FarmPointChanged, this);
}

template <class Record>
void AssortmentLine<Record>::setData(FarmPoint const* point,
                                     std::list<Record const*> const& records) {
    // Must come before the assignments, as it resets the point and the records.
    clearData();
    point_ = point;
    records_.assign(records.begin(), records.end());
    std::stable_sort(records_.begin(), records_.end(), &AssortmentLine::sortItemsFunction);
    refresh();
}

template <class Record> void AssortmentLine<Record>::clearData() {
    point_ = nullptr;
    records_.clear();
    cells_.clear();
    removeAllWidgets();
}

// Qualities and titles 2 "Oat", 1 "Rye", 2 "Barley" come out as Rye, Barley, Oat. Two records that
// both lack a template compare as equal, and the stable sort then leaves them in the order given.
template <class Record>
bool AssortmentLine<Record>::sortItemsFunction(Record const* a, Record const* b) {
    World const& world = World::sharedInstance();
    ItemTpl const* first = a ? world.getItemTplById(a->template get<"itemTplId">()) : nullptr;
    ItemTpl const* second = b ? world.getItemTplById(b->template get<"itemTplId">()) : nullptr;
    if (!first || !second) return first && !second;
    int const qa = first->get<"quality">();
    int const qb = second->get<"quality">();
    if (qa != qb) return qa < qb;
    return first->get<"title">() < second->get<"title">();
}

template <class Record> int AssortmentLine<Record>::playerQuality_() const {
    World& world = World::sharedInstance();
    Farm const* farm = point_ ? world.getFarmById(point_->get<"farmId">()) : nullptr;
    return world.user().getCurQualityByFarm(farm);
}

template <class Record> void AssortmentLine<Record>::refresh() {
    cells_.clear();
    removeAllWidgets();
    if (!point_) return;
    // Read once for the whole row, so that all its cells are locked against the same quality.
    int const quality = playerQuality_();
    bool const improvement = std::is_same_v<Record, FarmImprove>;
    for (Record const* record : records_) {
        if (!record) continue;
        auto cell = GUIFarmRequireItemCell::farmRequireItemCell(
            point_, record->template get<"itemTplId">(), record->template get<"id">(),
            improvement);
        cell->setLock(isLocked_(quality, *record));
        cell->setDelegate(this, 0);
        // Rows lay the first child leftmost.
        addWidget(cell);
        // The cell has to be decorated before the next line moves the pointer away.
        decorate_(*cell, *record);
        cells_.push_back(std::move(cell));
    }
}

template <class Record>
void AssortmentLine<Record>::onEvent(Evt evt, EventDispatcher* sender, EventData const& data) {
    bool const ours = std::find(std::begin(kLineEvents), std::end(kLineEvents), evt) !=
                          std::end(kLineEvents) ||
                      (evt == FarmEvents::FarmPointChanged && listensToFarmPoints_());
    // Without a point there is nothing to rebuild. The base class gets the event in either case.
    if (ours && sender == Model::sharedInstance().get() && point_) refresh();
    GUIFrame::onEvent(evt, sender, data);
}

// The method bodies are in this source file, so other files can link only against the record types
// instantiated here; a further type needs its own line.
template class AssortmentLine<FarmSeed>;
template class AssortmentLine<FarmImprove>;

} // namespace Gui::Professions::Offers

// ---- Seeds ----

GUISeedsAssortmentLine::GUISeedsAssortmentLine(int width, int goalId)
    : AssortmentLine(width, true), goalId_(goalId) {}

GUISeedsAssortmentLine::~GUISeedsAssortmentLine() = default;

// With player quality 3 a seed of quality 3 is open and one of quality 4 locked. A negative
// quality switches the limit off.
bool GUISeedsAssortmentLine::isLocked_(int quality, FarmSeed const& seed) const {
    return quality >= 0 && quality < seed.get<"quality">();
}

int GUISeedsAssortmentLine::playerQuality_() const {
    // The -1 is what isLocked_ reads as no limit, so every seed of such a point is open.
    if (point_ && point_->isClanWar()) return -1;
    return AssortmentLine::playerQuality_();
}

void GUISeedsAssortmentLine::decorate_(GUIFarmRequireItemCell& cell, FarmSeed const& seed) {
    if (goalId_ == 0) return;
    GoalVO const* goal = World::sharedInstance().user().getGoalVOById(goalId_);
    if (!goal) return;
    for (TargetObjectVO const& target : goal->getTargetFarmSeeds())
        if (target.getFarmSeed() == &seed) {
            // The seed is recognised by its address, not by an id, so the goal must refer to the
            // very record the row was given. The search ends at the first match, which keeps it to
            // one marker per cell.
            cell.placeMarker();
            return;
        }
}

// ---- Improvements ----

GUIImproveAssortmentLine::GUIImproveAssortmentLine(int width) : AssortmentLine(width, false) {}

GUIImproveAssortmentLine::~GUIImproveAssortmentLine() = default;

// There is no exception for negative values here: quality -1 locks an improvement of quality 0.
bool GUIImproveAssortmentLine::isLocked_(int quality, FarmImprove const& improve) const {
    return quality < improve.get<"quality">();
}
