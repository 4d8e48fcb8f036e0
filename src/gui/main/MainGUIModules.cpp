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

// The rules form one chain and the first that matches decides both the refusal and its text, so
// their order matters: a player who is under the level and imprisoned is told about the level.
// npcId counts only for "store". Without a matching rule the name is allowed, also one that no
// rule knows.
bool MainGUI::isInterfaceAvailable(std::string const& name, std::string const& title, int npcId) {
    World& world = World::sharedInstance();
    UserVO const& user = world.user();
    bool const punished = user.isImprisoned();
    Settings const& settings = world.getSettings();
    std::string reason;
    bool refused = true;
    // Only names that have a menu button carry a level limit; for others the lookup gives null and
    // the chain goes on. With a button level of 5, level 4 is refused and level 5 goes on to the
    // later rules.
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
        // The NPC is looked up only for "store", and npcId 0 stands for the globalStoreNpc
        // setting. An NPC that is not found refuses nothing.
        reason = Morvik::translate("В текущий момент магазин недоступен");
    } else if (name == "battles" && punished) {
        reason = Morvik::translate("Сражения недоступны, на Вас наложено наказание");
    } else if (name == "clans" && (punished || user.isHideNicks())) {
        // Hidden nicks close the clan as well, even for a player who is not imprisoned.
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
    // The title doubles as the switch for the alert: with an empty one the refusal is silent and
    // only the false result tells of it.
    if (!title.empty()) showAlert(title, reason, {}, false, true, {});
    return false;
}

// A code without a known address shows nothing. The title is translated here, so callers pass it
// untranslated.
void MainGUI::showWebLink_(std::string const& code, std::string const& title) {
    if (Url const* url = World::sharedInstance().getUrlByName(code))
        showWebWindow(Morvik::translate(title), url->get<"url">(), true, true);
}

// The modules the main GUI opens in a way of its own, each with what it reads
// of the payload; every other name opens the first child of that name.
std::vector<MainGUI::OwnModule> const& MainGUI::ownModules_() {
    using P = EventData const&;
    // Generic, so that it takes a slot of whatever window type; an empty slot is passed over.
    auto open = [](auto const& window) {
        if (window) window->open();
    };
    // The auction is closed even when the wanted window's slot turns out to be empty.
    auto closeAuctionAndOpen = [open](MainGUI& gui, auto const& window) {
        gui.closeModule("auction");
        open(window);
    };
    // The table is built on the first call and outlives it, so its entries must copy the two
    // helpers above: a capture by reference would dangle once this function returns.
    static std::vector<OwnModule> const table = {
        {"store",
         [](MainGUI& g, P p) {
             int const npc = getEventData<int>(
                 p, "npcId", World::sharedInstance().getSettings().get<"globalStoreNpc">());
             if (g.slots_->store) g.slots_->store->openWithNpcId(npc);
         }},
        {"chat", [open](MainGUI& g, P) { open(g.slots_->chatPanel); }},
        {"auction",
         [](MainGUI& g, P) {
             if (auto const& auction = g.slots_->auction) {
                 // The other stay-alone widgets go before the auction opens; the auction itself is
                 // the exception, so it is not closed on the way.
                 g.closeStayAloneWidgetsExcept(auction.get());
                 auction->openNormal();
             }
         }},
        {"reputations", [=](MainGUI& g, P) { closeAuctionAndOpen(g, g.slots_->reputations); }},
        {"collections", [=](MainGUI& g, P) { closeAuctionAndOpen(g, g.slots_->collections); }},
        {"taskslog", [=](MainGUI& g, P) { closeAuctionAndOpen(g, g.slots_->questsWindow); }},
        {"taskWindow",
         [](MainGUI& g, P p) {
             // Id 0, also the value for a payload without an id, means no task, and the window
             // stays as it is.
             int const id = getEventData<int>(p, "id", 0);
             if (id != 0 && g.slots_->taskWindow) g.slots_->taskWindow->openWithTaskId(id);
         }},
        {"book", [=](MainGUI& g, P) { closeAuctionAndOpen(g, g.slots_->book); }},
        {"bag", [open](MainGUI& g, P) { open(g.slots_->persWindow); }},
        {"professions", [=](MainGUI& g, P) { closeAuctionAndOpen(g, g.slots_->professions); }},
        {"achievements", [open](MainGUI& g, P) { open(g.slots_->achievements); }},
        {"clans",
         [](MainGUI& g, P) {
             // The slot is filled by the registry's "clans" row, which makes the window only while
             // the settings ask for it; otherwise the clan's web page is shown.
             if (g.slots_->clanInfoWindow)
                 g.slots_->clanInfoWindow->open();
             else
                 g.showWebLink_("clans", "Кланы");
         }},
        {"qx", [](MainGUI&, P) {}},
        {"forum", [](MainGUI& g, P) { g.showWebLink_("forum", "Форум"); }},
        {"profile", [](MainGUI& g, P) { g.showWebLink_("profile", "Профиль"); }},
        {"ratings", [](MainGUI& g, P) { g.showWebLink_("ratings", "Рейтинги"); }},
        {"settings", [open](MainGUI& g, P) { open(g.slots_->globalSettings); }},
        {"npcDialog", [open](MainGUI& g, P) { open(g.slots_->npcDialog); }},
        {"battles",
         [](MainGUI& g, P p) {
             if (auto const& arena = g.slots_->arenaWindow) {
                 arena->open();
                 // The queue is chosen after the window is open, and only for a nonzero id;
                 // without one the window opens as it is.
                 if (int const id = getEventData<int>(p, "id", 0)) arena->showQueueById(id);
             }
         }},
        {"levelUp", [open](MainGUI& g, P) { open(g.slots_->levelUp); }},
        {"renameWindow",
         [](MainGUI& g, P p) {
             // Entries missing from the payload arrive as empty strings and an empty callback.
             if (g.slots_->renameWindow)
                 g.slots_->renameWindow->openWithCallback(
                     getEventData<std::string>(p, "name", {}),
                     getEventData<std::string>(p, "title", {}),
                     getEventData<std::function<void(std::string const&)>>(p, "callback", {}));
         }},
        {"enchants",
         [](MainGUI& g, P p) {
             if (auto const& enchants = g.slots_->enchants) {
                 // Closed first, so that a window still open for one item does not simply take
                 // over another.
                 enchants->close();
                 enchants->openWithItemInfo(getEventData<ItemData>(p, "item", ItemData()));
             }
         }},
        {"ammoPanel",
         [](MainGUI& g, P p) {
             // This entry and "shipBuffsWindow" close each other, so opening one puts the other
             // away. They go through closeModule, not openModule, and so cannot call each other in
             // a circle.
             g.closeModule("shipBuffsWindow");
             if (auto const& ammo = g.slots_->ammoPanel) {
                 ammo->close();
                 ammo->openWithData(
                     getEventData<int>(p, "part", 0),
                     getEventData<GUIAmmoPanelMode>(p, "mode", GUIAmmoPanelModeNone));
             }
         }},
        {"shipBuffsWindow",
         [open](MainGUI& g, P) {
             g.closeModule("ammoPanel");
             open(g.slots_->shipBuffs);
         }},
        {"clanexchanger",
         [open](MainGUI& g, P) {
             // Clan id 0 means the player has no clan, and then nothing opens.
             if (World::sharedInstance().user().getClan().getId() != 0)
                 open(g.slots_->clanExchanger);
         }},
        {"admin",
         [](MainGUI& g, P p) {
             if (g.slots_->admin)
                 g.slots_->admin->openWithData(getEventData<std::string>(p, "nick", {}),
                                               getEventData<std::string>(p, "page", {}));
         }},
        {"exit", [](MainGUI& g, P) { g.exitToLogin(); }},
    };
    return table;
}

