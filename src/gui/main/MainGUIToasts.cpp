// The main GUI's toasts: the cards it builds itself (through the cards'
// port) and the removals of cards that stopped applying, each by the first
// card of its kind and key in the stack's order. Before the stack exists
// (the login states) every operation does nothing. GL thread only.
#include "gui/main/MainGUI.h"

#include "gui/main/MainGuiSlots.h"
#include "gui/main/ToastCardsPort.h"

#include "messages/records/FarmRecords.h"
#include "world/World.h"

#include <algorithm>
#include <memory>

void MainGUI::removeCard_(Gui::Notification::Item::Frame* card) {
    auto const& stack = slots_->notifications;
    if (!stack || !card) return;
    if (auto shown = std::dynamic_pointer_cast<Gui::Notification::Item::Frame>(card->this_widget()))
        stack->removeNotificationItem(shown);
}

void MainGUI::removeMentorsInviteNotificationItem() {
    if (auto const& stack = slots_->notifications) removeCard_(stack->getMentorsItemFrame());
}
void MainGUI::removePartyInviteNotificationItem(std::string const& nick) {
    if (auto const& stack = slots_->notifications) removeCard_(stack->getPartyItemFrame(nick));
}
void MainGUI::removeClanInviteNotificationItem(int clanId) {
    if (auto const& stack = slots_->notifications) removeCard_(stack->getClanItemFrame(clanId));
}
void MainGUI::removeFriendInviteNotificationItem(std::string const& nick) {
    if (auto const& stack = slots_->notifications) removeCard_(stack->getFriendItemFrame(nick));
}
void MainGUI::removeRaidInviteNotificationItem(std::string const& nick) {
    if (auto const& stack = slots_->notifications) removeCard_(stack->getRaidItemFrame(nick));
}
void MainGUI::removeMinerAttackNotif(int farmPointId) {
    if (auto const& stack = slots_->notifications)
        removeCard_(stack->getMinerAttackItemFrame(farmPointId));
}
void MainGUI::removeExpiringItemNotif(int itemTplId) {
    if (auto const& stack = slots_->notifications)
        removeCard_(stack->getExpiredItemFrame(itemTplId));
}
void MainGUI::removeShipInviteNotificationItem(std::string const& shipId) {
    if (auto const& stack = slots_->notifications) removeCard_(stack->getShipItemFrame(shipId));
}

void MainGUI::addExpiringItemNotif(int itemTplId, double timeLeft) {
    auto const& stack = slots_->notifications;
    if (!stack) return;
    ToastCardsPort::Makers const& cards = ToastCardsPort::makers();
    if (Gui::Notification::Item::Frame* shown = stack->getExpiredItemFrame(itemTplId)) {
        double const time = cards.expiredTime ? cards.expiredTime(*shown) : 0;
        if (time > 0) {
            if (cards.setExpiredTime) cards.setExpiredTime(*shown, std::max(time, timeLeft));
            return;
        }
        if (time < 0) return;
    }
    // None yet, or one at 0, which stays beside the new one.
    addNotificationItem(
        ToastCardsPort::make(&ToastCardsPort::Makers::expiredItem, itemTplId, timeLeft));
}

void MainGUI::onFarmPointAttacked(int farmPointId, BaseUser const& attacker) {
    FarmPoint const* point = World::sharedInstance().getFarmPointById(farmPointId);
    if (point && point->isClanWar()) return;
    if (slots_->notifications)
        addNotificationItem(
            ToastCardsPort::make(&ToastCardsPort::Makers::minerAttack, farmPointId, attacker));
}
