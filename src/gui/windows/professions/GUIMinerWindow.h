// GUIMinerWindow: the mining window of a mining site ("minerWindow"): the
// deposits of a farm point group over up to three tabbed pages, "Добыто"
// (the player's finished deposits), "Добывается" (his deposits still being
// mined) and "Месторождения" (free ones and those others hold), each in the
// group's order. Only pages that hold deposits have a tab. While open it
// follows Evt 141 and 142 of its deposits: a deposit is refreshed in place,
// or moves to the page of its new type and the tabs are rebuilt.
//
// GUIMinerPage: one of the pages, a list of GUIMinerListItem. GL thread
// only.
#pragma once

#include "gui/controls/GUIPropertyPage.h"
#include "gui/toolkit/GUIWindow2.h"
#include "gui/windows/professions/GUIMinerListItem.h"

#include <map>
#include <memory>
#include <string>
#include <utility>

class GUILabel;
class GUIListPanel;
class GUIPropertySheet;

class GUIMinerPage : public GUIPropertyPage {
public:
    static std::shared_ptr<GUIMinerPage> minerPage(std::string const& icon,
                                                   std::shared_ptr<GUILabel> captionLabel,
                                                   std::string const& caption) {
        return Morvik::create<GUIMinerPage>(icon, std::move(captionLabel), caption);
    }
    GUIMinerPage(std::string const& icon, std::shared_ptr<GUILabel> captionLabel,
                 std::string caption);
    ~GUIMinerPage() override;
    void init_construct() override;

    void clear();
    void insertItem(std::shared_ptr<GUIFrame> const& item, int order);
    // Refreshes that deposit's item; the item when it left the page.
    std::shared_ptr<GUIMinerListItem> refreshOrRemoveItem(int farmPointId);
    int getItemsCount() const;
    std::string const& getCaption() const { return caption_; }
    std::shared_ptr<GUIListPanel> const& getList() const { return list_; }

    void refreshHeight(int height) override;
    void onLoad() override;
    void onUnload() override {}

private:
    std::string caption_;
    std::shared_ptr<GUILabel> captionLabel_;
    std::shared_ptr<GUIListPanel> list_;
    std::shared_ptr<GUIMinerListItem> lastMoved_;
};

class GUIMinerWindow : public GUIWindow2 {
public:
    static std::shared_ptr<GUIMinerWindow> minerWindow() {
        return Morvik::create<GUIMinerWindow>();
    }
    GUIMinerWindow();
    ~GUIMinerWindow() override;
    void init_construct() override;

    void openWithFarmGroupId(int groupId);
    // True when the page of the item's type is not in the sheet now.
    bool insertListItem(std::shared_ptr<GUIMinerListItem> const& item, int order);
    std::shared_ptr<GUIMinerPage> pageByType(int type) const;
    void refreshPagesVisible();

    std::shared_ptr<GUIPropertySheet> const& getSheet() const { return sheet_; }
    int getGroupId() const { return groupId_; }

    void onEvent(Evt evt, EventDispatcher* sender, EventData const& data) override;
    void onClose() override;

private:
    std::shared_ptr<GUIPropertySheet> sheet_;
    std::shared_ptr<GUILabel> captionLabel_;
    std::shared_ptr<GUIMinerPage> pages_[3];
    int groupId_ = 0;
    // Farm point id to (its place in the group's order, its item's type).
    std::map<int, std::pair<int, int>> index_;
};
