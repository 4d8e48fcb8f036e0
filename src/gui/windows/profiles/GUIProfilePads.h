// The pads of a player's trophies in the profile: GUIAllRanksMedalPad, one
// medal per reputation (the player's rank, else the reputation's lowest rank
// greyed); GUIAchievementsPad, the achievement cells of the quests'
// achievements screens; GUICollectionsPad, the target item of every
// collection the player completed. Built whole in their constructors from
// the records passed in and the loaded templates (an id without a template
// gives no cell); a tap on a cell opens its information (the medal and gift
// popup, or the item window). Also the orders they and the medals page sort
// by, each true when its first argument goes first, for stable sorts.
// GL thread only.
#pragma once

#include "amf/AmfLongMap.h"
#include "gui/core/GUIFrame.h"

#include <list>
#include <memory>

class Achievement;
class AchievementData;
class Reputation;
class ReputationRank;

namespace Gui::Profile {

// Ascending "order", then ascending "id".
bool achievementSortFunc(Achievement const& a, Achievement const& b);
// Ascending "order".
bool repSortFunc(Reputation const& a, Reputation const& b);
// Ascending "attrValue".
bool repRankSortFunc(ReputationRank const& a, ReputationRank const& b);
// Ascending "order" of the ranks' reputations. A rank id without a rank or
// a reputation is ordered with nothing, so a strict weak order holds only
// over ids that have both: sort only those (medalRankIds gives them).
bool sortOnReputationRank(int rankIdA, int rankIdB);
// The keys of a player's "medals" whose rank and reputation are loaded and
// whose reputation is a shown one (neither "notRep" nor
// "isClanReputation"), in key order, then sorted by sortOnReputationRank.
std::list<int> medalRankIds(AmfLongMap<int> const& medals);

} // namespace Gui::Profile

class GUIAllRanksMedalPad : public GUIFrame {
public:
    static std::shared_ptr<GUIAllRanksMedalPad> allRanksMedalPad(int width,
                                                                 std::list<int> const& rankIds) {
        return Morvik::create<GUIAllRanksMedalPad>(width, rankIds);
    }
    // Reputations marked "notRep" or "isClanReputation" get no cell.
    GUIAllRanksMedalPad(int width, std::list<int> const& rankIds);
    ~GUIAllRanksMedalPad() override;

    void onWidgetAction(GUIWidget* sender, int tag, int evt, WidgetParam param) override;
};

class GUIAchievementsPad : public GUIFrame {
public:
    static std::shared_ptr<GUIAchievementsPad>
    achievementsPad(int width, AmfLongMap<AchievementData> const& achievements) {
        return Morvik::create<GUIAchievementsPad>(width, achievements);
    }
    // "admin" achievements only for a local player who is an administrator.
    GUIAchievementsPad(int width, AmfLongMap<AchievementData> const& achievements);
    ~GUIAchievementsPad() override;

    void onWidgetAction(GUIWidget* sender, int tag, int evt, WidgetParam param) override;
};

class GUICollectionsPad : public GUIFrame {
public:
    // `collections`: how many times each collection id was completed.
    static std::shared_ptr<GUICollectionsPad> collectionsPad(int width,
                                                             AmfLongMap<int> const& collections) {
        return Morvik::create<GUICollectionsPad>(width, collections);
    }
    GUICollectionsPad(int width, AmfLongMap<int> const& collections);
    ~GUICollectionsPad() override;

    void onWidgetAction(GUIWidget* sender, int tag, int evt, WidgetParam param) override;
};
