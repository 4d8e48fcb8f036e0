// A reset of every table World keeps for the loaded keys, for the template
// tests (their AMF values come from support/AmfValues.h).
#pragma once

#include "amf/Amf.h"
#include "templates/TemplateRecords.h"
#include "world/World.h"

namespace templates_test {

// Every table of a loaded key and every index built from one back to empty.
inline void resetWorldTables() {
    World& world = World::sharedInstance();
#define TEMPLATES_TEST_RESET_(order, key, state, kind, Type, Table, Lookup, Setter)                \
    MORVIK_TPL_SETTER_IF_##state(world.set##Table(Type());)
    MORVIK_TEMPLATE_KEYS(TEMPLATES_TEST_RESET_)
#undef TEMPLATES_TEST_RESET_
    world.resetTemplates(); // the derived indexes too
    world.setConfig(core::Amf());
    world.setIsNeedDelayStartGame(false);
}

} // namespace templates_test
