#include "platform/base/AndroidLog.h"

#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <vector>

namespace android {
namespace {

std::mutex& sinkMutex() {
    static std::mutex m;
    return m;
}

LogSink& sink() {
    static LogSink s;
    return s;
}

char priorityLetter(int priority) {
    switch (priority) {
    case LogVerbose:
        return 'V';
    case LogDebug:
        return 'D';
    case LogInfo:
        return 'I';
    case LogWarn:
        return 'W';
    case LogError:
        return 'E';
    case LogFatal:
        return 'F';
    default:
        return '?';
    }
}

} // namespace

void logWrite(int priority, char const* tag, std::string const& text) {
    std::lock_guard<std::mutex> lock(sinkMutex());
    if (sink()) {
        sink()(priority, tag ? tag : "", text);
        return;
    }
    std::fprintf(stderr, "%c/%s: %s\n", priorityLetter(priority), tag ? tag : "", text.c_str());
}

void logPrint(int priority, char const* tag, char const* format, ...) {
    va_list args;
    va_start(args, format);
    va_list copy;
    va_copy(copy, args);
    int n = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    std::string text;
    if (n > 0) {
        std::vector<char> buffer(static_cast<std::size_t>(n) + 1);
        std::vsnprintf(buffer.data(), buffer.size(), format, args);
        text.assign(buffer.data(), static_cast<std::size_t>(n));
    }
    va_end(args);
    logWrite(priority, tag, text);
}

void setLogSink(LogSink s) {
    std::lock_guard<std::mutex> lock(sinkMutex());
    sink() = std::move(s);
}

} // namespace android
