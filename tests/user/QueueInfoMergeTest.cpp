// A queue update's "info" merged into the player's queue entry: each of the
// two maps is replaced only by an update whose "info" gives it entries, so an
// update with an empty or absent "info" keeps what the entry holds.
#include "support/AmfValues.h"

#include "app/bus/Model.h"
#include "messages/records/QueueRecords.h"
#include "user/UserVO.h"

#include <gtest/gtest.h>

#include <memory>

using core::Amf;
using testing_support::dense;
using testing_support::null;
using testing_support::object;

namespace {

class QueueInfoMergeTest : public testing::Test {
protected:
    void SetUp() override {
        Model::sharedInstance()->clear();
        user = std::make_unique<UserVO>();
    }
    void TearDown() override {
        user.reset();
        Model::sharedInstance()->clear();
    }
    std::unique_ptr<UserVO> user;
};

TEST_F(QueueInfoMergeTest, EachMapIsReplacedOnlyByAnInfoThatFillsIt) {
    struct Step {
        char const* what;
        Amf update;
        AmfLongMap<int> info;
        AmfMap<int> stringInfo;
    };
    Step const steps[] = {
        {"both maps",
         object({{"id", 3}, {"info", object({{"1", 4}, {"a", 2}})}}),
         {{1, 4}},
         {{"1", 4}, {"a", 2}}},
        {"empty info", object({{"id", 3}, {"info", object({})}}), {{1, 4}}, {{"1", 4}, {"a", 2}}},
        {"null info", object({{"id", 3}, {"info", null()}}), {{1, 4}}, {{"1", 4}, {"a", 2}}},
        {"no info", object({{"id", 3}, {"bid", 7}}), {{1, 4}}, {{"1", 4}, {"a", 2}}},
        {"text keys only", object({{"id", 3}, {"info", object({{"b", 1}})}}), {{1, 4}}, {{"b", 1}}},
        {"a list", object({{"id", 3}, {"info", dense({Amf(9)})}}), {{0, 9}}, {{"0", 9}}},
    };
    for (Step const& step : steps) {
        user->updateQueueInfo(QueueData(step.update), false);
        UserQueue const* entry = user->getQueueById(3);
        ASSERT_NE(entry, nullptr) << step.what;
        EXPECT_EQ(entry->getInfo(), step.info) << step.what;
        EXPECT_EQ(entry->getStringInfo(), step.stringInfo) << step.what;
    }
    EXPECT_EQ(user->getQueueById(3)->get<"bid">(), 7);
}

} // namespace
