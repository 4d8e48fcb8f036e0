// GUINpcActionWindow ("npcActionWindow"): the timed NPC sale, the "VIP
// предложение": the NPC's picture, the sale's text, a count-down to its end,
// the items it holds and one buy button. A store product bound to the sale
// is bought through the platform store at its localized price; otherwise the
// sale's NPC store item is bought for game or premium money. Filled by Evt
// 158 {"npcActionId"} or MainGUI::openNpcAction, it opens once the NPC's
// picture is shown (its Evt 325) and closes when the sale's time is over.
// During a fight it waits for the normal state. GL thread only.
#pragma once

#include "gui/toolkit/GUIWindow2.h"

#include <memory>
#include <string>

class GUIBatchSprite;
class GUIFrameButton;
class GUILazySprite;
class GUIRichTextView;
class GUISeparator;
class GUISprite;

// The store product bound to the sale for the running platform: the first
// payment row, by name, of this platform and that action; empty when none.
std::string getBundleIdForAction(int actionId);

class GUINpcActionWindow : public GUIWindow2 {
public:
    using Button = Gui::Default::Button::Detail::SkinnedButton;

    static std::shared_ptr<GUINpcActionWindow> createNpcActionWindow() {
        return Morvik::create<GUINpcActionWindow>();
    }
    GUINpcActionWindow();
    ~GUINpcActionWindow() override;
    void init_construct() override;

    // Fills the window for the action; it opens itself once the NPC's
    // picture is set. Nothing for an unknown action; an action already
    // over empties (and closes) the window.
    void openWithNpcAction(int actionId);
    void clean();

    void onOpen() override;
    void onClose() override;
    void onEvent(Evt evt, EventDispatcher* sender, EventData const& data) override;
    void clientUpdate(float dt) override;
    void onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam param) override;
    void onActionSpriteSet(bool animated);

    std::string const& getFinishAttrName() const { return finishAttrName_; }
    std::string const& getBundleId() const { return bundleId_; }
    int getNpcItemId() const { return npcItemId_; }
    std::shared_ptr<Button> const& getBuyButton() const { return buyButton_; }
    std::shared_ptr<GUILabel> const& getTimeLabel() const { return timeLabel_; }
    std::shared_ptr<GUIFrame> const& getContentFrame() const { return contentFrame_; }
    std::shared_ptr<GUIFrame> const& getItemsFrame() const { return itemsFrame_; }
    std::shared_ptr<GUILazySprite> const& getNpcPicture() const { return npcPicture_; }
    std::shared_ptr<GUISpriteButton> const& getSaleCloseButton() const { return closeButton_; }
    // The buy button's title as last built.
    std::string const& getBuyTitle() const { return buyTitle_; }

private:
    void buy_();

    std::shared_ptr<GUIFrame> contentFrame_;
    std::shared_ptr<GUIBatchSprite> ribbon_;
    std::shared_ptr<GUISprite> vipPicture_;
    std::shared_ptr<GUILazySprite> npcPicture_;
    std::shared_ptr<GUILabel> timeLabel_;
    std::shared_ptr<Button> buyButton_;
    std::shared_ptr<GUISpriteButton> closeButton_;
    std::shared_ptr<GUIFrame> npcPanel_;
    std::shared_ptr<GUIRichTextView> actionTextView_;
    std::shared_ptr<GUISeparator> separator_;
    std::shared_ptr<GUIFrame> itemsFrame_;
    std::string finishAttrName_;
    std::string bundleId_;
    std::string buyTitle_;
    int npcItemId_ = 0;
};
