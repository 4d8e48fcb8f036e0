#include "messages/records/ItemTplRecords.h"

#include "app/text/Utils.h"
#include "messages/RecordLookups.h"
#include "messages/records/NpcStoreRecords.h"

#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <utility>
#include <vector>

namespace {

// A delay in milliseconds as text, in seconds. What is no finite number
// within the float range gives 0, so no timer is ever fed an infinity.
float delayInSeconds(std::string const& milliseconds) {
    double const seconds = std::atof(milliseconds.c_str()) / 1000.0;
    if (!std::isfinite(seconds) || std::fabs(seconds) > FLT_MAX) return 0.0f;
    return static_cast<float>(seconds);
}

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
    auto view = [this](std::string const& name) -> std::string {
        if (name == "spellView1") return get<"spellView1Desktop">();
        if (name == "spellView2") return get<"spellView2Desktop">();
        if (name == "spellView3") return get<"spellView3Desktop">();
        return name;
    };
    std::vector<std::string> const sides = Utils::split(anim, '#');
    if (!sides.empty()) {
        ActorSpellAnim_ = sides[0];
        std::vector<std::string> const parts = Utils::split(sides[0], '/');
        if (!parts.empty()) ActorSpellLabel_ = parts[0];
        if (parts.size() >= 2) ActorSpellView_ = view(parts[1]);
    }
    if (sides.size() >= 2) {
        TargetSpellAnim_ = sides[1];
        std::vector<std::string> const parts = Utils::split(sides[1], '/');
        if (!parts.empty()) {
            TargetSpellLabel_ = parts[0];
            std::vector<std::string> const label = Utils::split(parts[0], ':');
            if (label.size() >= 2) {
                TargetSpellLabel_ = label[0];
                TargetSpellLabelDelay_ = delayInSeconds(label[1]);
            }
        }
        if (parts.size() >= 2) TargetSpellView_ = view(parts[1]);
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
