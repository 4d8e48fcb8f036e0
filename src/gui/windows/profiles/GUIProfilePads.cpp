// The profile's trophy pads and their orders. GL thread only.
#include "gui/windows/profiles/GUIProfilePads.h"

#include "app/platform/XY.h"
#include "app/text/Translate.h"
#include "gui/controls/GUILabel.h"
#include "gui/core/Defaults.h"
#include "gui/core/GUIRoot.h"
#include "gui/toolkit/GUICell.h"
#include "gui/windows/WindowsScreenPort.h"
#include "gui/windows/inventory/GUISimpleCell.h"
#include "gui/windows/quests/achievements/GUIAchievementListItem.h"
#include "messages/BaseUser.h"
#include "messages/records/ReputationRecords.h"
#include "templates/AchievementTemplates.h"
#include "templates/ProfessionTemplates.h"
#include "user/UserVO.h"
#include "world/World.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

namespace {

constexpr char const* kPadCellFrame = "static/data/gui/cellFrameBig.png";

int padXy(float length) {
    return int(XY(length));
}

// As tall as its cells, the cells in wrapping rows.
void shapePad(GUIFrame& pad, int space) {
    pad.setIsAutoHeight(true);
    pad.setLayout(GUIFrame::LayoutBlock, space);
    pad.setLayoutAnchor(AnchorCenterX | AnchorCenterY);
}

// One filter for medalRankIds and the medal pad, so both agree on which reputations count.
bool isShownReputation(Reputation const& reputation) {
    return !reputation.get<"notRep">() && !reputation.get<"isClanReputation">();
}

// The result can be null when the reputation isn't loaded, so callers test it before use.
Reputation const* reputationOfRank(World const& world, ReputationRank const& rank) {
    return world.getReputationById(rank.get<"reputationId">());
}

// Everything the popup will need is copied into the cell's custom data here; a later push reads
// only that and never looks the rank up again.
std::shared_ptr<GUISimpleCell> medalCell(ReputationRank const& rank, bool available) {
    auto cell = GUISimpleCell::simpleCell(kPadCellFrame, 1, 2,
                                          GUISimpleCell::defaultOverlayImageFileName());
    cell->setIcon(rank.get<"medal">());
    EventData data{{"icon", rank.get<"medal">()},
                   {"title", rank.get<"medalTitle">()},
                   {"quality", rank.get<"quality">()},
                   {"description", rank.get<"medalDescription">()}};
    // A greyed medal is marked twice: on the cell for its look and in the data for the popup. A
    // held medal carries no "unavailable" key at all.
    if (!available) {
        cell->setIsAvailable(false);
        data["unavailable"] = true;
    }
    cell->setCustomData(data);
    return cell;
}

// A push on a simple cell of a pad opens the medal and gift popup with it.
void openSimpleCellInfo(GUIWidget* sender, int evt) {
    if (evt != EvtWidgetPush) return;
    // Pushes from widgets of another class are ignored. The popup shows just what the cell
    // carries, so a new kind of cell must bring its own custom data.
    if (auto* cell = dynamic_cast<GUISimpleCell*>(sender))
        WindowsScreenPort::currentOrNone()->openCustomInfo(cell->getCustomData());
}

} // namespace

