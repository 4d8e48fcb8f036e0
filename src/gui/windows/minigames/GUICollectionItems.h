// GUICollectionItems: a row of item cells, one per item of a collection, each
// showing how many of that item the player holds (in the bag and in the
// collections place together). The collection is complete when it has items
// and every one of them is held at least once. The bank's collection cards
// build it and call refresh when the player's items change. GL thread only.
#pragma once

#include "gui/core/GUIFrame.h"
#include "templates/AchievementTemplates.h"

#include <memory>
#include <string>
#include <vector>

class GUIItemCell;

class GUICollectionItems : public GUIFrame {
public:
    static std::shared_ptr<GUICollectionItems>
    collectionItems(Template::Collection const& collection, std::string const& cellPicture) {
        return Morvik::create<GUICollectionItems>(collection, cellPicture);
    }
    GUICollectionItems(Template::Collection const& collection, std::string cellPicture);
    ~GUICollectionItems() override;
    void init_construct() override;

    // Counts the player's items again.
    void refresh();
    bool isComplete() const;

    // The number of the template the player holds, by the row's rule.
    static int heldCount(int itemTplId);
    std::vector<std::shared_ptr<GUIItemCell>> const& getCells() const { return cells_; }

private:
    Template::Collection collection_;
    std::string cellPicture_;
    std::vector<std::shared_ptr<GUIItemCell>> cells_;
    std::vector<int> tplIds_;
};
