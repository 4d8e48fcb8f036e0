// A reset of every table World keeps for the loaded keys, for the template
// tests (their AMF values come from support/AmfValues.h).
#pragma once

#include "amf/Amf.h"
#include "app/thread/BackgroundTasks.h"
#include "platform/base/FileUtils.h"
#include "support/TempDir.h"
#include "templates/TemplateRecords.h"
#include "world/World.h"

#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <utility>

namespace templates_test {

// Returns once the background worker has run every job queued before the
// call, and completes their results on this thread.
void drainBackgroundWorker();

// Every table of a loaded key and every index built from one back to empty;
// the writes queued by their setters are done when it returns. Compiled once
// (TemplateValues.cpp): it names every table type, and each test file that
// includes this header would otherwise build all of their code again.
void resetWorldTables();

} // namespace templates_test
