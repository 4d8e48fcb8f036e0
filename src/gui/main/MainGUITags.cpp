// The main GUI's answer to a tap on a rich text's active area (Evt 352):
// by the area's "tag", a queue's battles, the auction or the store on an
// item, the item information, a web page (a link, a fight's or an event's
// results), the chat panel's recipients and input, a player's menu or
// profile, a collection or an achievement. The attributes come from players'
// mark-up: a value a tag needs that is missing or of another type drops the
// tap, and a tag it does not know does nothing; nothing here throws inside
// the drain of Model. GL thread only.
#include "gui/main/MainGUI.h"

#include "gui/main/MainGuiSlots.h"
#include "gui/windows/chat/GUIUserMenu.h"

#include "app/bus/EventRead.h"
#include "app/bus/Model.h"
#include "app/text/Format.h"
#include "app/text/Translate.h"
#include "app/text/Utils.h"
#include "gui/core/GUIFrame.h"
#include "gui/richtext/TagArgs.h"
#include "messages/records/ItemRecords.h"
#include "messages/records/NpcStoreRecords.h"
#include "templates/AchievementTemplates.h"
#include "templates/LoadedTemplates.h"
#include "templates/Settings.h"
#include "user/Bag.h"
#include "user/ChatPanelPort.h"
#include "user/UserVO.h"
#include "world/World.h"

#include <set>

namespace {

constexpr Gui::PopupType kUserMenuPopup = 17;

std::string text(EventData const& data, std::string const& key) {
    return getEventData<std::string>(data, key, {});
}

// The pattern with the value in its "%s", percent-encoded so that it stays
// one value of the address.
std::string resultAddress(std::string const& pattern, std::string const& value) {
    return Morvik::format(pattern, RichText::percentEncode(value));
}

// The leading decimal digits of the text, after an optional sign, as an
// integer that saturates at the int range; 0 without digits.
int leadingInt(std::string const& value) {
    std::size_t i = 0;
    bool const negative = !value.empty() && value[0] == '-';
    if (!value.empty() && (value[0] == '-' || value[0] == '+')) i = 1;
    double number = 0;
    for (; i < value.size() && value[i] >= '0' && value[i] <= '9'; ++i) {
        number = number * 10 + (value[i] - '0');
        if (number > 1e10) break; // saturated already; the rest cannot matter
    }
    return Utils::toIntClamped(negative ? -number : number);
}

} // namespace

void MainGUI::processTag(EventData const& data) {
    std::string const tag = text(data, "tag");
    std::shared_ptr<ChatPanelPort> const chat = ChatPanelPort::current();
    Settings const& settings = Morvik::Templates::getLoadedSettings();
    World& world = World::sharedInstance();
    if (tag == "obj") {
        auto const* tplId = findEventData<std::string>(data, "tplId");
        auto const* elementId = findEventData<int>(data, "elementId");
        if (tplId && elementId && *tplId == "queueTpls")
            openModule("battles", {{"id", *elementId}});
    } else if (tag == "auction") {
        if (auto const* itemTplId = findEventData<int>(data, "itemTplId"))
            auctionWithItemTplFinding(*itemTplId);
    } else if (tag == "iteminfo") {
        auto const* itemTplId = findEventData<int>(data, "itemTplId");
        if (!itemTplId) return;
        EventData parameters{{"place", std::string("chat")}, {"itemTplId", *itemTplId}};
        std::string const itemId = text(data, "itemId");
        if (!itemId.empty()) {
            if (ItemData const* item = world.user().getBag().getItem(itemId)) {
                parameters["place"] = item->getMyPlace();
                parameters["itemData"] = *item;
            }
            if (NpcItem const* offer = world.getNpcItemPtrByNpcIdAndItemTplId(
                    settings.get<"globalStoreNpc">(), *itemTplId))
                parameters["npcItem"] = *offer;
        }
        openItemInfo(parameters);
    } else if (tag == "fight") {
        if (auto const* fightId = findEventData<std::string>(data, "fightId"))
            showWebWindow(Morvik::translate("Бой"),
                          resultAddress(settings.get<"fightResultURI">(), *fightId), true, true);
    } else if (tag == "link") {
        // The web window loads only https pages on a game host, and sends
        // cookies only there.
        if (auto const* url = findEventData<std::string>(data, "url"))
            showWebWindow(Morvik::translate("Информация"), *url, true, true);
    } else if (tag == "smile") {
        if (chat) chat->appendToEdit("(" + text(data, "code") + ")");
    } else if (tag == "bank" || tag == "helpInfo") {
        scheduleOpenModule(tag, EventData{});
    } else if (tag == "user" || tag == "privateuser") {
        std::string const nick = text(data, "nick");
        if (!chat || nick.empty()) return;
        if (tag == "user")
            chat->addMessageToUser(nick);
        else
            chat->addPrivateMessageNick(nick, 1);
    } else if (tag == "usermenu") {
        auto const area = getEventData<std::shared_ptr<GUIWidget>>(data, "item", nullptr);
        std::string const nick = text(data, "nick");
        if (!area || nick.empty()) return;
        Gui::PopupParams params(kUserMenuPopup, GUIUserMenu::userMenu(nick, 0, area), area);
        params.sides = {Gui::SideRight, Gui::SideLeft};
        params.touchWidgets.push_back(area);
        openPopup(params);
    } else if (tag == "userinfo") {
        UserVO& user = world.user();
        std::string const nick = text(data, "nick");
        if (!user.isHideNicks() && !nick.empty()) user.getUserFullPubData(nick, false);
    } else if (tag == "users") {
        auto const nicks = getEventData<std::set<std::string>>(data, "nicks", {});
        if (chat && !nicks.empty())
            chat->addMessageNicks(nicks, getEventData<bool>(data, "private", false));
    } else if (tag == "event") {
        if (auto const* url = findEventData<std::string>(data, "url"))
            showWebWindow(Morvik::translate("Статистика"),
                          resultAddress(settings.get<"eventResultURI">(), *url), true, true);
    } else if (tag == "store") {
        auto const* subtypeId = findEventData<std::string>(data, "subtypeId");
        auto const* kindId = findEventData<std::string>(data, "kindId");
        if (subtypeId && kindId && slots_->store)
            slots_->store->openWithFilter(settings.get<"globalStoreNpc">(), leadingInt(*subtypeId),
                                          leadingInt(*kindId), 0);
    } else if (tag == "collection") {
        if (auto const* id = findEventData<int>(data, "collectionId"))
            showCollectionWindowUsingCollectionId(*id);
    } else if (tag == "achievement") {
        auto const* id = findEventData<int>(data, "achievId");
        if (!id) return;
        openModule("achievements", {});
        Achievement const* achievement = world.getAchievementById(*id);
        if (!achievement) return;
        int const subGroup = achievement->get<"subGroupId">();
        AchievementsSubGroup const* group = world.getAchievementsSubGroupById(subGroup);
        int const groupId = group ? group->get<"groupId">() : 0;
        Model::sharedInstance()->scheduleEvent(
            GUIAchievementsWindow::kSelectAchievement,
            {{"groupId", groupId}, {"subgroupId", subGroup}, {"achievementId", *id}});
    }
}
