#include "resources/io/URI.h"

#include "ResourceTestSupport.h"
#include "platform/base/FileUtils.h"

#include <gtest/gtest.h>

namespace {

using resources_test::setSessionDomains;

class UriTest : public ::testing::Test {
protected:
    void TearDown() override { setSessionDomains("", ""); }
};

TEST_F(UriTest, ParsesDomainNameAndVersion) {
    setSessionDomains("https://info.test", "https://game.test");
    struct Case {
        std::string text, domain, filename, version, url;
    } cases[] = {
        {"static/data/x.png", "ld", "static/data/x.png", "", "static/data/x.png"},
        {"staticx", "ld", "staticx", "", "staticx"},
        {"stati", "https://game.test", "stati", "", "stati"},
        {"a?b?c", "https://game.test", "a?b", "c", "a?b?c"},
        {"a?", "https://game.test", "a", "", "a"},
        {"/data/a.png?5", "https://game.test", "/data/a.png", "5", "/data/a.png?5"},
        {"/shared/images/a.png?1", "https://info.test", "/shared/images/a.png", "1",
         "/shared/images/a.png?1"},
        {"shared/images/u/clan/7.png", "https://info.test", "shared/images/u/clan/7.png", "",
         "shared/images/u/clan/7.png"},
        {"x/shared/images/a.png", "https://game.test", "x/shared/images/a.png", "",
         "x/shared/images/a.png"},
    };
    for (auto const& c : cases) {
        URI uri(c.text);
        EXPECT_EQ(uri.domain, c.domain) << c.text;
        EXPECT_EQ(uri.filename, c.filename) << c.text;
        EXPECT_EQ(uri.version, c.version) << c.text;
        EXPECT_EQ(uri.url(), c.url) << c.text;
    }
    EXPECT_EQ(URI("/data/a.png?5").fullUrl(), "https://game.test/data/a.png?5");
    EXPECT_TRUE(URI("static/a").isLocal());
    EXPECT_FALSE(URI("/data/a.png").isLocal());
}

TEST_F(UriTest, EmptyInfoDomainFallsBackToGameDomain) {
    setSessionDomains("", "https://game.test");
    EXPECT_EQ(URI("/shared/images/a.png").domain, "https://game.test");
}

TEST_F(UriTest, WithoutSessionServerPathsHaveNoDomain) {
    URI uri("/data/a.png?3");
    EXPECT_EQ(uri.domain, "");
    EXPECT_FALSE(uri.isLocal());
    EXPECT_EQ(uri.fullUrl(), uri.url());
    EXPECT_EQ(uri.fullPath(), "");
}

TEST_F(UriTest, FullPathOfLocalFiles) {
    auto& files = engine::FileUtils::shared();
    EXPECT_EQ(URI("static/data/x.png").fullPath(), files.fullPathForFilename("static/data/x.png"));
    URI writable("cache/a?", "", URI::localDomainWritable());
    EXPECT_EQ(writable.url(), "cache/a?");
    EXPECT_EQ(writable.fullPath(), files.getWritablePath() + "cache/a?");
}

TEST_F(UriTest, EqualityHashAndEmptiness) {
    URI a("/x.png", "1", "https://h"), b("/x.png", "2", "https://h");
    EXPECT_FALSE(a == b);
    EXPECT_TRUE(a.withoutVersion() == b.withoutVersion());
    EXPECT_EQ(hash_value(a.withoutVersion()), hash_value(b.withoutVersion()));
    EXPECT_EQ(std::hash<URI>()(a), hash_value(a));
    EXPECT_TRUE(URI("", "", "").isEmpty());
    EXPECT_FALSE(URI("", "", "lw").isEmpty());
}

} // namespace
