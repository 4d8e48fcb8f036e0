// What the seed writers share: the AMF3 bytes of a value, keyed and dense
// arrays written as lists, and the seeds made in files of their own.
#pragma once

#include "amf/Amf.h"
#include "amf/Strap.h"

#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace seeds {

using Bytes = std::vector<std::uint8_t>;

inline Bytes amf(core::Amf const& value) {
    core::Strap strap;
    value.encode(strap);
    Bytes bytes(static_cast<std::size_t>(strap.size()));
    strap.output(reinterpret_cast<char*>(bytes.data()));
    return bytes;
}

inline core::Amf object(std::initializer_list<std::pair<char const*, core::Amf>> members) {
    core::Amf value(core::Amf::Map{});
    for (auto const& [key, member] : members) value[key] = member;
    return value;
}

inline core::Amf dense(std::initializer_list<core::Amf> elements) {
    return core::Amf(core::Amf::Vec(elements));
}

struct Seed {
    std::string target;
    std::string name;
    Bytes bytes;
};

// DoorSeeds.cpp: one message per event and reply class of the door.
std::vector<std::pair<std::string, Bytes>> doorSeeds();
// BattleSeeds.cpp: the battle's pushed events and the fighters' records.
std::vector<Seed> battleSeeds();
// MiniGameSeeds.cpp: the crafted movies of the mini-game rules.
std::vector<Seed> miniGameSeeds();

} // namespace seeds
