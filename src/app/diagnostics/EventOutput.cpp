#include "app/diagnostics/EventOutput.h"

#include "app/diagnostics/Logger.h"
#include "platform/base/AndroidLog.h"
#include "platform/base/FileUtils.h"

#include <cstdio>
#include <fstream>
#include <iterator>

namespace Morvik::diagnostics {
namespace {

char const* const kLogFile = "settings/morvikx.log";

std::string logPath() {
    return engine::FileUtils::shared().getWritablePath() + kLogFile;
}

int priorityOf(std::int32_t level) {
    switch (level) {
    case Event::emergency:
    case Event::alert:
    case Event::critical:
        return android::LogFatal;
    case Event::error:
        return android::LogError;
    case Event::warning:
        return android::LogWarn;
    case Event::debug:
        return android::LogDebug;
    default:
        return android::LogInfo;
    }
}

// "(" file " - " line ": " function "). \n" message
std::string sourceAndMessage(Event const& event) {
    return "(" + event.getFile() + " - " + std::to_string(event.getLine()) + ": " +
           event.getFunction() + "). \n" + event.getMessage();
}

} // namespace

char const* EventOutput::eventTypeToString_(std::int32_t level) {
    switch (level) {
    case Event::emergency:
        return "Emergency";
    case Event::alert:
        return "Alert";
    case Event::critical:
        return "Critical";
    case Event::error:
        return "Error";
    case Event::warning:
        return "Warning";
    case Event::notice:
        return "Notice";
    case Event::informational:
        return "Info";
    case Event::debug:
        return "Debug";
    default:
        return "Undefined";
    }
}

namespace Detail {

LineClock::LineClock() : start_(Event::now()), previous_(start_), creator_(pthread_self()) {}

std::string LineClock::columns(Event::Time time) {
    long long elapsed = (time - start_).count();
    long long hours = elapsed / 3600000000LL;
    long long minutes = (elapsed / 1000 % 3600000) / 60000;
    long long seconds = (elapsed / 1000 % 60000) / 1000;
    long long millis = elapsed / 1000 % 1000;
    long long delta = (time - previous_).count() / 1000;
    previous_ = time;
    char text[128];
    std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld.%lld - %lldms )", hours, minutes,
                  seconds, millis, delta);
    return text;
}

std::string LineClock::thread(pthread_t thread) const {
    if (pthread_equal(thread, creator_)) return "main thread";
    return std::to_string(static_cast<unsigned long>(thread));
}

} // namespace Detail

ConsoleEventOutput::ConsoleEventOutput(std::uint32_t mask) : EventOutput(mask) {}

std::string ConsoleEventOutput::formatLine(Event const& event) {
    return "(" + clock_.columns(event.getTime()) + " : [" + clock_.thread(event.getThread()) +
           "] " + sourceAndMessage(event);
}

void ConsoleEventOutput::writeEvent(Event const& event) {
    android::logWrite(priorityOf(event.getLevel()), "Morvik", formatLine(event));
}

MemoryEventOutput::MemoryEventOutput(std::uint32_t mask, std::size_t capacity)
    : EventOutput(mask), lines_(capacity) {}

MemoryEventOutput::~MemoryEventOutput() {
    storeLog();
}

void MemoryEventOutput::writeEvent(Event const& event) {
    std::string line = "\n(" + clock_.columns(event.getTime()) + " (" +
                       eventTypeToString_(event.getLevel()) + "): [" +
                       clock_.thread(event.getThread()) + "] " + sourceAndMessage(event);
    std::lock_guard<std::mutex> lock(linesMutex_);
    lines_.push_back(std::move(line));
}

void MemoryEventOutput::storeLog() {
    std::lock_guard<std::mutex> lock(linesMutex_);
    if (lines_.empty()) return;
    std::ofstream file(logPath(), std::ios::binary | std::ios::trunc);
    if (!file) return;
    for (auto const& line : lines_) file << line;
    file.flush();
}

std::string MemoryEventOutput::getLog() {
    std::ifstream file(logPath(), std::ios::binary);
    if (!file) return {};
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

void LogRecordOutput::writeEvent(Event const& event) {
    using namespace Morvik::Log;
    std::int32_t const level = event.getLevel();
    LevelId const shown = level & (Event::emergency | Event::alert | Event::critical) ? Critical
                          : level & Event::error                                      ? Error
                          : level & Event::warning                                    ? Warning
                          : level & Event::debug                                      ? Verbose
                                                                                      : Info;
    std::string title = event.getMessage();
    if (!event.getCategory().empty()) title = event.getCategory() + ": " + title;
    post(shown, title, event.getContext());
}

} // namespace Morvik::diagnostics

namespace Morvik::Debug::Default::MemoryEventOutput {

std::shared_ptr<Morvik::diagnostics::MemoryEventOutput> const& getInstance() {
    static auto instance = std::make_shared<Morvik::diagnostics::MemoryEventOutput>(
        Morvik::diagnostics::Event::all, 200);
    return instance;
}

} // namespace Morvik::Debug::Default::MemoryEventOutput
