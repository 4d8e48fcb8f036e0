/*
 * Answers questions about a bot from its stored fields by number, so renumbering
 * MORVIK_BOT_TPL_FIELDS means changing the get<19>() and get<21>() to get<23>() calls here too.
 */
#include "templates/BotTpl.h"

double BotTpl::getSkill(std::string const& name) const {
    auto const& skills = get<19>();
    auto it = skills.find(name);
    return it == skills.end() ? 0.0 : it->second;
}

// Number keys become text on the way: key 3 with look 57 ends up as looks["3"] = 57.
core::Amf BotTpl::getOutward() const {
    core::Amf outward(core::Amf::TypeArray);
    core::Amf& looks = outward["looks"];
    for (auto const& [key, look] : get<21>()) looks[std::to_string(key)] = look;
    outward["hairColor"] = get<22>();
    outward["skinTint"] = get<23>();
    return outward;
}

MORVIK_FIELD_RECORD_CONSTRUCTOR(BotTpl)
