// The chat panel's channel tabs that the game makes: the saved tabs
// restored, the default set, the tabs of the player's clan, party and raid,
// and the tab of the current team battle.
#include "gui/windows/chat/GUIChatPanel.h"

#include "app/bus/Model.h"
#include "app/text/Translate.h"
#include "battle/FightModel.h"
#include "gui/windows/chat/GUIChatChannelTab.h"
#include "messages/records/ChatRecords.h"
#include "templates/ChatTemplates.h"
#include "templates/LoadedTemplates.h"
#include "user/ChatTabData.h"
#include "user/UserVO.h"
#include "world/World.h"

namespace {

std::string tr(std::string const& text) {
    return Morvik::translate(text);
}

// An unknown code yields 0, which changes nothing when it is OR-ed into a tab's mask.
int bitOf(char const* code) {
    ChatChannel const* channel = World::sharedInstance().getChannelByCode(code);
    return channel ? channel->get<"bit">() : 0;
}

// "autoSelectTeamTab" of the player's global settings; true when unset.
bool autoSelectTeamTab() {
    core::Amf const* on =
        World::sharedInstance().user().getGlobalSettings().find("autoSelectTeamTab");
    return !on || static_cast<bool>(*on);
}

} // namespace

// Counts the tabs already in the strip: with four of them the plus tab becomes the fifth, with
// five it is left out.
void GUIChatPanel::addPlusTabIfRoom_() {
    if (!channelTabPanel_->getTabById(GUIChatChannelTab::kPlusTabId) &&
        channelTabPanel_->getTabCount() <= 4) {
        ChatTabData plus;
        channelTabPanel_->addTab(plus, true);
    }
}

// Takes the plus tab out, adds the new one and then puts the plus back, so that it stays last. It
// does not return once the strip is full: four tabs and a plus become five tabs without a plus.
std::shared_ptr<GUIChatChannelTab> GUIChatPanel::addTabBeforePlus_(ChatTabData& data) {
    if (auto plus = GUIChannelTabPanel::tabToChannelTab(
            channelTabPanel_->getTabById(GUIChatChannelTab::kPlusTabId)))
        channelTabPanel_->removeTab(plus);
    auto tab = channelTabPanel_->addTab(data, false);
    addPlusTabIfRoom_();
    return tab;
}

// Tells whether a saved tab is still worth showing. One usable channel in the mask is enough, and
// so is a mask with none of the counted channels. A tab fails when it holds such channels but
// every one of them fails its check: with six counted channels and only the clan bit set, five
// fall outside, and a player who fails the clan check gets false.
bool GUIChatPanel::checkTabForActual(int mask) const {
    auto const& channels = Morvik::Templates::getLoadedChatChannels();
    int const user = Morvik::Templates::getLoadedEnum("chatChannel", "user");
    int const team = Morvik::Templates::getLoadedEnum("chatChannel", "fightTeam");
    // The subtraction relies on both skipped channels being present in the table.
    int const others = int(channels.size()) - 2;
    int outside = 0;
    for (auto const& [id, channel] : channels) {
        int const number = channel.get<"channel">();
        if (number == user || number == team) continue;
        int const bit = channel.get<"bit">();
        if ((bit & ~mask) != 0) {
            // The mask holds none of the channels besides the two skipped.
            if (++outside == others) return true;
            continue;
        }
        if (chatChannelCheckPasses(channel.get<"checkFunction">())) return true;
    }
    // A table of no channel besides those two: nothing to be unavailable.
    return others <= 0;
}

// Reads the saved tabs twice: unfiltered, to learn whether anything was saved at all, then with
// the availability check. With nothing saved the present strip is kept. With tabs saved but none
// usable the strip is emptied and ends up with the defaults.
void GUIChatPanel::setChannelTabsSettings() {
    core::Amf const& stored = World::sharedInstance().user().getChatTabs();
    if (readSavedChatTabs(stored).empty()) return;
    auto const saved = readSavedChatTabs(
        stored, [this](ChatTabData const& data) { return checkTabForActual(data.getMask()); });
    for (auto const& tab : channelTabPanel_->getChatChannelTabs()) channelTabPanel_->removeTab(tab);
    currentTabId_ = -1;
    std::shared_ptr<GUIChatChannelTab> select;
    for (auto const& entry : saved) {
        ChatTabData data = entry.data;
        auto tab = channelTabPanel_->addTab(data, false);
        if (!select) select = tab;
    }
    // The team tab is added before the plus tab, which follows below. A null result keeps the
    // first restored tab as the one to select.
    if (auto const& fight = FightModel::shared();
        fight && fight->inFight() && fight->getTeamBattle())
        if (auto team = createTeamTab(false)) select = team;
    // The defaults select their own first tab. In that case select is still null and the block
    // below is skipped.
    if (channelTabPanel_->getTabCount() == 0) setDefaultChannelTabsSettings();
    addPlusTabIfRoom_();
    if (select) {
        channelTabPanel_->selectTabById(select->getId(), false);
        onSwitchToTab(select);
    }
}

