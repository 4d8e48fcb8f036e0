// The cards of the notifications strip that the player model decides on:
// the used-up item card (offered again for buying; found by its template id
// as node identifier), the curse card and the clan alliance request card
// (accept or decline; closing it declines). Each builds its content once
// into the card base's inner frame. The shell's card faces make them with
// Morvik::create when the player model asks. GL thread only.
#pragma once

#include "gui/toolkit/Notifications.h"
#include "messages/records/ClanRecords.h"
#include "messages/records/ItemRecords.h"

#include <string>

namespace Modules::Notifications {

namespace OutForItem {
class ItemFrame : public Gui::Notification::Item::Frame {
public:
    // `beltItem`: the item goes on a belt; `inStorage`: a room's chest
    // still holds some.
    ItemFrame(ItemData const& item, bool beltItem, bool inStorage);
    void init_construct() override;
    // The first line: which kind of item ran out.
    static std::string headline(bool beltItem);

private:
    ItemData item_;
    bool beltItem_;
    bool inStorage_;
};
} // namespace OutForItem

namespace Curse {
class ItemFrame : public Gui::Notification::Item::Frame {
public:
    explicit ItemFrame(int injuryId);
    void init_construct() override;
    // "Вас поразили порчей "<title>"", translated; empty for an unknown
    // injury.
    static std::string text(int injuryId);

private:
    int injuryId_;
};
} // namespace Curse

namespace ClanAlliance {
class ItemFrame : public Gui::Notification::Item::Frame {
public:
    explicit ItemFrame(ClanChatData const& from);
    void init_construct() override;
    // The invitation of the requesting clan to the player's own clan.
    static std::string text(std::string const& fromTitle, std::string const& ownTitle);
    int getClanId() const { return clanId_; }

private:
    ClanChatData from_;
    int clanId_;
};
} // namespace ClanAlliance

} // namespace Modules::Notifications
