// Modules by name: opening and closing the game's windows by their module
// names, behind the rules that say whether the player may use one now. The
// rules only shape the screens: the server refuses what is not allowed.
#include "gui/main/MainGUI.h"

#include "gui/main/AreaPort.h"
#include "gui/main/MainGuiSlots.h"

#include "app/bus/EventRead.h"
#include "app/text/Format.h"
#include "app/text/Translate.h"
#include "templates/Npc.h"
#include "templates/PresentationTemplates.h"
#include "templates/Settings.h"
#include "user/ClanVO.h"
#include "user/UserVO.h"
#include "world/World.h"

#include <algorithm>

namespace {

// The battle model is not reachable from the main screen yet: the player
// counts as out of battle.
bool inFight() {
    return false;
}

} // namespace

bool MainGUI::isInterfaceAvailable(std::string const& name, std::string const& title, int npcId) {
    World& world = World::sharedInstance();
    UserVO const& user = world.user();
    bool const punished = user.isImprisoned();
    Settings const& settings = world.getSettings();
    std::string reason;
    bool refused = true;
    if (MenuButton const* button = world.getMenuButtonByName(name);
        button && user.getLevel() < button->get<"level">()) {
        reason = Morvik::format(Morvik::translate("Будет доступно с %s уровня"),
                                std::to_string(button->get<"level">()));
    } else if (name == "auction" && punished) {
        reason = Morvik::translate("Участвовать в аукционе запрещено, на Вас наложено наказание");
    } else if (name == "auction" && user.getAttr(settings.get<"denyAuctionAttr">()) != 0) {
        reason = Morvik::translate("В текущий момент аукцион недоступен");
    } else if (name == "store" && punished) {
        reason = Morvik::translate("Магазин недоступен, на Вас наложено наказание");
    } else if (Npc const* npc =
                   name == "store"
                       ? world.getNpcById(npcId ? npcId : settings.get<"globalStoreNpc">())
                       : nullptr;
               npc && user.getAttr(npc->get<"denyAttr">()) != 0) {
        reason = Morvik::translate("В текущий момент магазин недоступен");
    } else if (name == "battles" && punished) {
        reason = Morvik::translate("Сражения недоступны, на Вас наложено наказание");
    } else if (name == "clans" && (punished || user.isHideNicks())) {
        reason = Morvik::translate("Клан недоступен, на Вас наложено наказание");
    } else if (name == "book" && punished) {
        reason = Morvik::translate("Книга магии недоступна при наличии наказания");
    } else if (name == "professions" && punished) {
        reason = Morvik::translate("Профессии недоступны, на Вас наложено наказание");
    } else if (name == "taskslog" && punished) {
        reason = Morvik::translate("Журнал заданий недоступен, на Вас наложено наказание");
    } else if (name == "bag" && punished) {
        reason = Morvik::translate("Вы не можете использовать рюкзак, на Вас наложено наказание");
    } else if ((name == "battles" || name == "taskslog") && user.isBgWellPhase()) {
        // Refused without a word.
        return false;
    } else if (inFight() && (name == "battles" || name == "professions")) {
        reason = Morvik::translate("Не доступно в бою");
    } else {
        refused = false;
    }
    if (!refused) return true;
    if (!title.empty()) showAlert(title, reason, {}, false, true, {});
    return false;
}

void MainGUI::showWebLink_(std::string const& code, std::string const& title) {
    if (Url const* url = World::sharedInstance().getUrlByName(code))
        showWebWindow(Morvik::translate(title), url->get<"url">(), true, true);
}

