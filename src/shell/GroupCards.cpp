/*
 * Turns the player model's wishes to show or withdraw a social card into changes on the main GUI's
 * notification stack. One adapter answers both the group port and the clan port: its add methods
 * build a card and pass it to a shared helper, its remove methods pass a lookup to the opposite
 * helper. The adapter has no fields of its own, so replacing the GUI leaves nothing stale in it.
 * Installing registers the same object with both ports; uninstalling only clears the
 * registrations.
 */
#include "shell/GroupCards.h"

#include "gui/main/MainGUI.h"
#include "gui/toolkit/Notifications.h"
#include "modules/notifications/InfoCards.h"
#include "modules/notifications/QuestCard.h"
#include "modules/notifications/RequestCards.h"
#include "modules/notifications/StateCards.h"
#include "user/GroupCardsPort.h"
#include "user/UserVO.h"
#include "world/World.h"

#include <memory>

namespace Morvik::Shell {

namespace {

namespace Cards = Modules::Notifications;
using Gui::Notification::Item::Frame;

// Asks World for the GUI at each call: the GUI is replaced at every entry
// into the game.
void add(std::shared_ptr<Frame> const& card) {
    // The caller has already built the card; without a GUI it is dropped, not kept for the next
    // one.
    if (auto gui = World::sharedInstance().gui()) gui->addNotificationItem(card);
}

// Removes the card the stack's lookup found, if any.
template <class Find> void remove(Find const& find) {
    auto gui = World::sharedInstance().gui();
    // Does nothing when there is no GUI, or when the GUI has no notification stack.
    if (!gui || !gui->getNotifications()) return;
    auto const& stack = gui->getNotifications();
    // The lookup gives a raw pointer, null for no match, while the removal wants a shared one, so
    // the card's own handle is fetched. Holding it in self keeps the card alive until
    // removeNotificationItem returns.
    if (Frame* card = find(*stack))
        if (auto self = std::dynamic_pointer_cast<Frame>(card->this_widget()))
            stack->removeNotificationItem(self);
}

class MainGuiGroupCards : public Morvik::User::GroupCards, public UserVO::ClanCards {
public:
    void removeMentorsCard() override {
        remove([](Gui::Notification::ItemsFrame const& s) { return s.getMentorsItemFrame(); });
    }
    void removePartyCard(std::string const& partyId) override {
        // Capturing by reference is enough here: remove runs the lookup before it returns and does
        // not store it.
        remove(
            [&](Gui::Notification::ItemsFrame const& s) { return s.getPartyItemFrame(partyId); });
    }
    void removeRaidCard(std::string const& raidId) override {
        remove([&](Gui::Notification::ItemsFrame const& s) { return s.getRaidItemFrame(raidId); });
    }
    void removeFriendCard(std::string const& nick) override {
        remove([&](Gui::Notification::ItemsFrame const& s) { return s.getFriendItemFrame(nick); });
    }
    void addMentorsCard(BaseUser const& inviter, AmfLongMap<BaseUser> const& members,
                        std::optional<float> expireTime) override {
        add(Morvik::create<Cards::Request::Mentors::ItemFrame>(inviter, members, expireTime));
    }
    void addPartyCard(std::string const& partyId, BaseUser const& inviter,
                      AmfLongMap<BaseUser> const& members, double expireTime) override {
        add(Morvik::create<Cards::Request::Party::ItemFrame>(partyId, inviter, members,
                                                             expireTime));
    }
    void addRaidCard(std::string const& raidId, BaseUser const& inviter,
                     AmfLongMap<BaseUser> const& members, double expireTime) override {
        add(Morvik::create<Cards::Request::Raid::ItemFrame>(raidId, inviter, members, expireTime));
    }
    void addFriendCard(BaseUser const& sender) override {
        add(Morvik::create<Cards::Request::Friend::ItemFrame>(sender));
    }
    void addHealCard(BaseUser const& healer,
                     std::shared_ptr<HealRequested> const& request) override {
        add(Morvik::create<Cards::Request::Heal::ItemFrame>(healer, request));
    }
    void addQueueCard(int queueId, double expireTime) override {
        add(Morvik::create<Cards::Request::Instance::ItemFrame>(queueId, expireTime));
    }
    void addQuestCard(Notification const& notification, std::string const& description) override {
        // The card takes the notification by pointer; coming from a reference, it is not null.
        add(Morvik::create<Cards::Quests::ItemFrame>(&notification, description));
    }
    void addMessageCard(std::string const& text) override {
        add(Morvik::create<Cards::Message::ItemFrame>(text));
    }

    void addAllianceRequestCard(ClanChatData const& from) override {
        add(Morvik::create<Cards::ClanAlliance::ItemFrame>(from));
    }
    void removeClanInviteCard(int clanId) override {
        remove([&](Gui::Notification::ItemsFrame const& s) { return s.getClanItemFrame(clanId); });
    }
    void addClanInviteCard(int clanId, BaseUser const& leader) override {
        add(Morvik::create<Cards::Request::Clan::ItemFrame>(clanId, leader));
    }
};

// Owns the adapter once it is made. UserVO gets only a raw pointer to it, so this owner has to
// outlast that registration.
std::shared_ptr<MainGuiGroupCards>& installed() {
    static std::shared_ptr<MainGuiGroupCards> cards;
    return cards;
}

} // namespace

void installGroupCards() {
    auto& cards = installed();
    // A repeated install reuses the first object, so both ports get the same adapter again.
    if (!cards) cards = std::make_shared<MainGuiGroupCards>();
    Morvik::User::setGroupCards(cards);
    UserVO::setClanCards(cards.get());
}

void uninstallGroupCards() {
    // The adapter itself stays in installed(), ready for a later install.
    Morvik::User::setGroupCards(nullptr);
    UserVO::setClanCards(nullptr);
}

} // namespace Morvik::Shell
