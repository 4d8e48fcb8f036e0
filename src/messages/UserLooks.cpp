#include "messages/UserLooks.h"

#include "amf/AmfConvert.h"
#include "amf/AmfLongMap.h"
#include "messages/RecordLookups.h"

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
