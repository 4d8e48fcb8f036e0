// The main GUI and the watcher of expiring items: the port the player model
// reports its items through.
#include "gui/main/ExpirableItemsManager.h"
#include "gui/main/MainGUI.h"
#include "user/ExpirableItemsPort.h"

#include <memory>

namespace {

// Holds the GUI weakly: the port outlives a replaced GUI. Reports reach the
// manager only while the GUI and its manager exist.
class MainGuiExpirableItems : public ExpirableItemsPort {
public:
    explicit MainGuiExpirableItems(std::weak_ptr<MainGUI> gui) : gui_(std::move(gui)) {}
    void onItemsInfo() override {
        if (auto manager = find()) manager->onItemsInfo();
    }
    void setItemsExpiredWhileOffline(AmfLongMap<ExpiredOfflineItem> const& items) override {
        if (auto manager = find()) manager->setItemsExpiredWhileOffline(items);
    }
    void expirableItemChange(ItemData const* item, bool added) override {
        if (auto manager = find()) manager->expirableItemChange(item, added);
    }

private:
    std::shared_ptr<ExpirableItemsManager> find() const {
        auto gui = gui_.lock();
        return gui ? gui->getExpirableItemsManager() : nullptr;
    }
    std::weak_ptr<MainGUI> gui_;
};

} // namespace

void MainGUI::installExpirableItemsPort(std::shared_ptr<MainGUI> const& gui) {
    ExpirableItemsPort::install(gui ? std::make_shared<MainGuiExpirableItems>(gui) : nullptr);
}
