// core::Strap: chunking of appended bytes, copies, and output.
#include "amf/Strap.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using core::Strap;

namespace {

// Drives a Strap through appends, copies, clearing and iteration, and checks both the bytes it
// gives back and how they are split into chunks. Chunk sizes are collected by walking the
// iterator, while the content is read through output into a string sized beforehand from size().
// The two checks are separate because a strap can hold the right bytes in the wrong chunks.
// Expected sizes rest on a chunk holding at most 1000 bytes.
std::vector<int> chunkSizes(Strap const& strap) {
    std::vector<int> sizes;
    for (Strap::Iterator it = strap.begin(); it != strap.end(); ++it) sizes.push_back(it.size());
    return sizes;
}

std::string content(Strap const& strap) {
    std::string bytes(static_cast<std::size_t>(strap.size()), '\0');
    strap.output(bytes.data());
    return bytes;
}

std::string pattern(int length) {
    std::string bytes;
    // Multiplying by 7 alone would repeat every 256 bytes; i / 251 breaks that cycle, so misplaced
    // data shows. Byte 0 is 0, while byte 256 is 1792 + 1, which is 1 as a char.
    for (int i = 0; i < length; ++i) bytes += static_cast<char>(i * 7 + i / 251);
    return bytes;
}

TEST(StrapTest, NeverAppendedHasNoChunk) {
    Strap strap;
    EXPECT_TRUE(strap.begin() == strap.end());
    EXPECT_TRUE(strap.empty());
    EXPECT_EQ(strap.size(), 0);
    strap.append("", 0);
    EXPECT_EQ(chunkSizes(strap), std::vector<int>{0}) << "an empty append creates the first chunk";
    EXPECT_TRUE(strap.empty());
}

TEST(StrapTest, AFullChunkStaysLastUntilTheNextByte) {
    Strap strap;
    std::string const bytes = pattern(1001);
    strap.append(bytes.data(), 1000);
    EXPECT_EQ(chunkSizes(strap), std::vector<int>{1000});
    strap.append(bytes[1000]);
    EXPECT_EQ(chunkSizes(strap), (std::vector<int>{1000, 1}));
    EXPECT_EQ(content(strap), bytes);
}

TEST(StrapTest, LargeAndSmallAppendsFillChunksInOrder) {
    std::string const bytes = pattern(2500);
    Strap once;
    once.append(bytes.data(), 2500);
    EXPECT_EQ(chunkSizes(once), (std::vector<int>{1000, 1000, 500}));
    EXPECT_EQ(content(once), bytes);

    Strap pieces;
    // Since 1000 is not a multiple of 7, some pieces cross a chunk boundary: the one at 994 puts 6
    // bytes in the first chunk and 1 in the second.
    for (std::size_t at = 0; at < bytes.size(); at += 7)
        pieces.append(static_cast<void const*>(bytes.data() + at),
                      static_cast<int>(std::min<std::size_t>(7, bytes.size() - at)));
    EXPECT_EQ(chunkSizes(pieces), (std::vector<int>{1000, 1000, 500}));
    EXPECT_EQ(content(pieces), bytes);
    EXPECT_EQ(pieces.size(), 2500);
}

TEST(StrapTest, CopyKeepsBytesAndChunking) {
    std::string const bytes = pattern(1005);
    Strap original;
    original.append(bytes.data(), 1000);
    original.append(bytes.data() + 1000, 5);
    Strap copy(original);
    EXPECT_EQ(chunkSizes(copy), (std::vector<int>{1000, 5}));
    EXPECT_EQ(content(copy), bytes);

    Strap assigned;
    assigned.append("old", 3);
    assigned = original;
    EXPECT_EQ(content(assigned), bytes);
    Strap const& self = assigned; // named, so the self-assignment is not flagged
    assigned = self;
    EXPECT_EQ(content(assigned), bytes);
}

TEST(StrapTest, AppendAnotherBufferAndItself) {
    Strap a, b;
    a.append("abc", 3);
    b.append(pattern(1200).data(), 1200);
    a.append(b);
    EXPECT_EQ(content(a), "abc" + pattern(1200));
    // Source and target are one object, so the copy must stop at the 1203 bytes held before the
    // call. The result is 2406 bytes, split 1000, 1000 and 406.
    a.append(a);
    EXPECT_EQ(content(a), "abc" + pattern(1200) + "abc" + pattern(1200));
    EXPECT_EQ(chunkSizes(a), (std::vector<int>{1000, 1000, 406}));
}

TEST(StrapTest, ClearFreesEverything) {
    Strap strap;
    strap.append(pattern(3000).data(), 3000);
    strap.clear();
    EXPECT_TRUE(strap.begin() == strap.end());
    EXPECT_EQ(strap.size(), 0);
    strap.append('x');
    EXPECT_EQ(content(strap), "x");
}

TEST(StrapTest, IteratorSteps) {
    Strap strap;
    strap.append(pattern(2001).data(), 2001);
    Strap::Iterator it = strap.begin();
    // The postfix step must return the old position while it itself moves on to the second chunk.
    Strap::Iterator before = it++;
    EXPECT_TRUE(before == strap.begin());
    EXPECT_EQ(it.size(), 1000);
    EXPECT_EQ((++it).size(), 1);
    EXPECT_TRUE(++it == strap.end());
}

} // namespace
