// The notices of the first message handler: the re-login and guest alerts,
// the dragon's lost buff, punishments, chat gags with their system line,
// chat messages, complaints, notifications, the event calendar, the world
// events, timed actions and action dialogs. Every field is read through the
// records' typed getters, so nothing a server sends throws inside the
// frame's event drain. GL thread.
#include "user/UserVO.h"

#include "app/bus/Model.h"
#include "app/screen/ScreenPort.h"
#include "app/text/Format.h"
#include "app/text/Markup.h"
#include "app/text/Translate.h"
#include "app/text/Utils.h"
#include "messages/BaseEvent.h"
#include "messages/records/ChatRecords.h"
#include "messages/records/DropRecords.h"
#include "messages/records/NoticeEvents.h"
#include "messages/records/PartyRecords.h"
#include "messages/records/PlayerEvents.h"
#include "messages/records/PlayerRecords.h"
#include "network/commands/GameCommands.h"
#include "templates/LoadedTemplates.h"
#include "templates/TaskTemplates.h"
#include "user/ChatPanelPort.h"
#include "user/NoticePorts.h"
#include "user/UserVOImpl.h"

#include <chrono>
#include <utility>

namespace Morvik::User {

namespace {

// The holder is a static inside a function, so it is constructed on first use and can be set at
// any point of start-up. It is empty until setNoticeScreens fills it.
std::shared_ptr<NoticeScreens>& noticeScreens() {
    static std::shared_ptr<NoticeScreens> screens;
    return screens;
}

} // namespace

// Replaces the earlier screens and drops this holder's share in them. Passing null is allowed:
// screens() then returns null and the punishment notice skips the prison window.
void setNoticeScreens(std::shared_ptr<NoticeScreens> screens) {
    noticeScreens() = std::move(screens);
}

} // namespace Morvik::User

namespace {

// These codes are what the windows listen for. 213 is also scheduled by resetUnreadComplainCount,
// so one listener learns both of a new complaint and of the complaints having been read.
constexpr int kPunishmentsChanged = 245;
constexpr int kComplaintsChanged = 213;
constexpr int kCalendarChanged = 167;
constexpr int kActionDialog = 156;
constexpr int kEventsInfo = 218;
constexpr int kEventUpdated = 219;

// Queues the event instead of raising it on the spot, so the handler below can finish its own
// changes before listeners run.
void schedule(int code, EventData const& data = {}) {
    Model::sharedInstance()->scheduleEvent(static_cast<Evt>(code), data);
}

// The pointer is borrowed from the holder. Use it at once and do not keep it, as the next
// setNoticeScreens may destroy the object.
Morvik::User::NoticeScreens* screens() {
    return Morvik::User::noticeScreens().get();
}

// The system line of a gag set or lifted, in the channel selected for
// sending; the reason is outside text and enters the mark-up escaped.
std::shared_ptr<ChatMessage> gagLine(std::string text, std::string const& reason, int channel) {
    // A duration at the end of the text may bring its blank already.
    if (!reason.empty())
        text = Utils::withBlank(std::move(text), Morvik::translate(std::string("Причина")) + ": " +
                                                     Utils::escapeMarkup(reason));
    auto line = std::make_shared<ChatMessage>();
    line->setMsg(text);
    // The device clock, as the rest of the client's own chat lines, in whole
    // seconds and in 64 bits (a 32-bit time_t ends in 2038).
    line->setMsgTime(static_cast<double>(std::chrono::duration_cast<std::chrono::seconds>(
                                             std::chrono::system_clock::now().time_since_epoch())
                                             .count()));
    line->setSystem("SYSTEM");
    // The callers have already turned away channels of 0 and below, so the line always lands in a
    // real selection.
    line->setChannel(channel);
    return line;
}

// Gives 0 when there is no chat panel; the gag cases read 0 or less as no place to write a line.
int selectedChannel() {
    auto const panel = ChatPanelPort::current();
    return panel ? panel->getSelectedChannelOfCurrentTab() : 0;
}

} // namespace

