// The template loader: the file name of a key from the configuration, failed
// files that keep the old table, replaced tables freed, the parse step on the
// loader's workers, and the version check after the load. The logins of
// every key are in TemplateLoginTest.cpp and TemplateLoginOrderTest.cpp.
#include "TemplateLoginFixture.h"

#include <gtest/gtest.h>

using namespace templates_test;

namespace {

// Without force a name is given just for a key whose entry has a nonzero mtime; a null entry, one
// without mtime, a zero mtime and a missing key all give none. With force the same keys get a name
// ending in ux=0, so a table can be asked for though the configuration does not list it.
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
    // With pathAmfObjects "a/" and mtime 17, "areas" becomes "a/" + "areas" + ".amf?ux=" + "17".
    // The text "42x" counts as 42, its leading digits.
    Case const cases[] = {
        {"areas", false, "a/areas.amf?ux=17"}, {"zero", false, std::nullopt},
        {"zero", true, "a/zero.amf?ux=0"},     {"none", false, std::nullopt},
        {"bare", false, std::nullopt},         {"absent", false, std::nullopt},
        {"absent", true, "a/absent.amf?ux=0"}, {"text", false, "a/text.amf?ux=42"},
    };
    // Indexing an Amf for writing adds the key, so a careless lookup of "absent" would leave an
    // entry behind; comparing the dumps from before and after catches that.
    std::string const before = world.getConfig().dump();
    for (Case const& c : cases) {
        boost::optional<std::string> name = AmfLoaderBase::getAmfFileName(c.key, c.force);
        // The loader gives a boost::optional and the cases hold a std::optional, so the result is
        // converted before the two are compared.
        EXPECT_EQ(name ? std::optional<std::string>(*name) : std::nullopt, c.name) << c.key;
    }
    EXPECT_EQ(world.getConfig().dump(), before) << "reading the configuration changes nothing";
}

TEST_F(TemplateLoaderTest, NothingToLoadLeavesTheGameFreeToStart) {
    // A configuration that lists no table: the controller passes over the
    // loader without finishLoad, so it must not hold the game back.
    world.setConfig(object({{"templates", object({})}}));
    // Cleared first, so the last check fails if the loader raises the flag while it has nothing to
    // load.
    world.setIsNeedDelayStartGame(false);
    LoadController controller([](std::string const&, ResourcesNeedData const&) {});
    // No result is ever delivered here, so the controller has to reach its finish within startLoad
    // itself.
    controller.startLoad({}, {std::make_shared<AmfLoader>()});
    EXPECT_TRUE(controller.isFinish());
    EXPECT_FALSE(world.getIsNeedDelayStartGame());
}

// An animation's address is the session's swf_path, the name and the mtime found by walking the
// "swf" tree folder by folder. A file the tree lacks still gets an address, with ux=0, unlike a
// table asked for without force.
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
    // The server object is shared by the whole process, so the session goes before another test
    // can meet it.
    MorvikServer::shared()->setSession(nullptr);

    // The host list is global too. It is put back at the end, which is reached even after a failed
    // case because EXPECT_EQ does not leave the test; an ASSERT in the loop would skip the
    // restore.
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

