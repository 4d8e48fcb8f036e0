// The dragon form page's two tabs: GUIDragonformView, the form's paper doll
// (its model right of centre, the form's slots along the bottom) on
// GUIDragonformInfoPage "Экипировка", and GUIDragonformStats, the form's
// characteristics on GUIDragonformInfoStatsPage "Характеристики". The form
// is worn as items in the place "dragonform"; its class (trend) is the
// first worn item's that has one, else the player's own, and the player's
// skills are re-keyed to that class before the form's items add theirs.
// With the other-player flag both stay as the bases build them. GL thread.
#pragma once

#include "gui/windows/character/GUICharacterInfoPage.h"
#include "gui/windows/character/StatsViewBase.h"
#include "gui/windows/pages/GUIDragonView.h"

#include <memory>

template <class T> class AmfMap;

// Laid out as the dragon's paper doll: its slots and model placement.
class GUIDragonformView : public GUIDragonView {
public:
    static std::shared_ptr<GUIDragonformView> dragonformView(bool otherPlayer, bool compare,
                                                             int width, int height) {
        return Morvik::create<GUIDragonformView>(otherPlayer, compare, width, height);
    }
    GUIDragonformView(bool otherPlayer, bool compare, int width, int height);
    ~GUIDragonformView() override;

    std::shared_ptr<GUIFrame> createSlots() override;
    void refresh() override;
};

class GUIDragonformInfoPage : public GUICharacterInfoPage {
public:
    static std::shared_ptr<GUIDragonformInfoPage> dragonformInfo(bool otherPlayer, bool compare,
                                                                 int width, int height) {
        return Morvik::create<GUIDragonformInfoPage>(otherPlayer, compare, width, height);
    }
    GUIDragonformInfoPage(bool otherPlayer, bool compare, int width, int height);
    ~GUIDragonformInfoPage() override;
    void init_construct() override;

    void refresh();
};

class GUIDragonformStats : public StatsViewBase {
public:
    static std::shared_ptr<GUIDragonformStats> dragonformStats(bool otherPlayer, bool compare) {
        return Morvik::create<GUIDragonformStats>(otherPlayer, compare);
    }
    // The comparison shows the form's table as the own window does.
    GUIDragonformStats(bool otherPlayer, bool) : otherPlayer_(otherPlayer) {}
    ~GUIDragonformStats() override;

    void refresh(int width, int height) override;
    // The skills re-keyed from the player's class to `trend` along the
    // classes' "antiCode" cycle; unchanged when the cycle is broken.
    static AmfMap<double> translateSkillsToTrend(AmfMap<double> const& skills, int trend);

private:
    bool otherPlayer_;
};

class GUIDragonformInfoStatsPage : public GUICharacterInfoStatsPage {
public:
    static std::shared_ptr<GUIDragonformInfoStatsPage> dragonformInfo(bool otherPlayer,
                                                                      bool compare) {
        return Morvik::create<GUIDragonformInfoStatsPage>(otherPlayer, compare);
    }
    GUIDragonformInfoStatsPage(bool otherPlayer, bool compare);
    ~GUIDragonformInfoStatsPage() override;
    void init_construct() override;

    void refresh();
    void onLoad() override;

private:
    bool otherPlayer_;
};
