// StatsViewImmutable. GL thread only.
#include "gui/windows/inventory/StatsViewImmutable.h"

#include "platform/base/Utf.h"
#include "templates/Settings.h"
#include "templates/TemplateRecords.h"
#include "world/World.h"

#include <algorithm>
#include <vector>

std::shared_ptr<StatsViewImmutable>
StatsViewImmutable::statsView(AmfMap<double> const& values,
                              std::vector<unsigned> const& columnSizes, bool showGroups,
                              bool dragon, bool greyed) {
    Stats stats;
    // Each number becomes a list of one, so 5 for a code turns into {5} and both overloads feed
    // the same constructor.
    for (auto const& [code, value] : values) stats[code] = {value};
    return Morvik::create<StatsViewImmutable>(std::move(stats), columnSizes, showGroups, dragon,
                                              greyed);
}

std::shared_ptr<StatsViewImmutable>
StatsViewImmutable::statsView(Stats const& values, std::vector<unsigned> const& columnSizes,
                              bool showGroups, bool dragon, bool greyed) {
    return Morvik::create<StatsViewImmutable>(values, columnSizes, showGroups, dragon, greyed);
}

// Only stores the values; the tables are made in init_construct, which therefore has to run before
// the view shows anything.
StatsViewImmutable::StatsViewImmutable(Stats values, std::vector<unsigned> columnSizes,
                                       bool showGroups, bool dragon, bool greyed)
    : values_(std::move(values)), columnSizes_(std::move(columnSizes)), showGroups_(showGroups),
      dragon_(dragon), greyed_(greyed) {}

StatsViewImmutable::~StatsViewImmutable() = default;

// Turns the stored values into rows in a fixed order: filter, sort, group, then setData. Sorting
// has to precede grouping, because GroupBy appends rows in the order it meets them and never sorts
// them itself.
void StatsViewImmutable::init_construct() {
    GUIFrame::init_construct();
    setIsAutoWidth(true);
    setIsAutoHeight(true);
    setLayoutAnchor(AnchorCenterX | AnchorTop);
    setLayout(LayoutColumn, 0);

    World const& world = World::sharedInstance();
    AmfLongMap<int> const& dragonGroups = world.getSettings().get<"dragonCharGroup">();
    std::vector<Stat> stats;
    for (auto const& [code, values] : values_) {
        Skill const* skill = world.getSkillByName(code);
        // A code without a skill record is dropped silently, like a hidden skill.
        if (!skill || !skill->getVisibility()) continue;
        // The group is looked up among the setting's values, not its keys.
        if (dragon_ && !isInGroupList(dragonGroups, skill->getGroupId())) continue;
        stats.emplace_back(values, *skill, skill->getGroupId());
    }
    // values_ is a map ordered by code, so the stable sort leaves skills with equal titles in code
    // order.
    std::stable_sort(stats.begin(), stats.end(), statsSortFunc);
    GroupBy<int, Stat> const grouped(stats, getStatGroupId);
    setData(grouped.getGroups(), dragon_);
}

// Starts by removing the old tables, so it can be called again. The titles, column sizes and grey
// look are read from the fields here, which is when a value given to a setter takes effect.
void StatsViewImmutable::setData(Groups const& groups, bool after) {
    removeAllWidgets();
    World const& world = World::sharedInstance();
    for (auto const& [groupId, stats] : groups) {
        std::string title;
        // A group the table does not know keeps an empty title.
        if (showGroups_)
            if (SkillGroup const* group = world.getSkillGroupById(groupId))
                title = group->getTitle();
        auto table = GUIStatsTableView::tableView(title, greyed_);
        table->setColumnSizes(columnSizes_);
        table->setData(std::vector<Stat>(stats.begin(), stats.end()));
        // Refreshed last, once the column sizes and the rows are in place.
        table->refresh(after);
        // The count grows with each table, so they get 0, 1, 2 and so on in ascending group id.
        addWidget(table, 0, getWidgetCount());
    }
}

// The comparison is strict: equal titles give false both ways, as the sort requires.
bool StatsViewImmutable::statsSortFunc(Stat const& a, Stat const& b) {
    return engine::utf8ToUtf32Dropping(a.getSkill().getTitle()) >
           engine::utf8ToUtf32Dropping(b.getSkill().getTitle());
}

bool StatsViewImmutable::isInGroupList(AmfLongMap<int> const& list, int id) {
    return std::any_of(list.begin(), list.end(),
                       [id](auto const& entry) { return entry.second == id; });
}

// A missing code reads as 0, so the caller cannot tell it from a stored 0.
double StatsViewImmutable::getSkillValue(std::string const& code, AmfMap<double> const& skills) {
    auto it = skills.find(code);
    return it == skills.end() ? 0 : it->second;
}

// The two sides are not symmetric: nothing before and 7 after gives 7, but 5 before and nothing
// after gives 0, not -5.
double StatsViewImmutable::getSkillsDelta(std::string const& code, AmfMap<double> const& before,
                                          AmfMap<double> const& after) {
    auto it = after.find(code);
    if (it == after.end()) return 0;
    return it->second - getSkillValue(code, before);
}

// With 10 in lhs and 4 in rhs the pair is {10, 16}, whose difference is the gain of 6. A code
// found only in rhs with 3 gives {0, -3}.
StatsViewImmutable::Stats StatsViewImmutable::compareSkills(AmfMap<double> const& lhs,
                                                            AmfMap<double> const& rhs) {
    Stats stats;
    for (auto const& [code, value] : lhs)
        stats[code] = {value, value + (value - getSkillValue(code, rhs))};
    // This pass adds only codes lhs lacks, so it cannot overwrite a pair from the first one.
    for (auto const& [code, value] : rhs)
        if (lhs.find(code) == lhs.end()) stats[code] = {0, -value};
    return stats;
}

// With a base of 20, 5 before and 8 after, the pair is {20, 23}. A code missing in after keeps its
// base value twice, {20, 20}.
StatsViewImmutable::Stats StatsViewImmutable::mergeSkills(AmfMap<double> const& base,
                                                          AmfMap<double> const& before,
                                                          AmfMap<double> const& after) {
    Stats stats;
    for (auto const& [code, value] : base)
        stats[code] = {value, value + getSkillsDelta(code, before, after)};
    return stats;
}
