// What a character keeps on the server for itself ("storeCustomData": the
// settings window's record, the chat's state...), by key, kept in the state
// folder so that a later run of the world hands it back on entering
// (userInfo's "customData"). Any thread.
#pragma once

#include "amf/Amf.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <mutex>
#include <optional>
#include <string>

namespace localworld {

class CustomData {
public:
    // Reads what `file` kept, when it is there; throws std::runtime_error
    // on a file that is not a JSON object.
    explicit CustomData(std::filesystem::path file);

    // False (nothing kept) without a key or a character.
    bool store(std::string const& uid, std::string const& key, std::string const& value);
    void clear(std::string const& uid);
    // The character's keys and values; none when it kept nothing.
    std::optional<core::Amf> of(std::string const& uid) const;

private:
    void save_() const;

    std::filesystem::path file_;
    nlohmann::json kept_ = nlohmann::json::object();
    mutable std::mutex mutex_;
};

} // namespace localworld
