#include "resources/io/OperationQueue.h"

#include "ResourceTestSupport.h"
#include "amf/Amf.h"
#include "support/AmfValues.h"

#include <atomic>
#include <future>
#include <vector>

namespace {

using resources_test::FoldersFixture;

// Remembers, in order, the operations handed back to it.
struct Recorder : ReadOperationDelegate, WriteOperationDelegate {
    std::vector<ReadOperation*> reads;
    std::vector<WriteOperation*> writes;
    void onReadOperationFinished(ReadOperation& op) override { reads.push_back(&op); }
    void onWriteOperationFinished(WriteOperation& op) override { writes.push_back(&op); }
};

// An operation that blocks the IO thread until released.
struct Gate : Operation {
    std::promise<void> started;
    std::shared_future<void> release;
    std::atomic<bool> finished{false};
    int* notified;
    Gate(std::shared_future<void> r, int* n) : release(std::move(r)), notified(n) {}
    void execute() override {
        started.set_value();
        release.wait();
        finished = true;
    }
    void notify() override { ++*notified; }
};

class OperationQueueTest : public FoldersFixture {
protected:
    std::shared_ptr<ReadOperation> read(std::string const& name, ResourcesNeedData need,
                                        std::string const& domain = "lw") {
        URI uri(name, "", domain);
        return std::make_shared<ReadOperation>(uri, uri, &recorder_, std::move(need));
    }
    // Frames until every pushed operation has been handed back.
    std::vector<std::size_t> drain(Executor& executor, std::size_t expected) {
        std::vector<std::size_t> perFrame;
        std::size_t seen = 0;
        resources_test::pumpUntil([&] { return seen >= expected; },
                                  [&] {
                                      executor.update();
                                      std::size_t now = recorder_.reads.size();
                                      if (now > seen) perFrame.push_back(now - seen);
                                      seen = now;
                                  });
        return perFrame;
    }

