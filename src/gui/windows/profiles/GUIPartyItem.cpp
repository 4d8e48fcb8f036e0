#include "gui/windows/profiles/GUIPartyItem.h"

#include "app/platform/XY.h"
#include "app/text/Translate.h"
#include "gui/toolkit/DefaultButtons.h"
#include "gui/windows/WindowsScreenPort.h"
#include "gui/windows/chat/GUILootPopup.h"
#include "gui/windows/inventory/GUIItemCell.h"

GUIPartyItem::GUIPartyItem(PartyItem item, bool leader) : item_(std::move(item)), leader_(leader) {}

GUIPartyItem::~GUIPartyItem() = default;

void GUIPartyItem::init_construct() {
    GUIFrame::init_construct();
    setLayout(LayoutRow, int(XY(10)));
    setLayoutAnchor(AnchorLeft | AnchorCenterY);
    setIsAutoWidth(true);
    setIsAutoHeight(true);
    auto cell = GUIItemCell::itemCell("", "", "");
    cell->setItem(item_, 0);
    addWidget(cell);
    if (!leader_) return;
    auto button = Gui::Default::Button::createActiveThinButtonFrame(
        Morvik::translate(std::string("Выбрать получателя предмета")));
    std::weak_ptr<GUIPartyItem> self = std::dynamic_pointer_cast<GUIPartyItem>(shared_from_this());
    button->setAction([self] {
        if (auto item = self.lock()) item->chooseRecipient();
    });
    recipientButton_ = button;
    addWidget(button);
}

void GUIPartyItem::chooseRecipient() {
    auto const popup = WindowsScreenPort::currentOrNone()->getLootPopup();
    if (!popup) return;
    popup->setPartyItem(std::dynamic_pointer_cast<GUIPartyItem>(shared_from_this()));
    // Open for another item, it is opened again: rebuilt and placed at this one.
    if (popup->isOpen()) popup->close();
    popup->open();
}
