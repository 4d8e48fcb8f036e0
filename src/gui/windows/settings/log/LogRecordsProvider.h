// LogRecordsProvider: the records of the game's logger for the log window's
// list. It takes every record announced on Model (Evt 271), keeps the newest
// below its capacity with the memory they take, filters them by level and
// can be paused (records still arrive, the list is not told). It builds the
// widget of a record when the list asks: the title in the level's colour,
// and under it, while the record is shown open, its description. After a
// reset the list takes back the widget of a record it showed, when it is
// shown the same way (open or not, filtered or not, as wide).
// World keeps one for the life of the process. GL thread only.
#pragma once

#include "app/bus/EventDispatcher.h"
#include "app/diagnostics/Logger.h"
#include "gui/controls/ItemsProvider.h"
#include "gui/controls/KeptRows.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <set>

class GUIWidget;
class LogRecordRow;

class LogRecordsProvider : public ItemsProvider<int, std::shared_ptr<GUIWidget>>,
                           public EventListener {
public:
    // At most capacity - 1 records are kept.
    explicit LogRecordsProvider(unsigned long capacity);
    ~LogRecordsProvider() override;

    void onEvent(Evt evt, EventDispatcher* sender, EventData const& data) override;

    int getCount() const override { return static_cast<int>(records_.size()); }
    // The record at the index (0 the newest); empty past the end.
    std::shared_ptr<GUIWidget> get(int const& index) const override;
    void setSelected(std::shared_ptr<GUIWidget> const&) override {}
    void unsetSelected(std::shared_ptr<GUIWidget> const&) override {}
    // Drops every record; the caller reports the reset.
    void onClear() override;

    // From the newest to the oldest.
    void forEachRecord(std::function<void(Morvik::Log::Record const&)> const& visit) const;
    void setRecordWidth(int width) { recordWidth_ = width; }
    int getRecordWidth() const { return recordWidth_; }
    std::uint64_t getUsedMemory() const { return usedMemory_; }
    bool getPaused() const { return paused_; }
    // Unpausing shows what arrived meanwhile.
    void setPaused(bool paused);
    // The levels shown; none set shows every level.
    void addLevelFilter(Morvik::Log::LevelId level);
    void removeLevelFilter(Morvik::Log::LevelId level);
    void clearLevelFilters();
    std::set<Morvik::Log::LevelId> const& getLevelFilter() const { return levels_; }

    // Adds a record at the front, as Evt 271 does.
    void addRecord(std::shared_ptr<Morvik::Log::Record> record);

private:
    std::shared_ptr<LogRecordRow>
    recordWidget_(std::shared_ptr<Morvik::Log::Record> const& record) const;
    // Reports a reset; the widgets handed out wait for the list to ask again.
    void reportRefill_() const;

    std::uint64_t usedMemory_ = 0;
    std::uint64_t capacity_;
    std::deque<std::shared_ptr<Morvik::Log::Record>> records_;
    int recordWidth_ = 0;
    bool paused_ = false;
    std::set<Morvik::Log::LevelId> levels_;
    mutable KeptRows<Morvik::Log::Record const*, LogRecordRow> rows_;
};

namespace Morvik::Log {

// The colour a record of that level is shown in: the logger's, white for a
// level outside its table.
engine::Color3B shownColor(LevelId level);

} // namespace Morvik::Log
