// The log viewer: its records arriving on Model, kept below the capacity,
// paused, filtered and opened; and the log window opened from its button,
// filtered, cleared and mailed.
#include "gui/toolkit/ToolkitTestSupport.h"

#include "app/bus/Model.h"
#include "app/diagnostics/EventOutput.h"
#include "app/diagnostics/Logger.h"
#include "app/platform/PlatformMailSender.h"
#include "app/text/Format.h"
#include "app/thread/Dispatcher.h"
#include "gui/controls/GUILabel.h"
#include "gui/controls/GUIVirtualizedListPanel.h"
#include "gui/core/Create.h"
#include "gui/windows/settings/log/LogRecordsProvider.h"
#include "gui/windows/settings/log/LogWindow.h"
#include "network/game/MorvikServer.h"
#include "support/WidgetDump.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

// Builds a record without posting it, so a test decides whether it goes straight to a provider or
// through Model.
std::shared_ptr<Morvik::Log::Record> record(Morvik::Log::LevelId level, std::string const& title,
                                            std::string const& description = {}) {
    // The fixed time of 1.5 makes titles predictable: the viewer shows "1.500 " before the
    // record's title.
    auto made = std::make_shared<Morvik::Log::Record>(1.5);
    made->setLevel(level);
    *made->getTitleSharedPtr() = title;
    // A record without a description is left without one instead of being given an empty text.
    if (!description.empty()) made->setDescription(description);
    return made;
}

// Puts the record in Model's queue, where it stays until drain(). The provider expects exactly
// this kind of shared pointer under "record"; another type is dropped.
void announce(std::shared_ptr<Morvik::Log::Record> const& made) {
    Model::sharedInstance()->scheduleEvent(EvtLogRecord, {{"record", made}});
}

// Counts how often the provider tells its listener to reload everything; other kinds of change are
// not counted.
class Resets : public CollectionChangesListener<int> {
public:
    void onCollectionChanged(ChangeType type, std::vector<int> const&) override {
        if (type == ChangeReset) ++count;
    }
    int count = 0;
};

// Every label under a widget, in child order.
void labelsOf(GUIWidget* widget, std::vector<std::string>& out) {
    // Looks at the widget itself first and then goes down into frames depth first, appending to
    // `out`. Because child order is kept, in a column that stacks upward the lowest label comes
    // first.
    if (auto* label = dynamic_cast<GUILabel*>(widget)) out.push_back(label->getString());
    if (auto* frame = dynamic_cast<GUIFrame*>(widget))
        for (auto const& child : frame->getWidgets()) labelsOf(child.get(), out);
}

// Gives the log widgets their fonts and catches outgoing mail. Records reach a provider either
// directly through addRecord or as events through Model, which need drain() before they can be
// seen.
class LogViewerTest : public guitest::ToolkitTest {
protected:
    void SetUp() override {
        guitest::ToolkitTest::SetUp();
        if (IsSkipped()) return;
        auto const fonts =
            engine::FileUtils::shared().getPackagePath() + "/assets/static/data/font/";
        // The two further font names get copies of the normal font. Overwriting matters because
        // SetUp runs for each test, and copy_file would otherwise fail on the files the previous
        // test left.
        for (char const* name : {"normal_outlined.fnt", "large.fnt"})
            std::filesystem::copy_file(fonts + "normal.fnt", fonts + name,
                                       std::filesystem::copy_options::overwrite_existing);
        Model::sharedInstance()->clear();
        // The call hands back the composer it replaces, which is kept for TearDown. The new one
        // sends nothing and writes into `mails` instead.
        oldComposer_ = PlatformMailSender::setComposer(
            [this](std::string const& to, std::string const& subject, std::string const& body,
                   std::string const& name, std::string const& text) {
                mails.push_back({to, subject, body, name, text});
            });
    }
    void TearDown() override {
        // The composer set by SetUp captures this fixture, so it has to be replaced before the
        // fixture is destroyed.
        PlatformMailSender::setComposer(oldComposer_);
        Model::sharedInstance()->clear();
        guitest::ToolkitTest::TearDown();
    }
    // Delivers the events waiting in Model; without it an announced record has not reached the
    // provider.
    void drain() { Model::sharedInstance()->update(0); }
    static void push(GUIWidget* button) {
        button->getDelegate()->onWidgetAction(button, 0, EvtWidgetPush, {});
    }

    // One entry per mail, in the composer's argument order: 0 address, 1 subject, 2 body, 3
    // attachment name, 4 attachment text.
    std::vector<std::vector<std::string>> mails;

private:
    PlatformMailSender::Composer oldComposer_;
};

