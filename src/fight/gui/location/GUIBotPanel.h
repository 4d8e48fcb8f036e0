// GUIBotPanel: the panel the location shows beside a tapped monster: its
// round avatar in a frame that marks normal, elite and boss monsters, its
// name (with its level), its maximum health, a red "Напасть" button (faded
// and inert when the monster is not on the player's location), a button
// that kills it at once for money when it allows that and the player is
// strong enough (usable once the last kill's cooldown has passed, checked
// once a second), and an info button that opens the monster's page of the
// game's web library. It opens once the avatar has loaded. The main GUI makes
// it once, closed, and opens it through showBotPanel. GL thread.
#pragma once

#include "gui/core/GUIFrame.h"
#include "gui/main/AreaPort.h"

#include <memory>
#include <string>

class BotTpl;
class GUICustomRichTextView;
class GUILabel;
class GUILazySprite;
class GUISprite;

class GUIBotPanel : public GUIFrame {
public:
    static constexpr int kAttackTag = -10;
    // The bank opens from the alert of a kill the player cannot pay.
    static constexpr int kBankTag = -63;

    static std::shared_ptr<GUIBotPanel> botPanel() { return Morvik::create<GUIBotPanel>(); }
    GUIBotPanel();
    ~GUIBotPanel() override;
    void init_construct() override;

    // Places and fills the panel beside the monster at `at` (GUI space) and
    // starts loading its avatar; nothing more for a monster without a
    // template.
    void openWithBotInfo(AreaPort::Monster const* monster, engine::Point const& at);
    // The loaded avatar cut round by the mask; opens the panel.
    void refreshAvatar();

    // The address of the monster library's page, "https://<host>/library/
    // monsters/"; the host is the game's info site, "info." before the first
    // game host unless set.
    static void setLibraryHost(std::string host);
    static std::string libraryAddress();

    void onEvent(Evt evt, EventDispatcher* sender, EventData const& data) override;
    void clientUpdate(float dt) override;
    void onClose() override;
    void onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam param) override;
    void updateEffect(float t) override;

    std::shared_ptr<GUIFrame> const& getAttackButton() const { return attackButton_; }
    std::shared_ptr<GUIFrame> const& getInstantKillButton() const { return killButton_; }
    std::shared_ptr<GUISprite> const& getRankFrame(int rank) const { return rankFrames_[rank]; }
    std::shared_ptr<GUILazySprite> const& getAvatar() const { return avatar_; }
    std::shared_ptr<GUISprite> const& getInfoButton() const { return infoButton_; }
    std::shared_ptr<GUISprite> const& getHealthBadge() const { return healthBadge_; }
    std::shared_ptr<GUILabel> const& getNameLabel() const { return nameLabel_; }
    std::shared_ptr<GUILabel> const& getHealthLabel() const { return healthLabel_; }
    bool getInstantKillAvailable() const { return killAvailable_; }

private:
    BotTpl const* tpl_() const;
    int killPrice_() const;
    void instantKill_();
    void openInfo_();

    std::shared_ptr<GUIFrame> background_, attackButton_, killButton_;
    std::shared_ptr<GUISprite> rankFrames_[3];
    std::shared_ptr<GUILazySprite> avatar_;
    std::shared_ptr<GUISprite> infoButton_, healthBadge_;
    std::shared_ptr<GUILabel> nameLabel_, healthLabel_;
    int botTplId_ = 0;
    std::string fightId_;
    int botId_ = 0, areaId_ = 0, areaLinkId_ = 0;
    bool killAvailable_ = false;
    float checkTimer_ = 1;
};
