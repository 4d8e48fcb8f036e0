// The in-game log: the process-wide Morvik::Log::Logger with its record limit
// and its colour per level, the record the log viewer shows (time text, title
// and a description kept compressed), and the process-wide thread name of
// Morvik::Debug::ThisThread.
//
// getLogger and the thread name belong to the main thread; the logger's mutex
// is for the writers of records.
//
// A record never carries a password, cookie, session key or purchase receipt:
// write that such a value was present, not the value.
#pragma once

#include "platform/base/Color.h"

#include <cstdint>
#include <ctime>
#include <list>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>

namespace Morvik::Log {

// Each level has its colour in the viewer.
enum LevelId : int {
    Critical = 0,  // magenta
    Error = 1,     // red
    Success = 2,   // green
    Network = 3,   // blue
    Info = 4,      // white
    Verbose = 5,   // lavender
    Trace = 6,     // lavender
    ServerIn = 7,  // light blue
    ServerOut = 8, // light violet
    Resources = 9, // pale green
    Warning = 10,  // peach
    Gui = 11,      // pale yellow
    Highlight = 12 // yellow
};

using LevelTable = std::unordered_map<LevelId, engine::Color3B>;

class Logger {
public:
    // A limit of 0 becomes 1.
    Logger(std::uint64_t limit, LevelTable const& levels);

    std::uint64_t getLimit() const { return limit_; }
    LevelTable const& getLevels() const { return levels_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }
    std::mutex& mutex() { return mutex_; }
    // clock() when the logger was made.
    std::clock_t getStartTicks() const { return startTicks_; }

private:
    std::uint64_t limit_;
    LevelTable levels_;
    std::mutex mutex_;
    std::clock_t startTicks_;
    bool enabled_ = true;
};

class Record {
public:
    // time in seconds, shown with three decimals.
    explicit Record(double time);

    LevelId getLevel() const { return level_; }
    void setLevel(LevelId level) { level_ = level; }

    bool getIsOpen() const { return open_; }
    void setIsOpen(bool open) { open_ = open; }

    std::string const& getTimeString() const { return time_; }
    // The writer sets the title through this pointer.
    std::shared_ptr<std::string> const& getTitleSharedPtr() const { return title_; }

    // Keeps the description compressed.
    void setDescription(std::string const& description);
    std::string getDescription() const;
    // Appends the description in pieces of kDescriptionPiece bytes; nothing
    // when it is empty.
    void getDescription(std::list<std::string>& pieces) const;
    static constexpr std::size_t kDescriptionPiece = 16200;

    // The record and the capacities of its three texts, in bytes.
    std::size_t getUsedMemory() const;

private:
    bool open_ = false;
    std::string time_;
    std::shared_ptr<std::string> title_;
    std::shared_ptr<std::string> description_; // compressed; "" for none
    LevelId level_ = Critical;
};

// A record of the game's logger for the log viewer: made now (the seconds
// since the logger was made) and delivered on Model as Evt 271 {"record"} at
// the GL thread's next frame, or at once on that thread. Any thread; nothing
// while the logger is disabled.
void post(LevelId level, std::string const& title, std::string const& description = {});

namespace Default {

// Limit 1000, the default level table; created on first use, never destroyed.
Logger& getLogger();
// Throws std::out_of_range for a level outside the default table.
engine::Color3B getColor(LevelId level);

namespace Detail {
extern Logger* loggerPtr;
} // namespace Detail

} // namespace Default
} // namespace Morvik::Log

namespace Morvik::Debug {

class ThisThread {
public:
    // "undefined" until a name is set.
    static std::string getName();
    // For the whole process.
    static void setName(std::string const& name);

private:
    static std::shared_ptr<std::string> name_;
};

} // namespace Morvik::Debug
