/*
 * Holds the fixed tables of loot modes and votes, and turns an item's place key into a mode and a
 * vote into its translated text.
 */
#include "gui/windows/profiles/PartyLoot.h"

#include "app/text/Translate.h"
#include "messages/records/PartyRecords.h"

#include <charconv>

namespace Gui::PartyLoot {

// Mode m stands at index m - 1, as DropNone has no entry.
DropModeText const kDropModes[3] = {
    {DropRandom, "Случайное", "Предметы случайным образом распределяются между членами группы"},
    {DropLeader, "Определяет лидер", "Только лидер группы решает, кому достанется каждый предмет"},
    {DropVoting, "Голосование",
     "Каждый игрок даёт оценку по всем предметам, и только потом на основе полученных данных "
     "происходит распределение вещей"},
};

// The order is that of the buttons, not of the numbers.
VoteText const kVotes[3] = {{2, "Нужно"}, {3, "Не откажусь"}, {1, "Отказаться"}};

// The whole key must parse: "2" gives 2, while "2a", an empty key or a number too large for int
// gives 0.
int placeMode(PartyItem const& item) {
    auto const& places = item.getPlace();
    if (places.empty()) return 0;
    std::string const& key = places.begin()->first;
    int mode = 0;
    char const* const end = key.data() + key.size();
    auto const [stop, error] = std::from_chars(key.data(), end, mode);
    return error == std::errc() && stop == end ? mode : 0;
}

std::string voteText(int vote) {
    for (VoteText const& entry : kVotes)
        if (entry.vote == vote) return Morvik::translate(std::string(entry.text));
    return {};
}

} // namespace Gui::PartyLoot
