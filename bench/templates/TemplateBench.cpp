// The template loader on the largest table the server sends: an "itemTpls"
// file of about 5 MB. Parse: the loader's own parse step (AMF decode, then
// the table of item templates) as the worker runs it, from the file's bytes,
// with the decode and the table build from the decoded value also apart.
// Apply: the GL thread's part, the loader's apply step moving the parsed
// table into World, into an empty table and over the previous login's table
// (whose records are freed on the background worker). BM_FnvItemTpls and
// BM_AdlerItemTpls are the baselines: plain passes over the same bytes in the
// same run. The
// same parse, decode and build run on a 5 MB "tasks"-like file (37 fields,
// long quest texts) and on a 5 MB "farms"-like file (all 56 fields, mostly
// captions and hint texts, a start condition) beside them. A whole login:
// every loaded key of the key table (those files, 300 records of every other
// table) parsed on two worker threads, in MB/s of the set, and each file's
// apply step on the GL thread timed alone, the longest reported. Each parse,
// decode and build also times both passes over its bytes and reports "ofFnv"
// and "ofAdler", its speed as a share of each (the figures are given as
// shares of FNV-1a); the login reports the most heap its parse held at once
// ("peakHeapMB", inputs aside).
#include "amf/Amf.h"
#include "amf/Strap.h"
#include "app/thread/LargestFirstQueue.h"
#include "platform/base/FileUtils.h"
#include "support/Baselines.h"
#include "support/CountingHeap.h"
#include "support/FinishFrees.h"
#include "templates/TemplateDecode.h"
#include "templates/TemplateRecords.h"
#include "world/AmfLoader.h"
#include "world/World.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <ctime>
#include <map>
#include <memory>
#include <mutex>
#include <new>
#include <string>
#include <thread>
#include <type_traits>
#include <vector>

