// GUITeleportDialog: the picture card through which the player travels to
// another location for money, defends a farm point on another location, or
// attacks a player standing on the player's own location. It shows the
// target's picture and title and a pay button with the price (or an attack
// button); the route, price and outcome are the server's, the dialog prices
// the route from the link data, checks the player's state and sends one
// request. The main GUI keeps one ("teleportDialog"); the world map and the
// goal information make fresh ones shown as popups. GL thread.
#pragma once

#include "gui/core/GUIFrame.h"

#include <list>
#include <memory>
#include <string>

class BaseUser;
class GUIBatchSprite;
class GUICustomRichTextView;
class GUIFrameButton;
class GUILabel;
class GUILazySprite;

class GUITeleportDialog : public GUIFrame {
public:
    static std::shared_ptr<GUITeleportDialog> teleportDialog() {
        return Morvik::create<GUITeleportDialog>();
    }
    GUITeleportDialog();
    ~GUITeleportDialog() override;
    void init_construct() override;

    // Fills and opens the dialog; stays closed for an unknown area, and on
    // the player's own area unless `user` may be attacked there. The last
    // flag changes nothing.
    void openWithAreaId(int areaId, int farmPointId, BaseUser const& user, bool asPopup,
                        bool fromMap);
    void setupWidgets();
    void updateRtText();
    // The pay button: exactly one of refusal, purchase, money alert or move.
    void teleportToArea();
    // Whether the player holds a teleport item: the first item of the
    // settings' "teleportItemTplId" in any place of the bag has a count
    // above 0 in "bag".
    static bool hasTeleportItem();
    // The route's money cost scaled by the "teleportCostMult" skill (a
    // percentage; below 1 leaves it), as the price is shown and sent.
    static int scaledCost(int cost);
    void clear();

    int getCost() const { return cost_; }
    std::list<int> const& getPath() const { return path_; }
    int getTargetAreaId() const { return targetAreaId_; }
    // The farm point to defend there; 0 for none.
    int getFarmPointId() const { return farmPointId_; }
    // Opened for a trip with another player (the user given had a nick): a
    // tap outside leaves such a dialog open.
    bool isForCompanion() const { return forCompanion_; }
    std::shared_ptr<GUIFrame> const& getPayButton() const { return payButton_; }
    std::shared_ptr<GUIFrameButton> const& getAttackButton() const { return attackButton_; }
    std::shared_ptr<GUICustomRichTextView> const& getCostText() const { return costText_; }
    std::shared_ptr<GUILabel> const& getTitleLabel() const { return title_; }

    void onClose() override;
    void onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam param) override;

private:
    std::shared_ptr<GUIBatchSprite> background_;
    std::shared_ptr<GUIFrame> payButton_;
    std::shared_ptr<GUIFrameButton> attackButton_;
    std::shared_ptr<GUILabel> attackHint_;
    std::shared_ptr<GUICustomRichTextView> costText_;
    std::shared_ptr<GUILazySprite> picture_;
    std::shared_ptr<GUILabel> title_;
    int currentAreaId_ = 0;
    int targetAreaId_ = 0;
    int kind_ = 0;
    int farmPointId_ = 0;
    int cost_ = 0;
    std::list<int> path_;
    std::string nick_;
    bool asPopup_ = false;
    bool forCompanion_ = false;
};