// The count stays strictly below the capacity: the 10000th record pushes out the oldest, so 9999
// remain, r9999 down to r1. The memory total must give up the share of r0 as well.
TEST_F(LogViewerTest, TheNewestRecordsAreKeptBelowTheCapacityWithTheirMemory) {
    LogRecordsProvider provider(10000);
    std::uint64_t first = 0;
    for (int i = 0; i < 10000; ++i) {
        auto made = record(Morvik::Log::Info, "r" + std::to_string(i));
        // The size of one record is noted so that the test can rule out zero; the comparison of
        // the two totals would otherwise also hold if nothing were measured.
        if (i == 0) first = made->getUsedMemory();
        provider.addRecord(made);
    }
    EXPECT_EQ(provider.getCount(), 9999);
    std::uint64_t sum = 0;
    std::vector<std::string> titles;
    // Records are visited newest first, so the titles start at r9999.
    provider.forEachRecord([&](Morvik::Log::Record const& kept) {
        sum += kept.getUsedMemory();
        titles.push_back(*kept.getTitleSharedPtr());
    });
    EXPECT_EQ(provider.getUsedMemory(), sum);
    EXPECT_GT(first, 0u);
    EXPECT_EQ(titles.front(), "r9999");
    EXPECT_EQ(titles.back(), "r1"); // the oldest went
    // The valid indices are 0 to 9998; one past the end gives null rather than a widget.
    EXPECT_EQ(provider.get(9999), nullptr);
    provider.onClear();
    EXPECT_EQ(provider.getCount(), 0);
    EXPECT_EQ(provider.getUsedMemory(), 0u);
}

TEST_F(LogViewerTest, RecordsArriveOnModelAndMalformedOnesAreDropped) {
    LogRecordsProvider provider(100);
    announce(record(Morvik::Log::Error, "boom"));
    // Here "record" holds a string instead of a record, and the next event has no "record" at all.
    // Both are delivered in the same drain() as the good record, and the count must stay at 1.
    Model::sharedInstance()->scheduleEvent(EvtLogRecord, {{"record", std::string("text")}});
    Model::sharedInstance()->scheduleEvent(EvtLogRecord, {});
    drain();
    ASSERT_EQ(provider.getCount(), 1);
}

TEST_F(LogViewerTest, TheLoggersRecordsAndDiagnosticEventsReachTheViewerFromAnyThread) {
    LogRecordsProvider provider(100);
    Morvik::Log::post(Morvik::Log::Error, "on the GL thread", "details");
    // join() makes sure that the worker has posted before the dispatcher is updated. Its record
    // does not go to Model from the worker's thread but waits in the dispatcher.
    std::thread([] { Morvik::Log::post(Morvik::Log::Info, "from a worker"); }).join();
    // A diagnostic event becomes a record whose title joins its category and name, "net: lost",
    // and whose description is its message.
    Morvik::diagnostics::LogRecordOutput(Morvik::diagnostics::Event::all)
        .writeEvent(Morvik::diagnostics::Event("lost", Morvik::diagnostics::Event::warning, "net",
                                               "the context"));
    // Must come before drain(): this moves the worker's record into Model's queue, and drain()
    // then passes it to the provider. It therefore arrives after the diagnostic event, though it
    // was posted earlier, and heads the newest-first list.
    Morvik::Thread::Dispatcher::getInstance().update();
    drain();
    std::vector<std::string> titles;
    provider.forEachRecord([&](Morvik::Log::Record const& kept) {
        titles.push_back(*kept.getTitleSharedPtr() + "|" + kept.getDescription() + "|" +
                         std::to_string(kept.getLevel()));
    });
    // Newest first; the worker's record waited for the dispatcher's update.
    EXPECT_EQ(titles, (std::vector<std::string>{"from a worker||4", "net: lost|the context|10",
                                                "on the GL thread|details|1"}));
}

// Pausing holds back the notice to the listener, not the records: both are counted at once, and
// unpausing sends a single reset for the two. After that, a new record brings its own reset.
TEST_F(LogViewerTest, PausedRecordsAreCountedAndShownOnUnpause) {
    LogRecordsProvider provider(100);
    Resets resets;
    provider.setListener(&resets);
    provider.setPaused(true);
    provider.addRecord(record(Morvik::Log::Info, "a"));
    provider.addRecord(record(Morvik::Log::Info, "b"));
    EXPECT_EQ(provider.getCount(), 2);
    EXPECT_EQ(resets.count, 0);
    provider.setPaused(false);
    EXPECT_EQ(resets.count, 1);
    provider.addRecord(record(Morvik::Log::Info, "c"));
    EXPECT_EQ(resets.count, 2);
    // `resets` was declared after the provider and so is destroyed before it; detaching keeps the
    // provider from holding a pointer to a dead listener.
    provider.setListener(nullptr);
}

