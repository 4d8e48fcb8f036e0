// The two extra buttons of the character's and the dragon form's fighter
// controls. GUIDragonButton: the portrait of the player's dragon, which
// summons it into the battle when the dragon settings' condition allows,
// else tells the player why. GUIDragonformButton: the "Нефилим" switch that
// turns the character into his dragon form; it counts the form's cooldown
// and is usable only with rage enough and the item usable now. Each sends
// its own request. GL thread only.
#pragma once

#include "fight/gui/controls/GUIFightAttackButton.h"
#include "gui/core/GUIFrame.h"

#include <memory>

class GUIDragonAvatar;
class GUILabel;
class ItemTpl;

class GUIDragonButton : public GUIFrame {
public:
    static std::shared_ptr<GUIDragonButton> dragonButton() {
        return Morvik::create<GUIDragonButton>();
    }
    GUIDragonButton() = default;
    ~GUIDragonButton() override;
    void init_construct() override;

    // Shows the button; the argument is not read.
    void setData(int) { setIsVisible(true); }
    void clear() { setIsVisible(false); }
    // Sends the summon request when the condition holds; false while the
    // battle prepares to finish or the condition fails (with an alert).
    bool trySummonDragon();
    void onSummonDragonBtnClick();

    std::shared_ptr<GUIDragonAvatar> const& getPortrait() const { return portrait_; }

    void onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam param) override;

private:
    std::shared_ptr<GUIDragonAvatar> portrait_;
};

class GUIDragonformButton : public GUIFightAttackButton {
public:
    static std::shared_ptr<GUIDragonformButton> dragonformButton(int hintPosition) {
        return Morvik::create<GUIDragonformButton>(hintPosition);
    }
    explicit GUIDragonformButton(int hintPosition) : GUIFightAttackButton(hintPosition) {}
    ~GUIDragonformButton() override;
    void init_construct() override;

    // The item that grants the form; a non-zero id starts the Evt 51 checks.
    void setData(int itemTplId);
    void clear();
    int getItemTplId() const { return itemTplId_; }
    ItemTpl const* getArticle() const;
    int getCooldownRound() const;
    void showCooldown(int rounds);
    void hideCooldown();
    // The cooldown label and whether the switch is usable.
    void checkStatus();
    void clickHandler();

    std::shared_ptr<GUILabel> const& getCooldownLabel() const { return cooldownLabel_; }

    void onEvent(Evt evt, EventDispatcher* sender, EventData const& data) override;
    void onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam param) override;

private:
    int itemTplId_ = 0;
    std::shared_ptr<GUILabel> cooldownLabel_;
};
