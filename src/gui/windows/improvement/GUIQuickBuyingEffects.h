// GUIQuickBuyingEffects ("quickBuyEffect", "Особые эффекты"): the special
// effects the player can use or buy, temporary buffs sold as items. The left
// column lists the categories ("vipBuffGroups"), the right one the selected
// category's effects ("buffItems") that suit the player, one
// AvailableItemFrame each. A quest goal "findInVipBuffs" points an arrow at
// the effect's category, then at the effect. While open it follows the
// player's state, the bag and the buffs, and tells the top panel (371) when
// it opens and closes. GL thread only.
#pragma once

#include "gui/core/GUIFrame.h"
#include "gui/toolkit/GUIWindow2.h"
#include "user/QuestTargets.h"

#include <memory>
#include <string>

class ActionPointer;
class GUILabel;
class GUILazySprite;
class GUIListPanel;
class GUISeparator;

// One category row ("panel_vip_buffs_<id>"): icon, title, goal pointer; its
// node id is the category id.
class EffectsCategoryItemFrame : public GUIFrame {
public:
    static std::shared_ptr<EffectsCategoryItemFrame> categoryItemFrame(int id, int width) {
        return Morvik::create<EffectsCategoryItemFrame>(id, width);
    }
    EffectsCategoryItemFrame(int id, int width);
    ~EffectsCategoryItemFrame() override;
    void init_construct() override;

    void setIsTouched(bool touched) override;
    void setIsSelected(bool selected) override;
    void setHilight(std::string const& icon);
    void refreshPointer();
    void refreshWidth(int width);
    void onEvent(Evt evt, EventDispatcher* sender, EventData const& data) override;

    std::shared_ptr<GUILabel> const& getTitleLabel() const { return title_; }
    std::shared_ptr<ActionPointer> const& getPointer() const { return pointer_; }

private:
    void showSkin_();
    int titleWidth_() const;

    int categoryId_;
    int width_;
    std::shared_ptr<GUILazySprite> icon_;
    std::shared_ptr<GUILabel> title_;
    std::shared_ptr<ActionPointer> pointer_;
    std::string pointerIcon_;
};

class GUIQuickBuyingEffects : public GUIWindow2 {
public:
    // The action id of a category row's push.
    static constexpr int kCategoryAction = -200;

    static std::shared_ptr<GUIQuickBuyingEffects> quickBuyingEffects() {
        return Morvik::create<GUIQuickBuyingEffects>();
    }
    GUIQuickBuyingEffects();
    ~GUIQuickBuyingEffects() override;
    void init_construct() override;

    void buildCategories();
    void fillAvailableItemsListById(int categoryId);
    // The effect rows' buttons again; rows are not rebuilt.
    void refresh();
    void applyHilight();
    // Pointers at the category and the effect named; every other one goes.
    void hilightItem(int categoryId, int articleId, std::string const& icon);
    void setGoalHilight(TargetObjectVO const& target);
    void removeGoalHilight();
    // Lays the window out again for a new screen size.
    void onWindowResized();

    void onEvent(Evt evt, EventDispatcher* sender, EventData const& data) override;
    void onOpen() override;
    void onClose() override;
    void onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam param) override;

    int getSelectedCategoryId() const { return selectedCategoryId_; }
    std::shared_ptr<GUIListPanel> const& getCategoriesList() const { return categories_; }
    std::shared_ptr<GUIListPanel> const& getEffectsList() const { return effects_; }
    std::shared_ptr<GUILabel> const& getNoEffectsLabel() const { return noEffects_; }

private:
    // CW and EW from the client size; the lists, the label, the separator
    // and the headings take them.
    void layOut_();
    void listen_(bool on);

    std::shared_ptr<GUIListPanel> categories_;
    std::shared_ptr<GUIListPanel> effects_;
    std::shared_ptr<GUILabel> noEffects_;
    std::shared_ptr<GUISeparator> separator_;
    std::shared_ptr<GUIFrame> titleFrame_;
    std::shared_ptr<GUILabel> categoriesHeading_;
    std::shared_ptr<GUILabel> effectsHeading_;
    int selectedCategoryId_ = 0;
    TargetObjectVO goal_;
};
