// The trade dialog's two small widgets. GUITradeItem is one offered item's
// row: its cell with the quantity, its name in its quality's colour and, on
// the player's own rows, a remove button whose callback runs next frame.
// GUITradeCondition is the small window where the player writes the trade's
// condition ("myTradeCondition") or reads the partner's
// ("oppTradeCondition"). GL thread only.
#pragma once

#include "gui/core/GUIFrame.h"
#include "gui/toolkit/GUIWindow2.h"
#include "messages/records/ItemRecords.h"

#include <functional>
#include <memory>
#include <string>

class GUIAuctionButton;
class GUIItemCell;
class GUIRichTextEdit;
class GUISpriteButton;

class GUITradeItem : public GUIFrame {
public:
    using OnRemove = std::function<void()>;

    static std::shared_ptr<GUITradeItem> item(ItemData const& item, int quantity, int width,
                                              OnRemove onRemove) {
        return Morvik::create<GUITradeItem>(item, quantity, width, std::move(onRemove));
    }
    GUITradeItem(ItemData const& item, int quantity, int width, OnRemove onRemove);
    ~GUITradeItem() override;
    void init_construct() override;

    // The item's count in "trade" times its template's price, in 64 bits.
    long long getItemPrice() const;
    bool getRemoved() const { return removed_; }
    // Only the number shown; the item's own count stays.
    void setQuantity(int quantity);
    ItemData const& getItem() const { return item_; }
    std::shared_ptr<GUIItemCell> const& getCell() const { return cell_; }
    std::shared_ptr<GUISpriteButton> const& getRemoveButton() const { return removeButton_; }
    std::shared_ptr<GUIFrame> const& getNameFrame() const { return nameFrame_; }

    void onWidgetAction(GUIWidget* sender, int id, int evt, WidgetParam param) override;

private:
    ItemData item_;
    int quantity_;
    OnRemove onRemove_;
    std::shared_ptr<GUIItemCell> cell_;
    std::shared_ptr<GUISpriteButton> removeButton_;
    std::shared_ptr<GUIFrame> nameFrame_;
    bool removed_ = false;
};

class GUITradeCondition : public GUIWindow2 {
public:
    using OnSend = std::function<void(std::string const&)>;

    static std::shared_ptr<GUITradeCondition> cond(bool own, OnSend onSend) {
        return Morvik::create<GUITradeCondition>(own, std::move(onSend));
    }
    GUITradeCondition(bool own, OnSend onSend);
    ~GUITradeCondition() override;
    void init_construct() override;

    void setString(std::string const& text);
    std::string getString() const;
    std::shared_ptr<GUIRichTextEdit> const& getEdit() const { return edit_; }
    std::shared_ptr<GUIAuctionButton> const& getSendButton() const { return sendButton_; }

    void onWidgetAction(GUIWidget* sender, int id, int evt, WidgetParam param) override;
    void onClose() override;

private:
    bool own_;
    OnSend onSend_;
    std::shared_ptr<GUIRichTextEdit> edit_;
    std::shared_ptr<GUIAuctionButton> sendButton_;
};
