// The notifications debug window. GL thread only.
#include "modules/notifications/DebugWindow.h"

#include "gui/controls/GUIListPanel.h"
#include "messages/BaseUser.h"
#include "messages/records/FightRecords.h"
#include "messages/records/ItemRecords.h"
#include "messages/records/ItemTplRecords.h"
#include "messages/records/PlayerEvents.h"
#include "messages/records/ShipRecords.h"
#include "modules/notifications/CollectionCards.h"
#include "modules/notifications/InfoCards.h"
#include "modules/notifications/MainScreenCards.h"
#include "modules/notifications/QuestCard.h"
#include "modules/notifications/RequestCards.h"
#include "modules/notifications/StateCards.h"
#include "templates/AchievementTemplates.h"
#include "templates/TaskTemplates.h"
#include "user/Bag.h"
#include "user/UserVO.h"
#include "world/World.h"

#include <cmath>
#include <initializer_list>
#include <string>
#include <utility>

namespace Modules::Notifications::Detail {

namespace {

using Sample = std::function<std::shared_ptr<GUIWidget>()>;

// Turns a braced list of name and value pairs into an Amf map, the form the record constructors
// below take. Calls nest: a record used as a value gives a record inside a record, as with the
// clan title inside the sample user.
core::Amf record(std::initializer_list<std::pair<std::string const, core::Amf>> fields) {
    return core::Amf(core::Amf::Map(fields));
}

// The round brackets matter: with braces the compiler would pick the initializer-list constructor
// and make a string of two characters instead of nineteen W. The wide letters make a long nick for
// the cards to fit.
std::string const kSampleNick(19, 'W');

BaseUser sampleUser() {
    return BaseUser(record({{"nick", kSampleNick}, {"leader", true}}));
}

// An empty bag gives null, and each maker that calls this turns the null into a null card. The
// callers use the pointer at once and don't keep it, since the bag can change later.
ItemData const* firstBagItem() {
    auto const& items = World::sharedInstance().user().getBag().getItems();
    return items.empty() ? nullptr : &items.begin()->second;
}

// The ids 0, 1 and 2 differ, so the map really ends up with three entries; a repeated id would be
// dropped by emplace.
AmfLongMap<BaseUser> threeEmptyMembers() {
    AmfLongMap<BaseUser> members;
    for (int id = 0; id < 3; ++id) members.emplace(id, BaseUser());
    return members;
}

} // namespace

DebugWindow::DebugWindow() : GUIWindow2("debugWindow", Big) {}

void DebugWindow::init_construct() {
    GUIWindow2::init_construct();
    setDefaultSizeAndPlace(2);
}

// Returns functions, not cards: the bag, the collections and the templates are read when a maker
// is called, so one list of makers serves whatever data is loaded at that moment. The makers
// capture noLife by value because the local is gone once this method returns.
std::vector<Sample> DebugWindow::sampleFactories() {
    using Card = std::shared_ptr<GUIWidget>;
    // Sample parties and raids have no life: NaN gives none.
    double const noLife = std::nan("");
    return {
        []() -> Card {
            ItemData const* item = firstBagItem();
            // The maker's declared return type lets a card pointer and a plain null both come back
            // as one Card.
            return item ? Morvik::create<BrokenItem::ItemFrame>(item->getId()) : nullptr;
        },
        []() -> Card {
            auto const& collections = World::sharedInstance().getCollections();
            if (collections.empty()) return nullptr;
            Template::Collection const& first = collections.begin()->second;
            // Holds at most one entry, the first item of the collection, so that the sample shows
            // highlighted and plain items together; a collection without items leaves the list
            // empty.
            std::vector<int> highlight;
            if (!first.get<"items">().empty())
                highlight.push_back(first.get<"items">().begin()->second);
            return Morvik::create<Collections::ItemFrame>(nullptr, &first, highlight);
        },
        []() -> Card {
            auto const& tpls = World::sharedInstance().getItemTpls();
            // A time of 0 picks the card's "already ended" wording: the card tests for time above
            // 0, so it makes no count-down line.
            return tpls.empty() ? nullptr
                                : Morvik::create<ExpiredItem::ItemFrame>(tpls.begin()->first, 0);
        },
        []() -> Card {
            BaseUser const user(record({{"nick", kSampleNick},
                                        {"leader", true},
                                        {"clan", record({{"title", "Название клана"}})}}));
            return Morvik::create<Request::Clan::ItemFrame>(0, user);
        },
        []() -> Card { return Morvik::create<Request::Friend::ItemFrame>(sampleUser()); },
        []() -> Card {
            auto request = std::make_shared<HealRequested>(record({{"expireTime", 600.0}}));
            return Morvik::create<Request::Heal::ItemFrame>(sampleUser(), request);
        },
        []() -> Card { return Morvik::create<Request::Instance::ItemFrame>(0, 600); },
        [noLife]() -> Card {
            return Morvik::create<Request::Party::ItemFrame>("", sampleUser(), threeEmptyMembers(),
                                                             noLife);
        },
        [noLife]() -> Card {
            return Morvik::create<Request::Raid::ItemFrame>("", sampleUser(), threeEmptyMembers(),
                                                            noLife);
        },
        []() -> Card { return Morvik::create<Request::Trade::ItemFrame>(sampleUser()); },
        []() -> Card {
            ItemData const* item = firstBagItem();
            return item ? Morvik::create<OutForItem::ItemFrame>(*item, false, true) : nullptr;
        },
        []() -> Card {
            // The notification is a local of this maker, so the pointer handed over is good only
            // until the maker returns.
            Notification const notification(record({{"type", "quest"},
                                                    {"clientTitle", "Заголовок заголовок заголовок"},
                                                    {"timeOut", 120}}));
            return Morvik::create<Quests::ItemFrame>(&notification, "Описание описание описание");
        },
        []() -> Card {
            ItemData const* item = firstBagItem();
            return item ? Morvik::create<UniqueItem::ItemFrame>(item->getId()) : nullptr;
        },
        []() -> Card {
            BaseUser const user(record({{"nick", kSampleNick},
                                        {"level", 37},
                                        {"rank", 3},
                                        {"online", true},
                                        {"chatColor", "#0010FF"}}));
            // The farm point is looked up by this id when the card is built. If the world has no
            // such point, the card names an unknown location, works out a cost of 0 and shows no
            // defend button.
            return Morvik::create<MinerAttack::ItemFrame>(28117, user);
        },
        []() -> Card { return Morvik::create<MoneyIncome::ItemFrame>(999, true); },
        []() -> Card { return Morvik::create<MoneyIncome::ItemFrame>(999, false); },
        []() -> Card {
            // Team 2 equals winnerTeam 2, so this sample is a won fight. The four skinner products
            // let the card show its warning about carcasses, provided the user's fight results
            // don't count them as expired.
            FightResultVO const result(
                record({{"fightTitle", "Бой бой бой бой бой бой"},
                        {"team", 2},
                        {"winnerTeam", 2},
                        {"skinnerProducts", record({{"0", 2}, {"1", 4}, {"2", 2}, {"3", 5}})}}));
            return Morvik::create<FightResults::ItemFrame>(result);
        },
        []() -> Card { return Morvik::create<Ship::Invite::ItemFrame>(ShipInviteData()); },
        []() -> Card { return Morvik::create<Ship::Dead::ItemFrame>("", true); },
        []() -> Card { return Morvik::create<Ship::Dead::ItemFrame>("", false); },
    };
}

// Clears before it builds, so a list still present from an earlier updateWidgets is replaced and
// not shown twice.
void DebugWindow::onOpen() {
    GUIWindow2::onOpen();
    clearWidgets();
    setupWidgets();
}

void DebugWindow::onClose() {
    GUIWindow2::onClose();
    clearWidgets();
}

void DebugWindow::updateWidgets() {
    clearWidgets();
    setupWidgets();
}

// The guard makes this harmless before the first build and when called twice. The panel has to
// leave the window before the pointer is reset, because the pointer is what names it to
// removeWidget.
void DebugWindow::clearWidgets() {
    if (!listPanel_) return;
    removeWidget(listPanel_);
    listPanel_.reset();
}

// Expects clearWidgets to have run: it overwrites listPanel_, and a panel still in the window
// would then stay there with nothing here to remove it by.
void DebugWindow::setupWidgets() {
    listPanel_ = GUIListPanel::listPanel(false, false);
    listPanel_->setWidthAndHeight(getClientWidth(), getClientHeight());
    // Runs the makers in the list's order and skips null cards, so missing data shortens the list
    // without leaving a gap.
    for (Sample const& make : sampleFactories())
        if (auto card = make()) listPanel_->addListItem(card);
    addWidget(listPanel_);
}

} // namespace Modules::Notifications::Detail
