// What a character keeps on the server for itself ("storeCustomData": the
// settings window's record, the chat's state...), by key, kept in the state
// folder so that a later run of the world hands it back on entering
// (userInfo's "customData"). Each character's keys are a file of their own
// (customdata/<uid>.json), so a store writes that character's few
// kilobytes, never everyone's; a value is at most `kMaxValue` bytes and a
// character's keys and values `kMaxPerPlayer` together; keys and values
// are UTF-8 text. What an older run kept in one file (customdata.json) is
// moved into the characters' files on start. Memory holds the record of
// the character asked for last only (the world serves the one in the game):
// a character that left stays on disk and is read again when asked for.
// Any thread.
#pragma once

#include "amf/Amf.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>

namespace localworld {

class CustomData {
public:
    static constexpr std::size_t kMaxKey = 64;
    static constexpr std::size_t kMaxValue = 64 * 1024;
    static constexpr std::size_t kMaxPerPlayer = 256 * 1024;

    // `state` the world's state folder. Throws std::runtime_error when an
    // older run's single file is there and cannot be read or moved.
    explicit CustomData(std::filesystem::path const& state);

    // Empty when kept; else why not (no character, no key, too long, not
    // UTF-8), and nothing changed.
    std::string store(std::string const& uid, std::string const& key, std::string const& value);
    // False when the character's file could not be removed.
    bool clear(std::string const& uid);
    // The character's keys and values; none when it kept nothing.
    std::optional<core::Amf> of(std::string const& uid) const;

private:
    std::filesystem::path fileOf_(std::string const& uid) const;
    // The character's record: the one held, or read from its file in its
    // place (an unreadable file counts as nothing kept).
    nlohmann::json& recordOf_(std::string const& uid) const;
    void save_(std::string const& uid, nlohmann::json const& record) const;

    std::filesystem::path folder_;
    mutable std::mutex mutex_;
    // The character whose record is held, and that record.
    mutable std::string heldUid_;
    mutable nlohmann::json held_;
};

} // namespace localworld
