// GUIAttackPanel: the small panel the location shows over another player's
// map object (a fighter of a capture-the-flag match): it flies from the
// tapped object to the bottom centre while it grows and fades in, shows the
// player's user line (a tap opens the chat's user menu) and a red "Напасть"
// button that sends "attackUser" for that player on every push. It also
// holds the attack checks the attack-user dialog applies. The main GUI makes
// it once, closed, and opens it through showAttackPanel. GL thread.
#pragma once

#include "gui/core/GUIFrame.h"
#include "messages/BaseUser.h"

#include <memory>

class GUIChatUser;
class GUIUserMenu;

class GUIAttackPanel : public GUIFrame {
public:
    static constexpr int kAttackTag = -10;

    static std::shared_ptr<GUIAttackPanel> attackPanel() {
        return Morvik::create<GUIAttackPanel>();
    }
    GUIAttackPanel();
    ~GUIAttackPanel() override;
    void init_construct() override;

    // The object's size is not used: the panel rests at the bottom centre.
    void openWithUser(BaseUser const& user, engine::Point const& at,
                      engine::Size const& objectSize);

    // Whether the player's location allows attacks (its template's
    // "noAssaults" unset; a location without template does not).
    static bool canAttackOnArea();
    // Whether the player may assault `user`: level 4 or more, outside a
    // battle, not himself. A record without nick passes (an assault chosen
    // to join a fight has no target).
    static bool canAssaults(BaseUser const* user);
    // Whether the player's clan may attack `user`'s clan; false without nick.
    static bool canClanAttack(BaseUser const* user);

    void onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam param) override;
    bool isTouchContent(engine::Point const& point) override;
    void onClose() override;
    void updateEffect(float t) override;

    std::shared_ptr<GUIChatUser> const& getUserLine() const { return userLine_; }
    std::shared_ptr<GUIFrame> const& getAttackButton() const { return attackButton_; }
    std::shared_ptr<GUIUserMenu> const& getUserMenu() const { return userMenu_; }
    BaseUser const& getShownUser() const { return user_; }
    engine::Point getStartPoint() const { return start_; }
    engine::Point getTargetPoint() const { return target_; }

private:
    void onCloseMenu_();
    void placeAt_(engine::Point const& point);

    std::shared_ptr<GUIChatUser> userLine_;
    BaseUser user_;
    std::shared_ptr<GUIFrame> attackButton_;
    engine::Point start_, target_;
    std::shared_ptr<GUIUserMenu> userMenu_;
};
