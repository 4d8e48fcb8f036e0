// GUIChatUser: the one-line picture of a player in every players list and
// in many windows: the nick in the faction's (or the player's own chat)
// colour, the clan emblem, mentor, punishment, mute, leader and injury marks,
// the two rank icons, level and class, offline players dimmed, an optional
// info (menu) button and a row of extra icons (capture-the-flag flag,
// clan-war attack, party role, free attack). It keeps its own copy of the
// player record and is rebuilt whole by refresh.
//
// Taps: the menu button opens the user menu; in a list a framed line's body
// selects it, its free-attack icon attacks, its clan-war icon asks the
// server for the player's public data and then joins, assaults or opens the
// attack dialog, and a desktop line's nick puts the player into the chat
// input. GL thread only.
#pragma once

#include "gui/controls/GUILoadableFrame.h"
#include "messages/BaseUser.h"

#include <array>
#include <memory>
#include <string>

class GUIChatUsersList;
class GUILabel;
class GUILazySprite;
class GUISpriteButton;
class Tileset;

namespace Template {
class AssaultTpl;
} // namespace Template

class GUIChatUser : public GUIListViewSimpleItem<BaseUser> {
public:
    enum Type { WithTilesets = 0, Simple = 1, SmallIcons = 2, Desktop = 3 };
    enum VisualState { Normal = 0, Selected = 1 };
    // The ten icons, in the order the line keeps them.
    enum Icon {
        IconEmblem,
        IconMentor,
        IconPrison,
        IconPoverty,
        IconMute,
        IconLeader,
        IconInjury,
        IconRank,
        IconRank2,
        IconRole,
        IconCount
    };

    static std::shared_ptr<GUIChatUser> chatUser(BaseUser const& user, Type type,
                                                 std::string const& font, int width,
                                                 bool fixedWidth);

    GUIChatUser();
    ~GUIChatUser() override;
    void init_construct() override;

    void initWithChatUser(BaseUser const& user, Type type, std::string const& font, int width,
                          bool fixedWidth);
    // Rebuilds the line from the record; with keepLocalFields the line keeps
    // its own chat colour, injury, punishments, leader mark and class.
    void refresh(BaseUser const& user, bool keepLocalFields);
    void clearChatUser();

    void setParentList(GUIChatUsersList* list) { parentList_ = list; }
    GUIChatUsersList* getParentList() const { return parentList_; }
    void setVisualState(int state, bool force);
    int getVisualState() const { return visualState_; }
    void setOnline(bool online);
    void setIsMenuButton(bool on);
    bool getIsMenuButton() const { return menuButton_ != nullptr; }

    bool getIsWithTilesets() const { return type_ == WithTilesets; }
    bool getIsSmallIcons() const { return type_ == SmallIcons || type_ == Desktop; }
    bool getIsDesktopChatUser() const { return type_ == Desktop; }
    Type getType() const { return type_; }

    // Gives the nick of a framed line all the width the other parts leave.
    void updateContent();
    // A free line fits a width by cutting its nick; framed lines ignore them.
    void setFitToWidth(int width);
    void setWidthTo(int width);
    void setNickWidth(int width);

    void checkIconFlag();
    void addIconClanWar(std::string const& name);
    void removeIconClanWar();
    void addIconRole(std::string const& name);
    void removeIconRole();
    void addIconFight();
    void removeIconFight();

    void onEvent(Evt evt, EventDispatcher* sender, EventData const& data) override;
    void onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam param) override;
    // The clan-war decision once the target's public data came.
    void onUserPubDataForClanWar(BaseUser const& target);

    // The parts, for the lists and windows that hold the line.
    std::shared_ptr<GUILabel> const& getNickLabel() const { return nickLabel_; }
    std::shared_ptr<GUILabel> const& getLevelLabel() const { return levelLabel_; }
    std::shared_ptr<GUILabel> const& getTrendLabel() const { return trendLabel_; }
    std::shared_ptr<GUIFrame> const& getContentFrame() const { return contentFrame_; }
    std::shared_ptr<GUIFrame> const& getNickFrame() const { return nickFrame_; }
    std::shared_ptr<GUIFrame> const& getInfoFrame() const { return infoFrame_; }
    std::shared_ptr<GUIFrame> const& getExtraIconsFrame() const { return extraIconsFrame_; }
    std::shared_ptr<GUIFrame> const& getClanWarFrame() const { return clanWarFrame_; }
    std::shared_ptr<GUIFrame> const& getFightFrame() const { return fightFrame_; }
    std::shared_ptr<GUIFrame> const& getFlagFrame() const { return flagFrame_; }
    std::shared_ptr<GUISpriteButton> const& getMenuButton() const { return menuButton_; }
    std::shared_ptr<GUILazySprite> const& getIcon(Icon icon) const {
        return icons_[std::size_t(icon)];
    }
    int getPubDataSeq() const { return pubDataSeq_; }

private:
    void makeIcons_(bool hide);
    std::shared_ptr<GUILazySprite> listeningIcon_(std::string const& name);
    std::shared_ptr<GUIFrame> iconHolder_(std::string const& image, bool delegate);
    void extraIconsChanged_();
    // The room the extra icons take in the line: none while their frame is
    // left out.
    int extraIconsWidth_() const;
    void detachDelegates_();
    void onNickTap_();

    GUIChatUsersList* parentList_ = nullptr;
    std::array<std::shared_ptr<Tileset>, 2> tilesets_;
    int visualState_ = -1;
    std::shared_ptr<GUIFrame> contentFrame_;
    std::array<std::shared_ptr<GUILazySprite>, IconCount> icons_;
    std::shared_ptr<GUISpriteButton> menuButton_;
    std::shared_ptr<GUILabel> levelLabel_;
    std::shared_ptr<GUIFrame> nickFrame_;
    std::shared_ptr<GUIFrame> infoFrame_;
    std::shared_ptr<GUILabel> trendLabel_;
    std::shared_ptr<GUIFrame> extraIconsFrame_;
    std::shared_ptr<GUIFrame> clanWarFrame_;
    std::shared_ptr<GUIFrame> fightFrame_;
    std::shared_ptr<GUIFrame> flagFrame_;
    int level_ = 0;
    Type type_ = WithTilesets;
    std::shared_ptr<GUILabel> nickLabel_;
    int width_ = 0;
    int pubDataSeq_ = 0;
    int fitWidth_ = 0;
    std::string font_;
    std::string roleIconName_;
    std::string clanWarIconName_;
    bool hasFightIcon_ = false;
    bool fixedWidth_ = false;
};

// Joins the target's fight, or assaults it with the row's assault item (no
// row: without one); refused with an alert when a buff or the target forbids
// the assault.
void sendClanWarAttack(Template::AssaultTpl const* assault, BaseUser const& target,
                       std::string const& fightId);
