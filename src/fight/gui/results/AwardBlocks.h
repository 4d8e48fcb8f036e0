// The simple blocks of the fight results list, each built once from a
// result: the main awards (experience, honour, money), one panel per award
// text and attribute gain, the party's loot, and the effects the player
// gave or received. The item grids are sized by resizeCellsByTotal
// (gui/windows/inventory/GUINegativeDamagedItems.h). GL thread only.
#pragma once

#include "amf/AmfLongMap.h"
#include "gui/core/GUIFrame.h"
#include "gui/windows/inventory/GUINegativeDamagedItems.h"
#include "messages/records/FightRecords.h"

#include <memory>

class GUIItemCells;

class GUIMainAwards : public GUIFrame {
public:
    static std::shared_ptr<GUIMainAwards> mainAwards(int width, FightResultVO const& result) {
        return Morvik::create<GUIMainAwards>(width, result);
    }
    GUIMainAwards(int width, FightResultVO const& result);
    void init_construct() override;

private:
    FightResultVO result_;
};

class GUIAdditionalAwards : public GUIFrame {
public:
    static std::shared_ptr<GUIAdditionalAwards> additionalAwards(int width,
                                                                 FightResultVO const& result) {
        return Morvik::create<GUIAdditionalAwards>(width, result);
    }
    GUIAdditionalAwards(int width, FightResultVO const& result);
    void init_construct() override;

private:
    void addPanel_(std::string const& text, int order);
    FightResultVO result_;
};

class GUIPartyDropAwardsTemporary : public GUIFrame {
public:
    static std::shared_ptr<GUIPartyDropAwardsTemporary>
    partyDropAwardsTemporary(int width, FightResultVO const& result) {
        return Morvik::create<GUIPartyDropAwardsTemporary>(width, result);
    }
    GUIPartyDropAwardsTemporary(int width, FightResultVO const& result);
    ~GUIPartyDropAwardsTemporary() override;
    void init_construct() override;

    void refreshCells();
    std::shared_ptr<GUIItemCells> const& getCells() const { return cells_; }

private:
    FightResultVO result_;
    std::shared_ptr<GUIItemCells> cells_;
};

class GUIBuffsAwards : public GUIFrame {
public:
    static std::shared_ptr<GUIBuffsAwards> buffsAwards(int width, AmfLongMap<Injury> const& effects,
                                                       bool applied) {
        return Morvik::create<GUIBuffsAwards>(width, effects, applied);
    }
    GUIBuffsAwards(int width, AmfLongMap<Injury> effects, bool applied);
    void init_construct() override;

private:
    AmfLongMap<Injury> effects_;
    bool applied_;
};
