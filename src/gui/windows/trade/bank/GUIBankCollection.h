// The bank's collections: GUIBankCollection, one card of a collection the
// player assembles for a reward (the discount collection, whose exchange
// starts a purchase bonus, or the bonus collection, which gives a chest);
// GUIBankCollections, the row of the two cards the payment settings name;
// GUICollectionsPage, the bank window's page that shows that row.
//
// A discount card has two faces: the normal one (heading, the item cells,
// status, the exchange button with the discount or the chest, description)
// and, while the player's purchase bonus runs, a banner with the bonus
// picture and its remaining time, rewritten once a second. The purchase page
// shows the discount card hidden while no bonus runs. Cards listen to the
// player's money and item changes (Evt 102, 144, 145) until destroyed.
// GL thread only.
#pragma once

#include "gui/controls/GUIPropertyPage.h"
#include "gui/core/GUIFrame.h"
#include "templates/AchievementTemplates.h"

#include <memory>
#include <string>

class GUICollectionItems;
class GUICustomRichTextView;
class GUILabel;
class GUISeparator;
class GUISprite;
class GUISpriteButton;
class GUIBatchSprite;

class GUIBankCollection : public GUIFrame {
public:
    static constexpr int kChestTag = -17;

    static std::shared_ptr<GUIBankCollection> bankCollection(Template::Collection const& collection,
                                                             std::string const& description,
                                                             int discount, int bonusItemTplId,
                                                             int width) {
        return Morvik::create<GUIBankCollection>(collection, description, discount, bonusItemTplId,
                                                 width);
    }
    GUIBankCollection(Template::Collection const& collection, std::string description, int discount,
                      int bonusItemTplId, int width);
    ~GUIBankCollection() override;
    void init_construct() override;

    // Hidden unless active (the banner up) when set.
    void setHideInactive(bool hide);
    void refresh();
    void showBanner(bool show, int bonusPercent);

    bool isDiscountCard() const { return discount_ != 0; }
    bool isActive() const { return active_; }
    bool isComplete() const { return complete_; }
    int getCollectionId() const { return collectionId_; }
    double getBonusEndTime() const { return bonusEndTime_; }

    std::shared_ptr<GUILabel> const& getHeadingLabel() const { return headingLabel_; }
    std::shared_ptr<GUICollectionItems> const& getCollectionItems() const {
        return collectionItems_;
    }
    std::shared_ptr<GUILabel> const& getStatusLabel() const { return statusLabel_; }
    std::shared_ptr<GUISpriteButton> const& getExchangeButton() const { return exchangeButton_; }
    std::shared_ptr<GUISpriteButton> const& getChestButton() const { return chestButton_; }
    std::shared_ptr<GUILabel> const& getDescriptionLabel() const { return descriptionLabel_; }
    std::shared_ptr<GUIFrame> const& getBannerFrame() const { return bannerFrame_; }
    std::shared_ptr<GUISprite> const& getBannerPicture() const { return bannerPicture_; }
    std::shared_ptr<GUICustomRichTextView> const& getBannerText() const { return bannerText_; }
    std::string const& getBannerPictureName() const { return bannerPictureName_; }

    void onEvent(Evt evt, EventDispatcher* sender, EventData const& data) override;
    void clientUpdate(float dt) override;
    void onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam param) override;

private:
    void buildOverlay_();
    void buildBanner_();
    void writeBannerText_();
    bool bonusRuns_() const;

    Template::Collection collection_;
    std::string description_;
    int discount_ = 0;
    int bonusItemTplId_ = 0;
    int collectionId_ = 0;
    int givenWidth_ = 0;
    bool hideInactive_ = false;
    bool active_ = false;
    bool complete_ = false;
    double bonusEndTime_ = 0;
    double countdown_ = 0;
    std::string bannerPictureName_;

    std::shared_ptr<GUIBatchSprite> bannerBackground_;
    std::shared_ptr<GUILabel> headingLabel_;
    std::shared_ptr<GUICollectionItems> collectionItems_;
    std::shared_ptr<GUISeparator> separator_;
    std::shared_ptr<GUIFrame> statusRow_;
    std::shared_ptr<GUILabel> statusLabel_;
    std::shared_ptr<GUISpriteButton> exchangeButton_;
    std::shared_ptr<GUIFrame> buttonOverlay_;
    std::shared_ptr<GUISpriteButton> chestButton_;
    std::shared_ptr<GUILabel> descriptionLabel_;
    std::shared_ptr<GUIFrame> bannerFrame_;
    std::shared_ptr<GUISprite> bannerPicture_;
    std::shared_ptr<GUICustomRichTextView> bannerText_;
};

// The discount card, then the bonus card, for the collections the payment
// settings name; a card whose collection is unknown is left out.
class GUIBankCollections : public GUIFrame {
public:
    static std::shared_ptr<GUIBankCollections> bankCollections(int width) {
        return Morvik::create<GUIBankCollections>(width);
    }
    explicit GUIBankCollections(int width);
    void init_construct() override;

private:
    int width_ = 0;
};

class GUICollectionsPage : public GUIPropertyPage {
public:
    static std::shared_ptr<GUICollectionsPage>
    collectionsPage(std::shared_ptr<GUILabel> const& titleLabel) {
        return Morvik::create<GUICollectionsPage>(titleLabel);
    }
    explicit GUICollectionsPage(std::shared_ptr<GUILabel> titleLabel);

    void onLoad() override;
    void onUnload() override;

private:
    std::shared_ptr<GUILabel> titleLabel_;
};