TEST_F(TemplateLoaderTest, AFailureSkippedOnDebugIsNotCountedAsReceived) {
    world.setConfig(object({{"templates", object({{"itemKinds", object({{"mtime", 3}})},
                                                  {"itemGroups", object({{"mtime", 4}})}})}}));
    // The old table is what the failure must leave in place; its title is read back at the end.
    world.setItemKinds(AmfLongMap<ItemKind>(object({{"1", object({{"title", "old"}})}})));
    AmfLoader loader;
    loader.initLoad();
    ASSERT_EQ(loader.getTotalFilesCount(), 2u);
    // The failed file goes into the failed list and stays pending, but adds nothing to the
    // received count. Of two files, one received and one skipped then make the load complete.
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
    // The old table has id 1 and the new one ids 2 and 3, so the missing id 1 shows that the table
    // was replaced and not merged.
    world.setItemKinds(AmfLongMap<ItemKind>(object({{"1", object({{"title", "old"}})}})));
    AmfLoader loader;
    loader.initLoad();
    auto const result = std::make_shared<AmfLongMap<ItemKind>>(
        object({{"2", object({{"title", "new"}})}, {"3", object({{"title", "newer"}})}}));
    // A second owner of the same table, as the resource layer would be. The loader therefore has
    // to empty the table itself; dropping its own pointer would free nothing.
    boost::any const held(result);
    loader.onFileReceived("itemKinds.amf?ux=3", held, std::nullopt);
    EXPECT_EQ(world.getItemKindById(1), nullptr);
    ASSERT_NE(world.getItemKindById(2), nullptr);
    EXPECT_EQ(world.getItemKindById(2)->get<1>(), "new");
    EXPECT_EQ(world.getItemKinds().size(), 2u);
    // A plain swap would leave the old table's one record here, so an empty result shows that the
    // old records were taken out as well.
    EXPECT_TRUE(result->empty()) << "the result still holds the replaced table";
    // Waits for the background worker, so freeing the old table does not run on into the next
    // test.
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
    // A weak pointer sees the table being freed without keeping it alive.
    std::weak_ptr<int> const first = current.token;
    auto item = std::make_shared<AmfLoaderBase>("load");
    // This parse step is not used: the test hands finished tables to onFileReceived.
    ResourcesNeedData::Amf const parse{[](core::Amf const&) { return boost::any(); }};
    // After the swap the loader's table holds the replaced one, which leaves its freeing to the
    // loader.
    auto apply = [&current](Table&& table, std::string const&) { std::swap(current, table); };
    item->addAmfParsed<Table>(std::string("a.amf"), apply, parse);
    item->addAmfParsed<Table>(std::string("b.amf"), apply, parse);
    item->initLoad();
    auto result = [](int token) {
        return boost::any(std::make_shared<Table>(Table{std::make_shared<int>(token)}));
    };

    item->onFileReceived("a.amf", result(2), std::nullopt);
    // Drained before the check, so a free queued too early would already have run and be seen;
    // without this the check could pass by timing alone.
    templates_test::drainBackgroundWorker();
    EXPECT_FALSE(first.expired()) << "b.amf is still to come";
    // Token 2 is current now and will be replaced in turn. The tokens go 1, 2, 3: the first file
    // pushes out 1, the second pushes out 2, and both are freed after the second while 3 stays.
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
    // The name is already taken, so this registration is dropped and the first handler stays.
    loader.addAmfFromFileName(std::string("a.amf"), {parse},
                              [&](boost::any const&, std::string const&) {
                                  applied.push_back("second");
                                  return true;
                              });
    // Without a name nothing is registered. Four registrations thus make two files, a.amf and
    // b.amf.
    loader.addAmfFromFileName(boost::none, {parse},
                              [](boost::any const&, std::string const&) { return true; });
    // The typed form hands its handler a table and not a boost::any, so a result of another type
    // cannot reach the handler.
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
    // An int is accepted here because this handler takes the untyped result, so no table type is
    // checked. The controller then finishes although b.amf failed and was not applied.
    deliver("a.amf", boost::any(1));
    EXPECT_EQ(applied, (std::vector<std::string>{"first"}));
    EXPECT_TRUE(controller.isFinish());
}

