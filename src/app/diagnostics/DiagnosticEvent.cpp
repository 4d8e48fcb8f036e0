#include "app/diagnostics/DiagnosticEvent.h"

#include <filesystem>

namespace Morvik::diagnostics {

Event::Time Event::now() {
    return std::chrono::time_point_cast<std::chrono::microseconds>(
        std::chrono::system_clock::now());
}

Event::Event() = default;

Event::Event(std::string message, std::int32_t level, std::string const& filePath,
             std::string function, std::uint32_t line, std::string category, std::string context)
    : Event(std::move(message), level, filePath, std::move(function), line, std::move(category),
            std::move(context), 0, now()) {}

Event::Event(std::string message, std::int32_t level, std::string category, std::string context)
    : Event(std::move(message), level, std::string(), std::string(), 0, std::move(category),
            std::move(context), 0, now()) {}

Event::Event(std::string message, std::int32_t level, std::string const& filePath,
             std::string function, std::uint32_t line, std::string category, std::string context,
             unsigned long, Time time)
    : message_(std::move(message)), level_(level),
      file_(std::filesystem::path(filePath).filename().string()), line_(line),
      function_(std::move(function)), category_(std::move(category)), context_(std::move(context)),
      thread_(pthread_self()), time_(time) {}

void Event::setCurrentTime_() {
    time_ = now();
}

} // namespace Morvik::diagnostics
