// GUISeedsAssortmentLine and GUIImproveAssortmentLine: the rows of offers of
// the seeding window's two pages, one GUIFarmRequireItemCell per seed
// (improvement) of the point, from the lowest item quality to the highest
// and within one quality by the item's title. A cell is locked above the
// player's gathering quality for the farm; the seed the followed goal asks
// for carries the goal marker. Each row rebuilds its cells when the player's
// money, attributes or bag change (Evt 102, 157, 144, 145; the improvements
// also on Evt 141) while it has a point. GL thread only.
#pragma once

#include "gui/core/GUIFrame.h"

#include <list>
#include <memory>
#include <vector>

class FarmImprove;
class FarmPoint;
class FarmSeed;
class GUIFarmRequireItemCell;

namespace Gui::Professions::Offers {

// The rows' common part: the point, the sorted records and the cells.
template <class Record> class AssortmentLine : public GUIFrame {
public:
    using Records = std::vector<Record const*>;

    AssortmentLine(int width, bool autoWidth);
    ~AssortmentLine() override;
    void init_construct() override;

    // Keeps the point and the records, sorted, and shows them.
    void setData(FarmPoint const* point, std::list<Record const*> const& records);
    void refresh();
    void clearData();
    // Lower item quality first, then the smaller title (bytes, then length);
    // a record without its item template goes after every other, so the
    // order stays a strict weak one.
    static bool sortItemsFunction(Record const* a, Record const* b);

    FarmPoint const* getFarmPoint() const { return point_; }
    Records const& getRecords() const { return records_; }
    std::vector<std::shared_ptr<GUIFarmRequireItemCell>> const& getCells() const { return cells_; }

    void onEvent(Evt evt, EventDispatcher* sender, EventData const& data) override;

protected:
    // Whether a record's cell is locked at that gathering quality.
    virtual bool isLocked_(int quality, Record const& record) const = 0;
    virtual int playerQuality_() const;
    // Called for each new cell with its record.
    virtual void decorate_(GUIFarmRequireItemCell& /*cell*/, Record const& /*record*/) {}
    virtual bool listensToFarmPoints_() const { return false; }

    FarmPoint const* point_ = nullptr;

private:
    int width_;
    bool autoWidth_;
    Records records_;
    std::vector<std::shared_ptr<GUIFarmRequireItemCell>> cells_;
};

} // namespace Gui::Professions::Offers

class GUISeedsAssortmentLine : public Gui::Professions::Offers::AssortmentLine<FarmSeed> {
public:
    static std::shared_ptr<GUISeedsAssortmentLine> seedsAssortmentLine(int width, int goalId) {
        return Morvik::create<GUISeedsAssortmentLine>(width, goalId);
    }
    GUISeedsAssortmentLine(int width, int goalId);
    ~GUISeedsAssortmentLine() override;

protected:
    // Nothing is locked on clan-war points or without a rank (-1).
    bool isLocked_(int quality, FarmSeed const& seed) const override;
    int playerQuality_() const override;
    void decorate_(GUIFarmRequireItemCell& cell, FarmSeed const& seed) override;

private:
    int goalId_;
};

class GUIImproveAssortmentLine : public Gui::Professions::Offers::AssortmentLine<FarmImprove> {
public:
    static std::shared_ptr<GUIImproveAssortmentLine> improveAssortmentLine(int width) {
        return Morvik::create<GUIImproveAssortmentLine>(width);
    }
    explicit GUIImproveAssortmentLine(int width);
    ~GUIImproveAssortmentLine() override;

protected:
    bool isLocked_(int quality, FarmImprove const& improve) const override;
    bool listensToFarmPoints_() const override { return true; }
};
