// The rules by which a game command's keys are written, used by the command
// table of GameCommands.h. Each rule turns one argument into a Key: a name
// and a value, or nothing when the key is to be left out. Lists and objects
// marked "always" are present even when empty, then holding undefined (the
// value the builder never filled), not an empty array.
// GL thread (the builders' thread); no state.
#pragma once

#include "amf/Amf.h"
#include "amf/AmfLongMap.h"
#include "amf/AmfMap.h"

#include <list>
#include <string>
#include <utility>
#include <vector>

class BaseUser;

namespace Morvik::Network::Default::Request {

// Item id to its (place, count) pairs, for dropItemsPack.
using DropPack = std::list<std::pair<std::string, std::list<std::pair<std::string, int>>>>;

namespace Keys {

struct Key {
    char const* name;
    bool present;
    core::Amf value;
};

inline Key when(bool condition, char const* name, core::Amf value) {
    return {name, condition, std::move(value)};
}
inline Key integer(char const* name, int value) {
    return {name, true, core::Amf(value)};
}
inline Key number(char const* name, double value) {
    return {name, true, core::Amf(value)};
}
inline Key string(char const* name, std::string const& value) {
    return {name, true, core::Amf(value)};
}
inline Key boolean(char const* name, bool value) {
    return {name, true, core::Amf(value)};
}
// true, and only when set.
inline Key flag(char const* name, bool value) {
    return {name, value, core::Amf(true)};
}
inline Key nonZero(char const* name, int value) {
    return {name, value != 0, core::Amf(value)};
}
inline Key nonEmpty(char const* name, std::string const& value) {
    return {name, !value.empty(), core::Amf(value)};
}

// A dense array of the elements in order; always present, undefined when
// there are none.
template <class Container> Key list(char const* name, Container const& values) {
    core::Amf out;
    for (auto const& value : values) out.add(core::Amf(value));
    return {name, true, std::move(out)};
}
template <class Container> Key nonEmptyList(char const* name, Container const& values) {
    Key key = list(name, values);
    key.present = !values.empty();
    return key;
}
// The map's values in ascending key order; always present.
inline Key valueList(char const* name, AmfLongMap<std::string> const& map) {
    core::Amf out;
    for (auto const& [id, value] : map) out.add(core::Amf(value));
    return {name, true, std::move(out)};
}
// One named entry per map entry; always present.
template <class T> Key object(char const* name, AmfMap<T> const& map) {
    core::Amf out;
    for (auto const& [key, value] : map) out[key] = core::Amf(value);
    return {name, true, std::move(out)};
}
template <class T> Key nonEmptyObject(char const* name, AmfMap<T> const& map) {
    Key key = object(name, map);
    key.present = !map.empty();
    return key;
}
// {"nick"}.
Key nickObject(char const* name, std::string const& nick);
// The player's "nick", "kind", "level", "rank" and "rank2", only when the
// nick is not empty.
Key confirmUser(char const* name, BaseUser const& user);
// Item id to {place: count}; an item without places gets undefined.
Key dropPack(char const* name, DropPack const& items);
// The entry of `from`, unchanged, only when `from` has it.
Key copied(core::Amf const& from, char const* name);

// Entries of an options value; a missing one reads as 0 or false.
int readInt(core::Amf const& options, char const* name);
bool readBool(core::Amf const& options, char const* name);

} // namespace Keys
} // namespace Morvik::Network::Default::Request
