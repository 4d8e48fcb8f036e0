// GUICell: the square tile that shows one item template: a background tile,
// the template's icon fitted inside it, a quantity, a damage and a cooldown
// label, and two rows of enchant sockets (the second only for two-handed
// weapons). The cell remembers the storage place its item belongs to,
// publishes hint data for the item hint ("type" "cell", "itemTplId",
// "place") and names itself as a module ("<place>_<itemTplId>") so that
// tutorials and goal pointers find it.
//
// Inventory cells, buff icons, reward rows and the rich text's item tags
// make one per shown template and own it through their frames. The icon is
// a lazy sprite: a picture named by a template is read only when its name is
// a safe one (GUILazySprite's rule), and arrives, if it must be read, a frame
// or more later; the cell refits it then. An unavailable cell draws its icon
// grey, a touched one dimmed; the cooldown reads the running battle through
// ItemBattlePort. The default action opens the item information through the
// main GUI (GUIRoot::openItemInfo). GL thread only.
#pragma once

#include "gui/controls/GUILabel.h"
#include "gui/controls/GUILazySprite.h"
#include "gui/controls/GUISprite.h"
#include "gui/core/GUIFrame.h"
#include "messages/records/NpcStoreRecords.h"
#include "platform/engine/Geometry.h"

#include <memory>
#include <string>

class ActionPointer;
class ItemTpl;

class GUICell : public GUIFrame {
public:
    static std::shared_ptr<GUICell> cell(std::string const& background, std::string const& place,
                                         std::string const& overlayImageFileName) {
        return Morvik::create<GUICell>(background, place, overlayImageFileName);
    }
    // "static/data/gui/userInfo/item_info_overlay.png".
    static std::string const& defaultOverlayImageFileName();

    // An empty, disabled cell; a background name gives the cell the
    // background picture's size.
    GUICell(std::string const& background, std::string place, std::string overlayImageFileName);
    ~GUICell() override;

    // ---- Content ----
    // Shows the template (its wide picture for a two-handed weapon when asked
    // for), enables the cell and sets the hint data. True when the icon was
    // shown at once. An unknown template keeps the icon and the enabled state
    // and turns the hint off.
    virtual bool setCell(int itemTplId, float delay);
    // Loads the icon picture after `delay` seconds; true when shown at once.
    bool setIcon(std::string const& name, float delay);
    virtual int getItemTplId() const { return itemTplId_; }
    virtual std::string const& getPlace() const { return place_; }
    virtual bool isEmptyCell() const { return itemTplId_ == 0; }
    // Empties the cell (once: an empty cell only takes the new place) and
    // gives it the place; the decorations stay.
    virtual void clearCell(std::string const& place);
    // The "spellSrcType" fight constant named by the place; 0 when none.
    virtual int getPlaceId() const;
    // Null for an empty cell or an unknown template.
    ItemTpl const* getArticle() const;
    std::string const& getOverlayImageFileName() const { return overlayImageFileName_; }

    virtual void setQuantity(int quantity);
    virtual int getQuantity() const { return quantity_; }
    // Written into the damage label, not kept.
    void setDamage(int damage);
    virtual void setIsVisibleQuantityLabel(bool visible);
    void setIsEnchantsVisible(bool visible);
    // Takes effect at the next setCell.
    void setIsWPicture(bool on) { isWPicture_ = on; }
    bool getIsDoubleHand() const { return isDoubleHand_; }
    // Hides the cell exactly while it is empty (checked here and on clearing).
    void setIsHideEmpty(bool hide);
    bool getIsHideEmpty() const { return isHideEmpty_; }

    // The global store's offer of the template, told to the hint and the
    // item window; setupNpcItemPtr looks it up (an empty record for none).
    void setNpcItem(NpcItem const& npcItem, bool showNpcPrice);
    void setupNpcItemPtr();
    NpcItem const& getNpcItem() const { return npcItem_; }
    bool getShowNpcPrice() const { return showNpcPrice_; }

