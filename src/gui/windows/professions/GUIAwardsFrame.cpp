// GUIAwardsFrame: what a finished process brought, summed over merged
// results. GL thread only.
#include "gui/windows/professions/GUIProcessResults.h"

#include "app/platform/XY.h"
#include "app/text/Format.h"
#include "app/text/Translate.h"
#include "app/text/Utils.h"
#include "gui/controls/GUIBadge.h"
#include "gui/controls/GUILabel.h"
#include "gui/controls/GUIMoney.h"
#include "gui/core/Defaults.h"
#include "gui/core/Tileset.h"
#include "gui/windows/inventory/GUIItemCells.h"
#include "gui/windows/inventory/GUINegativeDamagedItems.h"
#include "messages/records/SkillRecords.h"
#include "templates/ProgressionTemplates.h"
#include "user/Bag.h"
#include "user/UserVO.h"
#include "world/World.h"

namespace {

constexpr char kAwardsSubFrameSkin[] = "static/data/gui/panels/ListFrame";

} // namespace

// A key new to the target starts from 0, so adding {a: 3, b: 1} to {a: 2} gives {a: 5, b: 1}. The
// sum goes through addClamped because overflow of a plain int addition is undefined.
void updateMap(AmfMap<int>& into, AmfMap<int> const& add) {
    for (auto const& [key, value] : add) into[key] = Utils::addClamped(into[key], value);
}

GUIAwardsFrame::GUIAwardsFrame(ProcessResultsData results, int width)
    : initial_(std::move(results)), initialWidth_(width) {}

GUIAwardsFrame::~GUIAwardsFrame() = default;

void GUIAwardsFrame::init_construct() {
    GUIFrame::init_construct();
    setLayout(LayoutColumn, int(XY(8)));
    setLayoutAnchor(AnchorCenterX | AnchorCenterY);
    setIsAutoHeight(true);
    setIsAutoWidth(true);
    // The results wait in initial_ until the base frame is constructed, since widgets are added
    // here. Afterwards they can be released: the totals needed for later merging live in members
    // of their own.
    refreshAwards(initial_, false, initialWidth_);
    initial_ = {};
}

// The frame starts with height 0 and takes its height from the children added later, so callers
// fill it after it has already joined this one.
std::shared_ptr<GUIFrame> GUIAwardsFrame::createAndAddSubFrame(int width) {
    auto frame = GUIFrame::frame(width, 0);
    frame->setLayout(LayoutColumn, 0);
    frame->setLayoutAnchor(AnchorCenterX | AnchorCenterY);
    frame->setClientMargin(0, int(XY(8)), 0, int(XY(8)));
    frame->setIsAutoHeight(true);
    frame->addTileset(Tileset::tilesetWithPattern(0, kAwardsSubFrameSkin, 8));
    addWidget(frame, 0, 0);
    return frame;
}

