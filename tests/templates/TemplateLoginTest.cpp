// A synthetic login in which every loaded key's file is encoded, parsed on
// two workers and applied; skipped and corrupt files keep the old table
// until a retry brings a good copy.
#include "TemplateLoginFixture.h"

#include <gtest/gtest.h>

using namespace templates_test;

namespace {

TEST_F(TemplateLoaderTest, SyntheticLoginAppliesEveryLoadedKey) {
    // Every loaded key is listed with its order as mtime, but "houses" has
    // mtime 0, "npcs" is not listed, "lookGroups" is listed as null and
    // "looks" arrives corrupt.
    Amf templates(Amf::TypeArray);
    for (auto const& row : Morvik::Templates::kTemplateKeys) {
        if (!row.enabled) continue;
        std::string const key = row.key;
        if (key == "npcs") continue;
        templates[key] =
            key == "lookGroups" ? null() : object({{"mtime", key == "houses" ? 0 : row.order}});
    }
    world.setConfig(object(
        {{"settings", object({{"pathAmfObjects", "data/amf/"}})}, {"templates", templates}}));
    // The tables those four keys held before this login.
    world.setHouses(AmfLongMap<House>(object({{"1", object({{"title", "old house"}})}})));
    world.setNpcs(AmfLongMap<Npc>(object({{"1", object({{"title", "old npc"}})}})));
    world.setLookGroups(AmfLongMap<LookGroup>(object({{"1", object({{"title", "old group"}})}})));
    world.setLooks(AmfLongMap<Look>(object({{"1", object({{"title", "old look"}})}})));

    FailureListener failures;
    std::vector<LoginFile> files;
    auto loaderItem = std::make_shared<AmfLoader>();
    AmfLoader& loader = *loaderItem;
    LoadController controller([&](std::string const& url, ResourcesNeedData const& needData) {
        files.push_back(LoginFile{0, "", url, needData, {}, std::nullopt});
    });
    controller.startLoad({}, {loaderItem});
    EXPECT_TRUE(world.getIsNeedDelayStartGame()) << "the game waits for the load";

    // Encode each file with the client's own encoder.
    std::map<std::string, LoginFile*> byKey;
    for (LoginFile& file : files) {
        std::string const prefix = "data/amf/";
        ASSERT_EQ(file.url.rfind(prefix, 0), 0u) << file.url;
        std::size_t const dot = file.url.find(".amf?ux=");
        ASSERT_NE(dot, std::string::npos) << file.url;
        file.key = file.url.substr(prefix.size(), dot - prefix.size());
        file.position = std::stoi(file.url.substr(dot + 8));
        byKey[file.key] = &file;
    }
    int enabledCount = 0;
#define TEMPLATES_TEST_ENCODE_(order, key, state, kind, Type, Table, Lookup, Setter)               \
    MORVIK_TPL_IF_##state({                                                                        \
        ++enabledCount;                                                                            \
        auto found = byKey.find(key);                                                              \
        if (found != byKey.end()) {                                                                \
            EXPECT_EQ(found->second->position, order) << key;                                      \
            found->second->bytes =                                                                 \
                encodeFile(fileFor<Type>(order, key, Morvik::Templates::TemplateKind::kind));      \
        }                                                                                          \
    })
    MORVIK_TEMPLATE_KEYS(TEMPLATES_TEST_ENCODE_)
#undef TEMPLATES_TEST_ENCODE_
    EXPECT_EQ(enabledCount, std::count_if(std::begin(Morvik::Templates::kTemplateKeys),
                                          std::end(Morvik::Templates::kTemplateKeys),
                                          [](auto const& row) { return row.enabled; }))
        << "every loaded key takes part";
    EXPECT_EQ(files.size(), std::size_t(enabledCount - 3)) << "houses, npcs, lookGroups skipped";
    for (char const* skipped : {"houses", "npcs", "lookGroups"})
        EXPECT_EQ(byKey.count(skipped), 0u) << skipped;
    ASSERT_EQ(byKey.count("looks"), 1u);
    byKey["looks"]->bytes.resize(byKey["looks"]->bytes.size() / 2);
    std::string const looksUrl = byKey["looks"]->url;
    ResourcesNeedData const looksNeed = byKey["looks"]->needData;

    // Apply on this (the GL) thread in key-table order (byKey's pointers
    // are not used past here).
    parseOnTwoWorkers(files);
    for (LoginFile const& file : files) deliver(file.url, file.parsed);

        // Every table but the corrupt one is the new one.
#define TEMPLATES_TEST_CHECK_(order, key, state, kind, Type, Table, Lookup, Setter)                \
    MORVIK_TPL_IF_##state(if (byKey.count(key) && std::string(key) != "looks" &&                   \
                              std::string(key) != "translation") {                                 \
        EXPECT_TRUE(applied(world.get##Table(), order, key)) << key;                               \
    })
    MORVIK_TEMPLATE_KEYS(TEMPLATES_TEST_CHECK_)
#undef TEMPLATES_TEST_CHECK_
    // A login's translations wait for the entry into the game.
    ASSERT_NE(world.getPendingTranslations(), nullptr);
    EXPECT_TRUE(applied(*world.getPendingTranslations(), 62, "translation"));
    EXPECT_EQ(world.getItemTplById(15)->get<1>(), "itemTpls");
    EXPECT_EQ(world.getSettings().get<0>(), "7");
    ASSERT_NE(world.getAreaLinkById(5), nullptr) << "the loader's setter for areaLinks ran";

    // The skipped keys and the corrupt one keep what they held.
    EXPECT_EQ(world.getHouseById(1)->get<1>(), "old house");
    EXPECT_EQ(world.getNpcById(1)->get<1>(), "old npc");
    EXPECT_EQ(world.getLookGroupById(1)->get<1>(), "old group");
    EXPECT_EQ(world.getLookById(1)->get<1>(), "old look");
    EXPECT_EQ(failures.urls, (std::vector<std::string>{looksUrl}));
    EXPECT_TRUE(loader.isPending(looksUrl));
    EXPECT_EQ(loader.getPendingFileNames().size(), 1u);
    EXPECT_FALSE(controller.isFinish()) << "a failed file holds the load";
    EXPECT_EQ(loader.getReceivedFileCount(), files.size() - 1);
    EXPECT_TRUE(world.getIsNeedDelayStartGame());

    // The retry asks for the failed file alone; a good copy completes the
    // load, and the version check (no application version here) lets the
    // game start.
    std::size_t const asked = files.size();
    ASSERT_TRUE(controller.tryPause());
    controller.retryAfterPause();
    ASSERT_EQ(files.size(), asked + 1);
    EXPECT_EQ(files.back().url, looksUrl);
    Amf good = object({{"2", object({{"id", 2}, {"title", "new look"}})}});
    deliver(looksUrl, looksNeed.amf()->convert(good));
    EXPECT_TRUE(controller.isFinish());
    EXPECT_EQ(world.getLookById(1), nullptr);
    ASSERT_NE(world.getLookById(2), nullptr);
    EXPECT_EQ(world.getLookById(2)->get<1>(), "new look");
    EXPECT_FALSE(world.getIsNeedDelayStartGame());
    EXPECT_FALSE(loader.tryReinitErrorFiles()) << "nothing left to ask for";
}

} // namespace