    Recorder recorder_;
};

TEST_F(OperationQueueTest, AtMostHundredNotificationsPerFrameInPushOrder) {
    Executor executor;
    std::vector<std::shared_ptr<ReadOperation>> ops;
    for (int i = 0; i < 150; ++i)
        ops.push_back(read("f" + std::to_string(i), ResourcesNeedData::No{}));
    // Let all of them finish before the first frame.
    std::promise<void> done;
    struct Marker : Operation {
        std::promise<void>* p;
        void execute() override { p->set_value(); }
        void notify() override {}
    };
    for (auto const& op : ops) executor.pushIOOperation(op);
    auto marker = std::make_shared<Marker>();
    marker->p = &done;
    executor.pushIOOperation(marker);
    done.get_future().wait();

    executor.update();
    ASSERT_EQ(recorder_.reads.size(), 100u);
    executor.update();
    ASSERT_EQ(recorder_.reads.size(), 150u);
    for (int i = 0; i < 150; ++i) EXPECT_EQ(recorder_.reads[i], ops[i].get()) << i;
}

TEST_F(OperationQueueTest, UnsupportedDeviceGetsOneNotificationPerFrame) {
    Executor executor([] { return false; });
    for (int i = 0; i < 3; ++i) executor.pushIOOperation(read("f", ResourcesNeedData::No{}));
    EXPECT_EQ(drain(executor, 3), (std::vector<std::size_t>{1, 1, 1}));
}

TEST_F(OperationQueueTest, ReadsReportPresenceBytesAndAmf) {
    root_.write("writable/data/bytes.bin", std::string("ab\0c", 4));
    root_.write("writable/data/empty.bin", "");
    std::string amf = testing_support::encoded(core::Amf(42));
    root_.write("writable/data/v.amf", amf);
    root_.write("writable/data/trailing.amf", amf + "x");
    root_.write("package/assets/static/p.txt", "packaged");

    auto toInt = ResourcesNeedData::Amf{[](core::Amf const& v) { return boost::any(int(v)); }};
    auto toNothing = ResourcesNeedData::Amf{[](core::Amf const&) { return boost::any(); }};
    struct Case {
        std::string name, domain;
        ResourcesNeedData need;
        bool success;
    } cases[] = {
        {"data/missing", "lw", ResourcesNeedData::No{}, false},
        {"data/missing", "lw", ResourcesNeedData::Yes{}, false},
        {"data/bytes.bin", "lw", ResourcesNeedData::No{}, true},
        {"data/bytes.bin", "lw", ResourcesNeedData::Yes{}, true},
        {"data/empty.bin", "lw", ResourcesNeedData::Yes{}, true},
        {"data/v.amf", "lw", toInt, true},
        {"data/trailing.amf", "lw", toInt, false},
        {"data/v.amf", "lw", toNothing, false},
        {"static/p.txt", "ld", ResourcesNeedData::Yes{}, true},
        {"static/../../writable/data/bytes.bin", "ld", ResourcesNeedData::Yes{}, false},
        {"../writable/data/bytes.bin", "lw", ResourcesNeedData::No{}, false},
    };
    for (auto& c : cases) {
        auto op = read(c.name, c.need, c.domain);
        op->execute();
        EXPECT_EQ(op->getIsSuccess(), c.success) << c.name;
        EXPECT_EQ(op->getAnyData().empty(), !c.success || c.need.isNo()) << c.name;
    }
    auto bytes = read("data/bytes.bin", ResourcesNeedData::Yes{});
    bytes->execute();
    auto data = boost::any_cast<std::shared_ptr<engine::Data>>(bytes->getAnyData());
    EXPECT_EQ(std::string(data->bytes(), data->size()), std::string("ab\0c", 4));
    auto value = read("data/v.amf", toInt);
    value->execute();
    EXPECT_EQ(boost::any_cast<int>(value->getAnyData()), 42);
}

TEST_F(OperationQueueTest, WriteCreatesFoldersAndRefusesEscapes) {
    auto data = std::make_shared<engine::Data>(std::vector<char>{'h', 'i'});
    URI target("cache/deep/er/file?1", "", "lw");
    WriteOperation write(target, target, data, &recorder_, ResourcesNeedData::Yes{});
    write.execute();
    EXPECT_TRUE(write.isSuccess());
    EXPECT_EQ(resources_test::slurp(writablePath() / "cache/deep/er/file?1"), "hi");

    URI escape("../outside", "", "lw");
    WriteOperation bad(escape, escape, data, &recorder_, ResourcesNeedData::Yes{});
    bad.execute();
    EXPECT_FALSE(bad.isSuccess());
    EXPECT_FALSE(std::filesystem::exists(root_.path() / "outside"));
}

TEST_F(OperationQueueTest, ResetWaitsForTheRunningOperationAndDropsEverything) {
    Executor executor;
    int notified = 0;
    std::promise<void> release;
    auto gate = std::make_shared<Gate>(release.get_future().share(), &notified);
    auto started = gate->started.get_future();
    executor.pushIOOperation(gate);
    executor.pushIOOperation(read("f", ResourcesNeedData::No{}));
    started.wait();
    std::thread releaser([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        release.set_value();
    });
    executor.reset();
    releaser.join();
    EXPECT_TRUE(gate->finished);
    executor.update();
    EXPECT_EQ(notified, 0);
    EXPECT_TRUE(recorder_.reads.empty());
    // The fresh queue works.
    executor.pushIOOperation(read("f", ResourcesNeedData::No{}));
    EXPECT_EQ(drain(executor, 1), (std::vector<std::size_t>{1}));
}

TEST_F(OperationQueueTest, NullDelegateIsTakenButNotifiesNobody) {
    Executor executor;
    URI uri("f", "", "lw");
    executor.pushIOOperation(
        std::make_shared<ReadOperation>(uri, uri, nullptr, ResourcesNeedData::No{}));
    executor.pushIOOperation(nullptr);
    auto last = read("g", ResourcesNeedData::No{});
    executor.pushIOOperation(last);
    EXPECT_EQ(drain(executor, 1), (std::vector<std::size_t>{1}));
    EXPECT_EQ(recorder_.reads[0], last.get());
}

} // namespace
