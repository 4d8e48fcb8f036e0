// Gui::Expand: the expandable list (an accordion tree of one level per list).
// Each group row is a skinned header button holding a caller-made widget;
// below it, while the group is expanded, a column of item rows (buttons
// holding caller-made widgets) stands beside a column of connector pictures
// drawing the branch lines; a group may hold a nested list in place of an
// item. Title rows may stand between groups. At most one group of a list is
// open, each group remembers one selected item, and the list tells its
// observer (the owning window: reputations, crafting) of expansions and
// selections. Observers are raw, not owned, and may be null. GL thread only.
#pragma once

#include "gui/core/ButtonLayers.h"
#include "gui/core/GUIFrame.h"

#include <functional>
#include <memory>
#include <string>

class GUIListPanel;

namespace Gui::Expand {

namespace Item {
class Frame;
class Observer {
public:
    virtual ~Observer() = default;
    virtual void onExpandItemFrameSetIsSelected(std::shared_ptr<Item::Frame> item) = 0;
};
} // namespace Item

namespace GroupItem {
class Frame;
class Observer {
public:
    virtual ~Observer() = default;
    virtual void onExpandGroupItemFrameSetIsExpanded(std::shared_ptr<GroupItem::Frame> group) = 0;
    virtual void onExpandItemFrameSetIsSelected(std::shared_ptr<Item::Frame> item) = 0;
};
} // namespace GroupItem

namespace List {
class Observer {
public:
    virtual ~Observer() = default;
    virtual void onExpandGroupItemFrameSetIsExpanded(std::shared_ptr<GroupItem::Frame> group) = 0;
    virtual void onExpandItemFrameSetIsSelected(std::shared_ptr<Item::Frame> item) = 0;
};
} // namespace List

namespace Detail::Button {

using Base = Gui::Button::ActionAdapter::Widget<
    Gui::Button::ButtonWithTilesets::Widget<Gui::Button::Widget<GUIFrame>>>;

// The skinned row of group headers and items.
class Frame : public Base {
public:
    Frame(int width, Action action);

    static void setupWidgets(int width, GUIFrame* frame);
    static std::string const& getNormalTilesetPatternName();
    static std::string const& getPressedTilesetPatternName();
    static int getInnerWidgetMaxHeight();
};

} // namespace Detail::Button

namespace Item {

class Frame : public Detail::Button::Frame {
public:
    Frame(Observer* observer, std::shared_ptr<GUIWidget> inner, int width);

    std::shared_ptr<GUIWidget> const& getInnerWidget() const { return inner_; }
    // Tells the observer; the row's look changes when its group selects it.
    void select();

private:
    Observer* observer_;
    std::shared_ptr<GUIWidget> inner_;
};

} // namespace Item

namespace GroupItem {

class Frame : public GUIFrame, public Item::Observer {
public:
    Frame(GroupItem::Observer* observer, int width, std::shared_ptr<GUIWidget> inner);

    std::shared_ptr<Item::Frame> addItem(std::shared_ptr<GUIWidget> const& widget);
    // A nested list goes in as it is; another widget gets a connector.
    void addGroup(std::shared_ptr<GUIWidget> const& widget);

    bool getIsExpanded() const;
    // Change the state without telling the observer.
    void setIsExpanded(bool expanded);
    void expand() { setIsExpanded(true); }
    void unexpand() { setIsExpanded(false); }
    // The header's action: toggles and tells the observer.
    void switchExpand();
    void select(std::shared_ptr<Item::Frame> item) {
        onExpandItemFrameSetIsSelected(std::move(item));
    }
    void onExpandItemFrameSetIsSelected(std::shared_ptr<Item::Frame> item) override;

    int getExpandableItemsCount() const;
    bool getIsItemFrameRangeEmpty() const;
    std::shared_ptr<Item::Frame> getExpandableItem(int index) const;
    std::shared_ptr<GUIFrame> getExpandableGroup(int index) const;
    std::shared_ptr<GUIWidget> const& getExpandButtonFrameInnerWidget() const { return inner_; }
    int getItemInnerWidgetMaxWidth() const;
    static int getItemInnerWidgetMaxHeight();
    static int getInnerWidgetMaxHeight();

    std::shared_ptr<Item::Frame> const& getSelectedItem() const { return selected_; }
    std::shared_ptr<Detail::Button::Frame> const& getHeaderButton() const { return header_; }
    std::shared_ptr<GUIFrame> const& getBody() const { return body_; }
    std::shared_ptr<GUIFrame> const& getConnectorColumn() const { return connectors_; }
    std::shared_ptr<GUIFrame> const& getItemsColumn() const { return items_; }

private:
    // The connector for the next entry; its height (0 without the picture).
    int addConnector_();

    GroupItem::Observer* observer_;
    std::shared_ptr<GUIWidget> inner_;
    std::shared_ptr<GUIFrame> body_;
    std::shared_ptr<GUIFrame> connectors_;
    std::shared_ptr<GUIFrame> items_;
    std::shared_ptr<Detail::Button::Frame> header_;
    std::shared_ptr<Item::Frame> selected_;
};

} // namespace GroupItem

namespace TitleItem {

class Frame : public GUIFrame {
public:
    Frame(int width, std::string const& text);
};

} // namespace TitleItem

namespace List {

// A list made with a fixed height holds its rows in a scrolling list panel
// filling its client area; a list that grows with its content (a nested
// list) keeps them as its own children. Either way index 0 is the newest
// row, the bottom one.
class Frame : public GUIFrame, public GroupItem::Observer {
public:
    Frame(List::Observer* observer, int width, int height, bool autoHeight);

    std::shared_ptr<GroupItem::Frame> addGroupItem(std::shared_ptr<GUIWidget> const& widget);
    std::shared_ptr<TitleItem::Frame> addTitleItem(std::string const& text);
    // The row at that index (the newest row first); null for a title row.
    std::shared_ptr<GroupItem::Frame> getGroupItem(int index) const;
    int getGroupItemFrameRange() const;
    // Opens the group and tells the owner as if the user had.
    void expand(std::shared_ptr<GroupItem::Frame> const& group);
    void clearItems();
    void setListPanelListMargin(int left, int bottom, int right, int top);
    void disableListPanelTopShadow();
    int getListPanelScrollPosition() const;
    void setListPanelScrollPosition(int position);
    void setListPanelScrollPositionToWidget(std::shared_ptr<GUIWidget> const& widget);
    int getGroupItemInnerWidgetMaxWidth() const;
    static int getGroupItemInnerWidgetMaxHeight();
    std::shared_ptr<GroupItem::Frame> const& getExpandedGroup() const { return expanded_; }
    // Null for a list that grows with its content.
    std::shared_ptr<GUIListPanel> const& getListPanel() const { return listPanel_; }

    void setWidthAndHeight(int width, int height) override;
    void onExpandGroupItemFrameSetIsExpanded(std::shared_ptr<GroupItem::Frame> group) override;
    void onExpandItemFrameSetIsSelected(std::shared_ptr<Item::Frame> item) override;

private:
    void addRow_(std::shared_ptr<GUIWidget> const& row);

    List::Observer* observer_;
    std::shared_ptr<GUIListPanel> listPanel_;
    std::shared_ptr<GroupItem::Frame> expanded_;
};

} // namespace List

} // namespace Gui::Expand
