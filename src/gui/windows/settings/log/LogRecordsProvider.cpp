/*
 * Keeps a bounded queue of log records, newest first, and turns them into row widgets on demand. A
 * record comes in through the event bus, is counted into the memory total, pushes out the oldest
 * ones and, unless paused, makes the list ask again. Each answer goes through the row cache, which
 * hands back an earlier widget while its record, open state, filter state and width still match.
 * Clicks on a title and changes of the filter only alter state and report a reset; the widgets
 * follow from the next round of requests.
 */
#include "gui/windows/settings/log/LogRecordsProvider.h"

#include "app/bus/Model.h"
#include "app/platform/XY.h"
#include "gui/controls/GUILabel.h"
#include "gui/controls/GUISmallFrames.h"
#include "gui/core/ButtonLayers.h"
#include "gui/core/Create.h"
#include "gui/core/GUIFrame.h"

#include <boost/any.hpp>

#include <list>
#include <stdexcept>
#include <string>
#include <utility>

namespace Morvik::Log {

engine::Color3B shownColor(LevelId level) {
    try {
        return Default::getColor(level);
    } catch (std::out_of_range const&) {
        return engine::Color3B{255, 255, 255};
    }
}

} // namespace Morvik::Log

namespace {

constexpr char kFont[] = "static/data/font/normal_outlined.fnt";
constexpr int kTopLeft = AnchorTop | AnchorLeft;

std::shared_ptr<GUILabel> wrappedLabel(std::string const& text, int width) {
    return GUILabel::labelWithStringEx(text, kFont, width, 0, false, false, 0);
}

// The description lines of an open record, in its level's colour, the first
// line on top of the upward column.
void fillDescription(GUIFrame& inner, Morvik::Log::Record const& record) {
    inner.setLayout(GUIFrame::LayoutRow, 0);
    inner.setLayoutAnchor(kTopLeft);
    inner.setIsAutoHeight(true);
    inner.setClientMargin(static_cast<int>(XY(20)), 0, 0, 0);
    auto rect = GUIFilledRect::fillRect(Morvik::Log::shownColor(record.getLevel()), 255);
    rect->setLayout(GUIFrame::LayoutColumn, 0);
    rect->setLayoutAnchor(kTopLeft);
    rect->setIsAutoHeight(true);
    // The width is read after the client margin is set, so the lines wrap inside the indent.
    rect->setWidthAndHeight(inner.getClientWidth(), 0);
    std::list<std::string> lines;
    record.getDescription(lines);
    int added = 0;
    for (std::string const& line : lines)
        rect->addWidget(wrappedLabel(line, rect->getClientWidth()), 0, added++);
    inner.addWidget(rect);
}

} // namespace

// A record's widget with what it was built for: its record (a widget is
// taken back for that record only, never for another one made where a
// dropped record stood), open or not, filtered out or not, its width.
class LogRecordRow : public GUIFrame {
public:
    LogRecordRow(std::shared_ptr<Morvik::Log::Record> const& record, bool visible, int width)
        : record_(record), open_(record->getIsOpen()), visible_(visible), width_(width) {}
    bool showsAgain(std::shared_ptr<Morvik::Log::Record> const& record, bool visible,
                    int width) const {
        // An expired record locks to null, which never equals the live record asked for, so a row
        // cached under a reused address fails here and is built anew.
        return record_.lock() == record && open_ == record->getIsOpen() && visible_ == visible &&
               width_ == width;
    }

private:
    std::weak_ptr<Morvik::Log::Record> record_;
    bool open_;
    bool visible_;
    int width_;
};

LogRecordsProvider::LogRecordsProvider(unsigned long capacity) : capacity_(capacity) {
    Model::sharedInstance()->addEventListener(EvtLogRecord, this);
}

LogRecordsProvider::~LogRecordsProvider() = default;

void LogRecordsProvider::onEvent(Evt evt, EventDispatcher*, EventData const& data) {
    if (evt != EvtLogRecord) return;
    auto const found = data.find("record");
    if (found == data.end()) return;
    try {
        // An event whose "record" holds another type is dropped; the exception does not reach the
        // dispatcher.
        addRecord(boost::any_cast<std::shared_ptr<Morvik::Log::Record>>(found->second));
    } catch (boost::bad_any_cast const&) {
    }
}

