// The request cards of the notifications strip: other players' invitations
// into a party, a raid, a clan or the keepers of wisdom, a friendship or
// trade offer, a healer's offer, and an instance queue's place. Each card
// names its kind and key, so the strip finds the pending card of an
// invitation a newer one replaces (party and raid id, clan id, friend nick;
// the keepers' card by its kind alone). A card shows the asking player's
// line, the request's text and its buttons; accepting runs the card's
// command (or opens its window) and closes the card, closing mostly sends
// the decline. The heal, keepers, party and raid cards count their life
// from the start, the others only while shown. The shell makes them for the
// player state with Morvik::create. GL thread.
#pragma once

#include "amf/AmfLongMap.h"
#include "gui/toolkit/Notifications.h"
#include "messages/BaseUser.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

class CustomTimer;
class GUIChatUser;
class GUILabel;
class HealRequested;

namespace Modules::Notifications {

namespace Request {

namespace Detail {

// What the content builder needs of a request card: it hands the card its
// buttons and the function that lays the text out again.
class ItemFrameBase {
public:
    virtual ~ItemFrameBase() = default;
    virtual void setAcceptButtonWidget(std::shared_ptr<GUIWidget> button) = 0;
    virtual void setStaffButtonWidget(std::shared_ptr<GUIWidget> button) = 0;
    virtual void setUpdateWidgetSizesFunction(std::function<void()> const& update) = 0;
};

// "Согласиться" and "Подробнее", translated.
std::string defaultAcceptButtonText();
std::string defaultStuffButtonText();
// The asking player's line.
std::shared_ptr<GUIChatUser> createBaseUserWidget(BaseUser const& user);
std::shared_ptr<GUIWidget> createAcceptButtonWidget(std::string const& text);
// Fills the inner frame: the player's line and the bold request text on the
// left, the staff button (none for an empty text) and the accept button on
// the right. `text` is mark-up; outside parts of it come escaped.
void setupNotificationItemInnerWidget(GUIFrame* card, ItemFrameBase* base,
                                      std::shared_ptr<GUIFrame> const& inner, BaseUser const& user,
                                      std::string const& text, std::string const& staffText,
                                      std::string const& acceptText);

} // namespace Detail

// The common request card: the accept button runs its action and closes the
// card (also with no action), the staff button runs its action and leaves
// the card open, the close button runs the close action (mostly a decline).
class ItemFrame : public Gui::Notification::Item::Frame, public Detail::ItemFrameBase {
public:
    ItemFrame(std::string iconName, std::function<void()> onClose,
              std::optional<float> const& lifetime, bool pausable, std::function<void()> accept,
              std::function<void()> staff, BaseUser user);

    void setAcceptButtonWidget(std::shared_ptr<GUIWidget> button) override;
    void setStaffButtonWidget(std::shared_ptr<GUIWidget> button) override;
    void setUpdateWidgetSizesFunction(std::function<void()> const& update) override;
    std::shared_ptr<GUIWidget> const& getAcceptButtonWidget() const { return acceptButton_; }
    std::shared_ptr<GUIWidget> const& getStaffButtonWidget() const { return staffButton_; }

    BaseUser const& getUser() const { return user_; }
    // The request text as the card shows it (mark-up).
    std::string const& getText() const { return text_; }

    void onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam param) override;

protected:
    // The concrete card's content, from its init_construct.
    void setupWidgets(std::string text, std::string const& staffText,
                      std::string const& acceptText);
    // The members popup at the staff button: a users list of the tab type
    // in a popup of the popup type.
    void openMembersPopup(AmfLongMap<BaseUser> const& members, int tabType, int popupType);

private:
    std::function<void()> accept_;
    std::shared_ptr<GUIWidget> acceptButton_;
    std::function<void()> staff_;
    std::shared_ptr<GUIWidget> staffButton_;
    std::function<void()> updateSizes_;
    BaseUser user_;
    std::string text_;
};

namespace Friend {
class ItemFrame : public Request::ItemFrame {
public:
    explicit ItemFrame(BaseUser const& sender);
    ItemFrame(BaseUser const& sender, std::string const& nick);
    void init_construct() override;
    std::string const& getNick() const { return nick_; }
    // A push on the player's line shows the player's profile.
    void onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam param) override;

private:
    std::string nick_;
};
} // namespace Friend

