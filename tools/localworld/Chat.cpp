/*
 * Makes "chatMessage" events from two sources: the table's lines, handed out on a timer, and the
 * player's own commands, sent back. entered() sets the nick that echo uses and starts the timer
 * that due() checks when polled; both build their event in message_. mutex_ guards player_, next_
 * and line_, while the table's settings stay fixed after construction.
 */
#include "tools/localworld/Chat.h"

#include <stdexcept>

namespace localworld {

namespace {

bool isText(core::Amf const* value) {
    return value != nullptr && value->type() == core::Amf::TypeString;
}

bool isNumber(core::Amf const* value) {
    return value != nullptr &&
           (value->type() == core::Amf::TypeInteger || value->type() == core::Amf::TypeDouble);
}

constexpr std::size_t kLongestLine = 4096;

double wallSeconds() {
    using namespace std::chrono;
    // The steady clock used for the timer has no fixed epoch, so message times come from the
    // system clock.
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

} // namespace

Chat::Chat(nlohmann::json const& table) {
    double const every = table.value("every", 0.0);
    if (!(every > 0) || !table.contains("lines") || !table["lines"].is_array() ||
        table["lines"].empty())
        throw std::runtime_error("local world: the chat table has no lines or no period");
    // Fractions are kept to the millisecond: 2.5 becomes 2500.
    every_ = std::chrono::milliseconds(static_cast<long long>(every * 1000));
    from_ = table.value("from", std::string());
    lang_ = table.value("lang", std::string());
    channel_ = table.value("channel", 0);
    for (auto const& line : table["lines"]) lines_.push_back(line.get<std::string>());
}

void Chat::entered(std::string const& nick, Clock::time_point now) {
    std::lock_guard<std::mutex> lock(mutex_);
    player_ = nick;
    next_ = now + every_;
}

std::optional<core::Amf> Chat::due(Clock::time_point now) {
    std::lock_guard<std::mutex> lock(mutex_);
    // next_ is empty until a character enters, so no line is due before that.
    if (!next_ || now < *next_) return std::nullopt;
    // Counted from now, so missed periods are not made up: with a period of 10 s, a poll at 35 s
    // gives one line and the next is due at 45 s.
    next_ = now + every_;
    // The counter wraps round the list: three lines go 0, 1, 2, 0. Entering again does not reset
    // it.
    std::string const& text = lines_[line_++ % lines_.size()];
    return message_(text, from_, channel_, lang_);
}

std::optional<core::Amf> Chat::echo(core::Amf const& command) {
    core::Amf const* msg = command.isArray() ? command.find("msg") : nullptr;
    if (!isText(msg)) return std::nullopt;
    std::string const text = static_cast<std::string>(*msg);
    if (text.empty() || text.size() > kLongestLine) return std::nullopt;
    core::Amf const* channel = command.find("channel");
    core::Amf const* lang = command.find("lang");
    std::string from;
    {
        // The nick is copied under the lock, so the event can be built after releasing it.
        std::lock_guard<std::mutex> lock(mutex_);
        from = player_;
    }
    // A missing channel or language, or one of the wrong type, falls back to the table's.
    core::Amf line = message_(text, from, isNumber(channel) ? int(*channel) : channel_,
                              isText(lang) ? static_cast<std::string>(*lang) : lang_);
    if (core::Amf const* to = command.find("to"); to && to->isArray()) line["to"] = *to;
    return line;
}

core::Amf Chat::message_(std::string const& text, std::string const& from, int channel,
                         std::string const& lang) const {
    core::Amf line(core::Amf::Map{{"evt", core::Amf("chatMessage")},
                                  {"msg", core::Amf(text)},
                                  {"from", core::Amf(from)},
                                  {"channel", core::Amf(channel)},
                                  {"msgTime", core::Amf(wallSeconds())}});
    if (!lang.empty()) line["lang"] = core::Amf(lang);
    return line;
}

} // namespace localworld
