#include "app/diagnostics/Logger.h"

#include "app/files/StringCompress.h"
#include "app/thread/Dispatcher.h"

#include <boost/any.hpp>

#include <sstream>
#include <stdexcept>
#include <zlib.h>

namespace Morvik::Log {

Logger::Logger(std::uint64_t limit, LevelTable const& levels)
    : limit_(limit == 0 ? 1 : limit), levels_(levels), startTicks_(std::clock()) {}

Record::Record(double time)
    : title_(std::make_shared<std::string>()), description_(std::make_shared<std::string>()) {
    std::ostringstream text;
    text.setf(std::ios::fixed);
    text.precision(3);
    text << time;
    time_ = text.str();
}

void Record::setDescription(std::string const& description) {
    *description_ = description.empty()
                        ? std::string()
                        : StringCompress::compress(description, Z_DEFAULT_COMPRESSION);
}

std::string Record::getDescription() const {
    if (description_->empty()) return {};
    return StringCompress::decompress(*description_);
}

void Record::getDescription(std::list<std::string>& pieces) const {
    std::string text = getDescription();
    for (std::size_t at = 0; at < text.size(); at += kDescriptionPiece)
        pieces.push_back(text.substr(at, kDescriptionPiece));
}

std::size_t Record::getUsedMemory() const {
    // capacity() is the heap block less its terminator, or the inline buffer.
    return sizeof(Record) + time_.capacity() + title_->capacity() + description_->capacity();
}

void post(LevelId level, std::string const& title, std::string const& description) {
    Logger& logger = Default::getLogger();
    if (!logger.isEnabled()) return;
    double const seconds = double(std::clock() - logger.getStartTicks()) / double(CLOCKS_PER_SEC);
    auto record = std::make_shared<Record>(seconds);
    record->setLevel(level);
    *record->getTitleSharedPtr() = title;
    record->setDescription(description);
    Morvik::Thread::Dispatcher::getInstance().postEvent(EvtLogRecord, {{"record", record}});
}

namespace Default {
namespace Detail {
Logger* loggerPtr = nullptr;
} // namespace Detail

Logger& getLogger() {
    if (!Detail::loggerPtr) {
        LevelTable levels = {
            {LevelId(0), {255, 0, 255}},    {LevelId(1), {255, 0, 0}},
            {LevelId(2), {0, 255, 0}},      {LevelId(3), {0, 0, 255}},
            {LevelId(4), {255, 255, 255}},  {LevelId(5), {232, 232, 255}},
            {LevelId(6), {232, 232, 255}},  {LevelId(7), {132, 193, 255}},
            {LevelId(8), {204, 170, 255}},  {LevelId(9), {196, 255, 196}},
            {LevelId(10), {254, 207, 156}}, {LevelId(11), {255, 255, 204}},
            {LevelId(12), {255, 255, 0}},
        };
        Detail::loggerPtr = new Logger(1000, levels);
    }
    return *Detail::loggerPtr;
}

engine::Color3B getColor(LevelId level) {
    auto const& levels = getLogger().getLevels();
    auto it = levels.find(level);
    if (it == levels.end()) throw std::out_of_range("unordered_map::at: key not found");
    return it->second;
}

} // namespace Default
} // namespace Morvik::Log

namespace Morvik::Debug {

std::shared_ptr<std::string> ThisThread::name_;

std::string ThisThread::getName() {
    if (!name_) name_ = std::make_shared<std::string>("undefined");
    return *name_;
}

void ThisThread::setName(std::string const& name) {
    name_ = std::make_shared<std::string>(name);
}

} // namespace Morvik::Debug
