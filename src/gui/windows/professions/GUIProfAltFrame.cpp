// The farm-point alts of a world-map marker or a profession hint: one alt
// per point stacked in the caller's container, in one to three columns, and
// a combined alt first when some point cannot be shown alone. GL thread
// only.
#include "gui/windows/professions/GUIProfAlt.h"

#include "app/bus/Model.h"
#include "app/platform/XY.h"
#include "messages/records/FarmRecords.h"
#include "network/commands/FarmingCommands.h"
#include "world/World.h"

#include <list>

// Builds the alts first, picks the container's layout from how many succeeded, and only then adds
// them. Each id gets a fresh alt that sets its mode flags and fills itself through refresh; a
// single failure adds one combined alt made straight from the templates. The combined alt is not
// registered for the point events, so unlike the single ones it does not rebuild itself.
void GUIProfAlt::createAltFrame(GUIFrame* container, std::vector<int> const& farmPointIds) {
    if (!container) return;
    bool const manyPoints = farmPointIds.size() > 10;
    std::list<std::shared_ptr<GUIProfAlt>> alts;
    bool failed = false;
    for (int id : farmPointIds) {
        auto alt = Morvik::create<GUIProfAlt>();
        alt->setIsMoveTopSelected(false);
        if (alt->openWithFarmPointIdFromAlt(id, manyPoints))
            alts.push_back(std::move(alt));
        else
            failed = true;
    }
    if (failed) {
        auto combined = Morvik::create<GUIProfAlt>();
        combined->setIsMoveTopSelected(false);
        // The whole id list goes in, not just the failed ids, so a point with its own alt also
        // counts in the combined yields.
        if (combined->openWithFarmPoints(farmPointIds)) alts.push_front(std::move(combined));
    }
    container->setIsAutoHeight(true);
    std::size_t const k = alts.size();
    // Counted after the combined alt joined: 2 alts give one column, 3 to 6 give two, 7 give
    // three.
    int const columns = k <= 2 ? 1 : k <= 6 ? 2 : 3;
    if (columns == 1) {
        container->setIsAutoWidth(true);
        container->setLayout(LayoutColumn, 0);
    } else {
        container->setIsAutoWidth(false);
        container->setLayout(LayoutBlock, 0);
        // The block layout needs a fixed width to wrap at: 5 alts make two columns, so twice the
        // scaled alt width.
        container->setWidth(int(XY(FIXED_WIDTH) * float(columns)));
    }
    float z = 0;
    for (auto const& alt : alts) {
        // A column grows upwards from its first child and puts higher
        // orders first, so the first alt of the list ends up on top.
        container->addWidget(alt, z, columns == 1 ? container->getWidgetCount() : 0);
        z += 0.1f;
    }
}

bool GUIProfAlt::openWithFarmPointIdFromAlt(int farmPointId, bool manyPoints) {
    if (farmPointId == 0) return false;
    // Both flags must be set before refresh, which reads them to hide the button and to turn down
    // idle mining points.
    inAltFrame_ = true;
    manyPoints_ = manyPoints;
    setIsAutoHeight(true);
    requestSeq_ = -1;
    farmPointId_ = farmPointId;
    listen_(true);
    setUseEffect(false);
    if (refresh()) {
        open();
        return true;
    }
    listen_(false);
    return false;
}

bool GUIProfAlt::openWithFarmPoints(std::vector<int> const& farmPointIds) {
    inAltFrame_ = true;
    canWater_ = false;
    clear();
    std::string title, icon, caption, itemsCaption;
    Yields yields;
    bool found = false;
    World& world = World::sharedInstance();
    for (int id : farmPointIds) {
        FarmPoint const* point = world.getFarmPointById(id);
        if (!point) continue;
        // Title and icon are taken as a pair from one type; a later point replaces both while
        // either is still empty.
        if (title.empty() || icon.empty())
            if (FarmPointType const* type =
                    world.getFarmPointTypeById(point->get<"farmPointTypeId">())) {
                title = type->get<"title">();
                icon = type->get<"icon">();
            }
        if (Farm const* farm = world.getFarmById(point->get<"farmId">())) {
            if (caption.empty()) caption = farm->get<"seedAltCaption">();
            if (itemsCaption.empty()) itemsCaption = farm->get<"seedItemsCaption">();
            // Yields is a set, so equal quality and text pairs from several points show once.
            if (farm->get<"farmBots">())
                getBotsStringsByFarmPoint(*point, yields);
            else
                getResourceItemsByFarmPoint(*point, yields, false);
        }
        found = true;
    }
    if (!yields.empty()) initItemsFrame(itemsCaption, yields, nullptr);
    initCaption(icon, title, caption, 0);
    setIsAutoHeight(true);
    requestSeq_ = -1;
    farmPointId_ = 0;
    setUseEffect(false);
    if (!found) return false;
    placeIcon_();
    open();
    return true;
}