    // ---- Look ----
    // The background picture at a sprite scale; a non-empty name resizes the
    // cell to the picture. Refits the children.
    void setBackground(std::string const& name, float scale);
    // Fits the icon into the cell (2 pixels inside every edge) and places the
    // labels.
    void refreshContentSize();

    // ---- State ----
    // An unavailable cell draws its icon black and white.
    virtual void setIsAvailable(bool available);
    bool getIsAvailable() const { return isAvailable_; }
    // The icon's shader and tint from the available, touched and hovered
    // states.
    virtual void updateColor();
    void setIsTouched(bool touched) override;
    void setIsMouseOver(bool over) override;
    // Rounds left, abbreviated, in the cooldown label; hiding empties it.
    virtual void showCooldown(int rounds);
    virtual void hideCooldown();
    // The latest round any of the template's spell groups is cooled down
    // until; 0 for an unknown template or none.
    int getCooldownRound() const;
    // Whether a spell group of the template is cooled down past `round`.
    bool checkIsCooldown(int round) const;

    // ---- Decorations (each survives setCell and clearCell) ----
    // The overlay picture over the icon, tinted.
    void showOverlay(engine::Color3B const& color);
    void hideOverlay();
    // The pulsing selection frame.
    void showSelection();
    void hideSelection();
    // The bobbing goal pointer above the cell; the text is not shown.
    void showPointer(std::string const& text);
    void hidePointer();
    std::shared_ptr<GUISprite> const& getOverlay() const { return overlay_; }
    std::shared_ptr<GUISprite> const& getSelectionFrame() const { return selectionFrame_; }
    std::shared_ptr<ActionPointer> const& getPointer() const { return pointer_; }

    // ---- Actions ----
    // Opens the item information of the cell.
    virtual void defaultAction() { showItemInfo(); }
    // {"place", "itemTplId"} to the main GUI's item information.
    virtual void showItemInfo();

    // ---- Identity ----
    // A non-empty name replaces the one made from the place and template.
    void setExclusiveModuleName(std::string const& name);

    // ---- Children ----
    std::shared_ptr<GUISprite> const& getBackground() const { return background_; }
    std::shared_ptr<GUILazySprite> const& getIcon() const { return icon_; }
    std::shared_ptr<GUILabel> const& getQuantityLabel() const { return quantityLabel_; }
    std::shared_ptr<GUILabel> const& getDamageLabel() const { return damageLabel_; }
    std::shared_ptr<GUILabel> const& getCooldownLabel() const { return cooldownLabel_; }
    std::shared_ptr<GUIFrame> const& getEnchantRow(int row) const {
        return row == 2 ? enchantRow2_ : enchantRow1_;
    }

    // ---- Overrides ----
    // A picture set on the icon (Evt 325) shows it and refits it.
    void onEvent(Evt evt, EventDispatcher* sender, EventData const& data) override;
    // A plain cell acts on nothing it is told.
    void onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam param) override;

private:
    void setupEnchantSlots_();
    void checkModuleName_();

    int itemTplId_ = 0;
    bool isDoubleHand_ = false;
    bool isWPicture_ = false;
    bool isAvailable_ = true;
    bool isHideEmpty_ = false;
    int quantity_ = 0;
    float backgroundScale_ = 0;
    std::string place_;
    NpcItem npcItem_;
    bool showNpcPrice_ = false;
    std::shared_ptr<GUISprite> background_;
    std::shared_ptr<GUILazySprite> icon_;
    std::shared_ptr<GUISprite> selectionFrame_;
    std::shared_ptr<GUILabel> quantityLabel_;
    std::shared_ptr<GUILabel> damageLabel_;
    std::shared_ptr<GUILabel> cooldownLabel_;
    std::shared_ptr<GUIFrame> enchants_;
    std::shared_ptr<GUIFrame> enchantRow1_;
    std::shared_ptr<GUIFrame> enchantRow2_;
    std::shared_ptr<GUISprite> overlay_;
    std::shared_ptr<ActionPointer> pointer_;
    std::string overlayImageFileName_;
    std::string exclusiveModuleName_;
};
