// The device's play record, "settings/log.amf" in the writable folder: how
// many times the game was entered on this device, and per shard and user
// whether the promotional video is still due. Read from and written to the
// file at every call; nothing is kept in memory. The file is one AMF value
// {"version": 0, "data": {"gameLoadCount": int, "promo": {key: bool}}}; an
// older record's "isFirstGameLoad" is turned into the count when read.
//
// Callers: World (construction, the entry into the game, the login and the
// end of the promotional video) and the settings loader (the count). A
// missing or unreadable file reads as count 0 and as no video due; the next
// write makes it anew. GL thread only.
#pragma once

#include <cstdint>
#include <string>

namespace Detail {

std::string getLogFilePath();
// "[" + shard + ", " + uid + "]", the key of a "promo" entry.
std::string getShardPlusUid(std::string const& shard, std::int64_t uid);
// 0 without a readable record of version 0.
int getGameLoadCount();
// Keeps every other key of the record; the version becomes 0.
void setGameLoadCount(int count);
// False without a record; true for a shard and user the record has not seen.
bool getIsNeedPlayPromo(std::string const& shard, std::int64_t uid);
void setIsNeedPlayPromo(bool isNeed, std::string const& shard, std::int64_t uid);

} // namespace Detail
