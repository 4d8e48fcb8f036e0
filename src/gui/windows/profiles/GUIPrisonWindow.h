// GUIPrisonWindow: the window of a punished player. It says whether the
// player sits in the dungeon or carries the debtor's shackles, points to the
// forum section of the keepers who judge punishments, and lists every
// punishment with its reason, its type and its bail; a bail can be paid from
// its row. The main GUI refreshes it on every "punishmentInfo": a prisoner
// gets it opened with no close button, any other punished player opens it by
// module name, and it closes once nothing is left. The money checks here only
// shape the screen; the server decides. GL thread.
#pragma once

#include "gui/controls/GUIFrameButton.h"
#include "gui/toolkit/GUIWindow2.h"
#include "messages/records/NoticeEvents.h"

#include <memory>
#include <string>

class GUILabel;
class GUIListPanel;
class GUICustomRichTextView;

// One punishment: a separator, its text and, with a bail, the bail button.
class GUIPunishmentItem : public GUIFrame {
public:
    static std::shared_ptr<GUIPunishmentItem> punishmentItem(PunishmentTpl const* punishment,
                                                             int width) {
        return Morvik::create<GUIPunishmentItem>(punishment, width);
    }
    // `punishment` is the player state's record; the row lives no longer.
    GUIPunishmentItem(PunishmentTpl const* punishment, int width);
    void init_construct() override;
    void onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam param) override;

    // The mark-up of the row's text.
    static std::string punishmentText(PunishmentTpl const& punishment);
    std::shared_ptr<GUIFrameButton> const& getBuyoutButton() const { return buyoutButton_; }
    std::shared_ptr<GUICustomRichTextView> const& getText() const { return text_; }

private:
    PunishmentTpl const* punishment_;
    std::shared_ptr<GUICustomRichTextView> text_;
    std::shared_ptr<GUIFrameButton> buyoutButton_;
};

class GUIPrisonWindow : public GUIWindow2 {
public:
    static std::shared_ptr<GUIPrisonWindow> prisonWindow() {
        return Morvik::create<GUIPrisonWindow>();
    }
    GUIPrisonWindow();
    void init_construct() override;

    // Rebuilds from the player's punishments: closes when there are none,
    // opens when the player is imprisoned.
    void refreshView();
    void onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam param) override;

    std::shared_ptr<GUILabel> const& getTextLabel() const { return textLabel_; }
    std::shared_ptr<GUIFrameButton> const& getForumButton() const { return forumButton_; }
    std::shared_ptr<GUIListPanel> const& getList() const { return list_; }

private:
    std::shared_ptr<GUILabel> textLabel_;
    std::shared_ptr<GUIFrameButton> forumButton_;
    std::shared_ptr<GUIListPanel> list_;
};