// Adds the tabs whose checks pass at the new level and saves the strip after each. When both are
// added at once, the party search tab comes last and stays selected.
void GUIChatPanel::onLevelChange() {
    UserVO const& user = World::sharedInstance().user();
    struct Reached {
        char const* id;
        char const* title;
        char const* code;
        bool now;
    } const rows[] = {
        {"chatTab#trade", "Торговый", "trade", user.checkTrade(true)},
        {"chatTab#partysearch", "Поиск группы", "partySearch", user.checkPartySearch(true)},
    };
    for (Reached const& row : rows) {
        // Tab ids are unique in the strip: a level reached again (or a tab
        // the player kept) adds no second one.
        if (!row.now || channelTabPanel_->tabByDataId(row.id)) continue;
        // The mask joins the "user" channel with the tab's own: bits 1 and 4 would give 5. The
        // fourth argument takes the list that createTeamTab fills with the message types it leaves
        // out.
        ChatTabData data(row.id, tr(row.title), bitOf("user") | bitOf(row.code), {"log"}, {}, false,
                         true);
        auto tab = addTabBeforePlus_(data);
        channelTabPanel_->selectTabById(tab->getId(), false);
        onSwitchToTab(tab);
        saveChannelTabs(false);
    }
}

// Adds to the strip without clearing it, so the callers here use it only when there are no tabs.
// The first row is unconditionally on, which is what gives the selection at the end a tab to work
// with. If all six rows are on, no room is left for the plus tab.
void GUIChatPanel::setDefaultChannelTabsSettings() {
    UserVO const& user = World::sharedInstance().user();
    struct Default {
        char const* id;
        char const* title;
        char const* code;
        bool unread;
        bool on;
    };
    Default const rows[] = {
        {"chatTab#common", "Основной", "area", false, true},
        {"chatTab#trade", "Торговый", "trade", false, user.checkTrade(false)},
        {"chatTab#partysearch", "Поиск группы", "partySearch", false, user.checkPartySearch(false)},
        {"chatTab#clan", "Клановый", "clan", true, user.checkClan()},
        {"chatTab#party", "Групповой", "party", true, user.checkParty()},
        {"chatTab#raid", "Рейд", "raid", true, user.checkRaid()},
    };
    std::shared_ptr<GUIChatChannelTab> common;
    for (Default const& row : rows) {
        if (!row.on) continue;
        ChatTabData data(row.id, tr(row.title), bitOf("user") | bitOf(row.code), {"log"}, {}, false,
                         row.unread);
        auto tab = channelTabPanel_->addTab(data, false);
        if (!common) common = tab;
    }
    addPlusTabIfRoom_();
    channelTabPanel_->selectTabById(common->getId(), false);
    onSwitchToTab(common);
}

void GUIChatPanel::onGroupInOut(std::string const& group, bool joined) {
    std::string const title = group == "party"  ? tr("Групповой")
                              : group == "clan" ? tr("Клановый")
                              : group == "raid" ? tr("Рейд")
                                                : std::string();
    // The id is built in the same form as the default rows, "clan" giving "chatTab#clan", so a tab
    // made there is found here and not doubled.
    std::string const id = "chatTab#" + group;
    if (joined) {
        if (channelTabPanel_->tabByDataId(id)) return;
        ChatTabData data(id, title, bitOf("user") | bitOf(group.c_str()), {"log"}, {}, false, true);
        auto tab = addTabBeforePlus_(data);
        channelTabPanel_->selectTabById(tab->getId(), false);
        onSwitchToTab(tab);
        saveChannelTabs(false);
        return;
    }
    // The tabs go back to their default channel before the group's tab is removed, and this
    // happens even when that tab does not exist.
    channelTabPanel_->setAllTabsToDefaultSelectedChannel();
    if (auto tab = channelTabPanel_->tabByDataId(id)) removeChannelTab(tab);
}

// Adds the battle tab unless it exists. Null does not mean that nothing was added: without select,
// it also comes back when the player has turned automatic selection off. The tab is not saved
// here, unlike the group and level tabs.
std::shared_ptr<GUIChatChannelTab> GUIChatPanel::createTeamTab(bool select) {
    if (channelTabPanel_->tabByDataId("team")) return nullptr;
    std::vector<std::string> sysOff;
    // Collects every message type except the three that the battle tab is to show.
    for (auto const& [key, type] : World::sharedInstance().getMsgTypes()) {
        std::string const& code = type.get<"code">();
        if (code != "fight" && code != "break" && code != "important") sysOff.push_back(code);
    }
    ChatTabData data("team", tr("Текущий бой"), bitOf("user") | bitOf("fightTeam"), sysOff, {},
                     true, true);
    ChatChannel const* team = World::sharedInstance().getChannelByCode("fightTeam");
    // Posted now, filed on the next drain, when the tab exists.
    addSystemLine_(tr("Вкладка текущего боя. Здесь вы можете общаться с другими воинами, которые "
                      "сражаются на вашей стороне, а также получать сообщения о ходе боя и его "
                      "результатах."),
                   team ? team->get<"channel">() : 0);
    auto tab = channelTabPanel_->addTab(data, false);
    if (select) {
        // The plus tab is removed and added again to end up behind the battle tab. The qualified
        // call uses GUITabPanel's own removeTab, so the tab needs no conversion to a channel tab
        // as in addTabBeforePlus_.
        if (auto plus = channelTabPanel_->getTabById(GUIChatChannelTab::kPlusTabId))
            channelTabPanel_->GUITabPanel::removeTab(plus);
        addPlusTabIfRoom_();
        if (autoSelectTeamTab()) {
            channelTabPanel_->selectTabById(tab->getId(), false);
            onSwitchToTab(tab);
        }
        return tab;
    }
    return autoSelectTeamTab() ? tab : nullptr;
}

void GUIChatPanel::removeTeamTab() {
    if (auto tab = channelTabPanel_->tabByDataId("team")) removeChannelTab(tab);
}
