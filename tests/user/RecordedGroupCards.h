// A test face of the group cards: every card the player model asks for or
// withdraws, one line each, in order.
#pragma once

#include "amf/AmfLongMap.h"
#include "messages/BaseUser.h"
#include "templates/TemplateRecords.h"
#include "user/GroupCardsPort.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace user_test {

// The cards the player model asks for, one line each.
class RecordedGroupCards : public Morvik::User::GroupCards {
public:
    // A leading minus marks a withdrawn card, so one log shows both kinds and the order between
    // them.
    void removeMentorsCard() override { log.push_back("-mentors"); }
    void removePartyCard(std::string const& id) override { log.push_back("-party " + id); }
    void removeRaidCard(std::string const& id) override { log.push_back("-raid " + id); }
    void removeFriendCard(std::string const& nick) override { log.push_back("-friend " + nick); }
    // The members and the time are left unnamed and out of the line; a test can check who invited,
    // but not these.
    void addMentorsCard(BaseUser const& inviter, AmfLongMap<BaseUser> const&,
                        std::optional<float>) override {
        log.push_back("mentors " + inviter.getNick());
    }
    // The id comes before the nick, and it is the same id that a "-party" line shows, so a card
    // can be matched with its withdrawal.
    void addPartyCard(std::string const& id, BaseUser const& inviter, AmfLongMap<BaseUser> const&,
                      double) override {
        log.push_back("party " + id + " " + inviter.getNick());
    }
    void addRaidCard(std::string const& id, BaseUser const& inviter, AmfLongMap<BaseUser> const&,
                     double) override {
        log.push_back("raid " + id + " " + inviter.getNick());
    }
    void addFriendCard(BaseUser const& sender) override {
        log.push_back("friend " + sender.getNick());
    }
    void addHealCard(BaseUser const& healer, std::shared_ptr<HealRequested> const&) override {
        log.push_back("heal " + healer.getNick());
    }
    // The second value is not recorded, so calls that differ only there give equal lines.
    void addQueueCard(int queueId, double) override {
        log.push_back("queue " + std::to_string(queueId));
    }
    void addQuestCard(Notification const& notification, std::string const& text) override {
        log.push_back("quest " + notification.get<"clientTitle">() + " " + text);
    }
    // The text stands without a prefix, so it must not resemble the other lines.
    void addMessageCard(std::string const& text) override { log.push_back(text); }
    // Public, so that a test can compare or empty it directly; nothing here clears it.
    std::vector<std::string> log;
};

} // namespace user_test
