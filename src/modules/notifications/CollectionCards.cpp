// The collection cards and their adder. GL thread only.
#include "modules/notifications/CollectionCards.h"

#include "app/platform/XY.h"
#include "app/text/Translate.h"
#include "gui/controls/GUILabel.h"
#include "gui/core/ButtonLayers.h"
#include "gui/core/Defaults.h"
#include "gui/main/MainGUI.h"
#include "gui/toolkit/hints/GUICellAlt.h"
#include "gui/windows/inventory/GUIItemCell.h"
#include "messages/records/ItemRecords.h"
#include "messages/records/ItemTplRecords.h"
#include "templates/AchievementTemplates.h"
#include "user/Bag.h"
#include "user/UserVO.h"
#include "world/World.h"

#include <algorithm>
#include <utility>

namespace Modules::Notifications::Collections {

// The ids are copied, but the adder and the collection are kept as plain pointers and must outlive
// the card. Widgets wait for init_construct.
ItemFrame::ItemFrame(ItemFrameAdder* adder, Template::Collection const* collection,
                     std::vector<int> const& highlightItemTplIds)
    : Frame("static/data/gui/icons/notification/i_collections.png", {}, 60, true),
      adder_(adder), collection_(collection), highlightItemTplIds_(highlightItemTplIds) {}

// Reads the bag at the time of the call. The card calls it once while being built, so its text
// does not follow later bag changes. A null collection counts as incomplete.
std::string ItemFrame::getStatusText() const {
    bool const full =
        collection_ && isCollectionFull(World::sharedInstance().user().getBag(), *collection_);
    return Morvik::translate(full ? "Собрана вся коллекция" : "Получен элемент коллекции");
}

void ItemFrame::init_construct() {
    Frame::init_construct();
    setDelegate(this, 0);
    auto const& inner = getNotificationItemInnerFrame();
    if (!inner || !collection_) return;
    World& world = World::sharedInstance();
    // The button lives inside the card, so its handler holds the card weakly to avoid an ownership
    // cycle. The collection's id is copied out as a number, which spares the handler the
    // collection pointer.
    std::weak_ptr<GUIWidget> const self = this_widget();
    int const id = collection_->get<"id">();
    auto button = Morvik::create<Gui::Button::ActionAdapter::Widget<GUIFrame>>([self, id] {
        // The locked pointer keeps the card alive until the handler ends, including through
        // close(). The card closes even when there is no GUI to open the window.
        auto card = self.lock();
        if (!card) return;
        if (auto gui = World::sharedInstance().gui()) gui->showCollectionWindowUsingCollectionId(id);
        card->close();
    });
    button->setWidthAndHeight(inner->getClientWidth(), inner->getClientHeight());
    button->setLayout(GUIFrame::LayoutRow, 0);
    button->setLayoutAnchor(AnchorLeft | AnchorTop);
    inner->addWidget(button);

    auto column = GUIFrame::frame(0, button->getClientHeight());
    column->setLayout(GUIFrame::LayoutColumn, 0);
    column->setLayoutAnchor(AnchorLeft | AnchorCenterY);
    column->setIsAutoWidth(true);
    auto status = GUILabel::labelWithString(getStatusText(), "static/data/font/normal.fnt", 0, 0,
                                            true);
    status->setColor(Gui::Default::Color("standart"));
    auto title = GUILabel::labelWithString(collection_->get<"title">(),
                                           "static/data/font/normal_bold.fnt", 0, 0, true);
    // The title takes the colour of the collection's target item; a target missing from the
    // templates falls back to quality 0.
    ItemTpl const* target = world.getItemTplById(collection_->get<"targetItem">());
    title->setColor(Hints::qualityColor(target ? target->get<"quality">() : 0));
    // A column lays out its first child lowest: the status stands on top.
    column->addWidget(title);
    column->addWidget(status);
    button->addWidget(column);

    auto parts = GUIFrame::frame();
    parts->setLayout(GUIFrame::LayoutRow, int(XY(8)));
    parts->setLayoutAnchor(AnchorRight | AnchorTop);
    parts->setIsAutoHeight(true);
    Bag const& bag = world.user().getBag();
    for (auto const& [key, part] : collection_->get<"items">()) {
        auto cell = GUIItemCell::itemCell("static/data/gui/icons/notification/iconbg.png",
                                          "collections",
                                          "static/data/gui/userInfo/item_info_overlay_41_41.png");
        cell->setDelegate(this, 0);
        // Matching goes by template id, so a part listed under two keys is selected in both cells.
        if (std::find(highlightItemTplIds_.begin(), highlightItemTplIds_.end(), part) !=
            highlightItemTplIds_.end())
            cell->showSelection();
        // An owned part shows the real item with its count in the bag. A missing one has no item
        // to show, so its cell is built from the template id under an overlay.
        if (ItemData const* item = bag.getItemByArticleId(part, "")) {
            cell->setItem(*item, item->getPlaceCount("bag"), 0);
        } else {
            cell->showOverlay(engine::Color3B{255, 255, 255});
            cell->setCell(part, 0);
        }
        parts->addWidget(cell);
    }
    button->addWidget(parts);
    // Done after the status column and the cells are in the button, so the parts take the width
    // that remains and their right anchor brings the cells to the card's right edge.
    Gui::Layout::setWidgetWidthToMax(parts.get());
}

void ItemFrame::onNotificationItemClosed() {
    if (adder_) adder_->onNotificationItemClosed(*this);
    Frame::onNotificationItemClosed();
}

// Goes through every part without stopping at a match, so a collection holding the template under
// two keys is appended twice. The results point into the world's own collections and are valid
// only while those stay in place.
void ItemFrameAdder::checkForCollectionNotification(
    std::vector<Template::Collection const*>& found, int itemTplId) {
    for (auto const& [id, collection] : World::sharedInstance().getCollections())
        for (auto const& [key, part] : collection.get<"items">())
            if (part == itemTplId) found.push_back(&collection);
}

void ItemFrameAdder::addNotificationItem(Gui::Notification::ItemsFrame& strip,
                                         std::string const& itemId) {
    ItemData const* item = World::sharedInstance().user().getBag().getItem(itemId);
    // The item may have left the bag before its notification is handled; no card is made then.
    if (item == nullptr) return;
    int const tplId = item->getItemTplId();
    std::vector<Template::Collection const*> collections;
    checkForCollectionNotification(collections, tplId);
    for (Template::Collection const* collection : collections) {
        // Carries the earlier highlights over to the replacement. If a card selects part 7 and
        // part 9 arrives, the old card leaves the strip and the new one selects 7 and 9. A
        // collection found twice for part 7 goes through this twice and ends with 7 and 7, which
        // selects the same cells as a single 7.
        std::vector<int> highlighted;
        if (auto found = cardsByCollection_.find(collection); found != cardsByCollection_.end()) {
            highlighted = found->second->getHighlightItemTplIds();
            // Taken out, not closed: its entry is replaced below.
            strip.removeNotificationItem(found->second);
        }
        highlighted.push_back(tplId);
        // A new card is built rather than the old one changed, so the status and the cells are
        // read from the bag as it is now.
        auto card = Morvik::create<ItemFrame>(this, collection, highlighted);
        strip.addNotificationItem(card);
        cardsByCollection_[collection] = card;
    }
}

// The address is compared because a replaced card may still report its closing when the entry
// already belongs to its successor. Erasing by collection alone would make the adder forget the
// card on show, and the next part would add a second one.
void ItemFrameAdder::onNotificationItemClosed(ItemFrame const& card) {
    auto found = cardsByCollection_.find(card.getCollection());
    if (found != cardsByCollection_.end() && found->second.get() == &card)
        cardsByCollection_.erase(found);
}

std::shared_ptr<ItemFrame> ItemFrameAdder::getCard(Template::Collection const* collection) const {
    auto found = cardsByCollection_.find(collection);
    return found != cardsByCollection_.end() ? found->second : nullptr;
}

} // namespace Modules::Notifications::Collections
