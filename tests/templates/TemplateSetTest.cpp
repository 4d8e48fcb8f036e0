// The local world's template set, fetched from the world over HTTPS as a
// login fetches it and run through the login's own template loader: every
// key of the key table is listed by the world's configuration, each file is
// parsed without a refusal, the load completes, and no reference from one
// table's records into another table dangles.
#include "TemplateValues.h"

#include "app/bus/Model.h"
#include "app/thread/Dispatcher.h"
#include "gui/main/MainGUI.h"
#include "resources/loading/LoadController.h"
#include "support/TempDir.h"
#include "templates/LoadedTemplates.h"
#include "templates/TemplateKeys.h"
#include "tools/localworld/LocalWorld.h"
#include "tools/localworld/Records.h"
#include "world/AmfLoader.h"

#include <curl/curl.h>
#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;

// libcurl calls this for each piece of the body as it arrives, so one response can take several
// calls. The data has no terminating zero, hence the explicit length. Returning any number other
// than the one received makes libcurl abort the transfer.
std::size_t collect(char* data, std::size_t size, std::size_t count, void* out) {
    static_cast<std::string*>(out)->append(data, size * count);
    return size * count;
}

// The body of a GET of `path` from the world, verified against its authority.
std::string fetch(localworld::LocalWorld const& world, std::string const& path, long& status) {
    // `status` ends as the HTTP code when the transfer completes and as -1 when it does not. An
    // answer such as 404 still counts as a completed transfer here, so callers must compare
    // `status` with 200 before using the body.
    std::string body;
    CURL* curl = curl_easy_init();
    std::string const url = "https://" + world.webHost() + path;
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_CAINFO, world.authorityFile().c_str());
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &collect);
    // libcurl keeps only this pointer, so `body` has to stay in place until the transfer is over.
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &body);
    status = curl_easy_perform(curl) == CURLE_OK ? 0 : -1;
    // Asked only after a completed transfer; otherwise the -1 has to survive for the caller.
    if (status == 0) curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    curl_easy_cleanup(curl);
    return body;
}

// Counts the deliveries of event 279, which both ends the waiting loop early and fails the test.
class FailureListener : public EventListener {
public:
    FailureListener() { Model::sharedInstance()->addEventListener(static_cast<Evt>(279), this); }
    // The model is a singleton that outlives the listener, so the listener unregisters itself. As
    // a local of the test body it is destroyed before TearDown clears the model.
    ~FailureListener() override {
        Model::sharedInstance()->removeEventListener(static_cast<Evt>(279), this);
    }
    void onEvent(Evt, EventDispatcher*, EventData const&) override { ++failures; }
    int failures = 0;
};

// Runs a local world in a temporary folder beside the process-wide singletons, which are emptied
// before and after each test so that nothing loaded here reaches another one.
class TemplateSetTest : public ::testing::Test {
protected:
    void SetUp() override {
        savedWritable_ = engine::FileUtils::shared().getWritablePath();
        engine::FileUtils::shared().setWritablePath(dir_.str() + "/");
        templates_test::resetWorldTables();
        Model::sharedInstance()->clear();
        // Installed only when none is there, and left in place by TearDown, so later tests in the
        // process find it.
        if (!World::sharedInstance().gui()) MainGUI::install(std::make_shared<MainGUI>());
        localworld::LocalWorld::Options options;
        // The records come from the path set at build time, while the world's files and state go
        // under the temporary folder.
        options.records = MORVIK_LOCALWORLD_RECORDS;
        options.files = dir_.path() / "files";
        options.state = dir_.path() / "state";
        localWorld_ = std::make_unique<localworld::LocalWorld>(options);
    }
    void TearDown() override {
        // The world goes first, while its folder still exists: `dir_` is removed only when the
        // fixture itself is destroyed, after TearDown.
        localWorld_.reset();
        Model::sharedInstance()->clear();
        templates_test::resetWorldTables();
        World::sharedInstance().restoreFirstState();
        engine::FileUtils::shared().setWritablePath(savedWritable_);
    }
    testing_support::TempDir dir_;
    std::string savedWritable_;
    std::unique_ptr<localworld::LocalWorld> localWorld_;
};

