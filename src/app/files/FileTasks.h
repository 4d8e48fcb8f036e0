// The two background jobs of the file utilities: parsing a property list and
// inflating a ccz container. Utils::dictionaryWithDataAsync and
// Utils::unzipDataAsync create them; run() works on the background worker and
// touches only the job's own fields, onTaskDone() raises the result on Model
// from the main thread: Evt 289 {"url": std::string, "dict": Utils::DictionaryPtr}
// and Evt 290 {"url": std::string, "data": std::shared_ptr<engine::Data>}.
#pragma once

#include "app/files/FileUtils.h"
#include "app/thread/BackgroundTasks.h"

namespace Utils {

class XMLParsingTask : public BackgroundTasks::RunnableTask {
public:
    XMLParsingTask(std::string url, std::shared_ptr<engine::Data> data);

    void run() override;
    void onTaskDone() override;

private:
    std::string url_;
    std::shared_ptr<engine::Data> data_;
    DictionaryPtr result_;
};

class UnzipTask : public BackgroundTasks::RunnableTask {
public:
    UnzipTask(std::string url, std::shared_ptr<engine::Data> data);

    void run() override;
    void onTaskDone() override;

private:
    std::string url_;
    std::shared_ptr<engine::Data> data_;
    std::shared_ptr<engine::Data> result_; // empty when the inflate failed
};

} // namespace Utils
