#include "messages/UserLooks.h"

#include "amf/AmfConvert.h"
#include "amf/AmfLongMap.h"
#include "messages/RecordLookups.h"

#include <string>
#include <utility>

namespace {

// The place of a look in the drawing order: skin looks, then the others by
// their group's layer, unknown groups last. Comparing these keys is a strict
// weak order, which a sort needs.
std::pair<int, int> drawingKey(Look const& look) {
    if (look.get<8>()) return {0, 0};
    LookGroup const* group = Morvik::Messages::Detail::findLookGroup(look.get<4>());
    if (group == nullptr) return {2, 0};
    return {1, group->get<4>()};
}

} // namespace

void UserLooks::deserialize(core::Amf const& data) {
    using Morvik::MakeAmf::Detail::readKey;
    setData(data);
    setHairColor(readKey<int>(data, "hairColor"));
    setSkinTint(readKey<int>(data, "skinTint"));
    std::list<int> looks;
    for (auto const& [key, id] : readKey<AmfLongMap<int>>(data, "looks")) looks.push_back(id);
    setLooks(looks);
    parseLooks();
}

void UserLooks::parseLooks() {
    std::list<Look> set;
    for (int id : getLooks()) {
        Look const* look = Morvik::Messages::Detail::findLook(id);
        if (look == nullptr) continue;
        set.push_back(*look);
        if (look->get<10>() != 0) setRingIndex(look->get<10>());
    }
    set.sort(&UserLooks::looksSortFunc); // stable
    setLookVOSet(set);
}

bool UserLooks::looksSortFunc(Look const& a, Look const& b) {
    return drawingKey(a) < drawingKey(b);
}

void UserLooks::clear() {
    setHairColor(0);
    setSkinTint(0);
    setRingIndex(0);
    setLooks({});
    setLookVOSet({});
    setData(core::Amf());
}

void UserLooks::addLook(Look const* look) {
    if (look == nullptr) return;
    int const id = look->get<0>();
    int const group = look->get<4>();
    core::Amf looks(core::Amf::TypeArray);
    bool replaced = false;
    int index = 0;
    for (int worn : getLooks()) {
        Look const* wornLook = Morvik::Messages::Detail::findLook(worn);
        bool const sameGroup = wornLook != nullptr && wornLook->get<4>() == group;
        replaced = replaced || sameGroup;
        looks[std::to_string(index++)] = sameGroup ? id : worn;
    }
    if (!replaced) looks[std::to_string(index)] = id;
    core::Amf data = getData();
    data["looks"] = looks;
    deserialize(data);
}

void UserLooks::removeLook(Look const* look, UserLooks const& base) {
    if (look == nullptr) return;
    for (int worn : base.getLooks()) {
        Look const* baseLook = Morvik::Messages::Detail::findLook(worn);
        if (baseLook != nullptr && baseLook->get<4>() == look->get<4>() &&
            baseLook->get<0>() != look->get<0>()) {
            addLook(baseLook);
            return;
        }
    }
}

void UserLooks::changeHairColor(int color) {
    core::Amf data = getData();
    data["hairColor"] = color;
    setData(data);
    setHairColor(color);
}

void UserLooks::changeSkinTint(int color) {
    int const tint = Morvik::Messages::Detail::findSkinTintIdByColor(color);
    if (tint == 0) return;
    core::Amf data = getData();
    data["skinTint"] = tint;
    setData(data);
    setSkinTint(tint);
}

bool UserLooks::isLookExist(int lookId) const {
    for (int id : getLooks())
        if (id == lookId) return true;
    return false;
}

std::map<int, int> UserLooks::getPriceDiff(UserLooks const& wanted) const {
    using Morvik::Messages::Detail::getEnum;
    int const game = getEnum("moneyType", "game");
    std::map<int, int> price{{game, 0}, {getEnum("moneyType", "real"), 0}};
    for (Look const& look : wanted.getLookVOSet())
        if (!isLookExist(look.get<0>()) && look.get<6>() >= 1)
            price[look.get<7>()] += look.get<6>();
    if (wanted.getHairColor() != getHairColor())
        price[game] += Morvik::Messages::Detail::getHairColorPrice();
    if (wanted.getSkinTint() != getSkinTint())
        price[game] += Morvik::Messages::Detail::getSkinTintPrice();
    return price;
}

core::Amf UserLooks::getDataDiff(core::Amf const& wanted) const {
    using Morvik::MakeAmf::Detail::readKey;
    core::Amf diff(core::Amf::TypeArray);
    core::Amf looks(core::Amf::TypeArray);
    int index = 0;
    for (auto const& [key, id] : readKey<AmfLongMap<int>>(wanted, "looks"))
        if (!isLookExist(id)) looks[std::to_string(index++)] = id;
    if (index > 0) diff["looks"] = looks;
    if (wanted.isset("hairColor") && static_cast<int>(wanted["hairColor"]) != getHairColor())
        diff["hairColor"] = static_cast<int>(wanted["hairColor"]);
    if (wanted.isset("skinTint") && static_cast<int>(wanted["skinTint"]) != getSkinTint())
        diff["skinTint"] = static_cast<int>(wanted["skinTint"]);
    return diff;
}

SkinTint const* UserLooks::getSkinTintVO() const {
    return Morvik::Messages::Detail::findSkinTintByColor(getSkinTint());
}