TEST_F(TemplateSetTest, EveryKeyLoadsThroughTheLoginLoaderWithoutARefusal) {
    World& world = World::sharedInstance();
    long status = 0;
    std::string const config = fetch(*localWorld_, "/config.amf", status);
    ASSERT_EQ(status, 200);
    core::Amf configValue;
    ASSERT_TRUE(localworld::decode(config, configValue));
    // Has to precede startLoad, since the loader takes the list of files to ask for from the
    // configuration.
    world.setConfig(std::move(configValue));

    struct File {
        std::string url;
        ResourcesNeedData needData;
    };
    std::vector<File> files;
    FailureListener failures;
    auto loader = std::make_shared<AmfLoader>();
    // The callback only notes each request; the fetching happens in the loop below. startLoad
    // makes its requests before it returns, so the count can be checked at once.
    LoadController controller([&](std::string const& url, ResourcesNeedData const& needData) {
        files.push_back({url, needData});
    });
    controller.startLoad({}, {loader});
    ASSERT_EQ(files.size(), std::size(Morvik::Templates::kTemplateKeys))
        << "the world lists every key of the key table";

    std::vector<std::string> refused;
    for (File const& file : files) {
        // The url is appended directly to the host, as "/config.amf" was above, so the
        // configuration's path has to supply the leading slash.
        std::string const bytes = fetch(*localWorld_, file.url, status);
        ASSERT_EQ(status, 200) << file.url;
        ResourcesNeedData::Amf const* amf = file.needData.amf();
        ASSERT_NE(amf, nullptr) << file.url;
        // As the resource layer reads a file: from its bytes where the loader
        // gives a step for them, else decoded whole and converted.
        boost::any parsed;
        if (amf->fromBytes) {
            parsed = amf->fromBytes(bytes.data(), bytes.size(), true);
        } else {
            core::Amf value;
            if (localworld::decode(bytes, value)) parsed = amf->convert(value);
        }
        // Refusals are gathered, not asserted on the spot, so one run names every refused file.
        if (parsed.empty()) refused.push_back(file.url);
        EventData payload{{"url", file.url}, {"success", !parsed.empty()}};
        if (!parsed.empty())
            payload["amfData"] = parsed;
        else
            payload["error_condition"] = std::make_error_condition(std::errc::io_error);
        // Scheduling only queues the event; the update delivers it, so each result is handled
        // before the next file is fetched.
        Model::sharedInstance()->scheduleEvent(EvtResourceAmf, payload);
        Model::sharedInstance()->update(0.0f);
    }
    // The loader parses the bytes on its own workers; each table comes back
    // as its file's result.
    for (int round = 0; round < 20000 && !controller.isFinish() && failures.failures == 0;
         ++round) {
        // One round runs the dispatcher's work on this thread, then the model's events, then
        // sleeps. With 20000 rounds of at least 1 ms, a load that never finishes gives up after 20
        // seconds or somewhat more.
        Morvik::Thread::Dispatcher::getInstance().update();
        Model::sharedInstance()->update(0.0f);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    templates_test::drainBackgroundWorker();
    EXPECT_TRUE(refused.empty()) << "refused: " << ::testing::PrintToString(refused);
    EXPECT_EQ(failures.failures, 0);
    EXPECT_FALSE(loader->hasPending());
    EXPECT_TRUE(controller.isFinish());
    EXPECT_FALSE(world.getIsNeedDelayStartGame()) << "no version holds the game back";
    // A few of the records the world's messages and the host's road lean on.
    ASSERT_NE(world.getAreaById(1), nullptr);
    ASSERT_NE(world.getBotTplById(1), nullptr);
    ASSERT_NE(world.getItemTplById(5), nullptr);
    EXPECT_EQ(world.getItemTplById(5)->get<"title">(), "Эликсир здоровья");
    EXPECT_NE(world.getSpellById(1), nullptr);
    EXPECT_EQ(Morvik::Templates::getLoadedEnum("chatChannel", "user"), 3);
}

// A field of one table's records naming a record of another (0 names none).
struct Reference {
    char const* table;
    char const* field;
    char const* target;
};

// For the first row, an item template with kindId 4 needs a record under "4" in itemKinds. Names
// are the stems of the record files, and a table may point into itself, as spells does.
constexpr Reference kReferences[] = {
    {"itemTpls", "kindId", "itemKinds"},
    {"itemTpls", "quality", "qualities"},
    {"itemTpls", "slotId", "slots"},
    {"itemKinds", "subtypeId", "itemSubtypes"},
    {"itemKinds", "categoryId", "itemCategories"},
    {"itemSubtypes", "typeId", "itemTypes"},
    {"spells", "itemTplId", "itemTpls"},
    {"spells", "dmgType", "dmgTypes"},
    {"spells", "firstSpellId", "spells"},
    {"botTpls", "dmgType", "dmgTypes"},
    {"areas", "mapId", "maps"},
    {"areaBots", "areaId", "areas"},
    {"areaBots", "botTplId", "botTpls"},
    {"areaLinks", "fromId", "areas"},
    {"areaLinks", "toId", "areas"},
    {"npcActions", "npc", "npcs"},
    {"npcItems", "npcId", "npcs"},
    {"npcItems", "itemTplId", "itemTpls"},
    {"npcItems", "npcItemGroupId", "npcItemGroups"},
    {"npcItems", "moneyType", "moneyTypes"},
    {"farmPoints", "areaId", "areas"},
    {"farmPoints", "farmId", "farms"},
    {"farmPoints", "farmPointTypeId", "farmPointTypes"},
    {"farmPoints", "farmPointGroupId", "farmPointGroups"},
    {"farmPoints", "resourceId", "farmResources"},
    {"farmPointGroups", "areaId", "areas"},
    {"farmPointGroups", "farmId", "farms"},
    {"reputationRanks", "reputationId", "reputations"},
    {"statues", "areaId", "areas"},
    {"subareas", "areaId", "areas"},
};

// Works on the record files directly, with no world, loader or fixture.
TEST(TemplateSetReferences, NoRecordNamesAMissingOne) {
    fs::path const tables = fs::path(MORVIK_LOCALWORLD_RECORDS) / "tables";
    std::map<std::string, nlohmann::json> loaded;
    // Reads each file once. References into a std::map stay valid when entries are added, so
    // `records` survives the loading of `targets`.
    auto table = [&](std::string const& key) -> nlohmann::json const& {
        auto found = loaded.find(key);
        if (found == loaded.end())
            found = loaded.emplace(key, localworld::readRecords(tables / (key + ".json"))).first;
        return found->second;
    };
    std::vector<std::string> dangling;
    int checked = 0;
    for (Reference const& reference : kReferences) {
        nlohmann::json const& records = table(reference.table);
        nlohmann::json const& targets = table(reference.target);
        for (auto const& [id, record] : records.items()) {
            // A record without the field names nothing, just like one holding 0.
            if (!record.contains(reference.field)) continue;
            auto const& value = record[reference.field];
            ASSERT_TRUE(value.is_number_integer()) << reference.table << " " << id;
            if (value.get<int>() == 0) continue;
            ++checked;
            // Tables are objects keyed by the id as text, so the number is turned into a string
            // for the lookup.
            if (!targets.contains(std::to_string(value.get<int>())))
                dangling.push_back(std::string(reference.table) + "[" + id + "]." +
                                   reference.field + " = " + value.dump());
        }
    }
    EXPECT_TRUE(dangling.empty()) << ::testing::PrintToString(dangling);
    // Without a minimum, renamed fields would leave nothing to compare and the test would still
    // pass. The count is the total over all rows.
    EXPECT_GE(checked, 30) << "the references are there to check";
    // Every key of the key table has its file, and nothing else is a table.
    std::set<std::string> keys;
    // Each file found strikes its key out, so whatever remains at the end is a key without a file.
    // "dataFiles" is the one other name accepted.
    for (auto const& row : Morvik::Templates::kTemplateKeys) keys.insert(row.key);
    for (auto const& entry : fs::directory_iterator(tables)) {
        std::string const key = entry.path().stem().string();
        EXPECT_TRUE(keys.erase(key) == 1 || key == "dataFiles") << key;
    }
    EXPECT_TRUE(keys.empty()) << ::testing::PrintToString(keys);
}

} // namespace
