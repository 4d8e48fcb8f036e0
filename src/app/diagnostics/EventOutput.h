// The outputs of the diagnostics registry. Each accepts the events whose level
// shares a bit with its mask. The console output writes timed lines to the
// Android log (tag "Morvik"); the memory output keeps a ring of recent lines
// and stores them in "settings/morvikx.log" under the writable folder when it
// is destroyed.
//
// The registry's worker thread calls writeEvent, one event at a time.
#pragma once

#include "app/diagnostics/DiagnosticEvent.h"

#include <boost/circular_buffer.hpp>
#include <memory>
#include <mutex>

namespace Morvik::diagnostics {

class EventOutput {
public:
    explicit EventOutput(std::uint32_t mask) : mask_(mask) {}
    virtual void writeEvent(Event const& event) = 0;
    virtual ~EventOutput() = default;

    std::uint32_t getMask() const { return mask_; }
    void setMask(std::uint32_t mask) { mask_ = mask; }

protected:
    // The level's name: "Emergency" … "Debug"; "Undefined" for any other value.
    static char const* eventTypeToString_(std::int32_t level);

private:
    std::uint32_t mask_;
};

namespace Detail {

// The time columns shared by both line formats, from the output's creation
// and its previous event; and the thread column.
class LineClock {
public:
    LineClock();

    // "hh:mm:ss.ms - <delta>ms )", the previous event time moved on.
    std::string columns(Event::Time time);
    // "main thread" on the output's creating thread, else the thread's number.
    std::string thread(pthread_t thread) const;

    Event::Time getStartTime() const { return start_; }

private:
    Event::Time start_;
    Event::Time previous_;
    pthread_t creator_;
};

} // namespace Detail

class ConsoleEventOutput : public EventOutput {
public:
    explicit ConsoleEventOutput(std::uint32_t mask);

    void writeEvent(Event const& event) override;

    // The line as it goes to the log.
    std::string formatLine(Event const& event);
    Event::Time getStartTime() const { return clock_.getStartTime(); }

private:
    Detail::LineClock clock_;
};

class MemoryEventOutput : public EventOutput {
public:
    MemoryEventOutput(std::uint32_t mask, std::size_t capacity);
    ~MemoryEventOutput() override;

    void writeEvent(Event const& event) override;

    // Rewrites the stored file with the ring, oldest line first; nothing when
    // the ring is empty or the file cannot be opened.
    void storeLog();
    // The stored file's bytes; "" when there is none.
    static std::string getLog();

    Event::Time getStartTime() const { return clock_.getStartTime(); }

private:
    Detail::LineClock clock_;
    std::mutex linesMutex_; // storeLog may come from another thread than the worker
    boost::circular_buffer<std::string> lines_;
};

// Hands every event to the log viewer as a record of the game's logger
// (Morvik::Log::post): its category and message as the title, its context
// as the description, its level as the nearest of the logger's.
class LogRecordOutput : public EventOutput {
public:
    explicit LogRecordOutput(std::uint32_t mask) : EventOutput(mask) {}
    void writeEvent(Event const& event) override;
};

} // namespace Morvik::diagnostics

namespace Morvik::Debug::Default::MemoryEventOutput {

// Mask all, 200 lines; released at exit, which stores the log.
std::shared_ptr<Morvik::diagnostics::MemoryEventOutput> const& getInstance();

} // namespace Morvik::Debug::Default::MemoryEventOutput