namespace {

using core::Amf;
using namespace bench_support;

// One item template as the data has them: about forty of the seventy-four
// fields present, texts partly repeated across records.
Amf itemTpl(int id) {
    static char const* const kinds[] = {"sword", "axe", "helm", "ring", "potion", "scroll"};
    std::string const kind = kinds[id % 6];
    Amf record;
    record["id"] = id;
    record["title"] = "Item of the " + kind + " no. " + std::to_string(id);
    record["description"] = "A well-made " + kind + ", found in the northern mines. Level " +
                            std::to_string(id % 80) + ".";
    record["kindId"] = 10 + id % 40;
    record["level"] = id % 80;
    record["maxLevel"] = 80;
    record["price"] = id * 13 % 100000;
    record["realPrice"] = id % 7 == 0 ? 50 : 0;
    record["quality"] = id % 5;
    record["durability"] = 100;
    record["maxDurability"] = 100;
    record["weight"] = id % 12;
    record["picture"] = "items/" + kind + "/" + std::to_string(id % 300) + ".png";
    record["wPicture"] = "items/" + kind + "/w" + std::to_string(id % 300) + ".png";
    record["pictureSpell"] = "spells/" + kind + ".png";
    record["tradable"] = id % 3 != 0;
    record["stacked"] = id % 6 == 4;
    record["usable"] = id % 6 >= 4;
    record["fightUsable"] = id % 6 == 4;
    record["toBelt"] = id % 6 == 4;
    record["denyDrop"] = false;
    record["noParty"] = false;
    record["slotId"] = 1 + id % 14;
    record["trend"] = id % 4;
    record["recomendedTrend"] = id % 4;
    record["validity"] = 0.0;
    record["enchantSlotGroupId"] = id % 9;
    record["enchantTrendMask"] = 15;
    record["repairCost"] = 20 + id % 50;
    Amf& skills = record["skills"];
    skills["str"] = 1 + id % 9;
    skills["agi"] = 0.5 * (id % 5);
    skills["hp"] = 10 * (id % 20);
    if (id % 6 >= 4) {
        record["haveSpell"] = true;
        record["spellAnim"] = "cast/spellView1#hit:350/spellView2";
        record["spellView1Desktop"] = "fx/" + kind + "_cast.swf";
        record["spellView2Desktop"] = "fx/" + kind + "_hit.swf";
        record["spellManaCost"] = 5 + id % 20;
        record["spellTargetType"] = 1 + id % 3;
        record["spellDmgType"] = id % 4;
        record["spellGroup"].add(Amf(1 + id % 10));
        record["spellGroup"].add(Amf(20));
        Amf& restrict = record["spellRestrict"];
        restrict["func"] = "cond.levelGE";
        restrict["args"].add(Amf(id % 80));
    }
    if (id % 10 == 0) {
        Amf& requirements = record["enchantAttrRequirements"];
        requirements["str"] = 10;
        requirements["int"] = 5;
    }
    return record;
}

// One task as the data has them: every field present, the quest texts and
// the award mark-up long and mostly different from task to task.
Amf task(int id) {
    std::string const n = std::to_string(id);
    std::string const place = id % 2 == 0 ? "the old mill" : "the northern watchtower";
    Amf record;
    record["id"] = id;
    record["title"] = "The errand of " + place + " no. " + n;
    record["type"] = 1 + id % 6;
    record["groupId"] = id % 40;
    record["level"] = id % 80;
    record["impactDescription"] = "exp=" + std::to_string(100 + id % 900) +
                                  "\nmoney=" + std::to_string(id * 7 % 5000) +
                                  "\nobligatedItems=" + std::to_string(1000 + id % 700) +
                                  ":2,1203\ntext=Reward for task " + n + "\n";
    record["actualLevel"] = id % 80;
    record["npc"] = 1 + id % 120;
    std::string description =
        "Travel to " + place + " and speak with the keeper about case " + n + ". ";
    for (int i = 0; i < 3; ++i)
        description += "The road is long, the nights are cold, and the wolves of the pass have "
                       "grown bold since the " +
                       std::to_string(i + id % 13) + "th winter. ";
    record["description"] = description;
    record["finishText"] = "You have done what was asked at " + place + " (" + n +
                           "). Return to the keeper for your reward.";
    record["optionalAward"] = id % 5 == 0;
    record["period"] = id % 3 == 0 ? 86400 : 0;
    record["cancelable"] = id % 2 == 0;
    record["clan"] = id % 17 == 0;
    record["important"] = id % 11 == 0;
    record["icon"] = "quests/icon" + std::to_string(id % 30) + ".png";
    record["awards"] = "items:" + std::to_string(1000 + id % 700) + "}";
    record["additionalImpactDescription"] =
        id % 4 == 0 ? "honor=" + std::to_string(id % 300) + "\n" : std::string();
    record["additionalAwards"] = "";
    record["validity"] = 0.0;
    record["tutorialOpen"] = id % 50 == 0 ? "bag" : "";
    record["brokenAward"] = false;
    record["tradableAward"] = id % 3 == 0;
    record["notTradableAward"] = id % 3 == 1;
    record["bindOnEquipAward"] = false;
    record["showOnTop"] = id % 19 == 0;
    record["autoOpenNew"] = id % 7 == 0 ? 4 : 0;
    record["autoOpenFinished"] = id % 9 == 0;
    record["autoStartFollow"] = id % 23 == 0;
    record["importantTutorial"] = false;
    record["mouseIndicator"] = false;
    record["hiddenMobile"] = false;
    record["queueId"] = id % 31 == 0 ? 3 : 0;
    record["clientData"] = "{type:quest,id:" + n + "}";
    record["hiddenInTaskList"] = false;
    record["eventId"].add(Amf(id % 12));
    record["sellItems"].add(Amf(2000 + id % 90));
    record["sellItems"].add(Amf(2100 + id % 90));
    return record;
}

// One farm as the data has them: all 56 fields, most of them captions and
// hint texts that differ a little from farm to farm, a start condition.
Amf farm(int id) {
    std::string const n = std::to_string(id);
    static char const* const kinds[] = {"field", "mine", "lake", "forest", "clan ground"};
    std::string const kind = kinds[id % 5];
    Amf record;
    auto text = [&](char const* key, std::string const& value) { record[key] = value; };
    record["id"] = id;
    record["profId"] = 1 + id % 6;
    record["resourceFarmId"] = id % 4 == 0 ? id - 1 : 0;
    record["toolFarmId"] = id % 5 == 0 ? 1 : 0;
    text("mapIcon", "map/farms/" + kind + "_" + std::to_string(id % 40) + ".png");
    text("badIcon", "farms/bad_" + kind + ".png");
    text("statusWindowCaption", "The " + kind + " no. " + n);
    record["code"] = 1 + id % 5;
    text("toolsCaption", "Tools for the " + kind);
    text("seedsCaption", "What grows in the " + kind);
    text("netsCaption", "Nets of the " + kind);
    text("improvesCaption", "Improvements of the " + kind);
    text("resourcesCaption", "Resources of the " + kind + " " + n);
    text("onlyMeatCaption", "Meat of the " + kind);
    record["maxActivePointsCnt"] = 3 + id % 5;
    text("useCntCaption", "Points in use");
    record["farmBots"] = id % 7 == 0;
    text("netStatusIcon", "farms/status/net.png");
    text("seedStatusIcon", "farms/status/seed_" + kind + ".png");
    text("waterStatusIcon", "farms/status/water.png");
    text("readyStatusIcon", "farms/status/ready_" + kind + ".png");
    text("deadStatusIcon", "farms/status/dead.png");
    record["needNet"] = id % 3 == 0;
    record["watering"] = id % 2 == 0;
    record["needToolOnStart"] = id % 2 == 1;
    record["needToolOnGather"] = id % 4 == 1;
    record["needItemTplId"] = id % 9 == 0 ? 3000 + id % 50 : 0;
    record["improvement"] = id % 2 == 0;
    text("needToolOnStartMsg", "You need a tool that fits the " + kind +
                                   " to start working here (" + n +
                                   "). Tools are sold by the craftsmen of the city.");
    text("needToolOnGatherMsg", "You need a tool that fits the " + kind + " to gather here (" + n +
                                    "). Put one on and come back.");
    text("needItemTplMsg", "A key of the " + kind + " is needed to gather what lies here.");
    text("seedAltCaption", "A free place in the " + kind);
    text("seedMouseAction", "Tap to start working the " + kind);
    text("netAltCaption", "The " + kind + " needs a net");
    text("netMouseAction", "Tap to set a net");
    text("growAltCaption", "Growing in the " + kind + " " + n);
    text("seedName", kind == "mine" ? "ore" : "seed");
    text("readyAltCaption", "The harvest of the " + kind + " is ready");
    text("readyMouseAction", "Tap to gather");
    text("readyItemsCaption", "You will gather");
    text("deadAltCaption", "The " + kind + " has been ruined");
    text("deadMouseAction", "Tap to clean up");
    text("deadDescription", "Nothing can be gathered from the " + kind + " no. " + n +
                                " any more: clean it up and start again, or leave it to the "
                                "wolves of the pass.");
    text("blockAltCaption", "The " + kind + " is closed");
    text("seedItemsCaption", "Can be gathered here");
    text("netWindowCaption", "Nets for the " + kind);
    text("seedWindowCaption", "Seeds for the " + kind);
    text("seedIcon", "farms/seed_" + kind + ".png");
    text("seedWindowDescription", "Choose what to plant in the " + kind + " no. " + n +
                                      ". Better seeds need a higher rank of the profession.");
    text("improveWindowCaption", "Improve the " + kind);
    text("improveIcon", "farms/improve_" + kind + ".png");
    text("improveWindowDescription",
         "An improvement makes the " + kind + " yield more for a while. It cannot be undone.");
    text("currentImproveTitle", "Improved");
    record["improvementDuration"] = 3600.0 * (1 + id % 4);
    record["attackBotTplId"] = id % 6 == 0 ? 500 + id % 30 : 0;
    Amf& condition = record["condStart"];
    condition["func"] = "cond.levelGE";
    condition["args"].add(Amf(id % 60));
    return record;
}

struct ItemFile {
    std::vector<char> bytes;
    std::size_t records = 0;
};

// A table file of about 5 MB of the records `make` gives, built once per
// caller.
ItemFile scaledFile(Amf (*make)(int)) {
    auto encode = [make](int count) {
        Amf table;
        for (int id = 1; id <= count; ++id) table[std::to_string(id)] = make(id);
        core::Strap strap;
        table.encode(strap);
        return strap;
    };
    // Texts repeated across records are sent once, so the size grows a
    // little slower than the count: scale until the file is 5 MB.
    int count = 1000;
    core::Strap strap = encode(count);
    while (strap.size() < 5'000'000) {
        count = static_cast<int>(count * 5'050'000.0 / strap.size()) + 1;
        strap = encode(count);
    }
    ItemFile made;
    made.records = static_cast<std::size_t>(count);
    made.bytes.resize(static_cast<std::size_t>(strap.size()));
    strap.output(made.bytes.data());
    return made;
}

ItemFile const& itemFile() {
    static ItemFile const file = scaledFile(&itemTpl);
    return file;
}

ItemFile const& tasksFile() {
    static ItemFile const file = scaledFile(&task);
    return file;
}

ItemFile const& farmsFile() {
    static ItemFile const file = scaledFile(&farm);
    return file;
}

// The loader's own parse and apply steps for one table file.
template <class Record> struct TableEntry {
    using Setter = void (World::*)(AmfLongMap<Record>&&);
    ResourcesNeedData needData;
    AmfLoaderBase loader{"bench"};
    TableEntry(char const* fileName, Setter setter) {
        loader.addAmfFromFileName_NEW_1<AmfLongMap<Record>>(
            std::string(fileName),
            [setter](AmfLongMap<Record>&& table, std::string const&) {
                (World::sharedInstance().*setter)(std::move(table));
            },
            &Morvik::Templates::parseTemplateBytes<AmfLongMap<Record>>);
        loader.initLoad();
        needData = loader.getFileInfos().begin()->needData;
    }
    boost::any parse(Amf const& value) const { return needData.amf()->convert(value); }
    boost::any parse(std::vector<char> const& bytes) const {
        return needData.amf()->fromBytes(bytes.data(), bytes.size(), false);
    }
};

struct ItemTplsEntry : TableEntry<ItemTpl> {
    ItemTplsEntry() : TableEntry("itemTpls.amf", &World::setItemTpls) {}
};

struct TasksEntry : TableEntry<Task> {
    TasksEntry() : TableEntry("tasks.amf", &World::setTasks) {}
};

struct FarmsEntry : TableEntry<Farm> {
    FarmsEntry() : TableEntry("farms.amf", &World::setFarms) {}
};

Amf decodeFile() {
    ItemFile const& file = itemFile();
    Amf value;
    value.decode(file.bytes.data(), static_cast<int>(file.bytes.size()));
    return value;
}

template <class Pass> void passOverItemTpls(benchmark::State& state, Pass pass) {
    ItemFile const& file = itemFile();
    for (auto _ : state) benchmark::DoNotOptimize(pass(file.bytes.data(), file.bytes.size()));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * file.bytes.size()));
}