namespace Gui::Profile {

bool achievementSortFunc(Achievement const& a, Achievement const& b) {
    // The id only settles ties: order 2 with id 9 goes before order 3 with id 1, but after order 2
    // with id 4. That makes the result independent of the input order as long as ids differ.
    if (a.get<"order">() != b.get<"order">()) return a.get<"order">() < b.get<"order">();
    return a.get<"id">() < b.get<"id">();
}

bool repSortFunc(Reputation const& a, Reputation const& b) {
    // Equal orders compare as equal, so only a stable sort keeps such reputations in their
    // previous sequence.
    return a.get<"order">() < b.get<"order">();
}

bool repRankSortFunc(ReputationRank const& a, ReputationRank const& b) {
    // The smallest "attrValue" is the lowest rank, which is what the medal pad looks for when the
    // player holds none.
    return a.get<"attrValue">() < b.get<"attrValue">();
}

bool sortOnReputationRank(int rankIdA, int rankIdB) {
    World const& world = World::sharedInstance();
    ReputationRank const* rankA = world.getReputationRankById(rankIdA);
    ReputationRank const* rankB = world.getReputationRankById(rankIdB);
    // An id that can't be resolved gives false in both directions, which a sort reads as a tie.
    if (!rankA || !rankB) return false;
    Reputation const* reputationA = reputationOfRank(world, *rankA);
    Reputation const* reputationB = reputationOfRank(world, *rankB);
    if (!reputationA || !reputationB) return false;
    return repSortFunc(*reputationA, *reputationB);
}

std::list<int> medalRankIds(AmfLongMap<int> const& medals) {
    World const& world = World::sharedInstance();
    std::list<int> ids;
    // Only the keys matter, since they are the rank ids; the mapped values are not read.
    for (auto const& [rankId, unused] : medals) {
        ReputationRank const* rank = world.getReputationRankById(rankId);
        Reputation const* reputation = rank ? reputationOfRank(world, *rank) : nullptr;
        // Dropping unresolved ids here is what lets sortOnReputationRank order the rest
        // consistently.
        if (reputation && isShownReputation(*reputation)) ids.push_back(rankId);
    }
    // std::list::sort is stable, so two ranks of the same reputation stay in key order.
    ids.sort(sortOnReputationRank);
    return ids;
}

} // namespace Gui::Profile

// ---- Medals ----

GUIAllRanksMedalPad::GUIAllRanksMedalPad(int width, std::list<int> const& rankIds)
    : GUIFrame(std::max(0, width), 0) {
    // A negative width has already been raised to 0 for the frame, and the height follows from the
    // cells added below.
    shapePad(*this, padXy(8));
    World const& world = World::sharedInstance();
    std::vector<Reputation const*> reputations;
    for (auto const& [id, reputation] : world.getReputations())
        if (isShownReputation(reputation)) reputations.push_back(&reputation);
    // Reputations with the same "order" stay in the sequence in which World lists them.
    std::stable_sort(
        reputations.begin(), reputations.end(),
        [](Reputation const* a, Reputation const* b) { return Gui::Profile::repSortFunc(*a, *b); });
    // The first held rank of each reputation, in the ids' order.
    std::unordered_map<int, ReputationRank const*> held;
    // emplace doesn't overwrite: if ids 12 and 15 both belong to reputation 3, the medal of 12 is
    // shown. Ids without a loaded rank are passed over.
    for (int rankId : rankIds)
        if (ReputationRank const* rank = world.getReputationRankById(rankId))
            held.emplace(rank->get<"reputationId">(), rank);
    // The walk goes over reputations and not over the held ids, so the cells follow the
    // reputations' order, and a held rank of a hidden reputation is never picked up.
    for (Reputation const* reputation : reputations) {
        int const reputationId = reputation->get<"id">();
        std::shared_ptr<GUISimpleCell> cell;
        if (auto const found = held.find(reputationId); found != held.end()) {
            cell = medalCell(*found->second, true);
        } else {
            std::vector<ReputationRank const*> const ranks =
                world.getReputationRanks().getRankPtrsByRepId(reputationId);
            // Of ranks with "attrValue" 100, 0 and 500 the one with 0 is chosen. An empty list
            // gives end(), which must not be dereferenced, and the reputation then gets no cell.
            auto const lowest = std::min_element(
                ranks.begin(), ranks.end(), [](ReputationRank const* a, ReputationRank const* b) {
                    return Gui::Profile::repRankSortFunc(*a, *b);
                });
            if (lowest != ranks.end()) cell = medalCell(**lowest, false);
        }
        if (!cell) continue;
        // Without the delegate a push on the cell would not reach this pad's onWidgetAction.
        cell->setDelegate(this, 0);
        addWidget(cell);
    }
}

