// GUIMinerListItem: one deposit of a mining site in the mining window: the
// resource it yields, what it means to the player now and the one action
// that fits: start mining a free deposit, collect a finished one ("Забрать"),
// attack one another player holds (joining the fight for it when there is
// one) or defend the player's own against a challenger. It shows the time
// the mining still runs, the holder or challenger (or the farm's guard) and
// the mastery the player lacks. From its state it works out its type, which
// decides the page it stands on: 0 mined, 1 in progress, 2 the others.
//
// The player's records of the deposit are looked up again at every refresh
// and tap (the player state replaces them at will): the item keeps the farm
// point's id and the shown player's nick only. GL thread only.
#pragma once

#include "app/timer/CustomTimer.h"
#include "gui/core/GUIFrame.h"

#include <memory>
#include <string>

class ActionPointer;
class GUIChatUser;
class GUILabel;
class GUISpriteButton;
class GUIWindow2;
class FarmPoint;

enum MinerListItemType { MinerListItemNone = -1, MinerMined = 0, MinerInProgress = 1, MinerOther = 2 };

class GUIMinerListItem : public GUIFrame {
public:
    // The delegate tag of the action button and its goal marker.
    static constexpr int kActionTag = -160;
    enum ButtonAction { NoAction = -1, Start = 0, Gather = 1, Attack = 2, JoinFight = 3, Defend = 4 };

    static std::shared_ptr<GUIMinerListItem> minerListItem(GUIWindow2* window,
                                                           FarmPoint const* point, int width) {
        return Morvik::create<GUIMinerListItem>(window, point, width);
    }
    GUIMinerListItem(GUIWindow2* window, FarmPoint const* point, int width);
    ~GUIMinerListItem() override;
    void init_construct() override;

    void refresh();
    MinerListItemType getType() const { return type_; }
    int getFarmPointId() const { return pointId_; }
    int getButtonAction() const { return buttonAction_; }
    std::string const& getShownNick() const { return shownNick_; }
    std::shared_ptr<GUIWidget> const& getButton() const { return button_; }
    std::shared_ptr<GUIChatUser> const& getPlayerLine() const { return playerLine_; }
    std::shared_ptr<GUISpriteButton> const& getInfoButton() const { return infoButton_; }
    std::shared_ptr<GUILabel> const& getCountdownLabel() const { return countdownLabel_; }
    // The texts of the information column, top to bottom.
    std::string const& getResultText() const { return resultText_; }
    std::string const& getFightText() const { return fightText_; }
    std::string const& getMasteryText() const { return masteryText_; }
    std::string const& getGuardText() const { return guardText_; }

    void clientUpdate(float dt) override;
    void onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam param) override;

private:
    std::shared_ptr<GUIWidget> setButton_(std::string const& title, bool green);
    void placeMarker_(GUIFrame& container);
    void addTextLabel_(GUIFrame& column, std::string const& text, std::string const& colour);

    GUIWindow2* window_;
    int pointId_;
    int width_;
    MinerListItemType type_ = MinerListItemNone;
    int buttonAction_ = NoAction;
    std::shared_ptr<GUIFrame> details_, headingSide_;
    std::shared_ptr<GUISpriteButton> infoButton_;
    std::shared_ptr<GUIChatUser> playerLine_;
    std::string shownNick_;
    CustomTimer countdown_;
    std::shared_ptr<GUILabel> countdownLabel_;
    std::shared_ptr<GUIWidget> button_;
    std::shared_ptr<ActionPointer> marker_;
    std::string resultText_, fightText_, masteryText_, guardText_;
};
