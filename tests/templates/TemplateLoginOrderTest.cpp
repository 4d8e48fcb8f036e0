// A login of every loaded key: each file applied once, when its own result
// arrives, in key-table order.
#include "TemplateLoginFixture.h"

#include <gtest/gtest.h>

using namespace templates_test;

namespace {

// Every loaded key of the table in one login: each file is applied when its
// result arrives, once, in key-table order; "chests" (mtime 0) is not asked
// for and keeps its table; a corrupt "spells" stays pending with the old
// spells kept until a retry.
TEST_F(TemplateLoaderTest, LoginOfEveryLoadedKeyAppliesEachOnceInKeyOrder) {
    Amf templates(Amf::TypeArray);
    int enabledRows = 0;
    for (auto const& row : Morvik::Templates::kTemplateKeys) {
        if (!row.enabled) continue;
        ++enabledRows;
        std::string const key = row.key;
        templates[key] = object({{"mtime", key == "chests" ? 0 : row.order}});
    }
    world.setConfig(object(
        {{"settings", object({{"pathAmfObjects", "data/amf/"}})}, {"templates", templates}}));
    world.setChests(AmfLongMap<Chest>(object({{"1", object({{"title", "old chest"}})}})));
    world.setSpells(AmfLongMap<Spell>(object({{"1", object({{"title", "old spell"}})}})));

    FailureListener failures;
    std::vector<LoginFile> files;
    auto loaderItem = std::make_shared<AmfLoader>();
    LoadController controller([&](std::string const& url, ResourcesNeedData const& needData) {
        files.push_back(LoginFile{0, "", url, needData, {}, std::nullopt});
    });
    controller.startLoad({}, {loaderItem});
    ASSERT_EQ(files.size(), std::size_t(enabledRows - 1)) << "all but chests";
    std::map<std::string, LoginFile*> byKey;
    for (LoginFile& file : files) {
        std::size_t const dot = file.url.find(".amf?ux=");
        ASSERT_NE(dot, std::string::npos) << file.url;
        file.key = file.url.substr(9, dot - 9);
        file.position = std::stoi(file.url.substr(dot + 8));
        byKey[file.key] = &file;
    }
    EXPECT_EQ(byKey.count("chests"), 0u);
#define TEMPLATES_TEST_ENCODE_(order, key, state, kind, Type, Table, Lookup, Setter)               \
    MORVIK_TPL_IF_##state(if (auto found = byKey.find(key); found != byKey.end()) {                \
        found->second->bytes =                                                                     \
            encodeFile(fileFor<Type>(order, key, Morvik::Templates::TemplateKind::kind));          \
    })
    MORVIK_TEMPLATE_KEYS(TEMPLATES_TEST_ENCODE_)
#undef TEMPLATES_TEST_ENCODE_
    ASSERT_EQ(byKey.count("spells"), 1u);
    byKey["spells"]->bytes.resize(byKey["spells"]->bytes.size() / 2);
    std::string const spellsUrl = byKey["spells"]->url;

    parseOnTwoWorkers(files);

    // Whether the key's table in World is the one of this login.
    std::map<std::string, std::function<bool()>> isNew;
#define TEMPLATES_TEST_CHECK_(order, key, state, kind, Type, Table, Lookup, Setter)                \
    MORVIK_TPL_IF_##state(isNew[key] = [this] { return applied(world.get##Table(), order, key); };)
    MORVIK_TEMPLATE_KEYS(TEMPLATES_TEST_CHECK_)
#undef TEMPLATES_TEST_CHECK_
    // A translation with a file name waits for the start of the game.
    isNew["translation"] = [this] {
        AmfMap<std::string> const* pending = world.getPendingTranslations();
        return pending != nullptr && applied(*pending, 62, "translation");
    };
    ASSERT_EQ(isNew.size(), std::size_t(enabledRows));
    // Each file's table changes when its own result arrives, not before: the
    // results, given in key-table order, are applied in that order.
    for (std::size_t i = 0; i < files.size(); ++i) {
        if (files[i].key == "spells") continue;
        EXPECT_FALSE(isNew[files[i].key]()) << files[i].key << " before its result";
        deliver(files[i].url, files[i].parsed);
        EXPECT_TRUE(isNew[files[i].key]()) << files[i].key;
        if (i + 1 < files.size()) {
            EXPECT_FALSE(isNew[files[i + 1].key]()) << files[i + 1].key << " applied early";
        }
    }
    // Once each: a second result for an applied file changes nothing.
    for (LoginFile const& file : files) {
        if (file.key == "spells") continue;
        deliver(file.url, file.needData.amf()->convert(Amf(Amf::TypeArray)));
        EXPECT_TRUE(isNew[file.key]()) << file.key << " applied twice";
    }
    deliver(spellsUrl, std::nullopt);

    EXPECT_EQ(world.getChestById(1)->get<"title">(), "old chest") << "not listed: untouched";
    ASSERT_NE(world.getSpellById(1), nullptr);
    EXPECT_EQ(world.getSpellById(1)->get<"title">(), "old spell");
    EXPECT_EQ(failures.urls, (std::vector<std::string>{spellsUrl}));
    EXPECT_EQ(loaderItem->getPendingFileNames(), (std::vector<std::string>{spellsUrl}));
    EXPECT_FALSE(controller.isFinish());
    EXPECT_TRUE(loaderItem->tryReinitErrorFiles()) << "the corrupt file is asked for again";
    EXPECT_TRUE(loaderItem->isPending(spellsUrl));
}

} // namespace