// Rebuilds the whole frame from nothing at each call. With add set, the item, attribute and
// experience totals grow by the new results; without it they are replaced, which also forgets
// earlier merges.
void GUIAwardsFrame::refreshAwards(ProcessResultsData const& results, bool add, int width) {
    removeAllWidgets();
    // Must be dropped with the widgets: if no items follow, the empty pointer is what makes a
    // later refreshItems return at once.
    itemCells_.reset();
    World& world = World::sharedInstance();
    engine::Color3B const& standart = Gui::Default::Color("standart");

    if (add)
        updateMap(droppedItems_, results.get<"dropItems">());
    else
        droppedItems_ = results.get<"dropItems">();
    if (!droppedItems_.empty()) {
        auto items = GUIFrame::frame(width, 0);
        items->setLayout(LayoutColumn, 0);
        items->setLayoutAnchor(AnchorCenterX | AnchorCenterY);
        items->setIsAutoHeight(true);
        items->addTileset(Tileset::tilesetWithPattern(0, kAwardsSubFrameSkin, 8));
        addWidget(items, 0, 0);
        itemCells_ =
            GUIItemCells::createItemCells("static/data/gui/bottom/bottom_cell.png", 1, 1, "bag");
        itemCells_->setClientMargin(0, int(XY(8)), 0, int(XY(8)));
        items->addWidget(itemCells_, 0);
        // Records how many pieces of each dropped item the bag holds now, as the base from which
        // refreshItems measures later changes. Items not in the bag yet get no entry.
        bagCounts_.clear();
        Bag const& bag = world.user().getBag();
        for (auto const& [id, pieces] : droppedItems_)
            if (ItemData const* item = bag.getItem(id)) bagCounts_[id] = item->getPlaceCount("bag");
        // The base was taken just above, so this first pass finds no difference and shows the
        // dropped counts themselves.
        refreshItems();
    }

    if (add)
        updateMap(attributes_, results.get<"attrs">());
    else
        attributes_ = results.get<"attrs">();
    if (!attributes_.empty()) {
        auto frame = createAndAddSubFrame(width);
        for (auto const& [name, amount] : attributes_) {
            Attr const* attr = world.getAttrByName(name);
            // An attribute without a template has no title to show and is passed over.
            if (!attr) continue;
            auto label = GUILabel::labelWithString(
                Morvik::format("%s +%ld", attr->get<"title">(), long(amount)),
                "static/data/font/normal.fnt", 0, 0, false);
            label->setColor(standart);
            frame->addWidget(label, 0);
        }
        // Replaces the smaller margin that createAndAddSubFrame has set.
        frame->setClientMargin(0, int(XY(16)), 0, int(XY(16)));
    }

    if (boost::optional<Money> const& money = results.get<"money">()) {
        int const real = money->getRealCoins();
        int const coins = money->getGameCoins();
        // Tested before the frame is made, so that a sum of nothing neither draws an empty panel
        // nor counts as an award for the heading below.
        if (real > 0 || coins >= 1) {
            auto frame = createAndAddSubFrame(width);
            if (real > 0) {
                auto shown = GUIMoney::createMoneyWithSize(true, false, nullptr);
                shown->setReal(real);
                frame->addWidget(shown, 0);
            }
            if (coins >= 1) {
                auto shown = GUIMoney::createMoneyWithSize(true, false, nullptr);
                shown->setMoney(coins, true);
                frame->addWidget(shown, 0);
            }
        }
    }
    // Any value except zero is shown, negative ones included. The same goes for the honour below.
    if (int const honor2 = results.get<"honor2">()) {
        auto honour = GUIHonor::createHonor(true, true);
        honour->setHonor(honor2);
        createAndAddSubFrame(width)->addWidget(honour, 0);
    }
    if (int const honor = results.get<"honor">()) {
        auto honour = GUIHonor::createHonor(true, false);
        honour->setHonor(honor);
        createAndAddSubFrame(width)->addWidget(honour, 0);
    }
    // The total stays in the member for the next merge: 40 followed by 15 with add set shows 55.
    experience_ = add ? Utils::addClamped(results.get<"exp">(), experience_) : results.get<"exp">();
    if (experience_ != 0) {
        auto exp = GUIExp::createExp(true, "static/data/font/huge_bold.fnt");
        exp->setExp(experience_);
        createAndAddSubFrame(width)->addWidget(exp, 0);
    }
    // The count has to be taken before the label joins the frame, or it could not be zero. It thus
    // tells whether any panel was added above.
    std::string const heading = getWidgetCount() == 0 ? Morvik::translate("Вы ничего не получили")
                                                      : Morvik::translate("Вы получили");
    auto label = GUILabel::labelWithString(heading, "static/data/font/large_bold.fnt", 0, 0, false);
    label->setColor(standart);
    addWidget(label, 0, 0);
    updateLayout();
}

// Brings the item cells up to date with the bag without touching the other awards. With 3 pieces
// dropped, 10 in the bag at the start and 12 now, the cell shows 3 + (12 - 10) = 5; if the bag
// falls to 7, the result is 0 and the item disappears. An item that had no entry at the start
// shows its dropped count as it is once it is in the bag.
void GUIAwardsFrame::refreshItems() {
    if (!itemCells_) return;
    itemCells_->clearCells();
    Bag const& bag = World::sharedInstance().user().getBag();
    std::vector<std::pair<ItemData const*, int>> shown;
    for (auto const& [id, pieces] : droppedItems_) {
        ItemData const* item = bag.getItem(id);
        if (!item) continue;
        int count = pieces;
        if (auto recorded = bagCounts_.find(id); recorded != bagCounts_.end())
            count = Utils::addClamped(count, item->getPlaceCount("bag") - recorded->second);
        if (count >= 1) shown.emplace_back(item, count);
    }
    // The items are collected first because the grid must be sized by their final number before
    // any cell is filled.
    resizeCellsByTotal(itemCells_, int(shown.size()), getClientWidth());
    for (auto const& [item, count] : shown) itemCells_->setItem(*item, count, "", 0);
    updateLayout();
}
