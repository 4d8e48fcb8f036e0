// The template loader: the file name of a key from the configuration, a
// synthetic login in which every loaded key's file is encoded, parsed on two
// worker threads and applied through event 293 in key-table order, failed
// files that keep the old table, and the version check after the load.
#include "TemplateValues.h"

#include "app/bus/Model.h"
#include "app/thread/Dispatcher.h"
#include "gui/main/MainGUI.h"
#include "network/game/MorvikServer.h"
#include "network/shards/Shards.h"
#include "platform/base/FileUtils.h"
#include "resources/loading/LoadController.h"
#include "support/AmfValues.h"
#include "support/TempDir.h"
#include "world/AmfLoader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <map>
#include <optional>
#include <thread>
#include <type_traits>
#include <vector>

using core::Amf;
using testing_support::null;
using testing_support::object;

namespace {

// The bytes of a data file holding the value, by the client's own encoder.
std::vector<char> encodeFile(Amf const& value) {
    std::string const bytes = testing_support::encoded(value);
    return std::vector<char>(bytes.begin(), bytes.end());
}

class TemplateLoaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        // "introVideos" writes its list into the writable folder.
        savedWritable_ = engine::FileUtils::shared().getWritablePath();
        engine::FileUtils::shared().setWritablePath(writable_.str());
        templates_test::resetWorldTables();
        Model::sharedInstance()->clear();
        // The version check shows its alert on the installed main GUI.
        if (!world.gui()) MainGUI::install(std::make_shared<MainGUI>());
    }
    void TearDown() override {
        Model::sharedInstance()->clear();
        templates_test::resetWorldTables();
        // A login leaves its translations pending in the world.
        world.restoreFirstState();
        engine::FileUtils::shared().setWritablePath(savedWritable_);
    }
    World& world = World::sharedInstance();
    testing_support::TempDir writable_;
    std::string savedWritable_;
};

// Hears event 279.
class FailureListener : public EventListener {
public:
    FailureListener() { Model::sharedInstance()->addEventListener(static_cast<Evt>(279), this); }
    void onEvent(Evt, EventDispatcher*, EventData const& data) override {
        auto it = data.find("url");
        urls.push_back(it == data.end() ? "" : boost::any_cast<std::string>(it->second));
    }
    std::vector<std::string> urls;
};

void deliver(std::string const& url, std::optional<boost::any> value) {
    EventData payload{{"url", url}, {"success", value.has_value()}};
    if (value)
        payload["amfData"] = *value;
    else
        payload["error_condition"] = std::make_error_condition(std::errc::io_error);
    Model::sharedInstance()->scheduleEvent(EvtResourceAmf, payload);
    Model::sharedInstance()->update(0.0f);
}

TEST_F(TemplateLoaderTest, FileNameOfAKey) {
    world.setConfig(object({{"settings", object({{"pathAmfObjects", "a/"}})},
                            {"templates", object({{"areas", object({{"mtime", 17}})},
                                                  {"zero", object({{"mtime", 0}})},
                                                  {"none", null()},
                                                  {"bare", object({})},
                                                  {"text", object({{"mtime", "42x"}})}})}}));
    struct Case {
        char const* key;
        bool force;
        std::optional<std::string> name;
    };
    Case const cases[] = {
        {"areas", false, "a/areas.amf?ux=17"}, {"zero", false, std::nullopt},
        {"zero", true, "a/zero.amf?ux=0"},     {"none", false, std::nullopt},
        {"bare", false, std::nullopt},         {"absent", false, std::nullopt},
        {"absent", true, "a/absent.amf?ux=0"}, {"text", false, "a/text.amf?ux=42"},
    };
    std::string const before = world.getConfig().dump();
    for (Case const& c : cases) {
        boost::optional<std::string> name = AmfLoaderBase::getAmfFileName(c.key, c.force);
        EXPECT_EQ(name ? std::optional<std::string>(*name) : std::nullopt, c.name) << c.key;
    }
    EXPECT_EQ(world.getConfig().dump(), before) << "reading the configuration changes nothing";
}

