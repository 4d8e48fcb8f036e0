#include "user/QuestTargets.h"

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

// The value after the key, trimmed. A goal's text may hold hundreds of
// thousands of targets: the keys are made once, not once per value.
std::string trimmedValue(std::string const& text, std::string const& key,
                         std::string const& stops) {
    std::string value = Utils::parseString(text, key, stops);
    return Utils::trim(value);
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

void fileGoalTarget(GoalTargets& targets, TargetObjectVO&& target) {
    std::string const& type = target.getType();
    if (type == "bot")
        targets.bots.push_back(std::move(target));
    else if (type == "areaLink")
        targets.areaLinks.push_back(std::move(target));
    else if (type == "farmSeed")
        targets.farmSeeds.push_back(std::move(target));
    else if (type == "interface")
        targets.interfaces.push_back(std::move(target));
    else if (type == "farmTplId")
        targets.farmTplIds.push_back(std::move(target));
}

} // namespace

GoalTargets readGoalTargets(std::string const& whole) {
    GoalTargets targets;
    // A view of what is left, so each piece costs its own length.
    std::string_view text = whole;
    while (!text.empty()) {
        std::string part = Utils::cutLine(text, '}');
        Utils::trim(part);
        text = Utils::trimmed(text);
        TargetObjectVO target;
        target.setData(part);
        if (target.getSubType() == "buyInNonGlobalStore") {
            TargetShopAreaLinkVO shop;
            shop.setData(part);
            fileGoalTarget(targets, std::move(target));
            targets.areaLinks.push_back(std::move(shop));
        } else {
            fileGoalTarget(targets, std::move(target));
        }
    }
    return targets;
}

} // namespace Morvik::Quests

void TargetObjectVO::setData(std::string const& text) {
    setType(trimmedValue(text, kTargetKeys.type, kTargetStops));
    setSubType(trimmedValue(text, kTargetKeys.subType, kTargetStops));
    setStatus(trimmedValue(text, kTargetKeys.status, kTargetStops));
    setAction(trimmedValue(text, kTargetKeys.action, kTargetStops));
    if (getSubType() == "buyInNonGlobalStore") setAction("buy");

    int src = getSrc();
    if (readsWholeInt(trimmedValue(text, kTargetKeys.src, kTargetStops), src)) setSrc(src);
    float icon = getIconX();
    if (readsWholeFloat(trimmedValue(text, kTargetKeys.iconX, kTargetStops), icon))
        setIconX(icon);
    icon = getIconY();
    if (readsWholeFloat(trimmedValue(text, kTargetKeys.iconY, kTargetStops), icon))
        setIconY(icon);

    std::vector<int> ids = getIds();
    // The ids between "/", each read in place.
    std::string const idValue = trimmedValue(text, kTargetKeys.id, kTargetStops);
    std::string_view rest = idValue;
    while (!rest.empty()) {
        std::size_t const slash = rest.find('/');
        std::string_view const piece = Utils::trimmed(rest.substr(0, slash));
        rest = slash == std::string_view::npos ? std::string_view() : rest.substr(slash + 1);
        if (piece.empty()) continue;
        int id = 0;
        if (!readsWholeInt(piece, id)) id = 0;
        ids.push_back(id);
    }
    if (ids.size() == 1) setId(ids.front());
    setIds(ids);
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
    if (readsWholeInt(trimmedValue(text, kTargetKeys.shopLink, kTargetStops), src))
        setSrc(src);
}

void TaskGoalAdditionalInfoVO::setData(std::string const& text) {
    static std::string const kStops = "{},";
    setAction(trimmedValue(text, kTargetKeys.action, kStops));
    setCapton(trimmedValue(text, kTargetKeys.caption, kStops));
    setCode(trimmedValue(text, kTargetKeys.code, kStops));
}
