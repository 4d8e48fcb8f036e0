#include "app/diagnostics/EventRegistry.h"
#include "platform/base/AndroidLog.h"
#include "platform/base/FileUtils.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <thread>

using namespace Morvik::diagnostics;
using namespace std::chrono_literals;

namespace {

// The output's own clock plus an offset.
Event at(Event::Time time, std::string message, std::int32_t level = Event::informational) {
    return Event(std::move(message), level, "/src/game/Battle.cpp", "doTurn", 42, "", "", 0, time);
}

struct Captured {
    std::vector<std::pair<int, std::string>> lines;
    Captured() {
        android::setLogSink([this](int priority, std::string const& tag, std::string const& text) {
            if (tag == "Morvik") lines.emplace_back(priority, text);
        });
    }
    ~Captured() { android::setLogSink(nullptr); }
};

// Keeps what the registry's worker handed it.
struct Recording : EventOutput {
    explicit Recording(std::uint32_t mask, bool throws = false)
        : EventOutput(mask), throws(throws) {}
    void writeEvent(Event const& event) override {
        if (throws) throw std::runtime_error("broken output");
        std::lock_guard<std::mutex> lock(m);
        messages.push_back(event.getMessage());
    }
    std::vector<std::string> get() {
        std::lock_guard<std::mutex> lock(m);
        return messages;
    }
    bool throws;
    std::mutex m;
    std::vector<std::string> messages;
};

std::string thrownBy(std::function<void()> const& f) {
    try {
        f();
    } catch (std::exception const& e) {
        return e.what();
    }
    return "(nothing thrown)";
}

TEST(DiagnosticsTest, ConsoleLineCarriesElapsedDeltaThreadAndSource) {
    ConsoleEventOutput out(Event::all);
    auto start = out.getStartTime();
    auto when = start + 1h + 2min + 3s + 7ms;
    out.formatLine(at(when - 15ms, "before"));
    EXPECT_EQ(out.formatLine(at(when, "the message")),
              "(01:02:03.7 - 15ms ) : [main thread] (Battle.cpp - 42: doTurn). \nthe message");
    EXPECT_EQ(out.formatLine(at(start + 27h + 123ms, "late")).substr(0, 24),
              "(27:00:00.123 - 93477116");

    Event other;
    std::thread([&] { other = at(start, "from a worker"); }).join();
    std::string line = out.formatLine(other);
    EXPECT_EQ(line.find("[main thread]"), std::string::npos);
    EXPECT_NE(line.find("] (Battle.cpp - 42: doTurn). \nfrom a worker"), std::string::npos);

    Event bare("bare", Event::notice, "cat", "ctx");
    EXPECT_EQ(bare.getFile(), "");
    EXPECT_EQ(bare.getLine(), 0u);
    EXPECT_EQ(bare.getCategory(), "cat");
}

TEST(DiagnosticsTest, ConsoleWritesToTheAndroidLogByLevel) {
    Captured log;
    ConsoleEventOutput out(Event::all);
    std::pair<std::int32_t, int> levels[] = {
        {Event::emergency, 7},     {Event::alert, 7},   {Event::critical, 7},
        {Event::error, 6},         {Event::warning, 5}, {Event::notice, 4},
        {Event::informational, 4}, {Event::debug, 3},   {Event::undefined, 4},
    };
    for (auto [level, priority] : levels) {
        out.writeEvent(Event("m", level, "f.cpp", "fn", 1, "", ""));
        ASSERT_FALSE(log.lines.empty());
        EXPECT_EQ(log.lines.back().first, priority) << level;
    }
}

TEST(DiagnosticsTest, OutputsReceiveOnlyTheLevelsOfTheirMask) {
    auto& registry = EventRegistry::getInstance();
    auto errors = std::make_shared<Recording>(Event::error);
    auto loud = std::make_shared<Recording>(Event::error | Event::warning);
    registry.registerOutput(errors, "errors");
    registry.registerOutput(loud, "loud");
    EXPECT_EQ(registry.getRegistrationMask(), std::uint32_t(Event::error | Event::warning));
    registry.writeEvent(Event("an error", Event::error, "", ""));
    registry.writeEvent(Event("a warning", Event::warning, "", ""));
    registry.flush();
    EXPECT_EQ(errors->get(), std::vector<std::string>{"an error"});
    EXPECT_EQ(loud->get(), (std::vector<std::string>{"an error", "a warning"}));

    registry.setOutputEventMask("errors", Event::warning);
    EXPECT_EQ(registry.getOutputEventMask("errors"), std::uint32_t(Event::warning));
    EXPECT_EQ(registry.getOutputEventMask("nobody"), 0u);
    registry.writeEvent(Event("second warning", Event::warning, "", ""));
    registry.flush();
    EXPECT_EQ(errors->get(), (std::vector<std::string>{"an error", "second warning"}));

    registry.unregisterOutput("errors");
    registry.unregisterOutput("loud");
    EXPECT_EQ(registry.getRegistrationMask(), 0u);
}

TEST(DiagnosticsTest, RegistrationErrorsLeaveTheRegistryAsItWas) {
    auto& registry = EventRegistry::getInstance();
    auto first = std::make_shared<Recording>(Event::all);
    registry.registerOutput(first, "console");
    EXPECT_EQ(thrownBy([&] { registry.registerOutput(std::make_shared<Recording>(0), "console"); }),
              "console output already registered.");
    EXPECT_EQ(thrownBy([&] { registry.registerOutput(nullptr, "other"); }),
              "Output pointer must not be null");
    EXPECT_EQ(thrownBy([&] { registry.unregisterOutput("other"); }),
              "other is not a registered output name.");
    EXPECT_EQ(thrownBy([&] { registry.setOutputEventMask("other", 1); }),
              "other is not a registered output name.");
    EXPECT_EQ(registry.getOutputEventMask("console"), std::uint32_t(Event::all));
    registry.writeEvent(Event("kept", Event::debug, "", ""));
    registry.flush();
    EXPECT_EQ(first->get(), std::vector<std::string>{"kept"});
    registry.unregisterOutput("console");
}

TEST(DiagnosticsTest, AThrowingOutputIsDroppedAndTheOthersStillReceive) {
    auto& registry = EventRegistry::getInstance();
    auto good = std::make_shared<Recording>(Event::all);
    registry.registerOutput(std::make_shared<Recording>(Event::all, true), "broken");
    registry.registerOutput(good, "good");
    for (int i = 0; i < 3; ++i)
        registry.writeEvent(Event("e" + std::to_string(i), Event::error, "", ""));
    registry.flush();
    EXPECT_EQ(good->get(), (std::vector<std::string>{"e0", "e1", "e2"}));
    EXPECT_EQ(thrownBy([&] { registry.unregisterOutput("broken"); }),
              "broken is not a registered output name.");
    registry.unregisterOutput("good");
}

TEST(DiagnosticsTest, ManyWritersAllArriveAndStopDeliversTheRest) {
    auto& registry = EventRegistry::getInstance();
    auto all = std::make_shared<Recording>(Event::all);
    registry.registerOutput(all, "all");
    std::vector<std::thread> writers;
    for (int w = 0; w < 4; ++w)
        writers.emplace_back([&registry] {
            for (int i = 0; i < 250; ++i) registry.writeEvent(Event("x", Event::debug, "", ""));
        });
    for (auto& t : writers) t.join();
    registry.stop();
    EXPECT_FALSE(registry.isRunning());
    EXPECT_EQ(all->get().size(), 1000u);
    EXPECT_EQ(all.use_count(), 1); // released by the registry
    registry.writeEvent(Event("dropped", Event::debug, "", ""));
    registry.flush(); // returns at once while stopped
    registry.start();
    EXPECT_TRUE(registry.isRunning());
    EXPECT_EQ(registry.getOutputEventMask("all"), 0u);
    registry.unregisterOutput("all"); // the name stayed, without its output
    EXPECT_EQ(all->get().size(), 1000u);
}

class MemoryOutputTest : public ::testing::Test {
protected:
    void SetUp() override {
        saved_ = engine::FileUtils::shared().getWritablePath();
        engine::FileUtils::shared().setWritablePath(dir_.str());
        std::filesystem::create_directories(dir_.path() / "settings");
    }
    void TearDown() override { engine::FileUtils::shared().setWritablePath(saved_); }

