// The party loot's terms, shared by the party bag's rows and pages: the
// drop modes (the party's "dropMode" and each bag item's mode, its place
// key) with the drop-mode page's texts, and the votes with their choice
// texts. GL thread.
#pragma once

#include <string>

class PartyItem;

namespace Gui::PartyLoot {

enum DropMode { DropNone = 0, DropRandom = 1, DropLeader = 2, DropVoting = 3 };

struct DropModeText {
    DropMode mode;
    char const* title;
    char const* description;
};
// By mode, random first.
extern DropModeText const kDropModes[3];

// The item's mode: its first place key when that is a decimal integer, else 0
// (also for an empty place).
int placeMode(PartyItem const& item);
struct VoteText {
    int vote;
    char const* text;
};
// The votes a member may give, as the voting mode's buttons show them, left
// to right.
extern VoteText const kVotes[3];

// The translated choice text of a vote; empty for 0 and unknown votes.
std::string voteText(int vote);

} // namespace Gui::PartyLoot