// The filter lists the levels to show, and an empty filter shows every level. With Error in it,
// the info record's frame stays in the list but is invisible and has no children, so indices do
// not shift.
TEST_F(LogViewerTest, TheFilterHidesOtherLevelsAndATitleOpensTheDescription) {
    LogRecordsProvider provider(100);
    provider.setRecordWidth(200);
    provider.addRecord(record(Morvik::Log::Info, "info"));
    provider.addRecord(record(Morvik::Log::Error, "error", "first\nsecond"));
    provider.addLevelFilter(Morvik::Log::Error);
    // Index 0 is the newest record, the error; the info record added before it is at index 1.
    auto const shown = std::dynamic_pointer_cast<GUIFrame>(provider.get(0));
    auto const hidden = std::dynamic_pointer_cast<GUIFrame>(provider.get(1));
    ASSERT_TRUE(shown && hidden);
    EXPECT_TRUE(shown->getIsVisible());
    EXPECT_FALSE(hidden->getIsVisible());
    EXPECT_EQ(hidden->getWidgetCount(), 0);
    provider.removeLevelFilter(Morvik::Log::Error);
    EXPECT_TRUE(provider.get(1)->getIsVisible());

    // The title button is the frame's second child; the inner frame stays
    // empty until the record is shown open.
    ASSERT_EQ(shown->getWidgetCount(), 2);
    GUIWidget* title = nullptr;
    // The button is recognised by its delegate, which the inner frame does not have.
    for (auto const& child : shown->getWidgets())
        if (child->getDelegate()) title = child.get();
    ASSERT_NE(title, nullptr);
    std::vector<std::string> before;
    labelsOf(shown.get(), before);
    // The description exists but is not laid out while the record is closed; the label shows the
    // time and the title.
    EXPECT_EQ(before, (std::vector<std::string>{"1.500 error"}));
    push(title);
    std::vector<std::string> after;
    labelsOf(provider.get(0).get(), after);
    // In child order: the description first, lowest in the upward column,
    // under its title.
    EXPECT_EQ(after, (std::vector<std::string>{"first\nsecond", "1.500 error"}));
}

