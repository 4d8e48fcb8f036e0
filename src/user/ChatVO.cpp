// The chat model: users, routing to the chat panel's tabs, and the mark-up
// and clipboard texts of a message. GL thread.
#include "user/ChatVO.h"

#include "app/bus/EventRead.h"
#include "app/bus/Model.h"
#include "app/text/Format.h"
#include "app/text/HtmlColor.h"
#include "app/text/Markup.h"
#include "app/text/Translate.h"
#include "app/text/Utils.h"
#include "messages/records/ChatRecords.h"
#include "templates/ChatTemplates.h"
#include "templates/LoadedTemplates.h"
#include "templates/Settings.h"
#include "user/ChatPanelPort.h"
#include "user/ChatTabData.h"
#include "user/UserVO.h"

#include <algorithm>
#include <cmath>

engine::Color3B ChatVO::redColorS{0x7E, 0x3B, 0x30};
engine::Color3B ChatVO::blueColorS{0x42, 0x56, 0x7D};

namespace {

constexpr int kPrivateChannel = 1;
constexpr int kLogTabId = -100;
constexpr int kUnroutedTabId = -1;
char const* const kOwnColor = "0x003800";

// The chat model whose player the static operations ask.
ChatVO const* currentChat = nullptr;

// The chat tags built here take colours as 0x text, while the font tag in coloredText takes the #
// form.
std::string hex0x(engine::Color3B const& color) {
    return HtmlColor(color).format(HtmlColor::Hex0x);
}

std::string namedHex0x(std::string const& name) {
    return hex0x(ChatPanelPort::namedColor(name));
}

// A recipient text is the nick, then ':' and more.
std::string recipientName(std::string const& text) {
    // Without a ':' the find gives npos and the whole text is the name; "anna:1" gives "anna".
    return text.substr(0, text.find(':'));
}

// For the tag "user", a nick "ann" that escaping leaves as it is and the colour 0x003800, the
// result is "{user ann,0,0x003800}".
std::string userTag(char const* tag, std::string const& nick, std::string const& color) {
    return std::string("{") + tag + " " + Utils::escapeMarkup(nick) + ",0," + color + "}";
}

} // namespace

ChatVO::ChatVO() {
    currentChat = this;
    Model::sharedInstance()->addEventListener(EvtChatMessage, this);
}

ChatVO::~ChatVO() {
    // Only the current model clears the pointer, so an older model destroyed after a newer one was
    // built leaves the newer one in charge.
    if (currentChat == this) currentChat = nullptr;
}

std::string const& ChatVO::playerNick() {
    // The function returns a reference, so the case without a player needs a string that outlives
    // the call.
    static std::string const none;
    return currentChat != nullptr && currentChat->player_ != nullptr
               ? currentChat->player_->getNick()
               : none;
}

void ChatVO::clear() {
    users_.clear();
}

void ChatVO::setUsers(AmfLongMap<BaseUser> const& users) {
    users_.clear();
    for (auto const& [key, user] : users) users_[user.get<"id">()] = user;
}

void ChatVO::modifyUsers(AmfLongMap<BaseUser> const& added, AmfLongMap<int> const& removed) {
    // Removal goes first, so an id found in both lists ends up present with its new record.
    for (auto const& [key, id] : removed) users_.erase(id);
    for (auto const& [key, user] : added) users_[user.get<"id">()] = user;
}

bool ChatVO::isFlagman(BaseUser const& user) const {
    auto const& colors = Morvik::Templates::getLoadedSettings().get<"flagmanChatColors">();
    std::string const& color = user.get<"chatColor">();
    // Only the values of the settings map are compared, as exact text, so the same colour written
    // differently does not match.
    return std::any_of(colors.begin(), colors.end(),
                       [&](auto const& entry) { return entry.second == color; });
}

// Scans all users until the nick matches. The result points into users_, so do not keep it across
// clear, setUsers or modifyUsers.
BaseUser const* ChatVO::getUserByNick(std::string const& nick) const {
    for (auto const& [id, user] : users_)
        if (user.get<"nick">() == nick) return &user;
    return nullptr;
}

void ChatVO::onEvent(Evt evt, EventDispatcher* /*sender*/, EventData const& data) {
    if (evt != EvtChatMessage) return;
    if (auto message = getEventData<std::shared_ptr<ChatMessage>>(data, "chatMessage", nullptr))
        addMessage(message);
}