bool MainGUI::openModule(std::string const& name, EventData const& params) {
    if (!isInterfaceAvailable(name, "", 0)) return false;
    Slots& s = *slots_;
    auto open = [](auto const& window) {
        if (window) window->open();
    };
    auto closeAuctionAndOpen = [&](auto const& window) {
        closeModule("auction");
        open(window);
    };
    if (name == "store") {
        int const npc = getEventData<int>(
            params, "npcId", World::sharedInstance().getSettings().get<"globalStoreNpc">());
        if (s.store) s.store->openWithNpcId(npc);
    } else if (name == "chat") {
        open(s.chatPanel);
    } else if (name == "auction") {
        if (s.auction) {
            closeStayAloneWidgetsExcept(s.auction.get());
            s.auction->openNormal();
        }
    } else if (name == "reputations") {
        closeAuctionAndOpen(s.reputations);
    } else if (name == "collections") {
        closeAuctionAndOpen(s.collections);
    } else if (name == "taskslog") {
        closeAuctionAndOpen(s.questsWindow);
    } else if (name == "taskWindow") {
        int const id = getEventData<int>(params, "id", 0);
        if (id != 0 && s.taskWindow) s.taskWindow->openWithTaskId(id);
    } else if (name == "book") {
        closeAuctionAndOpen(s.book);
    } else if (name == "bag") {
        open(s.persWindow);
    } else if (name == "professions") {
        closeAuctionAndOpen(s.professions);
    } else if (name == "achievements") {
        open(s.achievements);
    } else if (name == "clans") {
        if (s.clanInfoWindow)
            s.clanInfoWindow->open();
        else
            showWebLink_("clans", "Кланы");
    } else if (name == "qx") {
        // Nothing to open.
    } else if (name == "forum") {
        showWebLink_("forum", "Форум");
    } else if (name == "profile") {
        showWebLink_("profile", "Профиль");
    } else if (name == "ratings") {
        showWebLink_("ratings", "Рейтинги");
    } else if (name == "settings") {
        open(s.globalSettings);
    } else if (name == "npcDialog") {
        open(s.npcDialog);
    } else if (name == "battles") {
        if (s.arenaWindow) {
            s.arenaWindow->open();
            if (int const id = getEventData<int>(params, "id", 0)) s.arenaWindow->showQueueById(id);
        }
    } else if (name == "levelUp") {
        open(s.levelUp);
    } else if (name == "renameWindow") {
        if (s.renameWindow)
            s.renameWindow->openWithCallback(
                getEventData<std::string>(params, "name", {}),
                getEventData<std::string>(params, "title", {}),
                getEventData<std::function<void(std::string const&)>>(params, "callback", {}));
    } else if (name == "enchants") {
        if (s.enchants) {
            s.enchants->close();
            s.enchants->openWithItemInfo(getEventData<ItemData>(params, "item", ItemData()));
        }
    } else if (name == "ammoPanel") {
        closeModule("shipBuffsWindow");
        if (s.ammoPanel) {
            s.ammoPanel->close();
            s.ammoPanel->openWithData(
                getEventData<int>(params, "part", 0),
                getEventData<GUIAmmoPanelMode>(params, "mode", GUIAmmoPanelModeNone));
        }
    } else if (name == "clanexchanger") {
        if (s.clanExchanger && World::sharedInstance().user().getClan().getId() != 0)
            s.clanExchanger->open();
    } else if (name == "admin") {
        if (s.admin)
            s.admin->openWithData(getEventData<std::string>(params, "nick", {}),
                                  getEventData<std::string>(params, "page", {}));
    } else if (name == "exit") {
        exitToLogin();
    } else {
        for (auto const& child : getWidgets())
            if (child->getModuleName() == name) {
                child->open();
                break;
            }
    }
    return true;
}

bool MainGUI::closeModule(std::string const& name) {
    GUIWidget* module = getModuleByName(name, true, false);
    if (!module) return false;
    module->close();
    if (name == "chat" && slots_->tradeDialog && slots_->tradeDialog->isOpen())
        moveWidgetOnTop(slots_->tradeDialog.get());
    return true;
}

bool MainGUI::isModuleOpen(std::string const& name) const {
    return std::find(openModules_.begin(), openModules_.end(), name) != openModules_.end();
}

std::string MainGUI::getTopOpenModule() const {
    return openModules_.empty() ? std::string() : openModules_.back();
}

std::shared_ptr<GUIWidget> MainGUI::getMainArea() const {
    return slots_->mainAreaFrame ? AreaPort::mainAreaOf(*slots_->mainAreaFrame) : nullptr;
}

std::shared_ptr<GUIWidget> MainGUI::getSubAreaWindow() const {
    return slots_->subAreaWindow;
}
