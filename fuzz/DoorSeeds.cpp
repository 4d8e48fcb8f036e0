// The seeds of the message door: one message per event and reply class, each
// holding every key of the class's field list (the records convert what they
// read, so one value kind serves every field), and a failed reply whose
// "error" repeats one deep array through references.

#include "support/AmfWriter.h"

#include "SeedValues.h"

#include "messages/EventFactory.h"
#include "messages/PlainEvents.h"
#include "messages/records/AreaRecords.h"
#include "messages/records/AuctionRecords.h"
#include "messages/records/ChatRecords.h"
#include "messages/records/ClanEventRecords.h"
#include "messages/records/DropRecords.h"
#include "messages/records/FightRecords.h"
#include "messages/records/FriendRecords.h"
#include "messages/records/ItemInfoRecords.h"
#include "messages/records/NoticeEvents.h"
#include "messages/records/NpcDialogRecords.h"
#include "messages/records/NpcStoreRecords.h"
#include "messages/records/OtherReplies.h"
#include "messages/records/PartyRecords.h"
#include "messages/records/PlayerEvents.h"
#include "messages/records/PlayerRecords.h"
#include "messages/records/QueueRecords.h"
#include "messages/records/ReputationRecords.h"
#include "messages/records/ShipDiceEvents.h"
#include "messages/records/ShipRecords.h"
#include "messages/records/SocialEvents.h"
#include "messages/records/SocialReplies.h"
#include "messages/records/StatueRecords.h"
#include "messages/records/TrackingEvents.h"
#include "messages/records/TradeEvents.h"
#include "messages/records/UserInfoRecords.h"

#include <string>
#include <utility>
#include <vector>

using core::Amf;

namespace seeds {

using Seeds = std::vector<std::pair<std::string, Bytes>>;

namespace {

// Gives each key in the class's list the integer 1 and adds to the map it is handed, so callers
// can set their own keys afterwards. A key listed twice still gives one entry.
template <class Class> void addFields(Amf& message) {
    // Checked at compile time: a class that declares no kFields still compiles here and leaves the
    // message as it was, so its seed holds just the keys its caller sets.
    if constexpr (requires { Class::kFields; })
        for (auto const& field : Class::kFields) message[std::string(field.key)] = 1;
}

template <class Class> void eventSeed(Seeds& seeds, char const* name) {
    // Starting from an explicit empty map keeps the message a keyed value even when the class adds
    // no fields.
    Amf message(Amf::Map{});
    addFields<Class>(message);
    // Set after addFields, so a field list that itself has "evt" can't leave 1 in place of the
    // event's name.
    message["evt"] = name;
    seeds.emplace_back(std::string("evt-") + name, amf(message));
}

// The reply's name goes into the seed's name but not into its bytes, so two names that share a
// class give identical messages under different names.
template <class Class> void replySeed(Seeds& seeds, char const* name) {
    Amf message(Amf::Map{});
    addFields<Class>(message);
    // As with "evt", these two come last and replace any 1 that the field list put under the same
    // keys.
    message["seq"] = 1;
    message["status"] = true;
    seeds.emplace_back(std::string("cmd-") + name, amf(message));
}

} // namespace

// The seed maker stores each pair as door/seed-<first>, so an event called enter would land in
// door/seed-evt-enter. Names must stay unique, or a later seed overwrites an earlier one.
Seeds doorSeeds() {
    Seeds seeds;
// Each list macro below applies one of these to its name and class pairs. Both expand to a
// statement that uses the local variable seeds by name, so renaming it breaks them.
#define DOOR_EVENT_(name, Class) eventSeed<Class>(seeds, name);
#define DOOR_REPLY_(name, Class) replySeed<Class>(seeds, name);
    MORVIK_PLAIN_EVENT_NAMES(DOOR_EVENT_)
    MORVIK_PLAIN_REPLY_NAMES(DOOR_REPLY_)
    MORVIK_PARTY_EVENT_NAMES(DOOR_EVENT_)
    MORVIK_CLAN_EVENT_NAMES(DOOR_EVENT_)
    MORVIK_SOCIAL_REPLY_NAMES(DOOR_REPLY_)
    MORVIK_CHAT_EVENT_NAMES(DOOR_EVENT_)
    MORVIK_TRADE_EVENT_NAMES(DOOR_EVENT_)
    MORVIK_OTHER_REPLY_NAMES(DOOR_REPLY_)
    MORVIK_STATUE_EVENT_NAMES(DOOR_EVENT_)
    MORVIK_FIGHT_EVENT_NAMES(DOOR_EVENT_)
    MORVIK_PLAYER_EVENT_NAMES(DOOR_EVENT_)
    MORVIK_USER_INFO_EVENT_NAMES(DOOR_EVENT_)
    MORVIK_NPC_STORE_REPLY_NAMES(DOOR_REPLY_)
    MORVIK_AREA_EVENT_NAMES(DOOR_EVENT_)
    MORVIK_AREA_REPLY_NAMES(DOOR_REPLY_)
    MORVIK_DROP_EVENT_NAMES(DOOR_EVENT_)
    MORVIK_AUCTION_REPLY_NAMES(DOOR_REPLY_)
    MORVIK_NOTICE_EVENT_NAMES(DOOR_EVENT_)
    MORVIK_QUEUE_EVENT_NAMES(DOOR_EVENT_)
    MORVIK_QUEUE_REPLY_NAMES(DOOR_REPLY_)
    MORVIK_SHIP_DICE_EVENT_NAMES(DOOR_EVENT_)
    MORVIK_PLAYER_REPLY_NAMES(DOOR_REPLY_)
    MORVIK_SHIP_EVENT_NAMES(DOOR_EVENT_)
    MORVIK_ITEM_INFO_EVENT_NAMES(DOOR_EVENT_)
    MORVIK_NPC_DIALOG_EVENT_NAMES(DOOR_EVENT_)
    MORVIK_NPC_DIALOG_REPLY_NAMES(DOOR_REPLY_)
    MORVIK_SOCIAL_EVENT_NAMES(DOOR_EVENT_)
    MORVIK_FRIEND_EVENT_NAMES(DOOR_EVENT_)
    MORVIK_REPUTATION_EVENT_NAMES(DOOR_EVENT_)
    MORVIK_TRACKING_EVENT_NAMES(DOOR_EVENT_)
#undef DOOR_EVENT_
#undef DOOR_REPLY_

    // A failed reply: {"error": 401 copies of a 20-deep array, "status": false}.
    testing_support::AmfWriter failed;
    // The dense part is empty, so everything here is keyed: each key is followed at once by its
    // value, and endKeys closes the keyed part.
    failed.array(0);
    failed.key("error");
    testing_support::repeatedDeepArray(failed, 1);
    failed.key("status").boolean(false);
    failed.endKeys();
    std::string const& bytes = failed.bytes();
    // Copies the bytes out, since the reference points into the writer, which is destroyed on
    // return.
    seeds.emplace_back("failed-reply-references", Bytes(bytes.begin(), bytes.end()));
    return seeds;
}

} // namespace seeds
