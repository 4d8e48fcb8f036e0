#include "templates/TemplateValues.h"

namespace templates_test {

// Returns once the background worker has run every job queued before the
// call, and completes their results on this thread.
void drainBackgroundWorker() {
    class Marker : public BackgroundTasks::RunnableTask {
    public:
        explicit Marker(std::shared_ptr<std::atomic<bool>> ran) : ran_(std::move(ran)) {}
        void run() override { *ran_ = true; }
        void onTaskDone() override {}

    private:
        std::shared_ptr<std::atomic<bool>> ran_;
    };
    auto tasks = BackgroundTasks::sharedInstance();
    auto ran = std::make_shared<std::atomic<bool>>(false);
    tasks->addTask(std::make_shared<Marker>(ran));
    auto const deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!*ran && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    for (int i = 0; i < 1000; ++i) tasks->update(0.0f);
}

// Every table of a loaded key and every index built from one back to empty;
// the writes queued by their setters are done when it returns.
void resetWorldTables() {
    World& world = World::sharedInstance();
#define TEMPLATES_TEST_RESET_(order, key, state, kind, Type, Table, Lookup, Setter)                \
    MORVIK_TPL_IF_##state(world.set##Table(Type());)
    // A hand-written setter may write to the writable folder ("introVideos"
    // writes its list): a scratch folder of the test run takes it.
    static testing_support::TempDir const scratch;
    std::string const writable = engine::FileUtils::shared().getWritablePath();
    engine::FileUtils::shared().setWritablePath(scratch.str());
    MORVIK_TEMPLATE_KEYS(TEMPLATES_TEST_RESET_)
    engine::FileUtils::shared().setWritablePath(writable);
#undef TEMPLATES_TEST_RESET_
    drainBackgroundWorker();
    world.resetTemplates(); // the derived indexes too
    world.setConfig(core::Amf());
    world.setIsNeedDelayStartGame(false);
}

} // namespace templates_test