TEST_F(LogViewerTest, ANewRecordKeepsTheWidgetsOfTheOthersShownAsNewOnesWould) {
    // The test keeps the records, since two providers are filled from them and their open state is
    // read back at the end.
    std::vector<std::shared_ptr<Morvik::Log::Record>> const records{
        record(Morvik::Log::Info, "one"), record(Morvik::Log::Error, "two", "why"),
        record(Morvik::Log::Info, "three")};
    LogRecordsProvider provider(100);
    provider.setRecordWidth(200);
    for (auto const& made : records) provider.addRecord(made);
    // Holding the widgets themselves keeps them alive, so equal pointers later mean the same
    // widget and not a new one at a reused address.
    std::vector<std::shared_ptr<GUIWidget>> before;
    for (int i = 0; i < provider.getCount(); ++i) before.push_back(provider.get(i));

    provider.addRecord(record(Morvik::Log::Info, "four"));
    ASSERT_EQ(provider.getCount(), 4);
    std::vector<std::shared_ptr<GUIWidget>> after;
    for (int i = 0; i < provider.getCount(); ++i) after.push_back(provider.get(i));
    // The new record takes index 0 and the others move up by one, so after[1] onwards must be
    // exactly the old widgets.
    EXPECT_EQ(std::vector(after.begin() + 1, after.end()), before) << "the newest comes first";

    // A second provider gets the same contents but builds its widgets after the last record is in.
    // Matching dumps show that a kept widget has no stale state from its earlier index. The
    // comparison comes before the push below, as the open state belongs to the shared records.
    LogRecordsProvider fresh(100);
    fresh.setRecordWidth(200);
    for (auto const& made : records) fresh.addRecord(made);
    fresh.addRecord(record(Morvik::Log::Info, "four"));
    for (int i = 0; i < provider.getCount(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(testing_support::dumpWidget(*after[std::size_t(i)]),
                  testing_support::dumpWidget(*fresh.get(i)));
    }

    // A kept title opens its own record.
    GUIWidget* title = nullptr;
    // Newest first the list is four, three, two, one, so index 2 is "two", which is records[1].
    for (auto const& child : dynamic_cast<GUIFrame&>(*after[2]).getWidgets())
        if (child->getDelegate()) title = child.get();
    ASSERT_NE(title, nullptr);
    push(title);
    // A kept button that still worked by its old index would open another record; this one had
    // index 1 before "four" arrived.
    EXPECT_TRUE(records[1]->getIsOpen());
    std::vector<std::string> opened;
    labelsOf(provider.get(2).get(), opened);
    EXPECT_EQ(opened, (std::vector<std::string>{"why", "1.500 two"}));
}

TEST_F(LogViewerTest, TheWindowShowsItsButtonOnlyAfterTheToggleAndOpensFromIt) {
    auto provider = std::make_shared<LogRecordsProvider>(100);
    // The 60 is the width the window takes once opened; until the toggle event it is hidden and 0
    // wide.
    auto window = Morvik::create<Modules::Log::Window>(provider, 60, 50);
    scene->addChild(window);
    EXPECT_FALSE(window->getIsVisible());
    EXPECT_EQ(window->getWidth(), 0);
    Model::sharedInstance()->scheduleEvent(EvtLogButton, {});
    drain();
    EXPECT_TRUE(window->getIsVisible());
    // Shown but closed, the window is just as wide as its button.
    EXPECT_EQ(window->getWidth(), window->getOpenCloseButton()->getWidth());
    std::vector<std::string> closed;
    labelsOf(window->getOpenCloseButton().get(), closed);
    EXPECT_EQ(closed, (std::vector<std::string>{"L"}));

    push(window->getOpenCloseButton().get());
    // The frames and the label read below are looked at after this point, so the test stops here
    // if the push did not open the window.
    ASSERT_TRUE(window->getIsOpened());
    EXPECT_EQ(window->getWidth(), 60);
    ASSERT_TRUE(window->getMainFrame() && window->getInfoFrame() && window->getLogLabel());
    std::vector<std::string> open;
    labelsOf(window->getOpenCloseButton().get(), open);
    EXPECT_EQ(open, (std::vector<std::string>{"CLOSE LOG"}));

    // Two filter buttons pressed, then a closing and an opening: every level
    // shows again.
    std::vector<GUIWidget*> filters;
    // The filter buttons have no accessor of their own, so they are found as the children whose
    // one label reads "filter". There must be one for each level of the logger.
    for (auto const& child : window->getInfoFrame()->getWidgets()) {
        std::vector<std::string> texts;
        labelsOf(child.get(), texts);
        if (texts == std::vector<std::string>{"filter"}) filters.push_back(child.get());
    }
    ASSERT_EQ(filters.size(), Morvik::Log::Default::getLogger().getLevels().size());
    push(filters[0]);
    push(filters[1]);
    EXPECT_EQ(provider->getLevelFilter().size(), 2u);
    // A second push takes the level out again, from 2 to 1. One level is left in the filter on
    // purpose, so that the closing and opening below have something to reset.
    push(filters[1]);
    EXPECT_EQ(provider->getLevelFilter().size(), 1u);
    push(window->getOpenCloseButton().get());
    push(window->getOpenCloseButton().get());
    EXPECT_TRUE(provider->getLevelFilter().empty());

    announce(record(Morvik::Log::Info, "x"));
    drain();
    // The label follows the provider's memory as records arrive: bytes divided by 1048576 (1024 ×
    // 1024), with two decimals.
    EXPECT_EQ(window->getLogLabel()->getString(),
              Morvik::format("Log: %.2fMb", double(provider->getUsedMemory()) / 1048576.0));
    scene->removeChild(window);
}

// Sending builds the text from the provider's records, closes the window and hands the mail to the
// fixture's composer before the call returns, so no drain() is needed.
TEST_F(LogViewerTest, SendingTheLogClosesTheWindowAndMailsItToTheAccount) {
    auto provider = std::make_shared<LogRecordsProvider>(100);
    // This record has neither title nor description and must leave no trace in the log text, which
    // holds the "boom" entry alone.
    provider->addRecord(record(Morvik::Log::Info, ""));
    provider->addRecord(record(Morvik::Log::Error, "boom", "details"));
    auto window = Morvik::create<Modules::Log::Window>(provider, 60, 50);
    window->setIsOpened(true);
    EXPECT_EQ(window->getLogString(), "boom:\n\tdetails\n\n");
    window->sendLog(nullptr);
    EXPECT_FALSE(window->getIsOpened());
    ASSERT_EQ(mails.size(), 1u);
    EXPECT_EQ(mails[0][0], MorvikServer::shared()->getLogEmail());
    // rfind with position 0 can match at the start only, so a result of 0 means that the subject
    // begins with this text.
    EXPECT_EQ(mails[0][1].rfind("Morvik log by ", 0), 0u);
    std::string const& body = mails[0][2];
    // Six fields but five line ends: the user id and the user name share a line, parted by the ";
    // ".
    EXPECT_EQ(std::count(body.begin(), body.end(), '\n'), 5);
    for (char const* line :
         {"userId: ", "; username: ", "device: ", "game_version: ", "platform: ", "lang: "})
        EXPECT_NE(body.find(line), std::string::npos) << line;
    EXPECT_EQ(mails[0][3].rfind("morvik_log_", 0), 0u);
    EXPECT_EQ(mails[0][4], "boom:\n\tdetails\n\n");

    provider->onClear();
    // The window is closed and the provider empty by now; a mail is still sent, with an empty log
    // text.
    window->sendLog(nullptr);
    ASSERT_EQ(mails.size(), 2u);
    EXPECT_EQ(mails[1][4], "");
}

} // namespace
