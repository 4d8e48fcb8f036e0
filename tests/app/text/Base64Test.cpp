// The strict Base64 codec of the stored settings: round trips of every tail
// length and the texts it must refuse.
#include "app/text/Base64.h"

#include <gtest/gtest.h>

namespace {

TEST(Base64Test, EncodesPaddedAndDecodesBack) {
    struct Case {
        char const* bytes;
        char const* text;
    } const cases[] = {{"", ""},        {"f", "Zg=="},        {"fo", "Zm8="},
                       {"foo", "Zm9v"}, {"foob", "Zm9vYg=="}, {"\xff\xfe?", "//4/"}};
    for (auto const& c : cases) {
        EXPECT_EQ(Base64::encode(c.bytes), c.text);
        auto const back = Base64::decode(c.text);
        ASSERT_TRUE(back) << c.text;
        EXPECT_EQ(*back, c.bytes);
    }
    std::string all;
    for (int i = 0; i < 256; ++i) all += static_cast<char>(i);
    EXPECT_EQ(Base64::decode(Base64::encode(all)), all);
}

TEST(Base64Test, RefusesAnythingButTheStrictForm) {
    for (char const* text : {"Zg", "Zg=", "Zm9vY", "Zg==Zg==", "Z===", "=Zg=", "Zm9v\n", "Zm 9",
                             "Zm-v", "Zm_v", "Zh==", "Zm9=", "Zm8", "Zm8A="})
        EXPECT_FALSE(Base64::decode(text)) << text;
}

} // namespace