TEST_F(TemplateLoaderTest, NothingToLoadLeavesTheGameFreeToStart) {
    // A configuration that lists no table: the controller passes over the
    // loader without finishLoad, so it must not hold the game back.
    world.setConfig(object({{"templates", object({})}}));
    world.setIsNeedDelayStartGame(false);
    LoadController controller([](std::string const&, ResourcesNeedData const&) {});
    controller.startLoad({}, {std::make_shared<AmfLoader>()});
    EXPECT_TRUE(controller.isFinish());
    EXPECT_FALSE(world.getIsNeedDelayStartGame());
}

TEST_F(TemplateLoaderTest, AnimationPathAndUpdateAddress) {
    core::Amf reply;
    reply["swf_path"] = "https://cdn/";
    MorvikServer::shared()->setSession(std::make_unique<SessionDescriptor>(reply));
    world.setConfig(object(
        {{"swf",
          object({{"modules", object({{"graphics", object({{"dice_graphics.swf",
                                                            object({{"mtime", 12}})}})}})}})}}));
    EXPECT_EQ(Detail::getSwfFilePathFromConfig("modules/graphics/dice_graphics.swf"),
              "https://cdn/modules/graphics/dice_graphics.swf?ux=12");
    EXPECT_EQ(Detail::getSwfFilePathFromConfig("modules/graphics/minigames_graphics.swf"),
              "https://cdn/modules/graphics/minigames_graphics.swf?ux=0");
    MorvikServer::shared()->setSession(nullptr);

    std::vector<std::string> const saved = Morvik::Shard::Detail::getGameHosts();
    Morvik::Shard::Detail::setGameHosts({"example.net"});
    struct Case {
        char const* url;
        bool opens;
    };
    Case const cases[] = {
        {"market://details?id=x", true},         {"https://www.example.net/app", true},
        {"https://example.net", true},           {"http://example.net/app", false},
        {"https://evil.org/example.net", false}, {"https://example.net@evil.org/", false},
        {"javascript:alert(1)", false},          {"market://", false},
    };
    for (Case const& c : cases) EXPECT_EQ(Detail::isStorePageAddress(c.url), c.opens) << c.url;
    Morvik::Shard::Detail::setGameHosts(saved);
}

// ---- the synthetic login ----

// One record of a file: its id, title and its type's first field, if any.
template <class Record> Amf recordFor(int order, std::string const& key) {
    Amf record = object({{"id", order}, {"title", key}});
    if constexpr (requires { Record::kFields; }) record[Record::kFields[0].key] = "7";
    return record;
}

template <class Type>
Amf fileFor(int order, std::string const& key, Morvik::Templates::TemplateKind kind) {
    using Morvik::Templates::TemplateKind;
    if constexpr (requires { typename Morvik::Templates::ElementOf<Type>::type; }) {
        using Record = typename Morvik::Templates::ElementOf<Type>::type;
        std::string const entry = kind == TemplateKind::LONG ? std::to_string(order) : key;
        return object({{entry, recordFor<Record>(order, key)}});
    } else if constexpr (requires { Type::kFields; }) {
        return recordFor<Type>(order, key);
    } else {
        // A single record made of a table (the reputation ranks).
        return object({{std::to_string(order), object({{"id", order}, {"title", key}})}});
    }
}

template <class Type> bool applied(Type const& table, int order, std::string const& key) {
    if constexpr (requires { typename Morvik::Templates::ElementOf<Type>::type; }) {
        using Record = typename Morvik::Templates::ElementOf<Type>::type;
        auto const it = [&] {
            if constexpr (std::is_same_v<typename Type::key_type, int>)
                return table.find(order);
            else
                return table.find(key);
        }();
        if (it == table.end()) return false;
        if constexpr (requires { Record::kFields; }) return it->second.count(0) == 1;
        return true;
    } else if constexpr (requires { Type::kFields; }) {
        return table.count(0) == 1;
    } else {
        return table.getRanksByRepId(0).size() == 1;
    }
}

