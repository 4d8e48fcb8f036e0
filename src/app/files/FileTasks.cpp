#include "app/files/FileTasks.h"

#include "app/bus/Model.h"
#include "platform/base/Ccz.h"

namespace Utils {

XMLParsingTask::XMLParsingTask(std::string url, std::shared_ptr<engine::Data> data)
    : url_(std::move(url)), data_(std::move(data)) {}

void XMLParsingTask::run() {
    result_ = dictionaryWithData(data_);
}

void XMLParsingTask::onTaskDone() {
    EventData payload;
    payload["url"] = url_;
    payload["dict"] = result_;
    Model::sharedInstance()->scheduleEvent(EvtPlistParsed, payload);
}

UnzipTask::UnzipTask(std::string url, std::shared_ptr<engine::Data> data)
    : url_(std::move(url)), data_(std::move(data)) {}

void UnzipTask::run() {
    if (!data_ || data_->empty()) return;
    std::vector<char> out;
    auto const* bytes = reinterpret_cast<unsigned char const*>(data_->bytes());
    if (engine::inflateCCZ(bytes, data_->size(), out) >= 1)
        result_ = std::make_shared<engine::Data>(std::move(out));
}

void UnzipTask::onTaskDone() {
    EventData payload;
    payload["url"] = url_;
    payload["data"] = result_;
    Model::sharedInstance()->scheduleEvent(EvtCczInflated, payload);
}

void dictionaryWithDataAsync(std::string const& url, std::shared_ptr<engine::Data> const& data) {
    if (!data || data->empty()) return;
    BackgroundTasks::sharedInstance()->addTask(std::make_shared<XMLParsingTask>(url, data));
}

void unzipDataAsync(std::string const& url, std::shared_ptr<engine::Data> const& data) {
    if (!data || data->empty()) return;
    BackgroundTasks::sharedInstance()->addTask(std::make_shared<UnzipTask>(url, data));
}

} // namespace Utils
