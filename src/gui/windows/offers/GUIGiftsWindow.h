// GUIGiftsWindow: the gift shop. One tab per gift type on sale, the grid of
// that type's gifts (GUIGiftsList) and the send panel (GUIGiftPanel), where
// the player types the recipient (a nick, or a clan's title for clan gifts)
// and an optional signature, may send anonymously, and sends the gift
// ("gift"). The checks of the own nick, the money and "denyAnonym" are for
// the screen; the server checks and charges. The main GUI makes the window
// once, closed, and opens it through openWithData. GL thread.
#pragma once

#include "gui/toolkit/DefaultButtons.h"
#include "gui/toolkit/GUIWindow2.h"

#include <memory>
#include <string>
#include <vector>

class GiftType;
class GUIFrameButton;
class GUIGiftsList;
class GUIGiftsRoomCell;
class GUILabel;
class GUITabPanel;
class GUITextEdit;

// A goes before b when its "order" is less.
bool giftTypesSortFunc(GiftType const& a, GiftType const& b);

class GUIGiftPanel : public GUIFrame {
public:
    using Checkbox = Gui::Default::Button::Detail::CheckboxFrame;

    static std::shared_ptr<GUIGiftPanel> giftPanel(int width, int height) {
        return Morvik::create<GUIGiftPanel>(width, height);
    }
    GUIGiftPanel(int width, int height);
    ~GUIGiftPanel() override;
    void init_construct() override;

    // Empties the panel, makes its buttons and puts `recipient` in its field.
    void setData(std::string const& recipient);
    void clearData();
    // Empties the fields and drops the gift; with `notify` the grid drops
    // its selection too (event 256).
    void onClearButton(bool notify);
    void selectGift(int giftId);
    // Checks the recipient and the money, then sends the gift.
    void onSendButton();

    void onEvent(Evt evt, EventDispatcher* sender, EventData const& data) override;
    void onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam param) override;

    int getSelectedGiftId() const { return selectedGiftId_; }
    int getSentSeq() const { return sentSeq_; }
    std::shared_ptr<GUIGiftsRoomCell> const& getGiftCell() const { return giftCell_; }
    std::shared_ptr<GUILabel> const& getGiftHint() const { return giftHint_; }
    std::shared_ptr<Checkbox> const& getAnonymousCheckbox() const { return anonymousCheckbox_; }
    std::shared_ptr<GUITextEdit> const& getRecipientEdit() const { return recipientEdit_; }
    std::shared_ptr<GUITextEdit> const& getSignatureEdit() const { return signatureEdit_; }
    std::shared_ptr<GUIFrameButton> const& getSendButton() const { return sendButton_; }
    std::shared_ptr<GUIFrameButton> const& getClearButton() const { return clearButton_; }
    std::shared_ptr<GUILabel> const& getRecipientLabel() const { return recipientLabel_; }

private:
    std::shared_ptr<GUIFrame> makeEditBlock_(std::string const& caption, int width,
                                             std::shared_ptr<GUILabel>& label,
                                             std::shared_ptr<GUITextEdit>& edit);
    void listenToGifts_(bool on);
    void listenToReplies_(bool on);

    std::shared_ptr<GUIGiftsRoomCell> giftCell_;
    std::shared_ptr<GUILabel> giftHint_;
    std::shared_ptr<Checkbox> anonymousCheckbox_;
    std::shared_ptr<GUITextEdit> recipientEdit_;
    std::shared_ptr<GUITextEdit> signatureEdit_;
    std::shared_ptr<GUIFrameButton> sendButton_, clearButton_;
    std::shared_ptr<GUILabel> recipientLabel_;
    std::shared_ptr<GUIFrame> buttonsBar_;
    std::string recipient_;
    int selectedGiftId_ = 0;
    // The "gift" command waiting for its reply; -1 while none is.
    int sentSeq_ = -1;
    std::string sentMessage_;
    bool giftsHeard_ = false;
    bool repliesHeard_ = false;
};

class GUIGiftsWindow : public GUIWindow2 {
public:
    static constexpr int kTabsTag = -123;

    static std::shared_ptr<GUIGiftsWindow> giftsWindow() {
        return Morvik::create<GUIGiftsWindow>();
    }
    GUIGiftsWindow();
    ~GUIGiftsWindow() override;
    void init_construct() override;

    // Opens the shop for that recipient; kind not 0: a clan's title.
    void openWithData(std::string const& recipient, int kind);

    void onOpen() override;
    void onClose() override;
    void onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam param) override;

    // The gift types that get a tab, "hideInStore" ones included, in tab order.
    std::vector<GiftType const*> getAvailableTypes() const;
    void selectTab(int typeId);

    int getSelectedTypeId() const { return selectedTypeId_; }
    std::shared_ptr<GUITabPanel> const& getTabPanel() const { return tabPanel_; }
    std::shared_ptr<GUIFrame> const& getCaptionFrame() const { return captionFrame_; }
    std::shared_ptr<GUIGiftPanel> const& getGiftPanel() const { return giftPanel_; }
    std::shared_ptr<GUIGiftsList> const& getGiftsList() const { return giftsList_; }
    std::shared_ptr<GUILabel> const& getTypeTitleLabel() const { return typeTitleLabel_; }

private:
    void setupWidgets_();
    void clearWidgets_();
    void createTabs_();
    void clear_();

    std::shared_ptr<GUITabPanel> tabPanel_;
    std::shared_ptr<GUIFrame> captionFrame_;
    std::shared_ptr<GUILabel> typeTitleLabel_;
    std::shared_ptr<GUIGiftPanel> giftPanel_;
    std::shared_ptr<GUIGiftsList> giftsList_;
    std::shared_ptr<GUIFrame> contentRow_;
    int selectedTypeId_ = 0;
    int clanTypeId_ = 0;
    bool forClan_ = false;
    std::string recipient_;
};