struct LoginFile {
    int position; // the key's place in the key table, sent as its mtime
    std::string key;
    std::string url;
    ResourcesNeedData needData;
    std::vector<char> bytes;
    std::optional<boost::any> parsed;
};

// Parses the files on two workers, as the resource layer does (decode, then
// the loader's parse step; nothing here touches World), then puts them back
// in key-table order for the apply on this (the GL) thread.
void parseOnTwoWorkers(std::vector<LoginFile>& files) {
    auto parseRange = [&files](std::size_t from, std::size_t step) {
        for (std::size_t i = from; i < files.size(); i += step) {
            LoginFile& file = files[i];
            Amf value;
            int const length = static_cast<int>(file.bytes.size());
            if (value.decode(file.bytes.data(), length) != length) continue;
            boost::any parsed = file.needData.amf()->convert(value);
            if (!parsed.empty()) file.parsed = std::move(parsed);
        }
    };
    std::thread first(parseRange, 0, 2);
    std::thread second(parseRange, 1, 2);
    first.join();
    second.join();
    std::sort(files.begin(), files.end(),
              [](LoginFile const& a, LoginFile const& b) { return a.position < b.position; });
}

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

TEST_F(TemplateLoaderTest, AFailureSkippedOnDebugIsNotCountedAsReceived) {
    world.setConfig(object({{"templates", object({{"itemKinds", object({{"mtime", 3}})},
                                                  {"itemGroups", object({{"mtime", 4}})}})}}));
    world.setItemKinds(AmfLongMap<ItemKind>(object({{"1", object({{"title", "old"}})}})));
    AmfLoader loader;
    loader.initLoad();
    ASSERT_EQ(loader.getTotalFilesCount(), 2u);
    loader.onFileError(std::make_error_condition(std::errc::io_error), "itemKinds.amf?ux=3", true,
                       loader.inFileNames("itemKinds.amf?ux=3"));
    EXPECT_EQ(loader.getReceivedFileCount(), 0u);
    EXPECT_EQ(loader.getFailedFiles(), (std::vector<std::string>{"itemKinds.amf?ux=3"}));
    EXPECT_FALSE(loader.getIsAllFilesReceived());
    loader.onFileReceived("itemGroups.amf?ux=4",
                          boost::any(std::make_shared<AmfLongMap<ItemGroup>>()), std::nullopt);
    EXPECT_EQ(loader.getReceivedFileCount(), 1u);
    EXPECT_TRUE(loader.getIsAllFilesReceived()) << "the load completes with the file left out";
    EXPECT_TRUE(loader.isPending("itemKinds.amf?ux=3")) << "kept for a retry";
    EXPECT_EQ(world.getItemKindById(1)->get<1>(), "old");
}

// A second login: each new table replaces the old one as it is applied, and
// the old records leave the file's result at once, though the resource
// layer still holds that result, so the two logins' tables never stand whole
// together.
TEST_F(TemplateLoaderTest, AnAppliedTableLetsGoOfTheOneItReplaced) {
    world.setConfig(object({{"templates", object({{"itemKinds", object({{"mtime", 3}})}})}}));
    world.setItemKinds(AmfLongMap<ItemKind>(object({{"1", object({{"title", "old"}})}})));
    AmfLoader loader;
    loader.initLoad();
    auto const result = std::make_shared<AmfLongMap<ItemKind>>(
        object({{"2", object({{"title", "new"}})}, {"3", object({{"title", "newer"}})}}));
    boost::any const held(result);
    loader.onFileReceived("itemKinds.amf?ux=3", held, std::nullopt);
    EXPECT_EQ(world.getItemKindById(1), nullptr);
    ASSERT_NE(world.getItemKindById(2), nullptr);
    EXPECT_EQ(world.getItemKindById(2)->get<1>(), "new");
    EXPECT_EQ(world.getItemKinds().size(), 2u);
    EXPECT_TRUE(result->empty()) << "the result still holds the replaced table";
    templates_test::drainBackgroundWorker();
}

