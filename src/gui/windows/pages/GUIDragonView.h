// The dragon page's first two tabs: GUIDragonView, the dragon's paper doll
// (its model standing right of centre, the six dragon slots along the
// bottom and its buffs across the top) on GUIDragonInfoPage "Экипировка",
// and GUIDragonStats, the table of the dragon's skills (in the comparison
// window against the other side's dragon) on GUIDragonInfoStatsPage
// "Характеристики". Each shows the
// player's dragon or, with the other-player flag, the viewed player's; in
// the comparison window the pages raise Evt 372 as they load. GL thread only.
#pragma once

#include "gui/windows/character/CharacterViewBase.h"
#include "gui/windows/character/GUICharacterInfoPage.h"
#include "gui/windows/character/StatsViewBase.h"
#include "gui/windows/inventory/StatsViewImmutable.h"

#include <memory>
#include <string>

class DragonVO;
template <class T> class AmfMap;

namespace Gui::Dragon {
// The viewed player's dragon, filled from the extended user record.
DragonVO otherPlayersDragon();
// Evt 372 {"page": "dragon", "stats", "ext"}.
void announceComparePage(bool stats, bool otherPlayer);
// The stats view's only item becomes the table of these skills, in columns
// of three quarters and one quarter of its width.
void showSkillsTable(StatsViewBase& stats, AmfMap<double> const& skills);
// The same for a comparison's pairs of values.
void showSkillsTable(StatsViewBase& stats, StatsViewImmutable::Stats const& compared);
// "Снять все" of the dragon pages: refused in a battle, else a confirmation
// whose "Снять" makes the main GUI take the items off (`undressTag`).
void confirmTakeOffAll(std::string const& title, int undressTag);
} // namespace Gui::Dragon

class GUIDragonView : public CharacterViewBase {
public:
    static std::shared_ptr<GUIDragonView> dragonView(bool otherPlayer, bool compare, int width,
                                                     int height) {
        return Morvik::create<GUIDragonView>(otherPlayer, compare, width, height);
    }
    GUIDragonView(bool otherPlayer, bool compare, int width, int height);
    ~GUIDragonView() override;
    void init_construct() override;

    std::shared_ptr<GUIFrame> createSlots() override;
    void refresh() override;
    void onHeroCreated() override;

protected:
    // A paper doll of that slots name laid out as the dragon's.
    GUIDragonView(std::string const& slotsName, bool otherPlayer, bool compare, int width,
                  int height);
};

class GUIDragonInfoPage : public GUICharacterInfoPage {
public:
    static std::shared_ptr<GUIDragonInfoPage> dragonInfo(bool otherPlayer, bool compare, int width,
                                                         int height) {
        return Morvik::create<GUIDragonInfoPage>(otherPlayer, compare, width, height);
    }
    GUIDragonInfoPage(bool otherPlayer, bool compare, int width, int height);
    ~GUIDragonInfoPage() override;
    void init_construct() override;

    void refresh();
    void onLoad() override;

private:
    bool otherPlayer_;
    bool compare_;
};

class GUIDragonStats : public StatsViewBase {
public:
    static std::shared_ptr<GUIDragonStats> dragonStats(bool otherPlayer, bool compare) {
        return Morvik::create<GUIDragonStats>(otherPlayer, compare);
    }
    GUIDragonStats(bool otherPlayer, bool compare) : otherPlayer_(otherPlayer), compare_(compare) {}
    ~GUIDragonStats() override;

    void refresh(int width, int height) override;

private:
    bool otherPlayer_;
    bool compare_;
};

class GUIDragonInfoStatsPage : public GUICharacterInfoStatsPage {
public:
    static std::shared_ptr<GUIDragonInfoStatsPage> dragonInfo(bool otherPlayer, bool compare) {
        return Morvik::create<GUIDragonInfoStatsPage>(otherPlayer, compare);
    }
    GUIDragonInfoStatsPage(bool otherPlayer, bool compare);
    ~GUIDragonInfoStatsPage() override;
    void init_construct() override;

    void refresh();
    void onLoad() override;

private:
    bool otherPlayer_;
    bool compare_;
};
