// GUISkillsFrame: a table of skill values, one row of a name and a value per
// visible skill, written by the skill's own rules (scale, range, percent)
// and drawn by the table's flags. The enchant summary shows each meta's
// bonuses with it; a ship's block its skills. GL thread only.
#pragma once

#include "amf/AmfMap.h"
#include "gui/core/GUIFrame.h"

#include <memory>
#include <string>

class Skill;

class GUISkillsFrame : public GUIFrame {
public:
    // The bits of the table's flags.
    enum Flags {
        FlagPending = 1,   // dimmed labels and backgrounds, values not green
        FlagPlus = 2,      // "+" before each value
        FlagBold = 4,      // bold labels
        FlagInstalled = 8, // no effect on the table
        FlagInactive = 16, // names and values red
        FlagStripe = 32,   // tinted row backgrounds
        FlagGrey = 64,     // row backgrounds in black and white
    };

    static std::shared_ptr<GUISkillsFrame> skillsFrame(int width);
    static std::shared_ptr<GUISkillsFrame> skillsFrame(int width, AmfMap<double> const& skills,
                                                       std::string const& title, int flags,
                                                       int maxRows);

    explicit GUISkillsFrame(int width);
    ~GUISkillsFrame() override;
    void init_construct() override;

    // Refills the table: a row per visible skill in key order (at most
    // maxRows when it is 1 or more), then the title when not empty. True
    // when it got a row or a title.
    bool setSkills(AmfMap<double> const& skills, std::string const& title, int flags, int maxRows);

    // The value as a row shows it: scaled by "showK", a spread for
    // "showRange", else whole with a tenth when it has one; "%" for a
    // percent skill and "+" in front with FlagPlus.
    static std::string formatValue(Skill const& skill, double value, int flags);
};