    testing_support::TempDir dir_;
    std::string saved_;
};

TEST_F(MemoryOutputTest, TheStoredLogKeepsTheLastLinesOldestFirst) {
    EXPECT_EQ(MemoryEventOutput::getLog(), "");
    {
        MemoryEventOutput out(Event::all, 200);
        auto start = out.getStartTime();
        for (int i = 0; i < 250; ++i)
            out.writeEvent(at(start + std::chrono::milliseconds(i), "line " + std::to_string(i),
                              i % 2 ? Event::error : Event::informational));
    }
    std::string log = MemoryEventOutput::getLog();
    EXPECT_EQ(log.rfind("\n(00:00:00.50 - 1ms ) (Info): [main thread] (Battle.cpp - 42: doTurn). "
                        "\nline 50",
                        0),
              0u)
        << log.substr(0, 120);
    EXPECT_EQ(log.find("line 49\n"), std::string::npos);
    EXPECT_NE(log.find("(Error): [main thread] (Battle.cpp - 42: doTurn). \nline 51\n"),
              std::string::npos);
    std::size_t lines = 0;
    for (std::size_t at = log.find("\n("); at != std::string::npos; at = log.find("\n(", at + 1))
        ++lines;
    EXPECT_EQ(lines, 200u);
    EXPECT_EQ(log.substr(log.size() - 8), "line 249");
}

TEST_F(MemoryOutputTest, AnEmptyRingStoresNothing) {
    { MemoryEventOutput out(Event::all, 200); }
    EXPECT_FALSE(std::filesystem::exists(dir_.path() / "settings/morvikx.log"));
    std::filesystem::remove(dir_.path() / "settings");
    {
        MemoryEventOutput out(Event::all, 5);
        out.writeEvent(at(out.getStartTime(), "nowhere to go"));
    } // no folder: skipped without a report
    EXPECT_EQ(MemoryEventOutput::getLog(), "");
    std::filesystem::create_directories(dir_.path() / "settings");
    {
        MemoryEventOutput out(Event::all, 5);
        out.writeEvent(at(out.getStartTime(), "odd level", 3));
    }
    EXPECT_NE(MemoryEventOutput::getLog().find(" (Undefined): "), std::string::npos);
}

} // namespace
