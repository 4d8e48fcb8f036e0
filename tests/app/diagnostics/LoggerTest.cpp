#include "app/diagnostics/Logger.h"

#include <gtest/gtest.h>

using namespace Morvik::Log;

namespace {

TEST(LoggerTest, DefaultLoggerColoursEveryLevel) {
    auto& logger = Default::getLogger();
    EXPECT_EQ(&logger, &Default::getLogger());
    EXPECT_EQ(logger.getLimit(), 1000u);
    EXPECT_EQ(logger.getLevels().size(), 13u);
    EXPECT_EQ(Default::getColor(LevelId(0)), (engine::Color3B{255, 0, 255}));
    EXPECT_EQ(Default::getColor(LevelId(7)), (engine::Color3B{132, 193, 255}));
    EXPECT_EQ(Default::getColor(LevelId(10)), (engine::Color3B{254, 207, 156}));
    EXPECT_EQ(Default::getColor(LevelId(12)), (engine::Color3B{255, 255, 0}));
    try {
        Default::getColor(LevelId(13));
        ADD_FAILURE() << "level 13 has no colour";
    } catch (std::out_of_range const& e) {
        EXPECT_STREQ(e.what(), "unordered_map::at: key not found");
    }
    EXPECT_TRUE(logger.isEnabled());
    logger.setEnabled(false);
    EXPECT_FALSE(logger.isEnabled());
    logger.setEnabled(true);
}

TEST(LoggerTest, ALimitOfZeroBecomesOne) {
    EXPECT_EQ(Logger(0, {}).getLimit(), 1u);
    Logger logger(5, {{LevelId(3), {1, 2, 3}}});
    EXPECT_EQ(logger.getLimit(), 5u);
    EXPECT_EQ(logger.getLevels().at(LevelId(3)), (engine::Color3B{1, 2, 3}));
}

TEST(LoggerTest, RecordKeepsItsDescriptionCompressedAndHandsItOutInPieces) {
    Record record(12.5);
    EXPECT_EQ(record.getTimeString(), "12.500");
    EXPECT_EQ(Record(0.0004).getTimeString(), "0.000");
    EXPECT_FALSE(record.getIsOpen());
    *record.getTitleSharedPtr() = "title";
    EXPECT_EQ(*record.getTitleSharedPtr(), "title");

    std::list<std::string> pieces;
    record.getDescription(pieces);
    EXPECT_TRUE(pieces.empty());
    EXPECT_EQ(record.getDescription(), "");

    std::string description;
    for (int i = 0; description.size() < 40000; ++i) description += std::to_string(i) + ",";
    description.resize(40000);
    description[100] = '\0';
    std::size_t emptyMemory = record.getUsedMemory();
    record.setDescription(description);
    EXPECT_EQ(record.getDescription(), description);
    record.getDescription(pieces);
    ASSERT_EQ(pieces.size(), 3u);
    EXPECT_EQ(pieces.front().size(), 16200u);
    EXPECT_EQ(std::next(pieces.begin())->size(), 16200u);
    EXPECT_EQ(pieces.back().size(), 7600u);
    std::string joined;
    for (auto const& p : pieces) joined += p;
    EXPECT_EQ(joined, description);
    // The compressed text counts, not the 40000 bytes it stands for.
    EXPECT_GT(record.getUsedMemory(), emptyMemory);
    EXPECT_LT(record.getUsedMemory(), emptyMemory + 40000);
}

TEST(LoggerTest, UsedMemoryCountsTheTextsCapacities) {
    Record record(1);
    std::string const sso;
    std::size_t inlineCapacity = sso.capacity();
    EXPECT_EQ(record.getUsedMemory(), sizeof(Record) + 3 * inlineCapacity);
    record.getTitleSharedPtr()->assign(1000, 'x');
    EXPECT_EQ(record.getUsedMemory(),
              sizeof(Record) + 2 * inlineCapacity + record.getTitleSharedPtr()->capacity());
    EXPECT_GE(record.getTitleSharedPtr()->capacity(), 1000u);
}

TEST(LoggerTest, ThreadNameIsUndefinedUntilSet) {
    EXPECT_EQ(Morvik::Debug::ThisThread::getName(), "undefined");
    Morvik::Debug::ThisThread::setName("GL thread");
    EXPECT_EQ(Morvik::Debug::ThisThread::getName(), "GL thread");
}

} // namespace