void BM_FnvItemTpls(benchmark::State& state) {
    passOverItemTpls(state, fnv1a);
}
void BM_AdlerItemTpls(benchmark::State& state) {
    passOverItemTpls(state, adler32);
}

// The parse step of the loader, from the file's bytes as a download or a
// read hands them over.
template <class Entry> void parseFile(benchmark::State& state, ItemFile const& file) {
    Entry entry;
    for (auto _ : state) {
        boost::any parsed = entry.parse(file.bytes);
        benchmark::DoNotOptimize(parsed);
        state.PauseTiming();
        if (parsed.empty()) state.SkipWithError("the file did not parse");
        parsed = boost::any();
        bench_support::finishFrees();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * file.bytes.size()));
    state.counters["records"] = static_cast<double>(file.records);
    state.counters["fileMB"] = static_cast<double>(file.bytes.size()) / 1e6;
    reportBaselines(state, file.bytes.size());
}

void decodeOnly(benchmark::State& state, ItemFile const& file) {
    for (auto _ : state) {
        Amf value;
        value.decode(file.bytes.data(), static_cast<int>(file.bytes.size()));
        benchmark::DoNotOptimize(value);
        state.PauseTiming();
        value = Amf();
        bench_support::finishFrees();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * file.bytes.size()));
    reportBaselines(state, file.bytes.size());
}

