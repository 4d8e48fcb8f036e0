// Encoding of an address's query: what is kept, dropped and escaped.
#include "network/http/QueryEncoding.h"

#include <gtest/gtest.h>

namespace {

TEST(QueryEncoding, EncodesNamesAndValuesAndDropsBrokenTokens) {
    // Runs of separators count as one, so a==b becomes a=b, while a=b=c has three parts and is
    // dropped like the bare flag. A plus and %20 are both read as a space, but %2F is not decoded:
    // its percent sign is escaped again, giving %252F.
    struct {
        char const* in;
        char const* out;
    } const cases[] = {
        {"/a/b", "/a/b"},
        {"/a/b?", "/a/b"},
        {"/page?q=a b&x=1", "/page?q=a%20b&x=1"},
        {"/page?q=a+b", "/page?q=a%20b"},
        {"/page?q=a%20b", "/page?q=a%20b"},
        {"/page?flag&x=1", "/page?x=1"},
        {"/page?a=b=c&x=1", "/page?x=1"},
        {"/page?a==b", "/page?a=b"},
        {"/page?n=", "/page?n="},
        {"/page?=v", "/page?=v"},
        {"/page?p=%2F", "/page?p=%252F"},
        {"/page?path=/x/y", "/page?path=/x/y"},
        {"/page??a=1&&b=2", "/page?a=1&b=2"},
        {"/p?t=Привет", "/p?t=%D0%9F%D1%80%D0%B8%D0%B2%D0%B5%D1%82"},
        {"/p?k=a:b,c!", "/p?k=a%3Ab%2Cc%21"},
    };
    for (auto const& c : cases)
        EXPECT_EQ(Morvik::Network::Detail::getUriWithEncodedQuery(c.in), c.out) << c.in;
}

} // namespace
