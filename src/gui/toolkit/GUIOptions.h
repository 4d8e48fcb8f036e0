// Option groups: a frame holding a row of selectable items of which at most
// one is selected (a radio group). GUIOptionItem is the selectable item;
// GUIOptions the group, which selects an item when it is tapped, tells its
// delegate 326 (id 1) when the selection changed and can mark one item with
// the goal pointer; GUIOptionButton is the skinned text item and
// GUIOptionButtons the group that makes them; GUIOptionInFrame the framed
// icon item. The page switcher uses a group as its page selector; character
// and dragon pages make their own. The group lives here, above the controls,
// because its hint arrow is the toolkit's ActionPointer. GL thread only.
#pragma once

#include "gui/controls/GUILabel.h"
#include "gui/controls/GUIPropertyPage.h"
#include "gui/controls/GUISprite.h"
#include "gui/controls/IGUILoadable.h"
#include "gui/core/GUIFrame.h"
#include "gui/toolkit/ActionPointer.h"
#include "gui/toolkit/SelectionActions.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class GUIOptionItem : public GUIFrame, public IGUILoadable {
public:
    GUIOptionItem();
    GUIOptionItem(int width, int height);
    ~GUIOptionItem() override;

    virtual void setSelected(bool selected);
    virtual bool isSelected() const { return selected_; }
    virtual void setTitle(std::string const& title) { title_ = title; }
    virtual std::string const& getTitle() const { return title_; }
    virtual void setIcon(std::string const& icon) { icon_ = icon; }
    virtual std::string const& getIcon() const { return icon_; }
    virtual void setData(std::shared_ptr<GUIPropertyPage> data) { data_ = std::move(data); }
    virtual std::shared_ptr<GUIPropertyPage> const& getData() const { return data_; }
    virtual void setLongData(int value) { longData_ = value; }
    virtual int getLongData() const { return longData_; }
    void onLoad() override {}
    void onUnload() override {}
    virtual void onStateChanged(bool) {}

    void setOnPressed(std::function<void()> pressed) { onPressed_ = std::move(pressed); }
    // Runs onLoad (onUnload) once until the other one runs.
    void load();
    void unload();
    bool getIsLoaded() const { return loaded_; }

    void onWidgetAction(GUIWidget* sender, int id, int evt, WidgetParam param) override;

private:
    bool selected_ = false;
    bool loaded_ = false;
    std::shared_ptr<GUIPropertyPage> data_;
    int longData_ = 0;
    std::string title_;
    std::string icon_;
    std::function<void()> onPressed_;
};

class GUIOptions : public GUIFrame {
public:
    using Item = std::shared_ptr<GUIOptionItem>;

    // 0 makes that side follow the items.
    static std::shared_ptr<GUIOptions> create(int width, int height) {
        return Morvik::create<GUIOptions>(width, height);
    }

    GUIOptions(int width, int height);
    ~GUIOptions() override;
    void init_construct() override;

    // The base makes a plain item; the strings and the flag are for groups
    // that make their own kind.
    virtual Item addItem(std::string const& title, std::string const& icon, bool flag);
    virtual Item addItem(Item const& item);
    virtual Item getItemById(int index) const;
    virtual void removeItem(Item const& item);
    virtual void removeAllItems();
    virtual Item getSelectedItem() const { return selected_; }
    virtual void selectItem(Item const& item, bool silent);
    virtual int itemsCount() const { return static_cast<int>(items_.size()); }

    bool canSelectNone() const { return canSelectNone_; }
    void setCanSelectNone(bool on) { canSelectNone_ = on; }

    // ---- Hint arrow ----
    void hilightItem(Item const& item);
    void removeItemHilight();
    void refreshPointer();
    std::shared_ptr<ActionPointer> const& getPointer() const { return pointer_; }

private:
    bool holds_(Item const& item) const;

    std::vector<Item> items_;
    Item selected_;
    bool canSelectNone_ = false;
    std::shared_ptr<ActionPointer> pointer_;
    Item hilighted_;
};

// A text item on a skinned button: one skin while not selected, the other
// while selected; thin buttons use the 34-high skins.
class GUIOptionButton : public GUIOptionItem {
public:
    static std::shared_ptr<GUIOptionButton> create(std::string const& title) {
        return Morvik::create<GUIOptionButton>(title);
    }
    static std::shared_ptr<GUIOptionButton> create(std::string const& title, int width,
                                                   bool isThin) {
        return Morvik::create<GUIOptionButton>(title, width, isThin);
    }

    explicit GUIOptionButton(std::string const& title);
    GUIOptionButton(std::string const& title, int width, bool isThin);
    ~GUIOptionButton() override;
    void init_construct() override;

    void setIsEnabled(bool enabled) override;
    void setIsTouched(bool touched) override;
    void setTitle(std::string const& title) override;
    std::string const& getTitle() const override { return GUIOptionItem::getTitle(); }
    void onLoad() override;
    void onUnload() override;
    void onStateChanged(bool selected) override;

    std::shared_ptr<GUILabel> const& getLabel() const { return label_; }

private:
    std::shared_ptr<GUILabel> label_;
    bool isThin_ = false;
};

class GUIOptionButtons : public GUIOptions {
public:
    static std::shared_ptr<GUIOptionButtons> create(int width, int height, int buttonWidth) {
        return Morvik::create<GUIOptionButtons>(width, height, buttonWidth);
    }

    GUIOptionButtons(int width, int height, int buttonWidth);
    ~GUIOptionButtons() override;

    using GUIOptions::addItem;
    // The flag makes thin buttons; the icon is not used.
    Item addItem(std::string const& title, std::string const& icon, bool flag) override;

private:
    int buttonWidth_;
};

// An icon item: the icon under a small frame while not selected and a big
// one while selected; the item takes the size of the frame shown.
class GUIOptionInFrame : public GUIOptionItem {
public:
    static std::shared_ptr<GUIOptionInFrame> create(std::string const& icon) {
        return Morvik::create<GUIOptionInFrame>(icon);
    }
    static std::shared_ptr<GUIOptionInFrame> create(std::string const& icon, int width,
                                                    int height) {
        return Morvik::create<GUIOptionInFrame>(icon, width, height);
    }

    explicit GUIOptionInFrame(std::string const& icon);
    GUIOptionInFrame(std::string const& icon, int width, int height);
    ~GUIOptionInFrame() override;
    void init_construct() override;

    void onLoad() override;
    void onUnload() override;
    void onStateChanged(bool selected) override;

    std::shared_ptr<GUISprite> const& getSmallFrame() const { return smallFrame_; }
    std::shared_ptr<GUISprite> const& getBigFrame() const { return bigFrame_; }
    std::shared_ptr<GUISprite> const& getIconSprite() const { return iconSprite_; }

private:
    std::shared_ptr<GUISprite> smallFrame_;
    std::shared_ptr<GUISprite> bigFrame_;
    std::shared_ptr<GUISprite> iconSprite_;
};
