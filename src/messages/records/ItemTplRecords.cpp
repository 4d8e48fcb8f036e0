#include "messages/records/ItemTplRecords.h"

#include "messages/RecordLookups.h"
#include "messages/records/NpcStoreRecords.h"

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <utility>

namespace {

// A delay in milliseconds as text, in seconds. What is no finite number
// within the float range gives 0, so no timer is ever fed an infinity.
// Plain digits, as the data writes its delays, are read as the whole
// number they are (the value atof gives them) without a call to it: every
// item template with a spell has one.
float delayInSeconds(std::string_view milliseconds) {
    if (!milliseconds.empty() && milliseconds.size() <= 15) {
        std::int64_t whole = 0;
        bool digits = true;
        for (char const c : milliseconds) {
            if (c < '0' || c > '9') {
                digits = false;
                break;
            }
            whole = whole * 10 + (c - '0');
        }
        if (digits) return static_cast<float>(static_cast<double>(whole) / 1000.0);
    }
    double const seconds = std::atof(std::string(milliseconds).c_str()) / 1000.0;
    if (!std::isfinite(seconds) || std::fabs(seconds) > FLT_MAX) return 0.0f;
    return static_cast<float>(seconds);
}

// The first two cuts of `text` as Utils::split makes them (empty ones
// between adjacent separators kept, none after a final one), as views: every
// item template with a spell parses its animation, and a table holds
// thousands of them.
struct FirstCuts {
    std::string_view cut[2];
    int count = 0;
    FirstCuts(std::string_view text, char separator) {
        std::size_t at = 0;
        while (at < text.size() && count < 2) {
            std::size_t const found = text.find(separator, at);
            std::size_t const end = found == std::string_view::npos ? text.size() : found;
            cut[count++] = text.substr(at, end - at);
            at = end + 1;
        }
    }
};

} // namespace

ItemTpl::ItemTpl(core::Amf const& amf) : ItemTplBase(amf) {
    parseSpellAnim_();
}

ItemTpl::ItemTpl(ItemTplBase&& fields) : ItemTplBase(std::move(fields)) {
    parseSpellAnim_();
}

void ItemTpl::parseSpellAnim_() {
    std::string const& anim = get<"spellAnim">();
    if (anim.empty()) return;
    auto view = [this](std::string_view name) -> std::string {
        if (name == "spellView1") return get<"spellView1Desktop">();
        if (name == "spellView2") return get<"spellView2Desktop">();
        if (name == "spellView3") return get<"spellView3Desktop">();
        return std::string(name);
    };
    FirstCuts const sides(anim, '#');
    if (sides.count >= 1) {
        ActorSpellAnim_ = sides.cut[0];
        FirstCuts const parts(sides.cut[0], '/');
        if (parts.count >= 1) ActorSpellLabel_ = parts.cut[0];
        if (parts.count >= 2) ActorSpellView_ = view(parts.cut[1]);
    }
    if (sides.count >= 2) {
        TargetSpellAnim_ = sides.cut[1];
        FirstCuts const parts(sides.cut[1], '/');
        if (parts.count >= 1) {
            TargetSpellLabel_ = parts.cut[0];
            FirstCuts const label(parts.cut[0], ':');
            if (label.count >= 2) {
                TargetSpellLabel_ = label.cut[0];
                TargetSpellLabelDelay_ = delayInSeconds(label.cut[1]);
            }
        }
        if (parts.count >= 2) TargetSpellView_ = view(parts.cut[1]);
    }
}

double ItemTpl::getSkill(std::string const& name) const {
    auto const& skills = get<"skills">();
    auto it = skills.find(name);
    return it == skills.end() ? 0.0 : it->second;
}

double ItemTpl::getSkillsSum() const {
    double sum = 0.0;
    for (auto const& [name, value] : get<"skills">()) sum += value;
    return sum;
}

bool ItemTpl::isDirect() const {
    using Morvik::Messages::Detail::getFightConstValue;
    int const targetType = get<"spellTargetType">();
    return targetType == getFightConstValue("spellTargetType", "opp") ||
           targetType == getFightConstValue("spellTargetType", "self");
}

std::list<Npc const*> ItemTpl::getNpcsToBuyFrom(bool shopsOnly, bool skipGlobalStore) const {
    return Morvik::Messages::Detail::getNpcsToBuyFrom(*this, shopsOnly, skipGlobalStore);
}

MORVIK_FIELD_RECORD_CONSTRUCTOR(ItemTplBase)

ItemType::ItemType(core::Amf const& amf) {
    readProps_(amf);
}
ItemSubType::ItemSubType(core::Amf const& amf) {
    readProps_(amf);
}
ItemCategory::ItemCategory(core::Amf const& amf) {
    readProps_(amf);
}
Slot::Slot(core::Amf const& amf) {
    readProps_(amf);
}
Part::Part(core::Amf const& amf) {
    readProps_(amf);
}
Quality::Quality(core::Amf const& amf) {
    readProps_(amf);
}
RepairType::RepairType(core::Amf const& amf) {
    readProps_(amf);
}
