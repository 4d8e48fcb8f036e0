// The load controller: trickle reading of a skippable item, all-at-once
// reading and the pause and retry of a failed one, skipping with event 383,
// and items that have nothing to load. Requests go to a recorder in place of
// the resource manager; answers are events on Model as the manager raises them.
#include "resources/loading/LoadController.h"
#include "app/bus/EventRead.h"
#include "app/bus/Model.h"
#include "world/AmfLoader.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <memory>
#include <string>
#include <vector>

namespace {

// A load item with a fixed list of files that writes to a log when it is finished and when it is
// destroyed. The release entries show when the controller lets go of an item, provided the test
// keeps no pointer of its own.
class Item : public LoadItemInterface {
public:
    Item(std::string name, std::vector<std::string> files, bool canSkip, bool immediate = false)
        : LoadItemInterface(name, canSkip, std::nullopt, std::nullopt, canSkip), files_(files) {
        setIsNeedSkipImmediately(immediate);
    }
    // Each file brings a size of 10 and raises the total count as it is added, so an item named
    // "five" with five files reaches the view as "five 5".
    void initLoad() override {
        for (std::string const& file : files_)
            addFileInfo(LoadFileInfo(file, ResourcesNeedData::No{}, 10), false,
                        CalculateTotalCount::Update);
    }
    void finishLoad() override { log->push_back("finish " + getLoadText()); }
    ~Item() override {
        if (log) log->push_back("release " + getLoadText());
    }
    // Shared, so that it outlives the item, and so that a test can give several items one log and
    // see the order of their entries.
    std::shared_ptr<std::vector<std::string>> log = std::make_shared<std::vector<std::string>>();

private:
    std::vector<std::string> files_;
};

class View : public LoadViewInterface {
public:
    void onNextLoadItemInterface(std::string const& text, std::uint64_t count,
                                 std::optional<std::uint64_t>, bool,
                                 std::optional<std::string> const&,
                                 std::optional<std::string> const&) override {
        shown.push_back(text + " " + std::to_string(count));
    }
    void setLoadProgress(std::uint64_t received, std::optional<std::uint64_t> size) override {
        // Packs both values into one number: 5 files and 40 bytes give 5040. A missing size
        // becomes 999, so real sizes have to stay below that to be told apart.
        progress.push_back(received * 1000 + (size ? *size : 999));
    }
    std::vector<std::string> shown;
    std::vector<std::uint64_t> progress;
};

// Collects the file names of the failure events, so a test can tell how many were raised and for
// which file. It hears only what is raised after it registers, so it has to exist before the first
// failure.
class Failures : public EventListener {
public:
    Failures() { Model::sharedInstance()->addEventListener(EvtLoadFileFailed, this); }
    void onEvent(Evt, EventDispatcher*, EventData const& data) override {
        urls.push_back(getEventData<std::string>(data, "url", ""));
    }
    std::vector<std::string> urls;
};

// Plays the resource manager's part: the event is queued and the update delivers it, so the
// controller has reacted by the time this returns. Events that the controller's reaction schedules
// may need a further update. AmfLoaderBase is answered with EvtResourceAmf, the plain items with
// the default.
void answer(std::string const& url, bool success, Evt evt = EvtResourceRead) {
    EventData payload{{"url", url}, {"success", success}};
    if (!success) payload["error_condition"] = std::make_error_condition(std::errc::io_error);
    Model::sharedInstance()->scheduleEvent(evt, payload);
    Model::sharedInstance()->update(0.0f);
}

// Model is shared by the whole process, so it is cleared at both ends to keep the events of one
// test away from the next.
class LoadControllerTest : public ::testing::Test {
protected:
    void SetUp() override { Model::sharedInstance()->clear(); }
    void TearDown() override { Model::sharedInstance()->clear(); }
    std::vector<std::string> asked;
    // Only notes the name; nothing is answered until the test calls answer(). The function holds a
    // pointer to the fixture, so a controller must not outlive it; here each one is local to a
    // test body.
    LoadController::Request recorder() {
        return [this](std::string const& name, ResourcesNeedData const&) { asked.push_back(name); };
    }
};

TEST_F(LoadControllerTest, ASkippableItemKeepsThreeInFlight) {
    auto view = std::make_shared<View>();
    auto item =
        std::make_shared<Item>("five", std::vector<std::string>{"a", "b", "c", "d", "e"}, true);
    LoadController controller(recorder());
    controller.startLoad(view, {item});
    // Three requests fill the slots; d and e wait until an answer frees one.
    EXPECT_EQ(asked, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(view->shown, (std::vector<std::string>{"five 5"}));
    answer("b", true);
    EXPECT_EQ(asked, (std::vector<std::string>{"a", "b", "c", "d"}));
    answer("a", false) /* skip on debug: counted and dropped */;
    // The failed file frees its slot just as a read one does, so the last name goes out.
    EXPECT_EQ(asked, (std::vector<std::string>{"a", "b", "c", "d", "e"}));
    answer("zz", true); // not a file of the item
    answer("b", true);  // counted already
    // Only b and a count: the unknown name and the second answer for b change nothing.
    EXPECT_EQ(item->getReceivedFileCount(), 2u);
    for (char const* name : {"c", "d", "e"}) answer(name, true);
    EXPECT_TRUE(controller.isFinish());
    EXPECT_EQ(asked.size(), 5u);
    // There is no release entry because the test still holds the item.
    EXPECT_EQ(*item->log, (std::vector<std::string>{"finish five"}));
    // Sizes come from the in-flight entries: 10 bytes a file, the failed one
    // counted without its size.
    EXPECT_EQ(view->progress.back(), 5u * 1000 + 40u);
}

TEST_F(LoadControllerTest, AFailedFilePausesAndTheRetryAsksThePendingOnes) {
    Failures failures;
    auto loader = std::make_shared<AmfLoaderBase>("tables");
    for (char const* name : {"a.amf", "b.amf", "c.amf"})
        loader->addAmfFromFileName(std::string(name), {},
                                   [](boost::any const&, std::string const&) { return true; });
    LoadController controller(recorder());
    controller.startLoad({}, {loader});
    EXPECT_EQ(asked.size(), 3u) << "all at once";
    answer("a.amf", true, EvtResourceAmf);
    answer("b.amf", false, EvtResourceAmf);
    answer("c.amf", false, EvtResourceAmf);
    EXPECT_EQ(failures.urls, (std::vector<std::string>{"b.amf"})) << "one 279 for the item";
    // The item with the failed files stays current, so the controller cannot finish yet.
    EXPECT_FALSE(controller.isFinish());

    asked.clear();
    EXPECT_TRUE(controller.tryPause());
    answer("b.amf", true, EvtResourceAmf); // paused: not heard
    // The answer given during the pause is lost, so the file is still pending and the retry has to
    // ask for it again. a.amf arrived before the pause and is left out.
    EXPECT_TRUE(loader->isPending("b.amf"));
    controller.retryAfterPause();
    // The order in which the retry asks is not checked, so the names are sorted first.
    std::sort(asked.begin(), asked.end());
    EXPECT_EQ(asked, (std::vector<std::string>{"b.amf", "c.amf"}));
    answer("b.amf", true, EvtResourceAmf);
    answer("c.amf", true, EvtResourceAmf);
    EXPECT_TRUE(controller.isFinish());
    EXPECT_FALSE(controller.tryPause()) << "no current item";
}

TEST_F(LoadControllerTest, SkipKeepsItemsThatCannotSkipOrSkipAtOnce) {
    auto log = std::make_shared<std::vector<std::string>>();
    // Items share one log and, unless told otherwise, the file name f, so a single answer for f
    // serves whichever item is current.
    auto make = [&](std::string name, bool canSkip, bool immediate,
                    std::vector<std::string> files = {"f"}) {
        auto item = std::make_shared<Item>(name, files, canSkip, immediate);
        item->log = log;
        return item;
    };
    LoadController controller(recorder());
    // No pointer to the items is kept here, so each release entry marks the moment the controller
    // drops one.
    controller.startLoad({}, {make("current", true, false), make("skippable", true, false),
                              make("fixed", false, false), make("immediate", true, true),
                              make("empty", false, false, {}), make("later", true, false)});
    // The event type asks for the skip; "other" is not a file of any item.
    answer("other", true, EvtSkipLoadItem);
    // "skippable" and "later" leave the queue; "fixed" becomes current.
    EXPECT_EQ(*log, (std::vector<std::string>{"release skippable", "release later",
                                              "finish current", "release current"}));
    ASSERT_NE(controller.getCurrentItem(), nullptr);
    EXPECT_EQ(controller.getCurrentItem()->getLoadText(), "fixed");
    log->clear();
    asked.clear();
    answer("f", true);
    // "immediate" is current but asks for nothing; its own 383 completes it,
    // and the item without files is released without finishLoad.
    EXPECT_TRUE(asked.empty());
    Model::sharedInstance()->update(0.0f);
    EXPECT_TRUE(controller.isFinish());
    // "empty" stands behind "immediate" in the queue but is released first: the finished item is
    // held until the controller has moved past what follows it.
    EXPECT_EQ(*log, (std::vector<std::string>{"finish fixed", "release fixed", "finish immediate",
                                              "release empty", "release immediate"}));
}

TEST_F(LoadControllerTest, EmptyItemsAndAViewThatGoes) {
    LoadController empty(recorder());
    empty.startLoad({}, {});
    EXPECT_TRUE(empty.isFinish());
    // With no file to wait for, the item is passed over within startLoad itself, without an answer
    // or an update.
    empty.startLoad({}, {std::make_shared<Item>("none", std::vector<std::string>{}, false)});
    EXPECT_TRUE(empty.isFinish());

    auto view = std::make_shared<View>();
    LoadController controller(recorder());
    controller.startLoad(
        view, {std::make_shared<Item>("two", std::vector<std::string>{"x", "y"}, false)});
    std::weak_ptr<View> weak = view;
    // This drops the test's own reference while both files are still awaited. The controller must
    // go on without the view and must not keep it alive, which the expired pointer shows at the
    // end.
    view.reset();
    answer("x", true);
    answer("y", true);
    EXPECT_TRUE(controller.isFinish());
    EXPECT_TRUE(weak.expired());
}

} // namespace