template <class Record> void buildOnly(benchmark::State& state, ItemFile const& file) {
    Amf value;
    value.decode(file.bytes.data(), static_cast<int>(file.bytes.size()));
    for (auto _ : state) {
        AmfLongMap<Record> table(value);
        benchmark::DoNotOptimize(table);
        state.PauseTiming();
        table = AmfLongMap<Record>();
        bench_support::finishFrees();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * file.bytes.size()));
    reportBaselines(state, file.bytes.size());
}

void BM_ParseItemTpls(benchmark::State& state) {
    parseFile<ItemTplsEntry>(state, itemFile());
}

void BM_DecodeItemTplsFile(benchmark::State& state) {
    decodeOnly(state, itemFile());
}

void BM_BuildItemTplsTable(benchmark::State& state) {
    buildOnly<ItemTpl>(state, itemFile());
}

// The apply step on the GL thread, as the loader runs it when the file's
// result arrives; range(0) 1 puts a previous login's table in World first,
// which the loader then hands to the background worker to free.
void BM_ApplyItemTplsToWorld(benchmark::State& state) {
    Amf const value = decodeFile();
    for (auto _ : state) {
        state.PauseTiming();
        World::sharedInstance().setItemTpls(AmfLongMap<ItemTpl>());
        if (state.range(0) == 1) World::sharedInstance().setItemTpls(AmfLongMap<ItemTpl>(value));
        auto entry = std::make_unique<ItemTplsEntry>();
        AmfLoaderBase::FileData parsed(entry->parse(value));
        state.ResumeTiming();
        entry->loader.onFileReceived("itemTpls.amf", parsed, std::nullopt);
        state.PauseTiming();
        if (World::sharedInstance().getItemTpls().size() != itemFile().records)
            state.SkipWithError("the table did not reach World");
        parsed = AmfLoaderBase::FileData();
        entry.reset();
        state.ResumeTiming();
    }
    World::sharedInstance().setItemTpls(AmfLongMap<ItemTpl>());
}

