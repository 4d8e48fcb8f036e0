// The quest notification card: a message the server sends as a
// notification, titled by its Notification template. In a "quest" text the
// server may embed quest item macros ("{QUESTITEM id[,count]}"), which the
// card cuts out of the shown text; a card with macros shows no icon. It
// lives the template's "timeOut" seconds, or 15 when that is 0. The shell's
// card face makes it when the player model asks. GL thread only.
#pragma once

#include "gui/toolkit/Notifications.h"

#include <list>
#include <string>
#include <vector>

class Notification;

namespace Modules::Notifications::Quests {

class ItemFrame : public Gui::Notification::Item::Frame {
public:
    // A null template gives the default icon, 15 s and no title.
    ItemFrame(Notification const* notification, std::string const& text);
    void init_construct() override;

    // The template's "picture", else the alert icon; none for a "quest"
    // text that holds a macro.
    static std::string getIconFileName(Notification const* notification, std::string const& text);
    // Moves every finished macro out of `text` into `macros` (the part
    // between its braces), in order; an unfinished one stays.
    static void extractQuestItemMacroses(std::list<std::string>& macros, std::string& text);
    // The life time: "timeOut" seconds, 15 when it is 0.
    static float lifetimeOf(Notification const* notification);
    // The text as shown: without its macros for a "quest" notification.
    std::string const& getShownText() const { return shownText_; }

    // One macro's item: its template id (0 when not a number) and count
    // (1 when missing, not a number or not the only one).
    struct QuestItem {
        int itemTplId = 0;
        int count = 1;
        bool operator==(QuestItem const&) const = default;
    };
    static QuestItem parseQuestItem(std::string const& macro);
    // The cells of the macros, left to right.
    std::vector<QuestItem> const& getQuestItems() const { return items_; }

private:
    std::string title_;
    std::string shownText_;
    std::vector<QuestItem> items_;
};

} // namespace Modules::Notifications::Quests