// Another player's trade offer: accepting opens the trade dialog, closing
// leaves the trade.
namespace Trade {
class ItemFrame : public Request::ItemFrame {
public:
    explicit ItemFrame(BaseUser const& partner);
    void init_construct() override;
};
} // namespace Trade

namespace Clan {
class ItemFrame : public Request::ItemFrame {
public:
    ItemFrame(int clanId, BaseUser const& leader);
    void init_construct() override;
    int getClanId() const { return clanId_; }
    // The two lines: the invitation with the (escaped) clan title, and the
    // joining tax as a money tag.
    static std::string text(BaseUser const& leader, double joinCost);

private:
    int clanId_;
};
} // namespace Clan

namespace Heal {
// Lives until the request's expiry, a server time.
class ItemFrame : public Request::ItemFrame {
public:
    ItemFrame(BaseUser const& healer, std::shared_ptr<HealRequested> request);
    ItemFrame(BaseUser const& healer, std::string const& nick,
              std::shared_ptr<HealRequested> request);
    void init_construct() override;
    std::shared_ptr<HealRequested> const& getRequest() const { return request_; }

private:
    std::shared_ptr<HealRequested> request_;
};
} // namespace Heal

namespace Mentors {
class ItemFrame : public Request::ItemFrame {
public:
    ItemFrame(BaseUser const& inviter, AmfLongMap<BaseUser> members, std::optional<float> lifetime);
    void init_construct() override;
    AmfLongMap<BaseUser> const& getMembers() const { return members_; }

private:
    AmfLongMap<BaseUser> members_;
};
} // namespace Mentors

namespace Party {
class ItemFrame : public Request::ItemFrame {
public:
    ItemFrame(std::string const& partyId, BaseUser const& inviter, AmfLongMap<BaseUser> members,
              double expireTime);
    void init_construct() override;
    AmfLongMap<BaseUser> const& getMembers() const { return members_; }

private:
    AmfLongMap<BaseUser> members_;
};
} // namespace Party

namespace Raid {
class ItemFrame : public Request::ItemFrame {
public:
    ItemFrame(std::string const& raidId, BaseUser const& inviter, AmfLongMap<BaseUser> members,
              double expireTime);
    void init_construct() override;
    AmfLongMap<BaseUser> const& getMembers() const { return members_; }

private:
    AmfLongMap<BaseUser> members_;
};
} // namespace Raid

// An instance queue's invitation: "Принять" and "Отклонить" answer it, the
// close button only closes; the card counts the seconds left down to the
// request's expiry (a server time), also while the strip does not show it,
// and closes at the end.
namespace Instance {
class ItemFrame : public Gui::Notification::Item::Frame {
public:
    ItemFrame(int queueId, double expireTime);
    ~ItemFrame() override;
    void init_construct() override;
    void onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam param) override;
    void clientUpdate(float dt) override;
    int getQueueId() const { return queueId_; }
    double getExpireTime() const { return expireTime_; }
    std::string const& getTimeText() const;
    std::shared_ptr<GUIWidget> const& getAcceptButton() const { return acceptButton_; }
    std::shared_ptr<GUIWidget> const& getDeclineButton() const { return declineButton_; }

private:
    int queueId_;
    double expireTime_;
    std::unique_ptr<CustomTimer> countdown_;
    std::shared_ptr<GUILabel> timeLabel_;
    std::shared_ptr<GUIWidget> acceptButton_;
    std::shared_ptr<GUIWidget> declineButton_;
};
} // namespace Instance

} // namespace Request

} // namespace Modules::Notifications