void LogRecordsProvider::addRecord(std::shared_ptr<Morvik::Log::Record> record) {
    if (!record) return;
    // The size is read before the move, which leaves the pointer empty.
    usedMemory_ += record->getUsedMemory();
    records_.push_front(std::move(record));
    // With a capacity of 3, the third record makes the size 3, so the oldest goes and 2 remain.
    // The empty test ends the loop for a capacity of 0. The memory total balances as long as a
    // record reports the same size here as on arrival.
    while (!records_.empty() && records_.size() >= capacity_) {
        usedMemory_ -= records_.back()->getUsedMemory();
        records_.pop_back();
    }
    if (!paused_) reportRefill_();
}

std::shared_ptr<GUIWidget> LogRecordsProvider::get(int const& index) const {
    if (index < 0 || index >= getCount()) return nullptr;
    auto const& record = records_[static_cast<std::size_t>(index)];
    // A filtered-out record still counts and still gets a widget, an invisible one, so that list
    // indexes keep matching positions in the queue.
    bool const visible = levels_.empty() || levels_.count(record->getLevel()) > 0;
    return rows_.get(
        record.get(),
        [&](LogRecordRow const& row) { return row.showsAgain(record, visible, recordWidth_); },
        [&] { return recordWidget_(record); });
}

void LogRecordsProvider::reportRefill_() const {
    // The cache is told before the list, so that requests made during the reset already find the
    // earlier widgets on offer.
    rows_.refill();
    reportReset_();
}

std::shared_ptr<LogRecordRow>
LogRecordsProvider::recordWidget_(std::shared_ptr<Morvik::Log::Record> const& record) const {
    bool const visible = levels_.empty() || levels_.count(record->getLevel()) > 0;
    auto outer = Morvik::create<LogRecordRow>(record, visible, recordWidth_);
    outer->setLayout(GUIFrame::LayoutColumn, 0);
    outer->setLayoutAnchor(kTopLeft);
    outer->setIsAutoHeight(true);
    outer->setWidthAndHeight(recordWidth_, 0);
    outer->setIsVisible(visible);
    // A hidden row stops here with zero height and no labels, which spares the text layout.
    if (!visible) return outer;

    auto inner = GUIFrame::frame(outer->getClientWidth(), 0);
    if (record->getIsOpen()) fillDescription(*inner, *record);

    // The record is held weakly: a list may keep the widget past a clearing.
    std::weak_ptr<Morvik::Log::Record> const held = record;
    // Flipping the open state makes the cached row of this record fail its match, so the refill
    // rebuilds this row while unchanged ones can be taken back.
    auto title = Morvik::create<Gui::Button::ActionAdapter::Widget<GUIFilledRect>>([this, held] {
        if (auto const shown = held.lock()) {
            shown->setIsOpen(!shown->getIsOpen());
            reportRefill_();
        }
    });
    title->setColor(Morvik::Log::shownColor(record->getLevel()));
    title->setOpacity(255);
    title->setWidthAndHeight(outer->getClientWidth(), 0);
    title->setLayout(GUIFrame::LayoutColumn, 0);
    title->setLayoutAnchor(kTopLeft);
    title->setIsAutoHeight(true);
    std::string const& name = *record->getTitleSharedPtr();
    title->addWidget(wrappedLabel(record->getTimeString() + " " + name, title->getClientWidth()));

    // The column runs upward, so the description goes in first to end up below the title. For a
    // closed record it is an empty frame.
    outer->addWidget(inner);
    outer->addWidget(title);
    return outer;
}

// The level filter and the pause survive a clearing.
void LogRecordsProvider::onClear() {
    records_.clear();
    usedMemory_ = 0;
}

void LogRecordsProvider::forEachRecord(
    std::function<void(Morvik::Log::Record const&)> const& visit) const {
    for (auto const& record : records_) visit(*record);
}

void LogRecordsProvider::setPaused(bool paused) {
    paused_ = paused;
    // Pausing reports nothing, so the list stays as it was.
    if (!paused_) reportRefill_();
}

void LogRecordsProvider::addLevelFilter(Morvik::Log::LevelId level) {
    levels_.insert(level);
    reportRefill_();
}

void LogRecordsProvider::removeLevelFilter(Morvik::Log::LevelId level) {
    levels_.erase(level);
    reportRefill_();
}

void LogRecordsProvider::clearLevelFilters() {
    levels_.clear();
    reportRefill_();
}
