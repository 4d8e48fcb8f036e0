// The replies and area events that the message door passes on to the windows
// as they are: each is taken as its class, may change the area's items, and
// raises its own event on Model for the window or panel that waits for it.
// Called by UserVO::onMessage for the types its own cases leave; GL thread.
#include "user/UserVO.h"

#include "app/bus/Model.h"
#include "messages/BaseEvent.h"
#include "messages/PlainEvents.h"
#include "messages/records/AreaRecords.h"
#include "messages/records/AuctionRecords.h"
#include "messages/records/DropRecords.h"
#include "messages/records/NoticeEvents.h"
#include "messages/records/OtherReplies.h"
#include "messages/records/PlayerRecords.h"
#include "messages/records/ReputationRecords.h"
#include "messages/records/SocialReplies.h"
#include "user/Bag.h"
#include "user/ClanVO.h"

#include <memory>

namespace {

// Which of the two shared keys a payload starts with.
enum class Head { None, Seq, SeqStatus };

struct NoFields {
    template <class Class> void operator()(std::shared_ptr<Class> const&, EventData&) const {}
};

// Takes the event as `Class` (nothing happens when it is another class),
// lets `apply` change the model and add the payload's own keys, then
// schedules `code` on Model with the payload.
template <class Class, class Apply = NoFields>
bool raise(std::shared_ptr<BaseEvent> const& event, int code, Head head, Apply apply = {}) {
    std::shared_ptr<Class> const reply = std::dynamic_pointer_cast<Class>(event);
    if (!reply) return false;
    EventData data;
    if (head != Head::None) data["seq"] = reply->getSeq();
    if (head == Head::SeqStatus) data["status"] = reply->getStatus();
    apply(reply, data);
    Model::sharedInstance()->scheduleEvent(static_cast<Evt>(code), data);
    return true;
}

} // namespace

bool UserVO::forwardReply(std::shared_ptr<BaseEvent> const& event) {
    using enum Head;
    auto const keepDescription = [this](auto const& e, EventData&) {
        getClan().setDescription(e->template get<"clanDescription">());
    };
    switch (static_cast<int>(event->getType())) {
    // The location's bots and items.
    case AreaBotsEvent::kType:
        return raise<AreaBotsEvent>(event, 280, None,
                                    [](auto const& e, EventData& d) { d["bots"] = e->getBots(); });
    case AreaBotsDead::kType:
        return raise<AreaBotsDead>(event, 281, None, [](auto const& e, EventData& d) {
            d["areaId"] = e->getAreaId();
            d["ids"] = e->getIds();
        });
    case AreaItems::kType:
        return raise<AreaItems>(event, 282, None, [this](auto const& e, EventData&) {
            getAreaItems().setItems(e->getItems());
        });
    case AreaItemInfo::kType:
        return raise<AreaItemInfo>(event, 283, None, [this](auto const& e, EventData&) {
            getAreaItems().changeItem(ItemData(std::shared_ptr<ItemInfo>(e)));
        });
    case AreaItemDrop::kType:
        return raise<AreaItemDrop>(event, 284, None, [this](auto const& e, EventData&) {
            getAreaItems().removeItem(e->getId());
        });

    // Replies with fields of their own.
    case HealInfoReply::kType:
        return raise<HealInfoReply>(event, 211, SeqStatus, [](auto const& e, EventData& d) {
            d["healMult"] = e->getHealMult();
            d["healRank"] = e->getHealRank();
            d["myHealRank"] = e->getMyHealRank();
            d["injuries"] = e->getInjuries();
        });
    case Punishments::kType:
        return raise<Punishments>(event, 246, SeqStatus, [](auto const& e, EventData& d) {
            d["punishments"] = e->template get<"punishments">();
        });
    case ClanListReply::kType:
        return raise<ClanListReply>(event, 175, None, [](auto const& e, EventData& d) {
            d["clans"] = e->template get<"clans">();
            d["clanExactions"] = e->template get<"clanExactions">();
        });
    case ClanPubInfoReply::kType:
        return raise<ClanPubInfoReply>(event, 176, None, [](auto const& e, EventData& d) {
            d["clan"] = e->template get<"clan">();
        });
    case ClanLedgerReply::kType:
        return raise<ClanLedgerReply>(event, 179, None, [](auto const& e, EventData& d) {
            d["clanLedger"] = e->template get<"clanLedger">();
            d["clanMembers"] = e->template get<"clanMembers">();
        });
    // The clan's description as the server holds it, kept before the event.
    case ClanSetDescriptionReply::kType:
        return raise<ClanSetDescriptionReply>(event, 177, None, keepDescription);
    case ClanGetDescriptionReply::kType:
        return raise<ClanGetDescriptionReply>(event, 178, None, keepDescription);
    case AssaultReply::kType:
        return raise<AssaultReply>(
            event, 202, Seq, [](auto const& e, EventData& d) { d["assaults"] = e->getAssaults(); });
    // The reply's own "status" field stands over the general one.
    case FightListReply::kType:
        return raise<FightListReply>(event, 197, Seq, [](auto const& e, EventData& d) {
            d["status"] = e->template get<"status">();
            d["fights"] = e->template get<"fights">();
        });
    case AuctionQueryReply::kType:
        return raise<AuctionQueryReply>(event, 204, Seq, [](auto const& e, EventData& d) {
            d["lots"] = e->getLots();
            d["overflow"] = e->getOverflow();
        });
    case UserPubDataReply::kType:
        return raise<UserPubDataReply>(
            event, 214, SeqStatus, [](auto const& e, EventData& d) { d["user"] = e->getUser(); });
    case ProcessResultsEvent::kType:
        return raise<ProcessResultsEvent>(
            event, 123, None, [](auto const& e, EventData& d) { d["data"] = e->getData(); });
    case BonusInfoEvent::kType:
        return raise<BonusInfoEvent>(event, 207, None, [](auto const& e, EventData& d) {
            d["type"] = e->template get<"type">();
            d["noMoney"] = e->template get<"noMoney">();
        });
    case SkinReply::kType:
        return raise<SkinReply>(event, 205, SeqStatus, [](auto const& e, EventData& d) {
            d["items"] = e->template get<"items">();
        });

    // Replies the window reads by "seq" (and "status") alone.
    case AuctionCmdReply::kType:
        return raise<AuctionCmdReply>(event, 203, Seq);
    case ClanSendExactionReply::kType:
        return raise<ClanSendExactionReply>(event, 174, SeqStatus);
    case ComplainReply::kType:
        return raise<ComplainReply>(event, 212, SeqStatus);
    case ImproveFarmPointReply::kType:
        return raise<ImproveFarmPointReply>(event, 208, SeqStatus);
    case SetNetOnFarmPointReply::kType:
        return raise<SetNetOnFarmPointReply>(event, 209, SeqStatus);
    case WaterFarmPointReply::kType:
        return raise<WaterFarmPointReply>(event, 210, SeqStatus);
    case UseItemReply::kType:
        return raise<UseItemReply>(event, 206, SeqStatus);
    default:
        return false;
    }
}
