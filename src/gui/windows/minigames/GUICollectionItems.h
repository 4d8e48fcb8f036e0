// GUICollectionItems: a row of item cells, one per item of a collection, each
// over the buy button of the item's store offer. A cell shows how many of the
// item the player holds (the first item of the template: its "bag" count,
// else its "collections" count) and greys while none is held; a tap opens the
// item window. The row follows the player's money and bag (Evt 102, 144, 145)
// until destroyed and tells whether every item is held (an empty collection
// is complete). The bank's collection cards build it. GL thread only.
#pragma once

#include "gui/core/GUIFrame.h"

#include <memory>
#include <string>
#include <vector>

class GUIItemCell;

namespace Template {
class Collection;
} // namespace Template

class GUICollectionItems : public GUIFrame {
public:
    // Not owned: the collection outlives the row.
    static std::shared_ptr<GUICollectionItems>
    collectionItems(Template::Collection const* collection, std::string const& cellImage) {
        return Morvik::create<GUICollectionItems>(collection, cellImage);
    }
    GUICollectionItems(Template::Collection const* collection, std::string cellImage);
    ~GUICollectionItems() override;
    void init_construct() override;

    // Builds the cells again from the player's items.
    void refresh();
    bool isComplete() const { return isComplete_; }
    std::vector<std::shared_ptr<GUIItemCell>> const& getCells() const { return cells_; }

    void onEvent(Evt evt, EventDispatcher* sender, EventData const& data) override;
    void onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam param) override;

private:
    Template::Collection const* collection_;
    std::string cellImage_;
    bool isComplete_ = true;
    std::vector<std::shared_ptr<GUIItemCell>> cells_;
};
