// ListViewRichTextView: a cell of the column list view that shows its row's
// text as game mark-up in the style its factory gives, and
// ListViewRichTextViewFactory, which makes such cells for a column. The
// style is pushed once when the cell is made: a "</b>" or "</font>" in a row
// pops it, and later rows then draw in the view's default style. GL thread
// only.
#pragma once

#include "gui/controls/GUIListView.h"
#include "gui/controls/TextDecoration.h"
#include "gui/richtext/GUICustomRichTextView.h"

#include <memory>
#include <string>

class ListViewRichTextView : public GUICustomRichTextView, public IListViewItem {
public:
    ListViewRichTextView(GUIListViewBase* listView, TextDecoration const& decoration);

    // Draws the row's text, line spacing 0; the same text again draws nothing.
    void setItemData(std::shared_ptr<IListViewItemData const> const& data) override;
    std::shared_ptr<IListViewItemData const> getItemData() const override { return data_; }
    std::string const& getItemText() const { return itemText_; }
    GUIListViewBase* getListView() const { return listView_; }

private:
    GUIListViewBase* listView_;
    std::string itemText_;
    TextDecoration decoration_;
    std::shared_ptr<IListViewItemData const> data_;
};

class ListViewRichTextViewFactory : public IListViewItemFactory {
public:
    explicit ListViewRichTextViewFactory(TextDecoration decoration)
        : decoration_(std::move(decoration)) {}
    std::shared_ptr<IListViewItem> createNew(GUIListViewBase* listView) override;

private:
    TextDecoration decoration_;
};
