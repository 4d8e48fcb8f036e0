#include "user/QuestTargets.h"

#include "app/text/TextViews.h"
#include "app/text/Utils.h"
#include "messages/RecordLookups.h"
#include "messages/records/FarmRecords.h"

#include <charconv>
#include <cmath>
#include <string_view>
#include <system_error>

namespace {

// The stop characters of a target's value.
std::string const kTargetStops = ",{}";

// The value after the key, trimmed, read in place. A goal's text may hold
// hundreds of thousands of targets: the keys are made once, not once per
// value.
std::string_view trimmedView(std::string_view text, std::string_view key, std::string_view stops) {
    return Utils::trimmed(Utils::parseView(text, key, stops));
}

std::string trimmedValue(std::string const& text, std::string const& key,
                         std::string const& stops) {
    return std::string(trimmedView(text, key, stops));
}

struct TargetKeys {
    std::string const type = "type:", subType = "subType:", status = "status:",
                      action = "action:", src = "src:", iconX = "iconX:", iconY = "iconY:",
                      id = "id:", shopLink = "npcAreaLinkId:", caption = "caption:",
                      code = "code:";
} const kTargetKeys;

bool readsWholeInt(std::string_view text, int& out) {
    std::string_view const piece = Utils::trimmed(text);
    if (piece.empty()) return false;
    int value = 0;
    auto const [end, error] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
    if (error != std::errc() || end != piece.data() + piece.size()) return false;
    out = value;
    return true;
}

bool readsWholeFloat(std::string_view text, float& out) {
    std::string_view const piece = Utils::trimmed(text);
    if (piece.empty()) return false;
    float value = 0;
    auto const [end, error] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
    if (error != std::errc() || end != piece.data() + piece.size()) return false;
    // A marker position must be a place on the screen.
    if (!std::isfinite(value)) return false;
    out = value;
    return true;
}

} // namespace

namespace Morvik::Quests {

bool readWholeInt(std::string const& text, int& out) {
    return readsWholeInt(text, out);
}

bool readWholeFloat(std::string const& text, float& out) {
    return readsWholeFloat(text, out);
}

namespace {

// The lists of the kinds a target can be filed under, by its type.
struct TargetKind {
    std::string_view type;
    std::vector<TargetObjectVO> GoalTargets::*list;
};

TargetKind const kTargetKinds[] = {{"bot", &GoalTargets::bots},
                                   {"areaLink", &GoalTargets::areaLinks},
                                   {"farmSeed", &GoalTargets::farmSeeds},
                                   {"interface", &GoalTargets::interfaces},
                                   {"farmTplId", &GoalTargets::farmTplIds}};

TargetKind const* kindOf(std::string_view type) {
    for (TargetKind const& kind : kTargetKinds)
        if (kind.type == type) return &kind;
    return nullptr;
}

void fileGoalTarget(GoalTargets& targets, TargetObjectVO&& target) {
    if (TargetKind const* kind = kindOf(target.getType()))
        (targets.*(kind->list)).push_back(std::move(target));
}

std::string_view const kShopSubType = "buyInNonGlobalStore";

// Each group of the text, trimmed, as readGoalTargets cuts them.
template <class Visit> void forEachGroup(std::string_view text, Visit&& visit) {
    // A view of what is left, so each piece costs its own length.
    while (!text.empty()) {
        std::size_t const close = text.find('}');
        visit(Utils::trimmed(text.substr(0, close)));
        text = close == std::string_view::npos ? std::string_view()
                                               : Utils::trimmed(text.substr(close + 1));
    }
}

// Each list made once at its size: a text of many targets would otherwise
// copy its records again at every growth, each time into fresh memory.
void reserveGoalTargets(GoalTargets& targets, std::string_view text) {
    std::size_t counts[std::size(kTargetKinds)] = {};
    auto const count = [&](std::string_view type) {
        if (TargetKind const* kind = kindOf(type)) ++counts[kind - kTargetKinds];
    };
    forEachGroup(text, [&](std::string_view group) {
        count(trimmedView(group, kTargetKeys.type, kTargetStops));
        if (trimmedView(group, kTargetKeys.subType, kTargetStops) == kShopSubType)
            count("areaLink");
    });
    for (std::size_t i = 0; i < std::size(kTargetKinds); ++i)
        (targets.*(kTargetKinds[i].list)).reserve(counts[i]);
}

} // namespace

GoalTargets readGoalTargets(std::string const& whole) {
    GoalTargets targets;
    reserveGoalTargets(targets, whole);
    std::string part;
    forEachGroup(whole, [&](std::string_view group) {
        part.assign(group);
        TargetObjectVO target;
        target.setData(part);
        if (target.getSubType() == kShopSubType) {
            TargetShopAreaLinkVO shop;
            shop.setData(part);
            fileGoalTarget(targets, std::move(target));
            targets.areaLinks.push_back(std::move(shop));
        } else {
            fileGoalTarget(targets, std::move(target));
        }
    });
    return targets;
}

} // namespace Morvik::Quests

void TargetObjectVO::setData(std::string const& text) {
    // The members are written in place: a goal's text may hold hundreds of
    // thousands of targets, and a value made and then copied costs each twice.
    Type_.assign(trimmedView(text, kTargetKeys.type, kTargetStops));
    SubType_.assign(trimmedView(text, kTargetKeys.subType, kTargetStops));
    Status_.assign(trimmedView(text, kTargetKeys.status, kTargetStops));
    if (SubType_ == "buyInNonGlobalStore")
        Action_ = "buy";
    else
        Action_.assign(trimmedView(text, kTargetKeys.action, kTargetStops));

    readsWholeInt(trimmedView(text, kTargetKeys.src, kTargetStops), Src_);
    readsWholeFloat(trimmedView(text, kTargetKeys.iconX, kTargetStops), IconX_);
    readsWholeFloat(trimmedView(text, kTargetKeys.iconY, kTargetStops), IconY_);

    // The ids between "/", each read in place.
    for (std::string_view const each :
         Utils::pieces(trimmedView(text, kTargetKeys.id, kTargetStops), '/')) {
        std::string_view const piece = Utils::trimmed(each);
        if (piece.empty()) continue;
        int id = 0;
        if (!readsWholeInt(piece, id)) id = 0;
        Ids_.push_back(id);
    }
    if (Ids_.size() == 1) Id_ = Ids_.front();
}

FarmSeed const* TargetObjectVO::getFarmSeed() const {
    auto const& seeds = Morvik::Messages::Detail::getFarmSeeds();
    auto it = seeds.find(getSrc());
    return it == seeds.end() ? nullptr : &it->second;
}

void TargetShopAreaLinkVO::setData(std::string const& text) {
    TargetObjectVO::setData(text);
    setType("areaLink");
    setStatus("use");
    int src = getSrc();
    if (readsWholeInt(trimmedView(text, kTargetKeys.shopLink, kTargetStops), src)) setSrc(src);
}

void TaskGoalAdditionalInfoVO::setData(std::string const& text) {
    static std::string const kStops = "{},";
    setAction(trimmedValue(text, kTargetKeys.action, kStops));
    setCapton(trimmedValue(text, kTargetKeys.caption, kStops));
    setCode(trimmedValue(text, kTargetKeys.code, kStops));
}
