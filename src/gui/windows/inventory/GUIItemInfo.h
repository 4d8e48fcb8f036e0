// GUIItemInfo: the one item information window ("itemInfoWindow"). Every
// place that shows an item, a template, an NPC offer, an auction lot or a
// buff opens it through the main GUI with a parameter map (openWithData). It
// shows the picture, title, stats rows, skills, enchants, texts, charge,
// durability and buff removal, an amount chooser, a belt move frame and a row
// of buttons, in three modes: plain information, selling (or throwing away)
// an amount, and buying one. At most one green button comes first and one
// red button last; the others are yellow. A press checks what the client can,
// refuses with an alert or asks, sends its command, then switches the mode,
// rebuilds or closes. The main GUI calls refreshItemInfo when the player's
// items change. Sections: GUIItemInfo.cpp (opening, layout), GUIItemInfoText.cpp
// (description), GUIItemInfoButtons.cpp, GUIItemInfoActions.cpp. GL thread.
#pragma once

#include "gui/toolkit/GUIBuffData.h"
#include "gui/toolkit/GUIWindow2.h"
#include "messages/records/AuctionRecords.h"
#include "messages/records/ItemRecords.h"
#include "messages/records/NpcStoreRecords.h"
#include "platform/engine/Geometry.h"
#include "user/QuestTargets.h"

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

class GUIDurabilityWidget;
class GUIItemCount;
class GUILabel;
class GUILazySprite;
class GUIListPanel;
class GUIMoveItem;
class GUISeparator;
class ItemTpl;

enum class GUIItemInfoState { Info = 0, Sell = 1, Buy = 2 };

enum class ItemInfoButtonColor { Green = 0, Yellow = 1, Red = 2 };

class GUIItemInfo : public GUIWindow2 {
public:
    struct BtnParams {
        BtnParams(std::string name, std::string text, GUIWidget* delegate, int actionId,
                  std::string image, ItemInfoButtonColor color)
            : name(std::move(name)), text(std::move(text)), delegate(delegate), actionId(actionId),
              image(std::move(image)), color(color) {}
        BtnParams(std::string name, std::string text, ItemInfoButtonColor color, bool checked,
                  std::function<void(bool)> onToggle)
            : name(std::move(name)), text(std::move(text)), color(color), isCheckbox(true),
              checked(checked), onToggle(std::move(onToggle)) {}
        std::string name;
        std::string text;
        GUIWidget* delegate = nullptr;
        int actionId = 0;
        std::string image;
        ItemInfoButtonColor color = ItemInfoButtonColor::Yellow;
        bool isCheckbox = false;
        bool checked = false;
        std::function<void(bool)> onToggle;
    };

    static std::shared_ptr<GUIItemInfo> itemInfo() { return Morvik::create<GUIItemInfo>(); }
    GUIItemInfo();
    ~GUIItemInfo() override;
    void init_construct() override;

    // ---- Opening and modes ----
    void openWithData(EventData const& params);
    void initAndOpen(GUIItemInfoState state);
    void setInfoState(GUIItemInfoState state);
    void checkContentSize();
    void setupIcon();

    // ---- Sections ----
    void initItemTitle();
    void initItemInfo();
    void initItemSkills();
    void initItemEnchants();
    void initItemText();
    void initItemDurability();
    void initChargeFrame();
    void initDropBuffFrame();
    void initItemCount();
    void initMoveFrame();
    // Why the offer cannot be bought, or empty.
    static std::string getBuyConditionText(NpcItem const& npcItem);

    // ---- Buttons ----
    void initItemButtons();
    void addBtnParamToArrays(std::string const& name, std::string const& text, GUIWidget* delegate,
                             int actionId, std::string const& image, ItemInfoButtonColor color);
    void addBtnParamToArrays(BtnParams const& params);
    void addArraysToButtonFrame();
    void addButton(BtnParams const& params);
    void refreshButtonsHilight();
    void hilightButton(std::string const& action);
    bool isActionFitEvent(std::string const& action, int actionId) const;
    void setGoalHilight(TargetObjectVO const& target, bool inBagOnly);
    void removeGoalHilight();
    // The goal target last set, and whether it was a bag search.
    TargetObjectVO const& getGoalHilight() const { return goal_; }
    bool getGoalHilightInBag() const { return goalInBagOnly_; }

    // ---- Actions ----
    void buyItem();
    static std::string getBeltPlaceForBuyMore(int itemTplId);
    bool checkRent(int houseId);
    void confirmToClanChest();
    void refreshItemInfo();

