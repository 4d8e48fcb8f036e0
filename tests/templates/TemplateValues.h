// Small builders for the AMF values and files the template tests feed in,
// and a reset of every table World keeps for the loaded keys.
#pragma once

#include "amf/Amf.h"
#include "amf/Strap.h"
#include "templates/TemplateRecords.h"
#include "world/World.h"

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace templates_test {

// An AMF object (an array with keys only).
inline core::Amf object(std::initializer_list<std::pair<std::string const, core::Amf>> keyed) {
    return core::Amf(core::Amf::Map(keyed));
}

// An AMF array with a dense part only.
inline core::Amf dense(std::initializer_list<core::Amf> elements) {
    return core::Amf(core::Amf::Vec(elements));
}

inline core::Amf null() {
    return core::Amf(core::Amf::TypeNull);
}

// The bytes of a data file holding the value, by the client's own encoder.
inline std::vector<char> encodeFile(core::Amf const& value) {
    core::Strap strap;
    value.encode(strap);
    std::vector<char> bytes(static_cast<std::size_t>(strap.size()));
    strap.output(bytes.data());
    return bytes;
}

// Every table of a loaded key back to empty.
inline void resetWorldTables() {
    World& world = World::sharedInstance();
#define TEMPLATES_TEST_RESET_(order, key, state, kind, Type, Table, Lookup, Setter)                \
    MORVIK_TPL_SETTER_IF_##state(world.set##Table(Type());)
    MORVIK_TEMPLATE_KEYS(TEMPLATES_TEST_RESET_)
#undef TEMPLATES_TEST_RESET_
    world.initAreaSearchMap();
    world.setConfig(core::Amf());
    world.setIsNeedDelayStartGame(false);
}

} // namespace templates_test
