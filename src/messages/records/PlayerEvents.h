// Small pushed events about the player: the guest account went past what a
// guest may do, the server demands a new login, the player's dragon changed
// (the event object is the dragon record itself), another player offers to
// heal the player's injuries, and one recipe's times changed (only the times
// sent, so the player state keeps the other). The player state answers them.
// Built by EventFactory on the GL thread.
#pragma once

#include "messages/BaseEvent.h"
#include "amf/FieldRecord.h"
#include "messages/PayloadEvent.h"
#include "messages/records/PlayerRecords.h"
#include "amf/AmfLongMap.h"
#include "messages/BaseUser.h"

#include <boost/optional.hpp>

#define MORVIK_PLAYER_DUMMY_FIELDS(F) F(0, "dummy", int)

class GuestExceeded : public BaseEvent, public Morvik::MakeAmf::Detail::FieldMap {
public:
    static constexpr Type kType{191};

    explicit GuestExceeded(core::Amf const& message) : BaseEvent(message, kType) {
        readFields_(message);
    }

    MORVIK_FIELDS(MORVIK_PLAYER_DUMMY_FIELDS)
};

class Reset : public BaseEvent, public Morvik::MakeAmf::Detail::FieldMap {
public:
    static constexpr Type kType{12};

    explicit Reset(core::Amf const& message) : BaseEvent(message, kType) { readFields_(message); }

    MORVIK_FIELDS(MORVIK_PLAYER_DUMMY_FIELDS)
};

class DragonInfo : public PayloadEvent<DragonData> {
public:
    static constexpr Type kType{10};

    explicit DragonInfo(core::Amf const& message) : PayloadEvent(message, kType) {}
};

// "healer" offers to heal "injuries" for "cost" until "expireTime".
#define MORVIK_HEAL_REQUESTED_FIELDS(F)                                                            \
    F(0, "healer", BaseUser)                                                                       \
    F(1, "injuries", AmfLongMap<int>)                                                              \
    F(2, "cost", int)                                                                              \
    F(3, "expireTime", double)

class HealRequested : public BaseEvent, public Morvik::MakeAmf::Detail::FieldMap {
public:
    static constexpr Type kType{56};

    // No fields; a caller fills them with set.
    HealRequested() : BaseEvent(core::Amf(), kType) {}
    explicit HealRequested(core::Amf const& message) : BaseEvent(message, kType) {
        readFields_(message);
    }

    MORVIK_FIELDS(MORVIK_HEAL_REQUESTED_FIELDS)
};

// Numbered as UserInfoRecipe, into which the player state writes the times
// that were sent.
#define MORVIK_RECIPE_UPDATED_FIELDS(F)                                                            \
    F(0, "id", int)                                                                                \
    F(1, "process", boost::optional<double>)                                                       \
    F(2, "cooldown", boost::optional<double>)

class RecipeUpdated : public BaseEvent, public Morvik::MakeAmf::Detail::FieldMap {
public:
    static constexpr Type kType{161};

    explicit RecipeUpdated(core::Amf const& message) : BaseEvent(message, kType) {
        readFields_(message);
    }

    MORVIK_FIELDS(MORVIK_RECIPE_UPDATED_FIELDS)
};

#define MORVIK_PLAYER_EVENT_NAMES(N)                                                               \
    N("guestExceeded", GuestExceeded)                                                              \
    N("reset", Reset)                                                                              \
    N("dragonInfo", DragonInfo)                                                                    \
    N("healRequested", HealRequested)                                                              \
    N("recipeUpdated", RecipeUpdated)