// The flag follows the last UserActionEvent handled below.
bool UserVO::isInAction() const {
    return impl_->inAction;
}

// An event counts as active as long as the player's events hold its id; the two event cases at the
// end of onNoticeMessage keep that set up to date.
bool UserVO::isEventActive(int eventId) const {
    return impl_->events.getEventById(eventId) != nullptr;
}

// Returns true when the event was dealt with, which includes those dropped on purpose, such as a
// message from an ignored player. It returns false for a type it does not know, or when the object
// is not of the class its type code promises; in that case nothing has been changed.
bool UserVO::onNoticeMessage(std::shared_ptr<BaseEvent> const& event) {
    Detail::UserVOImpl& s = *impl_;
    switch (static_cast<int>(event->getType())) {
    case Reset::kType:
        if (auto reset = std::dynamic_pointer_cast<Reset>(event)) {
            onServerMessageEventReset(reset);
            return true;
        }
        return false;
    case GuestExceeded::kType:
        if (auto exceeded = std::dynamic_pointer_cast<GuestExceeded>(event)) {
            onServerMessageEventGuestExceeded(exceeded);
            return true;
        }
        return false;
    case DropDragonBuff::kType:
        if (auto drop = std::dynamic_pointer_cast<DropDragonBuff>(event)) {
            s.dragon.dropBuff(drop->getId());
            return true;
        }
        return false;
    case PunishmentInfoEvent::kType:
        if (auto info = std::dynamic_pointer_cast<PunishmentInfoEvent>(event)) {
            // The whole set is replaced first, so both the queued event and the window refresh
            // find the new punishments. isPunished and isImprisoned answer from the same set.
            setPunishments(info->get<"punishments">());
            schedule(kPunishmentsChanged);
            // The prison window is refreshed directly and at once, while the event above waits in
            // the queue.
            if (auto* shown = screens()) shown->refreshPrisonWindow();
            return true;
        }
        return false;
    case GagSetEvent::kType:
        if (auto gag = std::dynamic_pointer_cast<GagSetEvent>(event)) {
            // The cast copies only the GagSet part of the event. The gag is stored before the
            // channel is looked at, so it holds even when no line can be shown.
            s.gag = static_cast<GagSet const&>(*gag);
            int const channel = selectedChannel();
            // Without a selected channel there is nowhere to put the system line, but the notice
            // still counts as handled.
            if (channel <= 0) return true;
            std::string const period = Utils::secondsToStr(s.gag.get<"period">(), false, 2);
            s.chat.addMessage(
                gagLine(Morvik::format(Morvik::translate(
                                           std::string("На Вас наложили Заклинание тишины на %s")),
                                       period),
                        s.gag.get<"reason">(), channel));
            return true;
        }
        return false;
    case GagUnsetEvent::kType:
        if (auto unset = std::dynamic_pointer_cast<GagUnsetEvent>(event)) {
            // A default GagSet takes the place of the old one, so no period or reason of the
            // lifted gag stays behind. The reason shown in the line comes from the lifting event.
            s.gag = GagSet();
            int const channel = selectedChannel();
            if (channel <= 0) return true;
            s.chat.addMessage(
                gagLine(Morvik::translate(std::string(
                            "С Вас снято Заклинание тишины, Вы снова можете общаться в чате.")),
                        unset->get<"reason">(), channel));
            return true;
        }
        return false;
    case ChatMessage::kType:
        if (auto message = std::dynamic_pointer_cast<ChatMessage>(event)) {
            // The message is only passed on as an event here and is not added to the chat, unlike
            // the gag lines.
            if (!isIgnored(message->getFrom()))
                schedule(EvtChatMessage, {{"chatMessage", message}});
            return true;
        }
        return false;
    case Complaint::kType:
        if (auto complaint = std::dynamic_pointer_cast<Complaint>(event)) {
            std::string const& key = complaint->getData().get<"key">();
            // A complaint with a known key is dropped without an event. The first record and its
            // time stay, so a repeat does not make it look new again.
            if (s.complaints.contains(key)) return true;
            ComplaintData record = complaint->getData();
            // The stamp goes on a copy, which leaves the event's data as it came. It uses the same
            // clock from which resetUnreadComplainCount takes its reading mark.
            record.set<10>(Morvik::Network::Default::getTime());
            s.complaints[key] = std::move(record);
            schedule(kComplaintsChanged);
            return true;
        }
        return false;
    case NotificationEvent::kType:
        if (auto notification = std::dynamic_pointer_cast<NotificationEvent>(event)) {
            Notification const* tpl =
                Morvik::Templates::findLoadedNotification(notification->get<"notificationId">());
            // A notification without a loaded template has nothing to show; it is swallowed and
            // reported as handled.
            if (tpl == nullptr) return true;
            if (tpl->get<"type">() == "quest") {
                // The setting is consulted for the quest type alone. When it is missing the note
                // is shown; it has to be present and true to hide it.
                core::Amf const* hide = s.globalSettings.find("hideQuestNote");
                if (hide != nullptr && static_cast<bool>(*hide)) return true;
            }
            onServerMessageEventQuestNotification(notification);
            return true;
        }
        return false;
    case CalendarDiffEvent::kType:
        if (auto diff = std::dynamic_pointer_cast<CalendarDiffEvent>(event)) {
            // The server sends new entries in a full user info; a diff only
            // refreshes the entries the player already has.
            for (auto const& [id, item] : diff->get<"calendarIn">())
                if (auto it = s.calendar.find(id); it != s.calendar.end()) it->second = item;
            // Removal comes after the refresh, so an id found in both lists ends up erased.
            // Erasing an id the player does not have changes nothing.
            for (auto const& [id, value] : diff->get<"calendarOut">()) s.calendar.erase(id);
            schedule(kCalendarChanged);
            return true;
        }
        return false;
    case UserActionEvent::kType:
        if (auto userAction = std::dynamic_pointer_cast<UserActionEvent>(event)) {
            Action const& action = userAction->get<"action">();
            // Stored before the screen is asked for, because isInAction, and through it the
            // command refusals, must be right even without a screen.
            s.inAction = action.getActive();
            auto const screen = ScreenPort::current();
            if (!screen) return true;
            if (s.inAction)
                screen->showActionLoader(action.getTitle(), action.getFinishTime(),
                                         action.getUserInterrupt());
            else
                screen->hideLoader();
            return true;
        }
        return false;
    case ActionDialogEvent::kType:
        if (auto dialog = std::dynamic_pointer_cast<ActionDialogEvent>(event)) {
            // The dialog data is built into the payload, so the queued event does not depend on
            // the message that brought it.
            schedule(kActionDialog, {{"data", ActionDialogData(dialog->getData())}});
            return true;
        }
        return false;
    // The payload is a copy taken before the events change; the events
    // raise their own 220 first.
    case EventsInfoEvent::kType:
        if (auto info = std::dynamic_pointer_cast<EventsInfoEvent>(event)) {
            EventData payload{{"eventsInfo", info->get<"events">()}};
            s.events.setEvents(info->get<"events">());
            schedule(kEventsInfo, payload);
            return true;
        }
        return false;
    case EventUpdatedEvent::kType:
        if (auto updated = std::dynamic_pointer_cast<EventUpdatedEvent>(event)) {
            EventData payload{{"eventInfo", updated->getEventInfo()}};
            // The payload is complete by now, so it carries the event as the server sent it,
            // whatever updateEvent does with its own record.
            s.events.updateEvent(updated->getEventInfo());
            schedule(kEventUpdated, payload);
            return true;
        }
        return false;
    default:
        return false;
    }
}
