// The Android log, as the library calls it on the device. Here lines go to
// stderr as "<priority letter>/<tag>: <text>", or to a sink a test installs.
// Any thread.
#pragma once

#include <functional>
#include <string>

namespace android {

enum LogPriority {
    LogVerbose = 2,
    LogDebug = 3,
    LogInfo = 4,
    LogWarn = 5,
    LogError = 6,
    LogFatal = 7
};

// printf-style, as the device's log print.
void logPrint(int priority, char const* tag, char const* format, ...)
    __attribute__((format(printf, 3, 4)));
void logWrite(int priority, char const* tag, std::string const& text);

using LogSink = std::function<void(int priority, std::string const& tag, std::string const& text)>;
// Replaces the stderr output; an empty sink restores it.
void setLogSink(LogSink sink);

} // namespace android
