// GUICollectionBuyWnd: the modal dialog that buys, in one purchase, the parts
// still missing for a chosen number of sets of one collection: the caption
// with the title in its target's quality colour, the count between minus and
// plus (the count opens the number pad), the maximum when one is known, the
// total price and "Купить" / "Отменить". A collection row hands it its own
// calculator through the main GUI. GL thread only.
#pragma once

#include "gui/toolkit/GUIWindow2.h"

#include <memory>

class CollectionBuyController;
class GUICustomRichTextView;
class GUIInputNumber;
class GUILabel;

class GUICollectionBuyWnd : public GUIWindow2 {
public:
    static constexpr int kCountTag = -54;
    static constexpr int kMinusTag = -80;
    static constexpr int kPlusTag = -81;

    static std::shared_ptr<GUICollectionBuyWnd> collectionBuyWnd() {
        return Morvik::create<GUICollectionBuyWnd>();
    }
    GUICollectionBuyWnd();
    ~GUICollectionBuyWnd() override;
    void init_construct() override;

    void openWithController(std::shared_ptr<CollectionBuyController> controller);
    void refreshCount();
    void refreshText();

    int getCount() const { return count_; }
    std::shared_ptr<CollectionBuyController> const& getController() const { return controller_; }
    std::shared_ptr<GUICustomRichTextView> const& getCaptionText() const { return captionText_; }
    std::shared_ptr<GUICustomRichTextView> const& getPriceText() const { return priceText_; }
    std::shared_ptr<GUIInputNumber> const& getCountInput() const { return countInput_; }
    std::shared_ptr<GUILabel> const& getMaxLabel() const { return maxLabel_; }
    std::shared_ptr<GUIWidget> const& getBuyButton() const { return buyButton_; }
    std::shared_ptr<GUIWidget> const& getCancelButton() const { return cancelButton_; }

    void onEvent(Evt evt, EventDispatcher* sender, EventData const& data) override;
    void onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam param) override;
    void onClose() override;

private:
    void listenToNumpad_(bool on);
    void step_(int delta);

    int count_ = 1;
    std::shared_ptr<GUICustomRichTextView> priceText_;
    std::shared_ptr<GUICustomRichTextView> captionText_;
    std::shared_ptr<GUIInputNumber> countInput_;
    std::shared_ptr<GUIWidget> buyButton_;
    std::shared_ptr<GUIWidget> cancelButton_;
    std::shared_ptr<GUILabel> maxLabel_;
    std::shared_ptr<CollectionBuyController> controller_;
};