// The tables a login replaced are freed on the background worker only once
// no file of the login is still being parsed, where their frees would
// contend with the parse; the table that replaced one is never freed.
TEST_F(TemplateLoaderTest, ReplacedTablesAreFreedOnceTheLastFileIsIn) {
    struct Table {
        std::shared_ptr<int> token; // expires when the table holding it is freed
    };
    Table current{std::make_shared<int>(1)};
    std::weak_ptr<int> const first = current.token;
    auto item = std::make_shared<AmfLoaderBase>("load");
    ResourcesNeedData::Amf const parse{[](core::Amf const&) { return boost::any(); }};
    auto apply = [&current](Table&& table, std::string const&) { std::swap(current, table); };
    item->addAmfParsed<Table>(std::string("a.amf"), apply, parse);
    item->addAmfParsed<Table>(std::string("b.amf"), apply, parse);
    item->initLoad();
    auto result = [](int token) {
        return boost::any(std::make_shared<Table>(Table{std::make_shared<int>(token)}));
    };

    item->onFileReceived("a.amf", result(2), std::nullopt);
    templates_test::drainBackgroundWorker();
    EXPECT_FALSE(first.expired()) << "b.amf is still to come";
    std::weak_ptr<int> const second = current.token;
    item->onFileReceived("b.amf", result(3), std::nullopt);
    templates_test::drainBackgroundWorker();
    EXPECT_TRUE(first.expired());
    EXPECT_TRUE(second.expired());
    EXPECT_EQ(*current.token, 3);
}

TEST_F(TemplateLoaderTest, RegistrationAndResultsThatDoNotFit) {
    auto item = std::make_shared<AmfLoaderBase>("load");
    AmfLoaderBase& loader = *item;
    std::vector<std::string> applied;
    auto parse = [](core::Amf const&) { return boost::any(std::make_shared<int>(1)); };
    loader.addAmfFromFileName(std::string("a.amf"), {parse},
                              [&](boost::any const&, std::string const&) {
                                  applied.push_back("first");
                                  return true;
                              });
    loader.addAmfFromFileName(std::string("a.amf"), {parse},
                              [&](boost::any const&, std::string const&) {
                                  applied.push_back("second");
                                  return true;
                              });
    loader.addAmfFromFileName(boost::none, {parse},
                              [](boost::any const&, std::string const&) { return true; });
    loader.addAmfFromFileName_NEW_1<AmfLongMap<MoneyType>>(
        std::string("b.amf"),
        [&](AmfLongMap<MoneyType>&&, std::string const&) { applied.push_back("b"); });
    LoadController controller([](std::string const&, ResourcesNeedData const&) {});
    controller.startLoad({}, {item});
    EXPECT_EQ(loader.getTotalFilesCount(), 2u);

    // A result for a name not asked for, or a value that is not the table,
    // applies nothing; the second counts as a failed file.
    deliver("c.amf", boost::any(1));
    deliver("b.amf", boost::any(std::string("not a table")));
    EXPECT_TRUE(applied.empty());
    EXPECT_TRUE(loader.isPending("b.amf"));
    EXPECT_EQ(loader.getFailedFiles(), (std::vector<std::string>{"b.amf"}));
    deliver("a.amf", boost::any(1));
    EXPECT_EQ(applied, (std::vector<std::string>{"first"}));
    EXPECT_TRUE(controller.isFinish());
}

