// StatsViewImmutable: a read-only table of stat or skill values, one row per
// name (the name in the first column, its values in the second), and the
// pairing of two skill maps for a comparison view. GL thread.
#pragma once

#include "amf/AmfMap.h"
#include "gui/core/GUIFrame.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

class StatsViewImmutable {
public:
    using Stats = std::map<std::string, std::vector<double>>;

    // Rows in name order; a value list [a, b] shows "a (b)". The flags are
    // kept for the views that colour or sign the values; this one shows them
    // plain.
    static std::shared_ptr<GUIFrame> statsView(Stats const& stats, std::vector<int> const& widths,
                                               bool showSign, bool colored, bool compact);
    static std::shared_ptr<GUIFrame> statsView(AmfMap<double> const& skills,
                                               std::vector<int> const& widths, bool showSign,
                                               bool colored, bool compact);
    // Every skill of either map: [own value, other's value] (0 where absent).
    static Stats compareSkills(AmfMap<double> const& skills, AmfMap<double> const& other);
};
