// The template loader's tests: the fixture (a writable folder, the world's
// tables and the model put back after each test) and a synthetic login's
// files: one record per key's table, parsed on two workers as the resource
// layer does, then delivered as event 293 in key-table order.
#pragma once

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

namespace templates_test {

using core::Amf;
using testing_support::null;
using testing_support::object;

// The bytes of a data file holding the value, by the client's own encoder.
inline std::vector<char> encodeFile(Amf const& value) {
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

inline void deliver(std::string const& url, std::optional<boost::any> value) {
    EventData payload{{"url", url}, {"success", value.has_value()}};
    if (value)
        payload["amfData"] = *value;
    else
        payload["error_condition"] = std::make_error_condition(std::errc::io_error);
    Model::sharedInstance()->scheduleEvent(EvtResourceAmf, payload);
    Model::sharedInstance()->update(0.0f);
}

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
inline void parseOnTwoWorkers(std::vector<LoginFile>& files) {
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

} // namespace templates_test
