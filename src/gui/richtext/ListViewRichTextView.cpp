// The rich-text list cell and its factory, and the reply arrow. GL thread
// only.
#include "gui/richtext/ListViewRichTextView.h"
#include "gui/richtext/PrivateMsgArrow.h"

#include "app/platform/XY.h"
#include "gui/controls/GUISprite.h"

// The style goes on the stack once, here, and setItemData pushes nothing, so a cell that is handed
// many rows does not pile up decorations.
ListViewRichTextView::ListViewRichTextView(GUIListViewBase* listView,
                                           TextDecoration const& decoration)
    : listView_(listView), decoration_(decoration) {
    pushDecoration(decoration_);
}

// A null row empties the cell. The row object is replaced even when its text equals the old one,
// so getItemData follows the new row although nothing is laid out again.
void ListViewRichTextView::setItemData(std::shared_ptr<IListViewItemData const> const& data) {
    data_ = data;
    itemText_ = data ? data->getText() : std::string();
    setText(itemText_, 0, false);
}

std::shared_ptr<IListViewItem> ListViewRichTextViewFactory::createNew(GUIListViewBase* listView) {
    return Morvik::create<ListViewRichTextView>(listView, decoration_);
}

// The picture is chosen once, from the flag the constructor stored; a change of isPrivate_ after
// this point would not show. The base set-up runs before the layout, sizing and margins are set.
void PrivateMsgArrow::init_construct() {
    GUIFrame::init_construct();
    setLayout(LayoutRow, 0);
    setLayoutAnchor(AnchorCenterX | AnchorCenterY);
    setIsAutoWidth(true);
    setIsAutoHeight(true);
    setClientMargin(0, int(XY(8)), int(XY(30)), int(XY(8)));
    if (isPrivate_) {
        arrow_ = GUISprite::spriteWithName("static/data/gui/cells/cellButtonDrop.png");
        arrow_->setSpriteFlipY(true);
    } else {
        arrow_ = GUISprite::spriteWithName("static/data/gui/cells/cellButtonChat.png");
        arrow_->setSpriteFlipX(true);
    }
    addWidget(arrow_, 0, 0);
}
