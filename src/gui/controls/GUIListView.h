// The frame of a column list view: a view with a header strip over a
// clipping body, the columns (title, width and a cell factory), the cell
// interfaces and one ready cell kind, a text label. The view keeps its
// columns and lays out header and body; it has no rows of its own. The rich
// text supplies a second cell kind through the same factory interface.
//
// A label cell is filled from a typed item (its text and colour), never from
// an untyped pointer. GL thread only.
#pragma once

#include "gui/controls/GUILabel.h"
#include "gui/controls/TextDecoration.h"
#include "gui/core/GUIFrame.h"

#include <memory>
#include <string>
#include <vector>

class GUIListViewBase;

// What a cell shows of one row: its text and its colour.
class IListViewItemData {
public:
    virtual ~IListViewItemData() = default;
    virtual std::string getText() const = 0;
    virtual engine::Color3B getColor() const = 0;
};

class IListViewItem {
public:
    virtual ~IListViewItem() = default;
    virtual void setItemData(std::shared_ptr<IListViewItemData const> const& data) = 0;
    virtual std::shared_ptr<IListViewItemData const> getItemData() const = 0;
};

class BaseListViewFrameItem : public GUIFrame, public IListViewItem {};

class IListViewItemFactory {
public:
    virtual ~IListViewItemFactory() = default;
    virtual std::shared_ptr<IListViewItem> createNew(GUIListViewBase* view) = 0;
};

class GUIListViewColumn {
public:
    // Without a factory the column makes empty label cells in the small font.
    static std::shared_ptr<GUIListViewColumn>
    column(std::string const& title, int width, std::shared_ptr<IListViewItemFactory> factory) {
        return std::make_shared<GUIListViewColumn>(title, width, std::move(factory));
    }

    GUIListViewColumn();
    GUIListViewColumn(std::string const& title, int width,
                      std::shared_ptr<IListViewItemFactory> factory);
    virtual ~GUIListViewColumn() = default;

    virtual std::string const& getTitle() const { return title_; }
    virtual void setTitle(std::string const& title) { title_ = title; }
    virtual int getWidth() const { return width_; }
    virtual void setWidth(int width) { width_ = width; }
    virtual std::shared_ptr<IListViewItemFactory> getFactory() const { return factory_; }
    virtual void setFactory(std::shared_ptr<IListViewItemFactory> factory) {
        factory_ = std::move(factory);
    }

private:
    std::string title_;
    int width_ = 0;
    std::shared_ptr<IListViewItemFactory> factory_;
};

class GUIListViewHeader : public GUIFrame {
public:
    GUIListViewHeader();

    // A negative index appends; the strip is rebuilt by refresh().
    void addColumn(std::shared_ptr<GUIListViewColumn> column, int index);
    void removeColumn(int index);
    std::shared_ptr<GUIListViewColumn> getColumn(int index) const;
    int columnsCount() const { return int(columns_.size()); }
    void setViewHeight(int height);
    int getViewHeight() const { return viewHeight_; }
    // One empty frame per column, of its width, in a row.
    void refresh();

private:
    std::vector<std::shared_ptr<GUIListViewColumn>> columns_;
    int viewHeight_ = 0;
};

class GUIListViewBase : public GUIFrame {
public:
    explicit GUIListViewBase(engine::Size const& size);

    void init_construct() override;
    void setWidth(int width) override;
    void setHeight(int height) override;
    void setWidthAndHeight(int width, int height) override;
    void onWidgetAction(GUIWidget*, int, int, WidgetParam) override {}

    void updateInternalLayout();
    void addColumn(std::shared_ptr<GUIListViewColumn> column, int index);
    void setScrollAnchor(int flags);
    void setHeaderVisible(bool visible) { headerVisible_ = visible; }
    bool getHeaderVisible() const { return headerVisible_; }
    std::shared_ptr<GUIListViewHeader> const& getHeader() const { return header_; }
    std::shared_ptr<GUIFrame> const& getBody() const { return body_; }
    std::shared_ptr<GUIFrame> const& getContent() const { return content_; }

private:
    std::shared_ptr<GUIListViewHeader> header_;
    std::shared_ptr<GUIFrame> body_;
    std::shared_ptr<GUIFrame> content_;
    bool headerVisible_ = true;
    engine::Size size_;
};

class ListViewLabel : public BaseListViewFrameItem {
public:
    ListViewLabel(GUIListViewBase* view, std::string const& text, TextDecoration const& decoration);

    // Shows the item's text in its colour; an empty item changes nothing.
    void setItemData(std::shared_ptr<IListViewItemData const> const& data) override;
    // Cells keep no item.
    std::shared_ptr<IListViewItemData const> getItemData() const override { return nullptr; }
    std::shared_ptr<GUILabel> const& getLabel() const { return label_; }
    GUIListViewBase* getView() const { return view_; }

private:
    GUIListViewBase* view_;
    std::shared_ptr<GUILabel> label_;
};

class ListViewLabelFactory : public IListViewItemFactory {
public:
    ListViewLabelFactory(std::string const& text, std::string const& fontFace);
    ListViewLabelFactory(std::string const& text, TextDecoration const& decoration);

    std::shared_ptr<IListViewItem> createNew(GUIListViewBase* view) override;
    TextDecoration const& getDecoration() const { return decoration_; }

private:
    TextDecoration decoration_;
    std::string text_;
};