void ChatVO::addMessage(std::shared_ptr<ChatMessage> const& message) {
    // The port is installed as a weak pointer; holding the shared one here keeps the panel alive
    // through the whole call.
    auto const panel = ChatPanelPort::current();
    if (!panel || !message) return;
    for (auto const& tab : panel->getChatChannelTabs()) {
        if (!tab || tab->getTabId() == kUnroutedTabId) continue;
        if (canAddMessageToChat(tab, message)) tab->addMessage(message);
    }
    // Runs once per message after the tabs, whether or not one took it. The test for an empty edit
    // keeps the hint from overwriting something the player has begun to type.
    if (!isMsgToMe(message->getTo()) || panel->isOpen() || !panel->isEditEmpty()) return;
    std::string const hint = Morvik::translate(std::string("Есть сообщения адресованные вам!"));
    panel->setEditString(hint);
    panel->setMessagesToMeHint(hint);
    panel->setExclamationChatValue(1);
}

bool ChatVO::canAddMessageToChat(std::shared_ptr<ChatChannelTabPort> const& tab,
                                 std::shared_ptr<ChatMessage> const& message) const {
    if (!tab || !message) return false;
    auto const* data = tab->getTabData();
    if (!data) return false;
    // Comes before the mask and the hidden names, so neither can keep a log message out of the log
    // tab. Other messages reach that tab by the usual tests below.
    if (tab->getTabId() == kLogTabId && message->getLog()) return true;
    int const mask = data->getMask();
    int const channel = message->getChannel();
    // The "user" channel needs no bit in the mask, but its messages still pass the hidden-name
    // test at the end.
    bool allowed = channel == Morvik::Templates::getLoadedEnum("chatChannel", "user");
    for (auto const& [id, row] : Morvik::Templates::getLoadedChatChannels()) {
        if (allowed) break;
        // All bits of the row must be in the mask: bit 4 with mask 6 leaves 0 and passes, with
        // mask 3 it leaves 4 and fails. When several rows share a channel, one that passes is
        // enough.
        allowed = row.get<"channel">() == channel && (row.get<"bit">() & ~mask) == 0;
    }
    if (!allowed) return false;
    auto const& hidden = data->getSysOff();
    return std::find(hidden.begin(), hidden.end(), message->getSystem()) == hidden.end();
}

// Looser than getMsgTextString, which compares the whole name: for the player "ann", the recipient
// "anna:1" counts here but not there.
bool ChatVO::isMsgToMe(AmfLongMap<std::string> const& to) {
    std::string const& me = playerNick();
    if (me.empty()) return !to.empty();
    return std::any_of(to.begin(), to.end(), [&](auto const& entry) {
        return entry.second.find(me) != std::string::npos;
    });
}

// The private test comes before the one for the player's own nick, so in a private message the
// player's name is tagged like the others. Otherwise "bob:1" gets the "sadar" colour and "bob:2"
// the "valor" one.
std::string joinUsers(AmfLongMap<std::string> const& to, bool isPrivate) {
    std::string const& me = ChatVO::playerNick();
    std::string out;
    for (auto const& [key, text] : to) {
        if (!out.empty()) out += ", ";
        std::string const name = recipientName(text);
        if (isPrivate)
            out += userTag("privateuser", name, namedHex0x("red"));
        else if (name == me)
            out += userTag("user", name, kOwnColor);
        else
            // The text's last character is the recipient's faction; an empty
            // text has none and takes the other faction's colour.
            out += userTag("user", name,
                           namedHex0x(!text.empty() && text.back() == '1' ? "sadar" : "valor"));
    }
    return out;
}

std::string ChatVO::kindToHtmlColor(int kind) {
    return hex0x(kind == 1 ? redColorS : blueColorS);
}

bool ChatVO::isSystemMsg(ChatMessage const& message) {
    return !message.getSystem().empty();
}

// The system name is tested too, so a system message sent on the private channel is not private.
bool ChatVO::isPrivateMsg(ChatMessage const& message) {
    return message.getChannel() == kPrivateChannel && message.getSystem().empty();
}