GUIAllRanksMedalPad::~GUIAllRanksMedalPad() = default;

void GUIAllRanksMedalPad::onWidgetAction(GUIWidget* sender, int, int evt, WidgetParam) {
    openSimpleCellInfo(sender, evt);
}

// ---- Achievements ----

GUIAchievementsPad::GUIAchievementsPad(int width, AmfLongMap<AchievementData> const& achievements)
    : GUIFrame(std::max(0, width), 0) {
    shapePad(*this, padXy(8));
    World& world = World::sharedInstance();
    // Whether the one looking is an administrator, whoever is looked at.
    bool const admin = world.user().getIsAdmin();
    std::vector<Achievement const*> shown;
    // The achievement is found by the id inside the record; the map key is not used.
    for (auto const& [key, data] : achievements) {
        Achievement const* achievement = world.getAchievementById(data.get<"id">());
        // Ids without a template are dropped here too, so the sort and the loop below can use the
        // pointers unchecked.
        if (achievement && (admin || !achievement->get<"admin">())) shown.push_back(achievement);
    }
    // The pointers are sorted, not the templates, which stay where World keeps them.
    std::stable_sort(shown.begin(), shown.end(), [](Achievement const* a, Achievement const* b) {
        return Gui::Profile::achievementSortFunc(*a, *b);
    });
    for (Achievement const* achievement : shown) {
        auto cell = GUIAchievementListItem::createAchievementCell(achievement, 0, 0);
        cell->setDelegate(this, 0);
        addWidget(cell);
    }
}

GUIAchievementsPad::~GUIAchievementsPad() = default;

void GUIAchievementsPad::onWidgetAction(GUIWidget* sender, int, int evt, WidgetParam) {
    openSimpleCellInfo(sender, evt);
}

// ---- Collections ----

GUICollectionsPad::GUICollectionsPad(int width, AmfLongMap<int> const& collections)
    : GUIFrame(std::max(0, width), 0) {
    shapePad(*this, padXy(4));
    // With nothing collected the wrapping layout is swapped for a column that holds one message,
    // and no cells are made.
    if (collections.empty()) {
        setLayout(LayoutColumn, 0);
        // The text wraps 20 units short of the client width, with 0 as the floor for a very narrow
        // pad.
        auto label = GUILabel::labelWithString(
            Morvik::translate("У игрока нет собранных коллекций"), Gui::Default::Font::normalBold(),
            std::max(0, getClientWidth() - padXy(20)), 1, false);
        label->setColor(Gui::Default::Color("title"));
        addWidget(label);
        return;
    }
    World const& world = World::sharedInstance();
    for (auto const& [collectionId, count] : collections) {
        Template::Collection const* collection = world.getCollectionById(collectionId);
        if (!collection) continue;
        auto cell = GUICell::cell(kPadCellFrame, "", GUICell::defaultOverlayImageFileName());
        cell->setCell(collection->get<"targetItem">(), 0);
        // A number appears only from the second completion on: a count of 1 leaves the cell plain,
        // a count of 3 shows 3.
        if (count > 1) cell->setQuantity(count);
        cell->setDelegate(this, 0);
        addWidget(cell);
    }
}

GUICollectionsPad::~GUICollectionsPad() = default;

void GUICollectionsPad::onWidgetAction(GUIWidget* sender, int, int evt, WidgetParam) {
    if (evt != EvtWidgetPush) return;
    // These cells lead to the item window by their item template id, unlike the other two pads,
    // which hand over custom data. Without a current root the push does nothing.
    if (auto* cell = dynamic_cast<GUICell*>(sender))
        if (auto root = GUIRoot::current())
            root->openItemInfo({{"itemTplId", cell->getItemTplId()}});
}
