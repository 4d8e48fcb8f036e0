// StatsViewImmutable. GL thread only.
#include "gui/windows/character/StatsViewImmutable.h"

#include "app/text/Translate.h"
#include "app/text/Utils.h"
#include "gui/controls/GUILabel.h"
#include "gui/core/Defaults.h"

#include <cmath>
#include <cstdio>

namespace {

std::string number(double value) {
    if (std::floor(value) == value && std::fabs(value) < 2e9)
        return Utils::itoa(static_cast<int>(value));
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", value);
    return text;
}

} // namespace

std::shared_ptr<GUIFrame> StatsViewImmutable::statsView(Stats const& stats,
                                                        std::vector<int> const& widths, bool, bool,
                                                        bool) {
    int const nameWidth = widths.empty() ? 0 : widths[0];
    int const valueWidth = widths.size() > 1 ? widths[1] : 0;
    auto table = GUIFrame::frame(nameWidth + valueWidth, 0);
    table->setIsAutoHeight(true);
    table->setLayout(GUIFrame::LayoutColumn, 0);
    // A column stacks its first child lowest: add the last name first.
    for (auto it = stats.rbegin(); it != stats.rend(); ++it) {
        auto row = GUIFrame::frame(nameWidth + valueWidth, 0);
        row->setIsAutoHeight(true);
        row->setLayout(GUIFrame::LayoutRow, 0);
        auto name = GUILabel::labelWithString(Morvik::translate(it->first),
                                              "static/data/font/normal.fnt", nameWidth, 0, true);
        std::string values;
        for (std::size_t i = 0; i < it->second.size(); ++i)
            values += i == 0 ? number(it->second[i]) : " (" + number(it->second[i]) + ")";
        auto value = GUILabel::labelWithString(values, "static/data/font/normal_bold.fnt",
                                               valueWidth, 2, true);
        name->setColor(Gui::Default::Color("standart"));
        value->setColor(Gui::Default::Color("standart"));
        row->addWidget(name);
        row->addWidget(value);
        table->addWidget(row);
    }
    return table;
}

std::shared_ptr<GUIFrame> StatsViewImmutable::statsView(AmfMap<double> const& skills,
                                                        std::vector<int> const& widths,
                                                        bool showSign, bool colored,
                                                        bool compact) {
    Stats stats;
    for (auto const& [name, value] : skills) stats[name] = {value};
    return statsView(stats, widths, showSign, colored, compact);
}

StatsViewImmutable::Stats StatsViewImmutable::compareSkills(AmfMap<double> const& skills,
                                                            AmfMap<double> const& other) {
    Stats stats;
    for (auto const& [name, value] : skills) stats[name] = {value, 0};
    for (auto const& [name, value] : other) {
        auto& pair = stats[name];
        if (pair.empty()) pair = {0, 0};
        pair[1] = value;
    }
    return stats;
}