// The "tasks" table through the same parse step, and its two halves.
void BM_ParseTasks(benchmark::State& state) {
    parseFile<TasksEntry>(state, tasksFile());
}

void BM_DecodeTasksFile(benchmark::State& state) {
    decodeOnly(state, tasksFile());
}

void BM_BuildTasksTable(benchmark::State& state) {
    buildOnly<Task>(state, tasksFile());
}

// The "farms" table, of texts more than numbers, the same way.
void BM_ParseFarms(benchmark::State& state) {
    parseFile<FarmsEntry>(state, farmsFile());
}

void BM_DecodeFarmsFile(benchmark::State& state) {
    decodeOnly(state, farmsFile());
}

void BM_BuildFarmsTable(benchmark::State& state) {
    buildOnly<Farm>(state, farmsFile());
}

// ---- a whole login ----

// A record of the generic tables: every field the record type lists, numbers
// for the keys that name numbers and a short text for the others.
template <class Record> Amf genericRecord(int id) {
    Amf record;
    if constexpr (requires { Record::kFields; }) {
        for (auto const& field : Record::kFields) {
            std::string const key = field.key;
            bool const number =
                key == "id" || key.find("Id") != std::string::npos ||
                key.find("order") != std::string::npos || key.find("level") != std::string::npos ||
                key.find("Level") != std::string::npos || key.find("price") != std::string::npos ||
                key.find("Cnt") != std::string::npos || key.find("Mask") != std::string::npos ||
                key.find("mask") != std::string::npos || key == "amount" || key == "type" ||
                key == "kind" || key == "quality";
            if (number)
                record[key] = (id * 7 + static_cast<int>(key.size())) % 1000;
            else
                record[key] = key + " of record " + std::to_string(id);
        }
    } else {
        record["id"] = id;
        record["title"] = "record " + std::to_string(id);
    }
    return record;
}

// The file of one key: 300 records for a table (keyed by number or by name),
// one record for a single-record key; "itemTpls" and "tasks" are the 5 MB
// files above.
template <class Type> Amf loginFile(std::string const& key) {
    if constexpr (requires { typename Morvik::Templates::ElementOf<Type>::type; }) {
        using Record = typename Morvik::Templates::ElementOf<Type>::type;
        Amf table;
        for (int id = 1; id <= 300; ++id) {
            std::string const entry = std::is_same_v<typename Type::key_type, int>
                                          ? std::to_string(id)
                                          : key + "_" + std::to_string(id);
            table[entry] = genericRecord<Record>(id);
        }
        return table;
    } else if constexpr (requires { Type::kFields; }) {
        return genericRecord<Type>(1);
    } else {
        Amf table;
        for (int id = 1; id <= 300; ++id) table[std::to_string(id)] = genericRecord<void>(id);
        return table;
    }
}

struct LoginSet {
    struct File {
        std::string key;
        std::string name;
        std::vector<char> bytes;
    };
    std::vector<File> files; // in key-table order
    std::size_t totalBytes = 0;
    std::string writable; // where "introVideos" writes its list
};

std::vector<char> encodeValue(Amf const& value) {
    core::Strap strap;
    value.encode(strap);
    std::vector<char> bytes(static_cast<std::size_t>(strap.size()));
    strap.output(bytes.data());
    return bytes;
}