TEST_F(TemplateLoaderTest, TheParseStepNeverThrowsIntoItsWorker) {
    world.setConfig(object({{"templates", object({{"settings", object({{"mtime", 1}})}})}}));
    AmfLoader loader;
    loader.initLoad();
    std::vector<ResourcesNeedData> needs;
    for (LoadFileInfo const& info : loader.getFileInfos()) needs.push_back(info.needData);
    ASSERT_EQ(needs.size(), 1u);
    for (Amf const& file : {Amf(), null(), Amf(42), Amf("s"), Amf(Amf::TypeArray)}) {
        boost::any parsed;
        EXPECT_NO_THROW(parsed = needs[0].amf()->convert(file));
        auto const* settings = boost::any_cast<std::shared_ptr<Settings>>(&parsed);
        ASSERT_NE(settings, nullptr);
        EXPECT_TRUE((*settings)->empty()) << file.dump();
    }
}

// The resource layer's thread only copies a file's bytes: the loader parses
// them on its own workers and the table comes back as the file's result on
// this thread. A copy asked for again while the first still parses waits for
// that one; a download that does not parse fails and keeps the old table.
TEST_F(TemplateLoaderTest, FilesParseOnTheLoadersWorkersAndComeBackAsResults) {
    world.setConfig(object({{"templates", object({{"itemKinds", object({{"mtime", 3}})},
                                                  {"itemGroups", object({{"mtime", 4}})},
                                                  {"looks", object({{"mtime", 5}})}})}}));
    world.setLooks(AmfLongMap<Look>(object({{"1", object({{"title", "old look"}})}})));
    FailureListener failures;
    std::map<std::string, ResourcesNeedData> asked;
    auto loaderItem = std::make_shared<AmfLoader>();
    LoadController controller([&](std::string const& url, ResourcesNeedData const& needData) {
        asked.insert_or_assign(url, needData);
    });
    controller.startLoad({}, {loaderItem});
    ASSERT_EQ(asked.size(), 3u);
    // As the network worker hands a download over: the parse step over bytes.
    auto downloaded = [&](std::string const& url, Amf const& value, bool truncate) {
        std::vector<char> bytes = encodeFile(value);
        if (truncate) bytes.resize(bytes.size() / 2);
        deliver(url, asked.at(url).amf()->fromBytes(bytes.data(), bytes.size(), false));
    };
    Amf const kinds = object({{"7", object({{"title", "new kind"}})}});
    downloaded("itemKinds.amf?ux=3", kinds, false);
    downloaded("itemKinds.amf?ux=3", kinds, false);
    downloaded("itemGroups.amf?ux=4", object({{"8", object({{"title", "new group"}})}}), false);
    downloaded("looks.amf?ux=5", object({{"2", object({{"title", "new look"}})}}), true);
    EXPECT_EQ(loaderItem->getReceivedFileCount(), 0u) << "nothing counts before its parse";

    auto const pumpUntil = [&](std::function<bool()> const& done) {
        for (int round = 0; round < 5000 && !done(); ++round) {
            Morvik::Thread::Dispatcher::getInstance().update();
            Model::sharedInstance()->update(0.0f);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    };
    pumpUntil([&] { return failures.urls.size() == 1 && loaderItem->getReceivedFileCount() == 2; });
    EXPECT_EQ(loaderItem->getReceivedFileCount(), 2u) << "the second copy applied nothing";
    ASSERT_NE(world.getItemKindById(7), nullptr);
    EXPECT_EQ(world.getItemKindById(7)->get<1>(), "new kind");
    ASSERT_NE(world.getItemGroupById(8), nullptr);
    EXPECT_EQ(failures.urls, (std::vector<std::string>{"looks.amf?ux=5"}));
    EXPECT_EQ(world.getLookById(1)->get<1>(), "old look");
    EXPECT_FALSE(controller.isFinish());

    ASSERT_TRUE(controller.tryPause());
    controller.retryAfterPause();
    downloaded("looks.amf?ux=5", object({{"2", object({{"title", "new look"}})}}), false);
    pumpUntil([&] { return controller.isFinish(); });
    EXPECT_TRUE(controller.isFinish());
    ASSERT_NE(world.getLookById(2), nullptr);
    EXPECT_EQ(world.getLookById(2)->get<1>(), "new look");
    templates_test::drainBackgroundWorker();
}

// ---- the version check ----

TEST(VersionTest, PartsAndComparison) {
    struct Parts {
        char const* text;
        std::vector<int> parts;
    };
    Parts const parts[] = {
        {"1.2.3", {1, 2, 3}}, {"1..x.4", {1, 4}},     {"2.10b", {2, 10}}, {"", {}},
        {" 3.+4", {3, 4}},    {"7.99999999999", {7}}, {".5.", {5}},       {"-1.2", {-1, 2}}};
    for (Parts const& c : parts) EXPECT_EQ(getVersionParts(c.text), c.parts) << c.text;

    struct Compare {
        char const* actual;
        char const* required;
        bool passes;
    };
    Compare const compare[] = {
        {"2.0.1", "2.0", true},    {"1.9", "2.0", false}, {"1.2", "1.2.5", false},
        {"1.2.5", "1.2", true},    {"1.2", "1.2", true},  {"1.2.0", "1.2", true},
        {"1.10", "1.9", true},     {"3", "2.9.9", true},  {"2.10b", "2.9", true},
        {"1.2", "1.2.0.1", false},
    };
    for (Compare const& c : compare)
        EXPECT_EQ(checkVersion(c.actual, c.required), c.passes) << c.actual << " vs " << c.required;
}

class VersionCheckTest : public TemplateLoaderTest {
protected:
    MainGUI::ShownAlert const* check(std::string const& actual) {
        std::size_t const before = world.gui()->getShownAlerts().size();
        AmfLoader().checkVersion(actual);
        auto const& alerts = world.gui()->getShownAlerts();
        return alerts.size() > before ? &alerts.back() : nullptr;
    }
};

TEST_F(VersionCheckTest, ForcedOptionalOrNone) {
    world.setMobileVersions(MobileVersions(
        object({{"androidMin", "2.0"}, {"androidCurrent", "2.5"}, {"androidURL", "market://x"}})));

    world.setIsNeedDelayStartGame(true);
    EXPECT_EQ(check(""), nullptr) << "no application version: the game starts";
    EXPECT_FALSE(world.getIsNeedDelayStartGame());

    MainGUI::ShownAlert const* forced = check("1.9");
    ASSERT_NE(forced, nullptr);
    EXPECT_EQ(forced->title, "Информация");
    EXPECT_EQ(forced->text, "Требуется обновить игру.");
    ASSERT_EQ(forced->buttons.size(), 1u);
    EXPECT_EQ(forced->buttons.front().getTitle(), "Обновить");
    EXPECT_EQ(forced->buttons.front().getColor(), "Green");
    EXPECT_TRUE(forced->buttons.front().getIsClossableOptional() == boost::optional<bool>(false));
    EXPECT_TRUE(forced->keep);
    EXPECT_TRUE(forced->closable);
    EXPECT_TRUE(world.getIsNeedDelayStartGame());

    world.setSettings(Settings(object({{"textUpdateMay", "Есть новая версия"}})));
    MainGUI::ShownAlert const* optional = check("2.0.3");
    ASSERT_NE(optional, nullptr);
    EXPECT_EQ(optional->text, "Есть новая версия");
    ASSERT_EQ(optional->buttons.size(), 2u);
    EXPECT_EQ(optional->buttons.back().getTitle(), "Отмена");
    EXPECT_EQ(optional->buttons.back().getColor(), "Red");
    EXPECT_TRUE(world.getIsNeedDelayStartGame());
    optional->buttons.back().getOnPress()();
    EXPECT_FALSE(world.getIsNeedDelayStartGame()) << "cancel lets the game start";

    world.setIsNeedDelayStartGame(true);
    EXPECT_EQ(check("2.5"), nullptr);
    EXPECT_FALSE(world.getIsNeedDelayStartGame());
    EXPECT_NE(check("2"), nullptr) << "2 is 2.0.0, below 2.5";
}

} // namespace
