// The local world's chat: another player's lines from the world's "chat"
// table, one every "every" seconds on the channel it names, handed out with
// the game channel's replies (the client pings about once a second), and
// the player's own lines sent back on their channel under the nick the
// session entered with. Any thread.
#pragma once

#include "amf/Amf.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace localworld {

class Chat {
public:
    using Clock = std::chrono::steady_clock;

    // Throws std::runtime_error on a table without lines or a period.
    explicit Chat(nlohmann::json const& table);

    // The character that entered the game; its lines carry this nick, and the
    // other player's first line comes a period after it.
    void entered(std::string const& nick, Clock::time_point now = Clock::now());
    // The other player's next line when one is due, as a "chatMessage" event.
    std::optional<core::Amf> due(Clock::time_point now = Clock::now());
    // The player's own line of a "sendChatMessage" command, back on its
    // channel; none for a command without a text.
    std::optional<core::Amf> echo(core::Amf const& command);

private:
    core::Amf message_(std::string const& text, std::string const& from, int channel,
                       std::string const& lang) const;

    std::chrono::milliseconds every_;
    std::string from_, lang_;
    int channel_ = 0;
    std::vector<std::string> lines_;
    std::mutex mutex_;
    std::string player_;
    std::optional<Clock::time_point> next_;
    std::size_t line_ = 0;
};

} // namespace localworld