// Every loaded key of the key table, configured with its order as mtime.
LoginSet const& loginSet() {
    static LoginSet const set = [] {
        LoginSet made;
        char folder[] = "/tmp/morvik-bench-XXXXXX";
        if (mkdtemp(folder) != nullptr) made.writable = std::string(folder) + "/";
        Amf templates;
#define BENCH_LOGIN_FILE_(order, key, state, kind, Type, Table, Lookup, Setter)                    \
    MORVIK_TPL_IF_##state({                                                                        \
        std::string const name = std::string("amf/") + key + ".amf?ux=" + std::to_string(order);   \
        templates[key]["mtime"] = order;                                                           \
        std::vector<char> bytes;                                                                   \
        if (std::string(key) == "itemTpls")                                                        \
            bytes = itemFile().bytes;                                                              \
        else if (std::string(key) == "tasks")                                                      \
            bytes = tasksFile().bytes;                                                             \
        else                                                                                       \
            bytes = encodeValue(loginFile<Type>(key));                                             \
        made.totalBytes += bytes.size();                                                           \
        made.files.push_back({key, name, std::move(bytes)});                                       \
    })
        MORVIK_TEMPLATE_KEYS(BENCH_LOGIN_FILE_)
#undef BENCH_LOGIN_FILE_
        Amf config;
        config["settings"]["pathAmfObjects"] = "amf/";
        config["templates"] = templates;
        World::sharedInstance().setConfig(std::move(config));
        return made;
    }();
    return set;
}

// A loader with every key registered, as the login starts it.
std::unique_ptr<AmfLoader> registeredLoader() {
    loginSet();
    auto loader = std::make_unique<AmfLoader>();
    loader->initLoad();
    return loader;
}

std::map<std::string, ResourcesNeedData> needDataByName(AmfLoader const& loader) {
    std::map<std::string, ResourcesNeedData> needs;
    for (LoadFileInfo const& info : loader.getFileInfos())
        needs.emplace(info.fileName, info.needData);
    return needs;
}

// How the login's files are shared out between its two workers.
enum class Sharing {
    // The loader's own workers (LargestFirstQueue), every file pushed at
    // once: the largest files start at once and the small ones fill in
    // beside them, so neither worker waits long on the other at the end.
    OneQueueLargestFirst,
    // Every other file in key-table order to each: the split of earlier
    // figures, kept to compare.
    FixedSplit,
};

// Parse step of every file of the login, from its bytes (decoded first for a
// registration without a parse over bytes), on two workers. The step over
// bytes copies them first, as it does on the resource layer's thread.
std::vector<boost::any> parseLogin(std::map<std::string, ResourcesNeedData> const& needs,
                                   Sharing sharing = Sharing::OneQueueLargestFirst) {
    LoginSet const& set = loginSet();
    std::vector<boost::any> parsed(set.files.size());
    auto parseOne = [&](std::size_t i) {
        LoginSet::File const& file = set.files[i];
        auto const& amf = *needs.at(file.name).amf();
        if (amf.fromBytes) {
            boost::any result = amf.fromBytes(file.bytes.data(), file.bytes.size(), true);
            using Deferred = std::shared_ptr<Detail::DeferredTemplateParse>;
            if (auto const* deferred = boost::any_cast<Deferred>(&result))
                result = (*deferred)->run();
            parsed[i] = std::move(result);
            return;
        }
        Amf value;
        int const length = static_cast<int>(file.bytes.size());
        if (value.decode(file.bytes.data(), length) != length) return;
        parsed[i] = amf.convert(value);
    };
    if (sharing == Sharing::FixedSplit) {
        auto worker = [&](std::size_t from) {
            for (std::size_t i = from; i < set.files.size(); i += 2) parseOne(i);
        };
        std::thread first(worker, 0);
        std::thread second(worker, 1);
        first.join();
        second.join();
        return parsed;
    }
    std::mutex mutex;
    std::condition_variable done;
    std::size_t left = set.files.size();
    {
        LargestFirstQueue workers(AmfLoader::kParseWorkers);
        for (std::size_t i = 0; i < set.files.size(); ++i)
            workers.push(set.files[i].bytes.size(), [&, i] {
                parseOne(i);
                std::lock_guard<std::mutex> lock(mutex);
                if (--left == 0) done.notify_all();
            });
        std::unique_lock<std::mutex> lock(mutex);
        done.wait(lock, [&] { return left == 0; });
    }
    return parsed;
}

