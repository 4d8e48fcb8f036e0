// The template records as World holds them, for the areas between the tables
// and World (network, resources) and beside it (the player's items in user/)
// that read a loaded record without including world/. World defines these
// (world/TemplatePorts.cpp). GL thread.
#pragma once

#include "amf/AmfLongMap.h"

#include <string>

class Achievement;
class House;
class ChatChannel;
class ItemTpl;
class NpcAction;
class Notification;
class PartySettings;
class Payment;
class Reputation;
class ReputationRanks;
class Settings;
class Slot;
class Event;
class Notification;

namespace Morvik::Templates {

// The game settings ("settings" of the key table); an empty record before
// the first load.
Settings const& getLoadedSettings();
// World::getItemTplById, World::getSlotByMask and World::getEnum: null or 0
// when missing.
ItemTpl const* findLoadedItemTpl(int id);
Slot const* findLoadedSlotByMask(int mask);
int getLoadedEnum(std::string const& group, std::string const& name);
// World::getPayments' row of that bundle (a store product id); null when none.
Payment const* findLoadedPayment(std::string const& bundleId);
// World::getReputations (by id) and World::getReputationRanks; empty
// before the first load.
AmfLongMap<Reputation> const& getLoadedReputations();
ReputationRanks const& getLoadedReputationRanks();
// World::getHouseById: null when missing.
House const* findLoadedHouse(int id);
// World::getNpcActions, keyed by action id.
AmfLongMap<NpcAction> const& getLoadedNpcActions();
// World::getChatChannels and getChatChannelById (null when missing), and
// World::getTimeZoneOffset (seconds), for the chat model.
AmfLongMap<ChatChannel> const& getLoadedChatChannels();
ChatChannel const* findLoadedChatChannel(int id);
int getLoadedTimeZoneOffset();
// World::getAchievementById: null when missing.
Achievement const* findLoadedAchievement(int id);
// World::getPartySettings; an empty record before the first load.
PartySettings const& getLoadedPartySettings();
// World::getEventById and getNotificationById (null when missing); whether
// World::getEventCountersByEventId finds a counter of that event.
Event const* findLoadedEvent(int id);
Notification const* findLoadedNotification(int id);
bool hasLoadedEventCounters(int eventId);

} // namespace Morvik::Templates
