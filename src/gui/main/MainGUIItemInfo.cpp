// MainGUI: the item information window: opening it, its refresh on the
// player's item events and the clan chest's confirmation. GL thread only.
#include "gui/main/MainGUI.h"

#include "app/bus/Model.h"
#include "gui/main/MainGuiSlots.h"
#include "gui/toolkit/GUIPopup.h"
#include "gui/windows/inventory/GUIItemInfo.h"

namespace {

// The player's items changed (144 changed, 145 removed, 148 several) and an
// autocharge setting changed (159).
constexpr Evt EvtItemChanged = static_cast<Evt>(144);
constexpr Evt EvtItemRemoved = static_cast<Evt>(145);
constexpr Evt EvtItemsChanged = static_cast<Evt>(148);
constexpr Evt EvtAutochargeChanged = static_cast<Evt>(159);
constexpr int kClanChestTag = -132;

// The open item window shows the player's items as they change.
class ItemInfoRefresh : public EventListener {
public:
    explicit ItemInfoRefresh(std::weak_ptr<MainGUI> gui) : gui_(std::move(gui)) {
        for (Evt evt : {EvtItemChanged, EvtItemRemoved, EvtItemsChanged, EvtAutochargeChanged})
            Model::sharedInstance()->addEventListener(evt, this);
    }
    void onEvent(Evt, EventDispatcher*, EventData const&) override {
        auto gui = gui_.lock();
        std::shared_ptr<GUIItemInfo> const window = gui ? gui->getSlots().itemInfo : nullptr;
        if (window && window->isOpen()) window->refreshItemInfo();
    }

private:
    std::weak_ptr<MainGUI> gui_;
};

} // namespace

void MainGUI::openItemInfo(EventData const& payload) {
    openedItemInfos_.push_back(payload);
    auto const& window = slots_->itemInfo;
    if (!window) return;
    if (!(slots_->alert && slots_->alert->isOpen()) && slots_->popupManager &&
        slots_->popupManager->hasOpenPopups())
        Model::sharedInstance()->scheduleEvent(static_cast<Evt>(Gui::kEvtClosePopups),
                                               {{"type", Gui::PopupType(0)}});
    if (!itemInfoRefresh_)
        itemInfoRefresh_ =
            std::make_shared<ItemInfoRefresh>(std::static_pointer_cast<MainGUI>(this_frame()));
    window->openWithData(payload);
    moveWidgetOnTop(window.get());
}

void MainGUI::onItemInfoDialogTag_(int tag) {
    auto const& window = slots_->itemInfo;
    if (tag == kClanChestTag && window && window->isOpen()) window->confirmToClanChest();
}