// range(0) 1: the fixed split of earlier figures, beside the one queue.
void BM_LoginParseOnTwoThreads(benchmark::State& state) {
    auto const loader = registeredLoader();
    auto const needs = needDataByName(*loader);
    Sharing const sharing =
        state.range(0) == 1 ? Sharing::FixedSplit : Sharing::OneQueueLargestFirst;
    for (auto _ : state) {
        std::vector<boost::any> parsed = parseLogin(needs, sharing);
        benchmark::DoNotOptimize(parsed);
        state.PauseTiming();
        parsed.clear();
        state.ResumeTiming();
    }
    LoginSet const& set = loginSet();
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * set.totalBytes));
    state.counters["files"] = static_cast<double>(set.files.size());
    state.counters["loginMB"] = static_cast<double>(set.totalBytes) / 1e6;
    // Wall time on two threads against one thread's passes over the set.
    reportBaselines(state, set.totalBytes, true);
    liveBytes = 0;
    peakBytes = 0;
    counting = true;
    {
        std::vector<boost::any> parsed = parseLogin(needs, sharing);
        benchmark::DoNotOptimize(parsed);
    }
    counting = false;
    state.counters["peakHeapMB"] = static_cast<double>(peakBytes.load()) / 1e6;
}

// The GL thread's part of the login: every file's apply step timed alone,
// in key-table order; the longest in microseconds, and its key as the label.
// range(0) 1 applies over the tables of a previous login.
void BM_LoginLongestApply(benchmark::State& state) {
    LoginSet const& set = loginSet();
    std::string const savedWritable = engine::FileUtils::shared().getWritablePath();
    if (!set.writable.empty()) engine::FileUtils::shared().setWritablePath(set.writable);
    double longest = 0;
    double longestTable = 0;
    std::string longestKey;
    std::string longestTableKey;
    for (auto _ : state) {
        state.PauseTiming();
        auto loader = registeredLoader();
        std::vector<boost::any> parsed = parseLogin(needDataByName(*loader));
        if (state.range(0) == 1) {
            auto previous = registeredLoader();
            std::vector<boost::any> old = parseLogin(needDataByName(*previous));
            for (std::size_t i = 0; i < set.files.size(); ++i)
                previous->onFileReceived(set.files[i].name, AmfLoaderBase::FileData(old[i]),
                                         std::nullopt);
        }
        state.ResumeTiming();
        for (std::size_t i = 0; i < set.files.size(); ++i) {
            AmfLoaderBase::FileData data(std::move(parsed[i]));
            auto const start = std::chrono::steady_clock::now();
            loader->onFileReceived(set.files[i].name, data, std::nullopt);
            double const us =
                std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start)
                    .count();
            if (us > longest) {
                longest = us;
                longestKey = set.files[i].key;
            }
            // "introVideos" also writes its list to the device (a file
            // synced to disk): the longest apply that is a table alone.
            if (set.files[i].key != "introVideos" && us > longestTable) {
                longestTable = us;
                longestTableKey = set.files[i].key;
            }
        }
        state.PauseTiming();
        if (loader->hasPending()) state.SkipWithError("a file of the login was not applied");
        loader.reset();
        parsed.clear();
        state.ResumeTiming();
    }
    state.counters["longestApplyUs"] = longest;
    state.counters["longestTableApplyUs"] = longestTable;
    state.SetLabel("longest: " + longestKey + ", of a table alone: " + longestTableKey);
    engine::FileUtils::shared().setWritablePath(savedWritable);
}

} // namespace

BENCHMARK(BM_LoginParseOnTwoThreads)
    ->Arg(0)
    ->Arg(1)
    ->UseRealTime()
    ->Iterations(8)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoginLongestApply)->Arg(0)->Arg(1)->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FnvItemTpls)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AdlerItemTpls)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ParseItemTpls)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DecodeItemTplsFile)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BuildItemTplsTable)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ApplyItemTplsToWorld)->Arg(0)->Arg(1)->Iterations(8)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ParseTasks)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DecodeTasksFile)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BuildTasksTable)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ParseFarms)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DecodeFarmsFile)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BuildFarmsTable)->Unit(benchmark::kMillisecond);
