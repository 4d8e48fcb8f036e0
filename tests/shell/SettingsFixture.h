// A fresh writable folder for every settings test, with helpers that write
// and read settings/settings.amf directly, independently of the code under
// test.
#pragma once

#include "amf/Amf.h"
#include "app/platform/MorvikPlatforms.h"
#include "platform/base/FileUtils.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

class SettingsFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::FileUtils::shared().setWritablePath(dir.str());
        MorvikPlatforms::setMasterScale(1.0f);
    }

    std::filesystem::path file() const { return dir.path() / "settings" / "settings.amf"; }

    // {"version": version, "data": data}.
    void writeSettings(core::Amf const& data, core::Amf const& version = core::Amf(0)) {
        core::Amf value;
        value["version"] = version;
        value["data"] = data;
        writeValue(value);
    }

    void writeValue(core::Amf const& value) {
        std::filesystem::create_directories(file().parent_path());
        ASSERT_TRUE(value.save(file().string()));
    }

    // The whole file as stored; undefined when it does not load.
    core::Amf stored() const {
        core::Amf value;
        if (!value.load(file().string())) return {};
        return value;
    }

    std::string bytes() const {
        std::ifstream in(file(), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }

    static core::Amf object(core::Amf::Map const& keyed) { return core::Amf(keyed); }

    testing_support::TempDir dir;
};