    // ---- Reading ----
    GUIItemInfoState getState() const { return state_; }
    int getItemTplId() const { return itemTplId_; }
    std::string const& getPlace() const { return place_; }
    ItemData const& getItemData() const { return itemData_; }
    NpcItem const& getNpcItem() const { return npcItem_; }
    int getNextButtonId() const { return nextButtonId_; }
    double getExpireTime() const { return expireTime_; }
    // The buttons of the last rebuild, in the order shown, with their colours.
    std::vector<BtnParams> const& getShownButtons() const { return shownButtons_; }
    std::set<int> const& getSellerNpcIds() const { return sellerNpcIds_; }
    std::shared_ptr<GUIFrame> const& getInfoFrame() const { return infoFrame_; }
    std::shared_ptr<GUIFrame> const& getSkillsFrame() const { return skillsFrame_; }
    std::shared_ptr<GUIFrame> const& getEnchantsFrame() const { return enchantsFrame_; }
    std::shared_ptr<GUIFrame> const& getConditionFrame() const { return conditionFrame_; }
    std::shared_ptr<GUIFrame> const& getDescriptionFrame() const { return descriptionFrame_; }
    std::shared_ptr<GUIFrame> const& getMessageFrame() const { return messageFrame_; }
    std::shared_ptr<GUIFrame> const& getButtonFrame() const { return buttonFrame_; }
    std::shared_ptr<GUIFrame> const& getChargeFrame() const { return chargeFrame_; }
    std::shared_ptr<GUIFrame> const& getDropBuffFrame() const { return dropBuffFrame_; }
    std::shared_ptr<GUIItemCount> const& getItemCount() const { return itemCount_; }
    std::shared_ptr<GUIMoveItem> const& getMoveItem() const { return moveItem_; }
    std::shared_ptr<GUIDurabilityWidget> const& getDurabilityWidget() const {
        return durabilityWidget_;
    }
    std::shared_ptr<GUIListPanel> const& getListPanel() const { return listPanel_; }
    std::shared_ptr<GUILabel> const& getTimeLabel() const { return timeLabel_; }
    std::shared_ptr<GUILazySprite> const& getIcon() const { return icon_; }
    engine::Color3B const& getTitleColor() const { return titleColor_; }

    // ---- Overrides ----
    void onEvent(Evt evt, EventDispatcher* sender, EventData const& data) override;
    void clientUpdate(float dt) override;
    void onClose() override;
    void onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam param) override;
    void setTitleColor(engine::Color3B const& color) override;

private:
    ItemTpl const* tpl_() const;
    // The item lies in the player's bag (the same id).
    bool owned_() const;
    int amount_() const;
    int maxAmount_() const;
    std::shared_ptr<GUIFrame> newSection_(bool listSkin) const;
    void addInfoRow_(std::string const& name, std::shared_ptr<GUIWidget> value, bool warn);
    void addInfoNotice_(std::string const& text, char const* font, engine::Color3B const& color);
    void alert_(std::string const& title, std::string const& text);
    // Button decision helpers.
    void addBuyButton_(ItemInfoButtonColor color, bool canBuyHere, bool soldByNpcs);
    void addRepairButton_();
    void addDisposeButton_();
    void addEnchantButton_();
    void addEnchantSlotBestButton_();
    void addBagButtons_(bool canBuyHere, bool soldByNpcs);
    void addEquipmentButtons_();
    void addCommonTail_(bool canBuyHere, bool soldByNpcs);
    void addLikeButton_();
    // Action helpers.
    bool beltHasRoom_(bool moroks, int weight);
    bool levelAllows_(char const* refusal);
    void actOnButton_(int actionId);
    // The house exists and is the clan's or rented (checkRent tells why not).
    bool checkHouse_();
    // The store's question before buying above the player's level.
    void askLevel_();

    std::set<int> sellerNpcIds_;
    bool fromTrade_ = false;
    GUIItemInfoState state_ = GUIItemInfoState::Info;
    int enchantedItemTplId_ = 0;
    std::string enchantCode_;
    int npcId_ = 0;
    int houseId_ = 0;
    bool showNpcPrice_ = false;
    double expireTime_ = 0;
    int nextButtonId_ = 100;
    bool enchantAdd_ = false;
    int enchantLine_ = 0;
    ItemData itemData_;
    ItemData compareItem_;
    Lot lot_;
    int itemTplId_ = 0;
    int packItemTplId_ = 0;
    int givenItemTplId_ = 0;
    NpcItem npcItem_;
    NpcItem packNpcItem_;
    NpcItem givenNpcItem_;
    GUIBuffData buff_;
    int collectionItemTplId_ = 0;
    std::string place_;
    std::string placeByMore_;
    std::shared_ptr<GUIListPanel> listPanel_;
    std::shared_ptr<GUIFrame> contentFrame_;
    std::shared_ptr<GUIFrame> iconFrame_;
    std::shared_ptr<GUILazySprite> icon_;
    std::shared_ptr<GUIFrame> infoFrame_;
    std::shared_ptr<GUIFrame> skillsFrame_;
    std::shared_ptr<GUIFrame> enchantsFrame_;
    std::shared_ptr<GUIFrame> conditionFrame_;
    std::shared_ptr<GUIFrame> descriptionFrame_;
    std::shared_ptr<GUIFrame> messageFrame_;
    std::shared_ptr<GUIDurabilityWidget> durabilityWidget_;
    std::shared_ptr<GUIItemCount> itemCount_;
    std::shared_ptr<GUIMoveItem> moveItem_;
    std::shared_ptr<GUIFrame> buttonFrame_;
    std::shared_ptr<GUIFrame> dropBuffFrame_;
    std::shared_ptr<GUILabel> timeLabel_;
    std::shared_ptr<GUIFrame> chargeFrame_;
    std::shared_ptr<GUISeparator> separator_;
    int count_ = 0;
    TargetObjectVO goal_;
    bool goalInBagOnly_ = false;
    int userDataSeq_ = -1;
    std::map<int, BtnParams> mainButtons_;
    std::vector<BtnParams> buttonList_;
    std::map<int, BtnParams> lastButtons_;
    std::vector<BtnParams> shownButtons_;
    // The check boxes' toggles; a box may be gone by the time it reports.
    std::vector<std::pair<std::weak_ptr<GUIWidget>, std::function<void(bool)>>> checkToggles_;
    int maxLevel_ = -1;
    std::string msgText_;
    engine::Color3B msgColor_;
    engine::Color3B titleColor_{255, 255, 255};
};
