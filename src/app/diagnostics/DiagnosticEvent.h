// Morvik::diagnostics::Event: one diagnostic record (a message with its level,
// source position, thread and time) as writers hand it to the EventRegistry.
// Built on the writer's thread, copied by value into the registry's queue.
//
// A message never carries a password, cookie, session key or purchase
// receipt: write that such a value was present, not the value.
#pragma once

#include <chrono>
#include <cstdint>
#include <pthread.h>
#include <string>

namespace Morvik::diagnostics {

class Event {
public:
    using Time = std::chrono::time_point<std::chrono::system_clock, std::chrono::microseconds>;

    // Levels are bits; a mask is their OR.
    static constexpr std::int32_t emergency = 1;
    static constexpr std::int32_t alert = 2;
    static constexpr std::int32_t critical = 4;
    static constexpr std::int32_t error = 8;
    static constexpr std::int32_t warning = 16;
    static constexpr std::int32_t notice = 32;
    static constexpr std::int32_t informational = 64;
    static constexpr std::int32_t debug = 128;
    static constexpr std::int32_t all = 0xFFFF;
    static constexpr std::int32_t none = 0;
    static constexpr std::int32_t undefined = 0xFFFF;

    // No message, level 0, no thread, time 0.
    Event();
    // On the calling thread, now. Only the file name of filePath is kept.
    Event(std::string message, std::int32_t level, std::string const& filePath,
          std::string function, std::uint32_t line, std::string category, std::string context);
    // No source position.
    Event(std::string message, std::int32_t level, std::string category, std::string context);
    // At a given time; the unsigned long is not used.
    Event(std::string message, std::int32_t level, std::string const& filePath,
          std::string function, std::uint32_t line, std::string category, std::string context,
          unsigned long unused, Time time);

    void setCurrentTime_();

    std::string const& getMessage() const { return message_; }
    std::int32_t getLevel() const { return level_; }
    std::string const& getFile() const { return file_; }
    std::uint32_t getLine() const { return line_; }
    std::string const& getFunction() const { return function_; }
    // The two texts the writer supplies, carried unchanged.
    std::string const& getCategory() const { return category_; }
    std::string const& getContext() const { return context_; }
    std::string const& getExtra() const { return extra_; }
    pthread_t getThread() const { return thread_; }
    Time getTime() const { return time_; }

    static Time now();

private:
    std::string message_;
    std::int32_t level_ = 0;
    std::string file_;
    std::uint32_t line_ = 0;
    std::string function_;
    std::string category_;
    std::string context_;
    std::string extra_;
    pthread_t thread_{};
    Time time_{};
};

} // namespace Morvik::diagnostics
