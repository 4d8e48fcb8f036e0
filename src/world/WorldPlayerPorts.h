// What World puts in place over its player for the layers below that cannot
// reach it: the expression host (expressions/ExpressionSubjects.h), through
// which the template functions find the player, and the farming situation
// (messages/records/FarmRecords.h), through which the farming commands read
// the player's tool, bag, points, kind, area, skills and money and World's
// routes. World installs both whenever it makes a player and takes them back
// when it lets the player go (reset, destroy, its own end). GL thread.
#pragma once

class UserVO;

namespace Morvik::Detail {

// Points both ports at the player; a host or situation someone else
// installed meanwhile is replaced.
void installPlayerPorts(UserVO& user);
// Takes both back, where they are still World's; others are left alone.
void removePlayerPorts();

} // namespace Morvik::Detail