TEST_F(TemplateLoaderTest, TheParseStepNeverThrowsIntoItsWorker) {
    world.setConfig(object({{"templates", object({{"settings", object({{"mtime", 1}})}})}}));
    AmfLoader loader;
    loader.initLoad();
    std::vector<ResourcesNeedData> needs;
    // The parse step is copied out of the loader's file list, so it can be called directly, as a
    // worker would.
    for (LoadFileInfo const& info : loader.getFileInfos()) needs.push_back(info.needData);
    ASSERT_EQ(needs.size(), 1u);
    for (Amf const& file : {Amf(), null(), Amf(42), Amf("s"), Amf(Amf::TypeArray)}) {
        boost::any parsed;
        EXPECT_NO_THROW(parsed = needs[0].amf()->convert(file));
        // The pointer form of any_cast gives null for a wrong type where the other form throws.
        // Even for a file that is no object, the result must hold a Settings, just an empty one.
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
        // The controller's request is recorded and not sent. A retry asks for the same address
        // again, so the newer parse step has to overwrite the older one.
        asked.insert_or_assign(url, needData);
    });
    controller.startLoad({}, {loaderItem});
    ASSERT_EQ(asked.size(), 3u);
    // As the network worker hands a download over: the parse step over bytes.
    auto downloaded = [&](std::string const& url, Amf const& value, bool truncate) {
        // The bytes live only until this lambda returns, so fromBytes must copy what the later
        // parse needs. Cutting them in half gives a file that does not parse.
        std::vector<char> bytes = encodeFile(value);
        if (truncate) bytes.resize(bytes.size() / 2);
        deliver(url, asked.at(url).amf()->fromBytes(bytes.data(), bytes.size(), false));
    };
    Amf const kinds = object({{"7", object({{"title", "new kind"}})}});
    downloaded("itemKinds.amf?ux=3", kinds, false);
    downloaded("itemKinds.amf?ux=3", kinds, false);
    downloaded("itemGroups.amf?ux=4", object({{"8", object({{"title", "new group"}})}}), false);
    downloaded("looks.amf?ux=5", object({{"2", object({{"title", "new look"}})}}), true);
    // Results are applied on this thread, and only while it pumps, so the count is still 0 here
    // however fast the workers are.
    EXPECT_EQ(loaderItem->getReceivedFileCount(), 0u) << "nothing counts before its parse";

    // Lets this thread take the workers' results. The limit of 5000 rounds of at least 1 ms turns
    // a parse that never ends into a failed check after some seconds and not a hang.
    auto const pumpUntil = [&](std::function<bool()> const& done) {
        for (int round = 0; round < 5000 && !done(); ++round) {
            Morvik::Thread::Dispatcher::getInstance().update();
            Model::sharedInstance()->update(0.0f);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    };
    // Waits for the failure as well as the two tables, since the workers may finish in any order.
    pumpUntil([&] { return failures.urls.size() == 1 && loaderItem->getReceivedFileCount() == 2; });
    EXPECT_EQ(loaderItem->getReceivedFileCount(), 2u) << "the second copy applied nothing";
    ASSERT_NE(world.getItemKindById(7), nullptr);
    EXPECT_EQ(world.getItemKindById(7)->get<1>(), "new kind");
    ASSERT_NE(world.getItemGroupById(8), nullptr);
    EXPECT_EQ(failures.urls, (std::vector<std::string>{"looks.amf?ux=5"}));
    EXPECT_EQ(world.getLookById(1)->get<1>(), "old look");
    // The failed table holds the load open until it is asked for again.
    EXPECT_FALSE(controller.isFinish());

    // The retry starts from a paused controller, so a refused pause ends the test here. The file
    // is then delivered whole and its table replaces the old one.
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
    // Each part between dots is read as a leading integer, sign allowed. Empty parts, parts with
    // no number and numbers too big for an int are left out, so "1..x.4" gives 1 and 4, and
    // "7.99999999999" gives just 7.
    Parts const parts[] = {
        {"1.2.3", {1, 2, 3}}, {"1..x.4", {1, 4}},     {"2.10b", {2, 10}}, {"", {}},
        {" 3.+4", {3, 4}},    {"7.99999999999", {7}}, {".5.", {5}},       {"-1.2", {-1, 2}}};
    for (Parts const& c : parts) EXPECT_EQ(getVersionParts(c.text), c.parts) << c.text;

    struct Compare {
        char const* actual;
        char const* required;
        bool passes;
    };
    // Parts compare as numbers from the left and the first difference decides: "1.10" passes "1.9"
    // because 10 is above 9. When the shared parts are equal, a longer required version with a
    // nonzero part left over fails, as "1.2" does against "1.2.5".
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
    // Gives the alert this check added, or null if it added none; comparing the counts keeps an
    // older alert from being taken for a new one. The pointer leads into the GUI's list, so read
    // it before the next check adds to that list.
    MainGUI::ShownAlert const* check(std::string const& actual) {
        std::size_t const before = world.gui()->getShownAlerts().size();
        // The loader is a temporary, gone before a test presses a button, so the button handlers
        // must not rely on it.
        AmfLoader().checkVersion(actual);
        auto const& alerts = world.gui()->getShownAlerts();
        return alerts.size() > before ? &alerts.back() : nullptr;
    }
};

// The two versions make three ranges: below 2.0 the update is forced, from 2.0 up to but not
// including 2.5 it is offered, and from 2.5 on nothing is shown and the game may start.
TEST_F(VersionCheckTest, ForcedOptionalOrNone) {
    world.setMobileVersions(MobileVersions(
        object({{"androidMin", "2.0"}, {"androidCurrent", "2.5"}, {"androidURL", "market://x"}})));

    world.setIsNeedDelayStartGame(true);
    EXPECT_EQ(check(""), nullptr) << "no application version: the game starts";
    EXPECT_FALSE(world.getIsNeedDelayStartGame());

    // 1.9 is below the minimum, so the alert has one button and no way to cancel. The flag was
    // cleared by the check before, so finding it set afterwards shows that this check raised it.
    MainGUI::ShownAlert const* forced = check("1.9");
    ASSERT_NE(forced, nullptr);
    EXPECT_EQ(forced->title, "Информация");
    EXPECT_EQ(forced->text, "Требуется обновить игру.");
    ASSERT_EQ(forced->buttons.size(), 1u);
    EXPECT_EQ(forced->buttons.front().getTitle(), "Обновить");
    EXPECT_EQ(forced->buttons.front().getColor(), "Green");
    // Compared as an optional, because a set false and an unset value must be told apart.
    EXPECT_TRUE(forced->buttons.front().getIsClossableOptional() == boost::optional<bool>(false));
    EXPECT_TRUE(forced->keep);
    EXPECT_TRUE(forced->closable);
    EXPECT_TRUE(world.getIsNeedDelayStartGame());

    // The settings supply the text of the optional alert.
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

    // Raised again because the cancel cleared it; otherwise the check below could not show that an
    // up-to-date version clears the flag itself.
    world.setIsNeedDelayStartGame(true);
    EXPECT_EQ(check("2.5"), nullptr);
    EXPECT_FALSE(world.getIsNeedDelayStartGame());
    EXPECT_NE(check("2"), nullptr) << "2 is 2.0.0, below 2.5";
}

} // namespace
