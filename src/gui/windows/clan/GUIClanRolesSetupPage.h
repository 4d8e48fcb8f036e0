// The ranks page of the clan window ("Звания"): for a member with the access
// "rights", one row per rank (GUIClanRole), two a line: the leader's rank
// first, then the clan's ranks by id descending, the newcomer's rank last,
// and the button that adds a rank. A row renames or removes its rank and,
// touched, opens the rank's permissions list (GUIPermissionsList) as a
// popup. Every change is a command to the server; the rows change only when
// the player state raises the rank events (Evt 195, 196). GL thread only.
#pragma once

#include "gui/controls/GUIPropertyPage.h"
#include "messages/records/ClanRecords.h"
#include "platform/engine/Geometry.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

class GUIClanRole;
class GUILabel;
class GUIListPanel;
class GUIPropertySheet;
class GUISpriteButton;

class GUIClanRolesSetupPage : public GUIPropertyPage {
public:
    static constexpr int kMaxRows = 16;

    static std::shared_ptr<GUIClanRolesSetupPage>
    create(std::string const& icon, std::string const& title, engine::Size size,
           std::shared_ptr<GUIPropertySheet> const& sheet) {
        return Morvik::create<GUIClanRolesSetupPage>(icon, title, size, sheet);
    }
    GUIClanRolesSetupPage(std::string const& icon, std::string const& title, engine::Size size,
                          std::shared_ptr<GUIPropertySheet> const& sheet);
    ~GUIClanRolesSetupPage() override;
    void init_construct() override;

    void onLoad() override;
    void onUnload() override;
    void onEvent(Evt evt, EventDispatcher* sender, EventData const& data) override;
    void onWidgetAction(GUIWidget*, int, int, WidgetParam) override {}

    // The rows in screen order (the rows frame's children).
    std::vector<std::shared_ptr<GUIClanRole>> getRowsOnScreen() const;
    std::shared_ptr<GUIClanRole> getRow(std::string const& id) const;
    std::shared_ptr<GUIWidget> const& getAddButton() const { return addButton_; }
    std::shared_ptr<GUIFrame> const& getRowsFrame() const { return rowsFrame_; }

    // The add button's action.
    void addNewRole_();
    // Adds the row of that rank at the sequence index, or updates the row of
    // its id.
    void addRole_(ClanRole const& rank, bool readOnly, int index);
    void removeRole_(std::string const& id);
    // Every catalogue access name, refused.
    AmfMap<bool> defaultPermissions_() const;
    // "Новое звание", or "Новое звание N" with the first N no rank's title takes.
    static std::string getNewRoleName_();
    // Re-reads "rights"; rebuilds when it changed; whether it is granted.
    bool updatePermissions_();

private:
    void setupWidgets_();
    void clear_();
    void renumber_();
    // The permissions with every missing catalogue name set to false.
    AmfMap<bool> completed_(AmfMap<bool> permissions) const;

    std::weak_ptr<GUIPropertySheet> sheet_;
    engine::Size size_;
    bool noRights_ = false;
    std::map<int, std::string> codeToName_;
    std::map<std::string, int> nameToCode_;
    std::map<std::string, std::shared_ptr<GUIClanRole>> rowsById_;
    std::vector<std::shared_ptr<GUIClanRole>> rows_;
    std::shared_ptr<GUIListPanel> list_;
    std::shared_ptr<GUIFrame> rowsFrame_;
    std::shared_ptr<GUIWidget> addButton_;
};

// One rank row: the skin with the title and, but for the leader's and the
// newcomer's rows, the rename and remove buttons.
class GUIClanRole : public GUIFrame {
public:
    static std::shared_ptr<GUIClanRole> create(ClanRole const& rank, int width, bool readOnly) {
        return Morvik::create<GUIClanRole>(rank, width, readOnly);
    }
    GUIClanRole(ClanRole rank, int width, bool readOnly);
    ~GUIClanRole() override;
    void init_construct() override;

    void setClanRole(ClanRole const& rank);
    ClanRole const& getClanRole() const { return rank_; }
    bool getIsReadOnly() const { return readOnly_; }
    bool getIsRowSelected() const { return selected_; }
    std::shared_ptr<GUILabel> const& getTitleLabel() const { return titleLabel_; }
    std::shared_ptr<GUISpriteButton> const& getRemoveButton() const { return removeButton_; }
    std::shared_ptr<GUISpriteButton> const& getRenameButton() const { return renameButton_; }
    std::shared_ptr<GUIFrame> const& getNameFrame() const { return nameFrame_; }

    // Selecting a selected row clears the selection.
    void setIsSelected(bool selected) override;
    void onEvent(Evt evt, EventDispatcher* sender, EventData const& data) override;
    void onWidgetAction(GUIWidget* sender, int tag, int evt, WidgetParam param) override;

    void onRemoveRole_();
    void onRenameRole_();
    void onSelectRole_();

private:
    void showSelected_(bool selected);
    void rename_(std::string const& name);

    ClanRole rank_;
    int width_;
    bool readOnly_;
    bool selected_ = false;
    std::shared_ptr<GUIFrame> skin_;
    std::shared_ptr<GUIFrame> nameFrame_;
    std::shared_ptr<GUILabel> titleLabel_;
    std::shared_ptr<GUISpriteButton> removeButton_;
    std::shared_ptr<GUISpriteButton> renameButton_;
};
