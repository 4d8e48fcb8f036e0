// The reputations frame: the ladders, the layout, the list, the group and
// rank handling and the selection kept across rebuilds. GL thread only.
#include "gui/windows/professions/ReputationsFrame.h"

#include "app/platform/XY.h"
#include "app/text/Translate.h"
#include "gui/controls/GUILabel.h"
#include "gui/controls/GUISeparator.h"
#include "gui/core/Defaults.h"
#include "gui/toolkit/GUIWindow2.h"
#include "gui/windows/WindowsScreenPort.h"
#include "gui/windows/professions/ReputationInfo.h"
#include "gui/windows/professions/ReputationsList.h"
#include "messages/records/ReputationRecords.h"
#include "templates/ProfessionTemplates.h"
#include "world/World.h"

#include <algorithm>

namespace Gui::Reputations {

namespace {

// Builds two panes, a list of expandable reputations and an info panel, and keeps them in step.
// Construction first stores a ladder per reputation, then builds the widgets. Expanding a group or
// selecting a rank computes fresh parameters and passes them to resetReputationInfo, which records
// the selection and updates the window buttons and the panel. A group gets its rank rows on its
// first expansion after a build, tracked by reputationIdsWithoutItems_. A rebuild discards the
// widgets but keeps selection_, so the same place can be reopened.
int frameXY(float length) {
    return int(XY(length));
}

// Null when the group's button holds some other widget; callers must test for it.
std::shared_ptr<List::GroupItem> rowOf(Gui::Expand::GroupItem::Frame const& group) {
    return std::dynamic_pointer_cast<List::GroupItem>(group.getExpandButtonFrameInnerWidget());
}

ReputationRankPtrs const& noRanks() {
    // Static because getRanks returns a reference and ReputationParameters keeps iterators into it
    // after the call.
    static ReputationRankPtrs const empty;
    return empty;
}

} // namespace

// Delegates with the standard Info panel, no reset callback and no pack provider; the list is then
// flat, straight from the given reputations.
Frame::Frame(GUIWindow2* window, ReputationPtrs reputations, int width, int height,
             std::optional<SelectParameters> select, bool isShowTitle)
    : Frame(
          window, std::move(reputations), width, height, isShowTitle,
          [](int w, int h) -> std::shared_ptr<InfoBase> { return Morvik::create<Info>(w, h); }, {},
          {}, std::move(select)) {}

// Only stores its arguments. The widgets are built in init_construct, so size and selection wait
// in the initial members until then.
Frame::Frame(GUIWindow2* window, ReputationPtrs reputations, int width, int height,
             bool isShowTitle, InfoFactory infoFactory, std::function<void()> onInfoReset,
             GroupPacksProvider groupPacksProvider, std::optional<SelectParameters> select)
    : window_(window), reputationPtrs_(std::move(reputations)), isShowTitle_(isShowTitle),
      infoFactory_(std::move(infoFactory)), onInfoReset_(std::move(onInfoReset)),
      groupPacksProvider_(std::move(groupPacksProvider)), initialSelect_(std::move(select)),
      initialWidth_(width), initialHeight_(height) {}

Frame::~Frame() = default;

void Frame::init_construct() {
    GUIFrame::init_construct();
    initialize_(initialWidth_, initialHeight_, initialSelect_);
    // Used once. Later rebuilds reopen from selection_, which follows what the user picks.
    initialSelect_.reset();
}

void Frame::initialize_(int width, int height, std::optional<SelectParameters> const& select) {
    World const& world = World::sharedInstance();
    // Each ladder in ascending "attrValue", equal thresholds in rank id
    // order.
    for (auto const& [id, reputation] : world.getReputations()) {
        int const reputationId = reputation.get<"id">();
        // Parameters made by this frame hold iterators into these vectors, so a vector must not be
        // changed or replaced while such parameters are in use.
        ranksByReputationId_[reputationId] =
            world.getReputationRanks().getRankPtrsByRepId(reputationId);
        reputationIdsWithoutItems_.insert(reputationId);
    }
    // Must follow the loop: the rows read the ladders, and an initial selection may expand a
    // group, which relies on the ids being marked as unfilled.
    setupWidgets_(width, height, select);
}

ReputationRankPtrs const& Frame::getRanks(int reputationId) const {
    auto it = ranksByReputationId_.find(reputationId);
    return it == ranksByReputationId_.end() ? noRanks() : it->second;
}

// ---- Layout ------------------------------------------------------------------

void Frame::setupWidgets_(int width, int height, std::optional<SelectParameters> const& select) {
    setWidthAndHeight(width, height);
    setLayout(LayoutRow, 0);
    setLayoutAnchor(AnchorTop | AnchorLeft);

    int const leftWidth = frameXY(710);
    auto left = GUIFrame::frame(leftWidth, getClientHeight());
    left->setLayout(LayoutColumn, 0);
    left->setLayoutAnchor(AnchorTop | AnchorLeft);
    auto title = isShowTitle_ ? getReputationsTitle_(*left) : GUIFrame::frame();
    // The list gets the height the title leaves over, so the title has to be created first
    // although it is added last.
    reputationsListFrame_ =
        getReputationsListFrame_(left->getClientWidth(), left->getClientHeight() - title->getHeight());
    int const offset = Gui::Default::Geometry::ListPanel::offsetFromTopPanel();
    // The same offset goes in twice with opposite signs, on the frame and on its inner list;
    // change both together.
    reputationsListFrame_->setClientMargin(0, 0, 0, -offset);
    reputationsListFrame_->setListPanelListMargin(0, 0, 0, offset);
    reputationsListFrame_->disableListPanelTopShadow();
    // Columns stack from the bottom up, so the list goes in before the title that stands above it.
    left->addWidget(reputationsListFrame_, 0, 0);
    left->addWidget(title, 100, 0);

    auto separator = GUISeparator::createWithImage("static/data/gui/panels/defaultV.png",
                                                   getClientHeight(), true);
    separator->setPosition(leftWidth, getClientBottom(), AnchorLeft | AnchorBottom);
    separator->setIsPined(true);

    rightFrame_ = GUIFrame::frame(getClientWidth() - leftWidth, getClientHeight());
    rightFrame_->setLayout(LayoutRow, 0);
    rightFrame_->setLayoutAnchor(AnchorTop | AnchorLeft);
    // The left and right frames already fill the whole width and the separator sits on their
    // border, so this margin keeps the panel clear of it.
    rightFrame_->setClientMargin(separator->getWidth(), 0, 0, 0);
    // The panel is optional: the factory may be empty or return null, and later uses test the
    // pointer.
    reputationInfo_ = infoFactory_
                          ? infoFactory_(rightFrame_->getClientWidth(), rightFrame_->getClientHeight())
                          : nullptr;
    if (reputationInfo_) {
        // Set before the selection below, so that the first items listed already pass through the
        // filter.
        reputationInfo_->setItemFilterFunc(itemFilterFunc_);
        rightFrame_->addWidget(reputationInfo_);
    }
    addWidget(left);
    addWidget(separator);
    addWidget(rightFrame_);
    // Comes last because opening a selection needs both panes. Passing true here would recurse
    // without end, since a rebuild calls this method again.
    updateWidgetsAndSelect(select, false);
}

void Frame::clearWidgets() {
    removeAllWidgets();
    reputationsListFrame_.reset();
    rightFrame_.reset();
    reputationInfo_.reset();
    // The new groups start without rank rows. Unless each id is marked again, expanding a group
    // would find it already filled and leave it empty.
    for (auto const& [id, ranks] : ranksByReputationId_) reputationIdsWithoutItems_.insert(id);
}

void Frame::updateWidgets() {
    updateWidgetsAndSelect(std::nullopt, true);
}

void Frame::updateWidgetsAndSelect(std::optional<SelectParameters> const& select, bool rebuild) {
    // Read before anything is rebuilt, because clearWidgets drops the panel that knows the
    // position.
    int const scroll = select ? select->listPanelScrollPosition
                              : (reputationInfo_ ? reputationInfo_->getListPanelScrollPosition() : 0);
    if (rebuild) {
        int const width = getWidth(), height = getHeight();
        clearWidgets();
        // The nested call made in there, with rebuild false, reopens selection_. This outer call
        // then puts the saved scroll position on the new panel.
        setupWidgets_(width, height, std::nullopt);
    } else {
        if (select) selection_ = Selection{select->reputationId, select->reputationRankId};
        // Nothing to open; the scroll position is left alone too.
        if (!selection_) return;
        // A copy, because opening leads back into resetReputationInfo, which overwrites
        // selection_. Expanding the group alone replaces the rank with none before the rank row is
        // selected.
        Selection const opened = *selection_;
        openOnReputationAndReputationRank(opened.reputationId, opened.rankId);
    }
    // Applied after the panel has received its contents, since the position belongs to that list.
    if (reputationInfo_) reputationInfo_->setListPanelScrollPosition(scroll);
}

std::shared_ptr<GUIFrame> Frame::getReputationsTitle_(GUIFrame const& parent) const {
    auto title = Detail::createHeaderPanelFrame(parent.getClientWidth());
    title->setLayout(LayoutRow, 0);
    title->setLayoutAnchor(AnchorCenterX | AnchorCenterY);
    auto label = GUILabel::labelWithString(Morvik::translate("Список репутаций"),
                                           Gui::Default::Font::largeBold(), 0, 0, true);
    label->setColor(Gui::Default::Color("standart"));
    title->addWidget(label);
    return title;
}

std::shared_ptr<Gui::Expand::List::Frame> Frame::getReputationsListFrame_(int width, int height) {
    auto list = Morvik::create<Gui::Expand::List::Frame>(this, width, height, false);
    // With a provider the frame's own reputation list is not used. The provider is asked again on
    // every rebuild.
    if (groupPacksProvider_) {
        for (auto const& pack : groupPacksProvider_()) {
            // Added before the pack's rows are filtered, so a title stays even when none of its
            // reputations passes.
            list->addTitleItem(pack.title);
            addGroupRows_(*list, pack.reputations);
        }
    } else {
        addGroupRows_(*list, reputationPtrs_);
    }
    return list;
}

void Frame::addGroupRows_(Gui::Expand::List::Frame& list, ReputationPtrs const& reputations) {
    for (Reputation const* reputation : reputations) {
        // A null reputation is skipped before the filter sees it.
        if (!reputation || !checkReputationFilter(reputation)) continue;
        ReputationParameters parameters;
        getReputationParameters(parameters, reputation);
        list.addGroupItem(Morvik::create<List::GroupItem>(
            list.getGroupItemInnerWidgetMaxWidth(),
            Gui::Expand::List::Frame::getGroupItemInnerWidgetMaxHeight(), parameters));
    }
}

// ---- Parameters and the info panel -------------------------------------------

void Frame::getReputationParameters(ReputationParameters& out,
                                    Reputation const* reputation) const {
    if (!reputation) {
        out = ReputationParameters();
        return;
    }
    int const points = Detail::getAttrForReputation(*reputation);
    // Must stay a reference to the stored ladder: iterators into a local copy would dangle once
    // this returns.
    ReputationRankPtrs const& ladder = getRanks(reputation->get<"id">());
    auto const u = std::upper_bound(
        ladder.begin(), ladder.end(), points,
        [](int v, ReputationRank const* rank) { return v < rank->get<"attrValue">(); });
    // The end iterator means "no rank yet". With thresholds 100, 500 and 1000, 50 points give no
    // rank and 500 points give the 500 rank. Negative points give none whatever the ladder.
    // Detail::getReputationRankParameters differs here: it reports the first rank as current below
    // its threshold.
    auto const current = points < 0 || u == ladder.begin() ? ladder.end() : std::prev(u);
    out = ReputationParameters(reputation, ladder.begin(), current, ladder.end());
}

void Frame::resetReputationInfo(ReputationParameters const& parameters, int rankId, bool flag) {
    // Clears the previous reputation's button first; otherwise the buttons would pile up with each
    // selection.
    if (window_) window_->removeAllWindowButtons();
    if (Reputation const* reputation = parameters.getReputation()) {
        // Rank id 0 means the reputation as a whole and is stored as no rank.
        selection_ = Selection{reputation->get<"id">(),
                               rankId != 0 ? std::optional<int>(rankId) : std::nullopt};
        if (window_) {
            // The button's handler runs long after this call, so it captures its own copy of the
            // string.
            std::string const url = reputation->get<"infoUrl">();
            // The web window opens only a game host's https pages.
            window_->addWindowButton(Morvik::translate("Подробнее"), [url] {
                WindowsScreenPort::currentOrNone()->showWebWindow(Morvik::translate("Репутация"),
                                                                  url, true, true);
            });
        }
    } else {
        // Empty parameters, as sent when a group is collapsed, also forget the selection, so a
        // later rebuild reopens nothing.
        selection_.reset();
    }
    // Follows the button changes above because the panel is told the width the window's buttons
    // now take up.
    if (reputationInfo_)
        reputationInfo_->setParameters(parameters, rankId, flag,
                                       window_ ? window_->getRightButtonsWidth() : 0);
    // Runs last, when selection, buttons and panel already show the new state.
    if (onInfoReset_) onInfoReset_();
}

Reputation const* Frame::getReputation() const {
    return reputationInfo_ ? reputationInfo_->getReputation() : nullptr;
}

std::optional<Frame::SelectParameters> Frame::getSelectParametersOptional() const {
    if (!selection_) return std::nullopt;
    // The result can be handed to a new frame's constructor to open it at the same reputation,
    // rank and scroll position.
    return SelectParameters{selection_->reputationId, selection_->rankId,
                            reputationInfo_ ? reputationInfo_->getListPanelScrollPosition() : 0};
}

bool Frame::checkReputationRankFilter(ReputationRank const* rank) const {
    // An unset filter lets every rank through.
    return !reputationRankFilterFunc_ || reputationRankFilterFunc_(rank);
}

bool Frame::checkReputationFilter(Reputation const* reputation) const {
    return !reputationFilterFunc_ || reputationFilterFunc_(reputation);
}

// ---- Groups and rank rows ----------------------------------------------------

void Frame::onExpandGroupItemFrameSetIsExpanded(
    std::shared_ptr<Gui::Expand::GroupItem::Frame> group) {
    if (!group) return;
    auto row = rowOf(*group);
    if (!row) return;
    if (!group->getIsExpanded()) {
        // Collapsing a group empties the panel, even if it was showing a rank of another group.
        resetReputationInfo(ReputationParameters(), 0, true);
        return;
    }
    ReputationParameters parameters;
    getReputationParameters(parameters,
                            World::sharedInstance().getReputationById(row->getReputationId()));
    // erase returns 1 just the first time after a build, so expanding, collapsing and expanding
    // again does not add the rows twice. They must exist before this handler ends, as
    // openOnReputationAndReputationRank searches them right after expanding.
    if (reputationIdsWithoutItems_.erase(row->getReputationId()) != 0)
        fillRankRows_(*group, parameters);
    resetReputationInfo(parameters, 0, true);
}

void Frame::fillRankRows_(Gui::Expand::GroupItem::Frame& group,
                          ReputationParameters const& parameters) {
    auto const begin = parameters.getBeginReputationRankPtrsIterator();
    auto const end = parameters.getEndReputationRankPtrsIterator();
    if (begin == end) return;
    auto const current = parameters.getCurrentReputationRankPtrsIterator();
    // The rank being worked toward: the first without a current rank, the
    // one after it otherwise (the top rank is its own next).
    auto next = begin;
    // With thresholds 100, 500 and 1000 and 600 points, current is 500 and next is 1000; the rows
    // show 100, 100 and 60. With 50 points next is 100, and they show 50, 0 and 0.
    if (current != end) next = std::next(current) == end ? current : std::next(current);
    int const width = group.getItemInnerWidgetMaxWidth();
    int const height = Gui::Expand::GroupItem::Frame::getItemInnerWidgetMaxHeight();
    // Added from the top rank down: the group stacks its rows bottom up.
    for (auto it = end; it != begin;) {
        --it;
        int const progress = it > next    ? 0
                             : it == next ? parameters.getCurrentReputationRankProgress()
                                          : 100;
        // The filter hides rows without affecting progress, which is worked out on the full
        // ladder.
        if (!checkReputationRankFilter(*it)) continue;
        group.addItem(Morvik::create<List::Item>(*it, width, height, progress));
    }
}

void Frame::onExpandItemFrameSetIsSelected(std::shared_ptr<Gui::Expand::Item::Frame> item) {
    if (!item) return;
    auto row = std::dynamic_pointer_cast<List::Item>(item->getInnerWidget());
    if (!row || !row->getReputationRank()) return;
    ReputationRank const* rank = row->getReputationRank();
    ReputationParameters parameters;
    getReputationParameters(parameters,
                            World::sharedInstance().getReputationById(rank->get<"reputationId">()));
    // The flag is false for a row at 0 percent. That covers ranks beyond the next one, and also
    // the next one while its percentage truncates to 0, such as 5 points of 1000.
    resetReputationInfo(parameters, rank->get<"id">(), row->getProgress() != 0);
}

// ---- Opening -----------------------------------------------------------------

void Frame::openOnReputationAndReputationRank(int reputationId, std::optional<int> rankId) {
    // A copy of the pointer keeps the list alive through the loop, even if a handler resets the
    // member.
    auto const list = reputationsListFrame_;
    if (!list) return;
    for (int i = 0; i < list->getGroupItemFrameRange(); ++i) {
        auto group = list->getGroupItem(i);
        if (!group) continue;
        auto row = rowOf(*group);
        if (!row || row->getReputationId() != reputationId) continue;
        // Expanding comes first because its handler creates the rank rows; a group that was never
        // opened has none to search.
        list->expand(group);
        if (rankId) {
            for (int k = 0; k < group->getExpandableItemsCount(); ++k) {
                auto item = group->getExpandableItem(k);
                auto rankRow = item ? std::dynamic_pointer_cast<List::Item>(item->getInnerWidget())
                                    : nullptr;
                // If no row carries the rank, for example because the filter hid it, the group
                // stays expanded with no rank selected and no scrolling.
                if (!rankRow || !rankRow->getReputationRank() ||
                    rankRow->getReputationRank()->get<"id">() != *rankId)
                    continue;
                group->select(item);
                list->setListPanelScrollPositionToWidget(item);
                break;
            }
        } else {
            // Without a rank, any rank selected earlier in the group is dropped and the list
            // scrolls to the group itself.
            group->select(nullptr);
            list->setListPanelScrollPositionToWidget(group);
        }
    }
}

void Frame::openOnCurrentReputationRank(int reputationId) {
    ReputationParameters parameters;
    getReputationParameters(parameters, World::sharedInstance().getReputationById(reputationId));
    // A player below the first threshold has no current rank, so just the reputation is opened.
    openOnReputationAndReputationRank(reputationId,
                                      parameters.getCurrentReputationRankIdOptional());
}

void Frame::openFirstReputation() {
    if (!reputationsListFrame_) return;
    int const count = reputationsListFrame_->getGroupItemFrameRange();
    if (count == 0) return;
    // The group with the highest index counts as the first: with three groups, index 2. It is
    // opened without a rank.
    auto group = reputationsListFrame_->getGroupItem(count - 1);
    if (!group) return;
    if (auto row = rowOf(*group)) openOnReputationAndReputationRank(row->getReputationId(), {});
}

} // namespace Gui::Reputations
