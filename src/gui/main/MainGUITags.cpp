// The main GUI's answer to a tap on a rich text's active area (Evt 352):
// by the area's "tag", the web window on a link, a fight's or an event's
// results, the item information, a module, a player's profile, or the chat
// panel's recipients and input. Payloads are read with the defaults of
// missing keys; a tag it does not know does nothing. GL thread only.
#include "gui/main/MainGUI.h"

#include "app/bus/EventRead.h"
#include "app/text/Format.h"
#include "app/text/Translate.h"
#include "gui/core/GUIFrame.h"
#include "gui/richtext/TagArgs.h"
#include "messages/records/ItemRecords.h"
#include "messages/records/NpcStoreRecords.h"
#include "templates/LoadedTemplates.h"
#include "templates/Settings.h"
#include "user/Bag.h"
#include "user/ChatPanelPort.h"
#include "user/UserVO.h"
#include "world/World.h"

#include <set>

namespace {

std::string text(EventData const& data, std::string const& key) {
    return getEventData<std::string>(data, key, {});
}

// The pattern with the value in its "%s", percent-encoded so that it stays
// one value of the address.
std::string resultAddress(std::string const& pattern, std::string const& value) {
    return Morvik::format(pattern, RichText::percentEncode(value));
}

} // namespace

void MainGUI::processTag(EventData const& data) {
    std::string const tag = text(data, "tag");
    std::shared_ptr<ChatPanelPort> const chat = ChatPanelPort::current();
    Settings const& settings = Morvik::Templates::getLoadedSettings();
    if (tag == "link") {
        showWebWindow(Morvik::translate("Информация"), text(data, "url"), true, true);
    } else if (tag == "fight") {
        showWebWindow(Morvik::translate("Бой"),
                      resultAddress(settings.get<"fightResultURI">(), text(data, "fightId")), true,
                      true);
    } else if (tag == "event") {
        showWebWindow(Morvik::translate("Статистика"),
                      resultAddress(settings.get<"eventResultURI">(), text(data, "url")), true,
                      true);
    } else if (tag == "iteminfo") {
        int const itemTplId = getEventData<int>(data, "itemTplId", 0);
        EventData parameters{{"place", std::string("chat")}, {"itemTplId", itemTplId}};
        std::string const itemId = text(data, "itemId");
        if (!itemId.empty()) {
            if (ItemData const* item = World::sharedInstance().user().getBag().getItem(itemId))
                parameters["itemData"] = *item;
            if (NpcItem const* offer = World::sharedInstance().getNpcItemPtrByNpcIdAndItemTplId(
                    settings.get<"globalStoreNpc">(), itemTplId))
                parameters["npcItem"] = *offer;
        }
        openItemInfo(parameters);
    } else if (tag == "bank" || tag == "helpInfo") {
        scheduleOpenModule(tag, EventData{});
    } else if (tag == "userinfo") {
        UserVO& user = World::sharedInstance().user();
        std::string const nick = text(data, "nick");
        if (!user.isHideNicks() && !nick.empty()) user.getUserFullPubData(nick, false);
    } else if (tag == "smile") {
        if (chat) chat->appendToEdit("(" + text(data, "code") + ")");
    } else if (tag == "user" || tag == "privateuser") {
        std::string const nick = text(data, "nick");
        if (!chat || nick.empty()) return;
        if (tag == "user")
            chat->addMessageToUser(nick);
        else
            chat->addPrivateMessageNick(nick, 1);
    } else if (tag == "users") {
        auto const nicks = getEventData<std::set<std::string>>(data, "nicks", {});
        if (chat && !nicks.empty())
            chat->addMessageNicks(nicks, getEventData<bool>(data, "private", false));
    }
    // The other tags wait for their windows.
}
