// A reset of every table World keeps for the loaded keys, for the template
// tests (their AMF values come from support/AmfValues.h).
#pragma once

#include "amf/Amf.h"
#include "platform/base/FileUtils.h"
#include "support/TempDir.h"
#include "templates/TemplateRecords.h"
#include "world/World.h"

#include <string>

namespace templates_test {

// Every table of a loaded key and every index built from one back to empty.
inline void resetWorldTables() {
    World& world = World::sharedInstance();
#define TEMPLATES_TEST_RESET_(order, key, state, kind, Type, Table, Lookup, Setter)                \
    MORVIK_TPL_IF_##state(world.set##Table(Type());)
    // A hand-written setter may write to the writable folder ("introVideos"
    // writes its list): a scratch folder of the test run takes it.
    static testing_support::TempDir const scratch;
    std::string const writable = engine::FileUtils::shared().getWritablePath();
    engine::FileUtils::shared().setWritablePath(scratch.str());
    MORVIK_TEMPLATE_KEYS(TEMPLATES_TEST_RESET_)
    engine::FileUtils::shared().setWritablePath(writable);
#undef TEMPLATES_TEST_RESET_
    world.resetTemplates(); // the derived indexes too
    world.setConfig(core::Amf());
    world.setIsNeedDelayStartGame(false);
}

} // namespace templates_test
