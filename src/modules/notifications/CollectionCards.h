// The collection cards of the notifications strip: a part of an item
// collection arrived in the bag. One card per collection names it, says
// whether it is now complete and shows all its parts, the ones that just
// arrived selected and the missing ones tinted; a tap opens the collections
// window on it. The adder, kept by the installed toast makers for the life
// of the app, keeps at most one card per collection: a further part
// replaces the card by one that selects every part that arrived while it was
// shown. GL thread only.
#pragma once

#include "gui/toolkit/Notifications.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace Template {
class Collection;
} // namespace Template

namespace Modules::Notifications::Collections {

class ItemFrameAdder;

class ItemFrame : public Gui::Notification::Item::Frame {
public:
    // Without an adder (a sample card) it tells no one when it closes.
    ItemFrame(ItemFrameAdder* adder, Template::Collection const* collection,
              std::vector<int> const& highlightItemTplIds);
    void init_construct() override;

    Template::Collection const* getCollection() const { return collection_; }
    std::vector<int> const& getHighlightItemTplIds() const { return highlightItemTplIds_; }
    // "Собрана вся коллекция" or "Получен элемент коллекции".
    std::string getStatusText() const;

    void onNotificationItemClosed() override;

private:
    ItemFrameAdder* adder_;
    Template::Collection const* collection_;
    std::vector<int> highlightItemTplIds_;
};

class ItemFrameAdder {
public:
    // The cards of the collections the bag item's template is a part of.
    void addNotificationItem(Gui::Notification::ItemsFrame& strip,
                             std::string const& itemId);
    // The collections of the template, in id order, once per part it is.
    static void checkForCollectionNotification(std::vector<Template::Collection const*>& found,
                                               int itemTplId);
    void onNotificationItemClosed(ItemFrame const& card);
    // The card shown for the collection, or null.
    std::shared_ptr<ItemFrame> getCard(Template::Collection const* collection) const;

private:
    std::unordered_map<Template::Collection const*, std::shared_ptr<ItemFrame>> cardsByCollection_;
};

} // namespace Modules::Notifications::Collections
