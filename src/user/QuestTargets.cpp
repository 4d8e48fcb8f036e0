#include "user/QuestTargets.h"

#include "app/text/Utils.h"
#include "messages/RecordLookups.h"
#include "messages/records/FarmRecords.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace {

// The stop characters of a target's value.
constexpr char kTargetStops[] = ",{}";

std::string trimmedValue(std::string const& text, char const* key, char const* stops) {
    std::string value = Utils::parseString(text, key, stops);
    return Utils::trim(value);
}

} // namespace

namespace Morvik::Quests {

bool readWholeInt(std::string const& text, int& out) {
    std::string piece = text;
    Utils::trim(piece);
    if (piece.empty()) return false;
    int value = 0;
    auto const [end, error] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
    if (error != std::errc() || end != piece.data() + piece.size()) return false;
    out = value;
    return true;
}

bool readWholeFloat(std::string const& text, float& out) {
    std::string piece = text;
    Utils::trim(piece);
    if (piece.empty()) return false;
    float value = 0;
    auto const [end, error] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
    if (error != std::errc() || end != piece.data() + piece.size()) return false;
    // A marker position must be a place on the screen.
    if (!std::isfinite(value)) return false;
    out = value;
    return true;
}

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
        std::string const& type = target.getType();
        if (type == "bot")
            targets.bots.push_back(target);
        else if (type == "areaLink")
            targets.areaLinks.push_back(target);
        else if (type == "farmSeed")
            targets.farmSeeds.push_back(target);
        else if (type == "interface")
            targets.interfaces.push_back(target);
        else if (type == "farmTplId")
            targets.farmTplIds.push_back(target);
        if (target.getSubType() == "buyInNonGlobalStore") {
            TargetShopAreaLinkVO shop;
            shop.setData(part);
            targets.areaLinks.push_back(shop);
        }
    }
    return targets;
}

} // namespace Morvik::Quests

void TargetObjectVO::setData(std::string const& text) {
    setType(trimmedValue(text, "type:", kTargetStops));
    setSubType(trimmedValue(text, "subType:", kTargetStops));
    setStatus(trimmedValue(text, "status:", kTargetStops));
    setAction(trimmedValue(text, "action:", kTargetStops));
    if (getSubType() == "buyInNonGlobalStore") setAction("buy");

    int src = getSrc();
    if (Morvik::Quests::readWholeInt(trimmedValue(text, "src:", kTargetStops), src)) setSrc(src);
    float icon = getIconX();
    if (Morvik::Quests::readWholeFloat(trimmedValue(text, "iconX:", kTargetStops), icon))
        setIconX(icon);
    icon = getIconY();
    if (Morvik::Quests::readWholeFloat(trimmedValue(text, "iconY:", kTargetStops), icon))
        setIconY(icon);

    std::vector<int> ids = getIds();
    for (std::string piece : Utils::split(trimmedValue(text, "id:", kTargetStops), '/')) {
        Utils::trim(piece);
        if (piece.empty()) continue;
        int id = 0;
        if (!Morvik::Quests::readWholeInt(piece, id)) id = 0;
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
    if (Morvik::Quests::readWholeInt(trimmedValue(text, "npcAreaLinkId:", kTargetStops), src))
        setSrc(src);
}

void TaskGoalAdditionalInfoVO::setData(std::string const& text) {
    constexpr char kStops[] = "{},";
    setAction(trimmedValue(text, "action:", kStops));
    setCapton(trimmedValue(text, "caption:", kStops));
    setCode(trimmedValue(text, "code:", kStops));
}
