// StatsViewImmutable: a set of characteristics shown as tables, one
// GUIStatsTableView per skill group (ascending group id from the top), one
// row per visible skill (ascending title from the top). Values come as one
// number per skill code, or as two for a comparison (before, after), which
// the functions below build: an item against the one worn (compareSkills),
// a value before and after an upgrade (mergeSkills). The item information
// window, the item hints and the statistics pages make it; it is built
// complete and new values mean a new view. GroupBy groups a container's
// elements by a key. GL thread only.
#pragma once

#include "amf/AmfLongMap.h"
#include "amf/AmfMap.h"
#include "gui/core/GUIFrame.h"
#include "gui/windows/inventory/GUIStatsTableView.h"

#include <list>
#include <map>
#include <memory>
#include <string>
#include <vector>

// Groups the elements of a container, in container order, by a key.
template <class Key, class T, template <class...> class Container = std::list> class GroupBy {
public:
    using Groups = std::map<Key, Container<T>>;

    template <class Source, class KeyOf> GroupBy(Source const& source, KeyOf const& keyOf) {
        group(source, keyOf);
    }
    template <class Source, class KeyOf> void group(Source const& source, KeyOf const& keyOf) {
        groups_.clear();
        for (T const& element : source) groups_[keyOf(element)].push_back(element);
    }
    Groups const& getGroups() const { return groups_; }

private:
    Groups groups_;
};

class StatsViewImmutable : public GUIFrame {
public:
    using Stat = GUIStatsTableView::Stat;
    // Skill code to its value, or its two values.
    using Stats = std::map<std::string, std::vector<double>>;
    using Groups = std::map<int, std::list<Stat>>;

    // `dragon`: only the dragon's characteristic groups, and a comparison
    // row shows its second value; `greyed`: drawn in black and white.
    static std::shared_ptr<StatsViewImmutable> statsView(AmfMap<double> const& values,
                                                         std::vector<unsigned> const& columnSizes,
                                                         bool showGroups, bool dragon, bool greyed);
    static std::shared_ptr<StatsViewImmutable> statsView(Stats const& values,
                                                         std::vector<unsigned> const& columnSizes,
                                                         bool showGroups, bool dragon, bool greyed);
    StatsViewImmutable(Stats values, std::vector<unsigned> columnSizes, bool showGroups,
                       bool dragon, bool greyed);
    ~StatsViewImmutable() override;
    void init_construct() override;

    // Plain accessors: they do not rebuild the view.
    virtual bool getShowGroups() const { return showGroups_; }
    virtual void setShowGroups(bool show) { showGroups_ = show; }
    virtual std::vector<unsigned> const& getColumnSizes() const { return columnSizes_; }
    virtual void setColumnSizes(std::vector<unsigned> const& sizes) { columnSizes_ = sizes; }

    // Rebuilds the tables, one per group; `after` as GUIStatsTableView::refresh.
    void setData(Groups const& groups, bool after);

    // The row order: a before b when a's title is the greater (by code
    // point), since tables stack their rows from the bottom.
    static bool statsSortFunc(Stat const& a, Stat const& b);
    static int getStatGroupId(Stat const& stat) { return stat.getGroupId(); }
    static bool isInGroupList(AmfLongMap<int> const& list, int id);
    static double getSkillValue(std::string const& code, AmfMap<double> const& skills);
    // after − before; a code missing in before counts as 0 there, one
    // missing in after gives 0.
    static double getSkillsDelta(std::string const& code, AmfMap<double> const& before,
                                 AmfMap<double> const& after);
    // [v, v + (v − a)] for each code of lhs (a: rhs's value or 0), [0, −a]
    // for each code only in rhs: the table then shows lhs's value and, in
    // brackets, lhs minus rhs.
    static Stats compareSkills(AmfMap<double> const& lhs, AmfMap<double> const& rhs);
    // [v, v + getSkillsDelta] for each code of base; other codes are left out.
    static Stats mergeSkills(AmfMap<double> const& base, AmfMap<double> const& before,
                             AmfMap<double> const& after);

private:
    Stats values_;
    std::vector<unsigned> columnSizes_;
    bool showGroups_ = false;
    bool dragon_ = false;
    bool greyed_ = false;
};
