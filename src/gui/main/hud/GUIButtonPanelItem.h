// GUIButtonPanelItem: one button of the main menu column (and, through
// GUIShopButton, the shop button of the bottom panel): a back image with an
// icon that opens its module by name when the player may, greys out while
// the module is refused, carries a red or green counter badge or a picture
// badge, and points at itself with an arrow for a quest goal. The "map" item
// counts the player's active farm points itself. GL thread only.
#pragma once

#include "gui/core/GUIFrame.h"

#include <memory>
#include <string>

class ActionPointer;
class GUILabel;
class GUILazySprite;
class GUISprite;

class GUIButtonPanelItem : public GUIFrame {
public:
    static std::shared_ptr<GUIButtonPanelItem>
    buttonPanelItem(std::string const& back, std::string const& icon, std::string const& title,
                    std::string const& code, float iconScale) {
        return Morvik::create<GUIButtonPanelItem>(back, icon, title, code, iconScale);
    }
    // The title comes translated; an empty one shows no label and refuses
    // silently.
    GUIButtonPanelItem(std::string back, std::string icon, std::string title, std::string code,
                       float iconScale);
    ~GUIButtonPanelItem() override;
    void init_construct() override;

    std::string const& getCode() const { return code_; }
    std::string const& getTitle() const { return title_; }

    // A non-empty name shows the pointer with the icon
    // "static/data/gui/follow/<name>ActionIcon.png"; "" hides it.
    void setHilight(std::string const& name);
    std::string const& getHilight() const { return hilight_; }
    // The pointer name a goal target's status gives: the status when it is
    // a plain file-name part (it becomes part of an image path), else
    // "mouse".
    static std::string pointerName(std::string const& status);
    // Greys the button out while the module is refused (asked silently).
    void refreshColor();

    // Below 1 removes the badge; otherwise the badge shows the number.
    void setExclamationValue(int value);
    void setExclamationSeaportValue(int value);
    // A picture in the red badge's place; null removes the badge.
    void setExclamationSprite(std::shared_ptr<GUISprite> const& sprite);
    void removeExclamationIcon();
    void removeExclamationSeaportIcon();
    void setupExclamationFrame();
    void setupExclamationSeaportFrame();

    std::shared_ptr<GUIFrame> const& getButtonFrame() const { return buttonFrame_; }
    std::shared_ptr<GUISprite> const& getBackground() const { return background_; }
    std::shared_ptr<GUILazySprite> const& getIcon() const { return icon_; }
    std::shared_ptr<GUILabel> const& getTitleLabel() const { return titleLabel_; }
    std::shared_ptr<ActionPointer> const& getPointer() const { return pointer_; }
    std::shared_ptr<GUIFrame> const& getExclamationFrame() const { return badgeFrame_; }
    std::shared_ptr<GUILabel> const& getExclamationLabel() const { return badgeLabel_; }
    std::shared_ptr<GUISprite> const& getExclamationPicture() const { return badgePicture_; }
    std::shared_ptr<GUIFrame> const& getSeaportFrame() const { return seaFrame_; }
    std::shared_ptr<GUILabel> const& getSeaportLabel() const { return seaLabel_; }

    void onEvent(Evt evt, EventDispatcher* sender, EventData const& data) override;
    void onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam param) override;

protected:
    // The button part of the item (back image and icon), for the shop
    // button's own placing.
    void setButtonsDark_(bool dark);

private:
    void refreshMapCounters_();
    // The upgrade badge of the "book" item while a spell can be learnt or raised.
    void refreshSpellBadge_();

    std::string back_;
    std::string iconName_;
    std::string title_;
    std::string code_;
    float iconScale_;
    std::string hilight_;
    std::shared_ptr<GUISprite> background_;
    std::shared_ptr<GUILazySprite> icon_;
    std::shared_ptr<GUIFrame> buttonFrame_;
    std::shared_ptr<GUILabel> titleLabel_;
    std::shared_ptr<ActionPointer> pointer_;
    std::shared_ptr<GUIFrame> badgeFrame_;
    std::shared_ptr<GUILabel> badgeLabel_;
    std::shared_ptr<GUISprite> badgePicture_;
    std::shared_ptr<GUISprite> badgeCircle_;
    std::shared_ptr<GUIFrame> seaFrame_;
    std::shared_ptr<GUILabel> seaLabel_;
    std::shared_ptr<GUISprite> seaCircle_;
};
