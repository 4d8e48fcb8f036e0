// UserLooks: a player's look set: hair colour, skin tint, ring index, the
// worn look ids and their Look records in drawing order, with the looks data
// they came from. The player model keeps the player's own; the full public
// record of another player and the battle's fighters build one from a
// player's "outward" data. A value; GL thread (it reads the look tables,
// messages/RecordLookups.h).
#pragma once

#include "amf/Amf.h"
#include "amf/MemberRecord.h"
#include "messages/Look.h"

#include <list>
#include <map>

class SkinTint;

#define MORVIK_USER_LOOKS_PROPS(P)                                                                 \
    P(int, HairColor, nullptr)                                                                     \
    P(int, SkinTint, nullptr)                                                                      \
    P(int, RingIndex, nullptr)                                                                     \
    P(std::list<int>, Looks, nullptr)                                                              \
    P(std::list<Look>, LookVOSet, nullptr)                                                         \
    P(core::Amf, Data, nullptr)

class UserLooks {
public:
    UserLooks() = default;
    explicit UserLooks(core::Amf const& data) { deserialize(data); }

    // Replaces the set with the one the data describes ("hairColor",
    // "skinTint", "looks": look ids in key order) and keeps the data.
    void deserialize(core::Amf const& data);
    // LookVOSet from Looks: the worn looks that have a template, in drawing
    // order; the last of them with a reborn ring index sets RingIndex.
    void parseLooks();

    // Colour, tint and ring index 0, no looks, empty data.
    void clear();
    // Puts a look on: it replaces every worn look of its group, or is
    // appended when none is worn; the data follows.
    void addLook(Look const* look);
    // Puts back the look of the same group that `base` wears, when it wears
    // one with another id; otherwise nothing.
    void removeLook(Look const* look, UserLooks const& base);
    void changeHairColor(int color);
    // Nothing when no skin tint has that colour.
    void changeSkinTint(int color);
    bool isLookExist(int lookId) const;
    // The "skinTints" record of the skin tint; null when none has its colour.
    SkinTint const* getSkinTintVO() const;
    // The price of going from these looks to `wanted`: money type ("game"
    // and "real" always present) to amount; looks taken off cost nothing.
    std::map<int, int> getPriceDiff(UserLooks const& wanted) const;
    // The change request from these looks to the `wanted` looks data: the
    // new look ids, and the colour and tint where they differ; empty when
    // nothing changes.
    core::Amf getDataDiff(core::Amf const& wanted) const;

    // Drawing order: skin looks first, then by the layer of their groups; a
    // look whose group is unknown comes after every look of a known group.
    // Equal looks keep their list order.
    static bool looksSortFunc(Look const& a, Look const& b);

    MORVIK_PROPS(MORVIK_USER_LOOKS_PROPS)
};