std::vector<std::string> MainGUI::getOwnModuleNames() {
    std::vector<std::string> names;
    for (OwnModule const& module : ownModules_()) names.emplace_back(module.name);
    return names;
}

// False means only that a rule refused the name. True does not promise an open window:
// "taskWindow" with id 0, an empty slot or an unknown name all give true.
bool MainGUI::openModule(std::string const& name, EventData const& params) {
    // The empty title keeps a refusal silent, and npcId 0 makes the store rule look at the
    // globalStoreNpc.
    if (!isInterfaceAvailable(name, "", 0)) return false;
    auto const& own = ownModules_();
    auto const it = std::find_if(own.begin(), own.end(),
                                 [&](OwnModule const& module) { return name == module.name; });
    if (it != own.end()) {
        // The own table goes first, so for its names the children are not searched, even when the
        // entry opened nothing.
        it->open(*this, params);
        return true;
    }
    // An empty name (a tutorial step without one) names no window; it must
    // not open the first panel that has no name.
    if (name.empty()) return true;
    // Module names can repeat, as "bonusInfoWindow" does on two registry rows; only the first
    // match in child order is opened.
    for (auto const& child : getWidgets())
        if (child->getModuleName() == name) {
            child->open();
            break;
        }
    return true;
}

// The availability rules are not asked here, so a module can be closed even when the player may
// not open it. False means that no such module was found.
bool MainGUI::closeModule(std::string const& name) {
    GUIWidget* module = getModuleByName(name, true, false);
    if (!module) return false;
    module->close();
    // Once the chat is closed, a trade dialog that is still open is raised again, so that it does
    // not stay under other widgets.
    if (name == "chat" && slots_->tradeDialog && slots_->tradeDialog->isOpen())
        moveWidgetOnTop(slots_->tradeDialog.get());
    return true;
}

bool MainGUI::isModuleOpen(std::string const& name) const {
    return std::find(openModules_.begin(), openModules_.end(), name) != openModules_.end();
}

// The last entry of openModules_ counts as the top one; with nothing open the result is an empty
// string.
std::string MainGUI::getTopOpenModule() const {
    return openModules_.empty() ? std::string() : openModules_.back();
}

// Null until the location scene's frame has been made, so callers must check the result.
std::shared_ptr<GUIWidget> MainGUI::getMainArea() const {
    return slots_->mainAreaFrame ? AreaPort::mainAreaOf(*slots_->mainAreaFrame) : nullptr;
}

std::shared_ptr<GUIWidget> MainGUI::getSubAreaWindow() const {
    return slots_->subAreaWindow;
}