// Colours are chosen in rising priority: black, the channel's, the prefix's, red, then the ban
// colour. The call changes the message: the prefix leaves its text and the red mark stays on it,
// so a second call starts from the shortened text.
std::string ChatVO::coloredText(ChatMessage& message) {
    std::string color = "#000000";
    if (ChatChannel const* channel = Morvik::Templates::findLoadedChatChannel(message.getChannel()))
        color = channel->get<"textColor">();

    bool starred = false;
    std::string const& text = message.getMsg();
    if (!text.empty() && text.front() == '*') {
        std::size_t skip = 1;
        if (text.size() > 1 && text[1] == '#') {
            // "*#RRGGBB text"; a shorter text has no colour and no text
            // (it still shows as an empty bold body).
            if (text.size() >= 8) color = text.substr(1, 7);
            // "*#FF0000 hi" gives the colour "#FF0000" and, after trimming, the text "hi". For
            // "*#A" the minimum is 3, the text's own length, because substr throws when it starts
            // past the end.
            skip = std::min<std::size_t>(8, text.size());
        } else {
            message.setRed(true);
        }
        std::string rest = text.substr(skip);
        message.setMsg(Utils::trim(rest));
        starred = true;
    }
    // Beats a prefix colour as well: a message already marked red that starts with "*#RRGGBB"
    // shows red, though still bold.
    if (message.getRed()) color = "#EE0000";

    // A player's words are shown as written; the server's own notices (no
    // sender) may carry mark-up.
    std::string const shown =
        message.getFrom().empty() ? message.getMsg() : Utils::escapeMarkup(message.getMsg());
    std::string body;
    if (message.getMorokBan()) {
        body = "<b>" + shown + "</b>";
        color = "#B10000";
    } else if (starred) {
        body = "<b>" + shown + "</b>";
    } else {
        body = shown;
    }
    // The colour is parsed and printed again by HtmlColor, so the characters a sender typed after
    // the star are not copied into the tag as they stand.
    return "<font color=" + HtmlColor(color).format(HtmlColor::Hash) + ">" + body + "</font>";
}

std::string ChatVO::getCopyMessageText(ChatMessage const& message, std::string const& text) {
    // The time of day in the server's zone; a time that is no number reads
    // as midnight.
    double seconds =
        std::trunc(message.getMsgTime()) + Morvik::Templates::getLoadedTimeZoneOffset();
    // fmod of an infinite value is not a number, and turning that into an int is undefined, hence
    // the test first.
    double ofDay = std::isfinite(seconds) ? std::fmod(seconds, 86400.0) : 0.0;
    // fmod keeps the sign of its first argument: −3600 stays −3600 and becomes 82800 here, which
    // reads as 23:00.
    if (ofDay < 0) ofDay += 86400.0;
    // Seconds are dropped, not rounded: 3725 gives 62 minutes and the text "01:02".
    int const minutes = static_cast<int>(ofDay) / 60;
    std::string line = Morvik::format("%02i:%02i", minutes / 60, minutes % 60);

    if (!message.getFrom().empty())
        line += " " + message.getFrom();
    else if (!message.getSystem().empty())
        line += " " + Morvik::translate(std::string("Глас Небесный"));

    auto const& to = message.getTo();
    if (!to.empty()) {
        line += " »";
        bool first = true;
        for (auto const& [key, recipient] : to) {
            if (!first) line += ", ";
            line += recipientName(recipient);
            first = false;
        }
    }
    // With no sender, system name or recipients, the line is just the time, ": " and the text.
    return line + ": " + text;
}

std::string ChatVO::getMsgTextString(ChatMessage& message, std::set<std::string>& nicks,
                                     bool& isPrivate) {
    std::string const& me = playerNick();
    std::string const from = message.getFrom();
    std::string const& system = message.getSystem();
    auto const& to = message.getTo();

    isPrivate = system.empty() && message.getChannel() == kPrivateChannel;
    // A private message counts as addressed to the player even when no recipient text names him.
    bool toMe = isPrivate;
    if (system.empty() && message.getChannel() != kPrivateChannel)
        toMe = std::any_of(to.begin(), to.end(),
                           [&](auto const& entry) { return recipientName(entry.second) == me; });
    // For the player "ann", a message from "bob" to "ann:1" and "cid:2" adds "bob" and "cid"; her
    // own message to "bob:1" adds "bob". The set is added to, not emptied, so the caller decides
    // what it holds beforehand.
    if (from != me && toMe) nicks.insert(from);
    if (from == me || toMe)
        for (auto const& [key, text] : to)
            if (std::string name = recipientName(text); name != me) nicks.insert(std::move(name));

    std::string head;
    std::string const recipients = to.empty() ? "" : " » <b>" + joinUsers(to, isPrivate) + "</b>";
    if (isPrivate) {
        // Privacy is tested before the sender, so the player's own private messages get this tag
        // too, not the own colour.
        head = userTag("privateuser", from, namedHex0x("red")) + recipients;
    } else if (from != me && !system.empty()) {
        head = "<b>" + userTag("user", from, kindToHtmlColor(message.getKind())) + "</b>";
        if (from.empty())
            head += "<b>{sys " +
                    Utils::escapeMarkup(Morvik::translate(std::string("Глас Небесный"))) + "," +
                    hex0x(redColorS) + "}</b>";
        head += recipients;
    } else if (from != me) {
        head = userTag("user", from, kindToHtmlColor(message.getKind())) + recipients;
    } else {
        head = userTag("user", from, kOwnColor) + recipients;
    }
    return head + ": " + coloredText(message);
}
