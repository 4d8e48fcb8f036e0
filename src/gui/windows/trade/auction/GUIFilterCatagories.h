// The item category tree at the side of the auction search page:
// - GUIFilterCatagories: a scrolling list of the item categories (ascending
//   id), at most one of them open;
// - GUICategoryButton: one category, its button and, while open, its kinds;
//   at most one kind selected;
// - GUIKindButton: one kind, its tree-line connector and its button.
// The tree sends nothing: the search page reads getCategory and getKind
// (a selected kind gives the kind and category 0, an open category without
// a kind gives the category), puts it back with reset and points it at a
// kind with setKind. Built from the tables as they are at its creation.
// GL thread only.
#pragma once

#include "gui/controls/GUIListPanel.h"
#include "gui/core/GUIFrame.h"
#include "messages/records/ItemTplRecords.h"
#include "templates/ItemClassRecords.h"

#include <memory>

class GUIAuctionButton;
class GUICategoryButton;
class GUISprite;

class GUIFilterCatagories : public GUIListPanel {
public:
    static std::shared_ptr<GUIFilterCatagories> filterCatagories(int width) {
        return Morvik::create<GUIFilterCatagories>(width);
    }
    explicit GUIFilterCatagories(int width);
    ~GUIFilterCatagories() override;
    void init_construct() override;

    // Closes every category, then opens `category` (none: only closes).
    void openCategory(std::shared_ptr<GUICategoryButton> const& category);
    void closeAllCategories();
    void reset() { closeAllCategories(); }
    int getCategory() const;
    int getKind() const;
    // Opens the kind's category with the kind selected; an unknown kind
    // changes nothing.
    void setKind(int kindId);
    std::shared_ptr<GUICategoryButton> const& getOpenedCategory() const { return openedCategory_; }
    // The category button of that id, or null.
    std::shared_ptr<GUICategoryButton> categoryById(int id) const;

private:
    int width_;
    std::shared_ptr<GUICategoryButton> openedCategory_;
};

class GUIKindButton;

class GUICategoryButton : public GUIFrame {
public:
    static std::shared_ptr<GUICategoryButton>
    categoryButton(GUIFilterCatagories* filter, ItemCategory const& category, int width) {
        return Morvik::create<GUICategoryButton>(filter, category, width);
    }
    GUICategoryButton(GUIFilterCatagories* filter, ItemCategory category, int width);
    ~GUICategoryButton() override;
    void init_construct() override;

    void addKindButton(ItemKind const& kind);
    void setIsOpened(bool opened);
    bool getIsOpened() const { return isOpened_; }
    void selectKind(std::shared_ptr<GUIKindButton> const& kindButton);
    void unselectAllKinds();
    void selectKindById(int id);
    int getCategoryId() const { return category_.getId(); }
    int getKindId() const { return kindId_; }
    std::shared_ptr<GUIAuctionButton> const& getButton() const { return button_; }
    std::shared_ptr<GUIFrame> const& getKindsFrame() const { return kindsFrame_; }
    // The kind button of that id, or null.
    std::shared_ptr<GUIKindButton> kindById(int id) const;

    void onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam param) override;

private:
    bool isOpened_ = false;
    int kindId_ = 0;
    GUIFilterCatagories* filter_;
    ItemCategory category_;
    std::shared_ptr<GUIAuctionButton> button_;
    std::shared_ptr<GUIFrame> kindsFrame_;
};

class GUIKindButton : public GUIFrame {
public:
    static std::shared_ptr<GUIKindButton> kindButton(GUICategoryButton* categoryButton, int width,
                                                     ItemKind const& kind) {
        return Morvik::create<GUIKindButton>(categoryButton, width, kind);
    }
    GUIKindButton(GUICategoryButton* categoryButton, int width, ItemKind kind);
    ~GUIKindButton() override;
    void init_construct() override;

    void setIsPressed(bool pressed);
    bool getIsPressed() const;
    int getKindId() const { return kind_.get<"id">(); }
    // The end piece of the tree line when last, the continuing piece otherwise.
    void setIsLast(bool last);
    bool getIsLast() const;
    std::shared_ptr<GUIAuctionButton> const& getButton() const { return button_; }

    void onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam param) override;

private:
    GUICategoryButton* categoryButton_;
    ItemKind kind_;
    std::shared_ptr<GUISprite> connectorEnd_;
    std::shared_ptr<GUISprite> connector_;
    std::shared_ptr<GUIAuctionButton> button_;
};
