// DicePlayer: one participant of a dice game: the player's public record with
// the score, loser and winner flags, prize, bot flag, the dice of every roll
// so far and of the next roll. The event "diceInfo" carries the participants;
// the dice game finds one by the nick of its public record. GL thread.
#pragma once

#include "amf/MemberRecord.h"
#include "amf/AmfLongMap.h"
#include "messages/BaseUser.h"

#include <boost/optional.hpp>

// Each key counts when present, even as undefined or null (0, false, or an
// engaged empty map); an absent key leaves the default. "looser" is the wire
// spelling.
#define MORVIK_DICE_PLAYER_PROPS(P)                                                                \
    P(int, Score, "score")                                                                         \
    P(bool, Looser, "looser")                                                                      \
    P(bool, Winner, "winner")                                                                      \
    P(int, Prize, "prize")                                                                         \
    P(bool, Bot, "bot")                                                                            \
    P(boost::optional<AmfLongMap<AmfLongMap<int>>>, Rolls, "rolls")                                \
    P(boost::optional<AmfLongMap<int>>, NextRollDices, "nextRollDices")

class DicePlayer : public BaseUser {
public:
    DicePlayer() = default;
    explicit DicePlayer(core::Amf const& amf) : BaseUser(amf) { readPropsIfSet_(amf); }

    MORVIK_PROPS(MORVIK_DICE_PLAYER_PROPS)
};
