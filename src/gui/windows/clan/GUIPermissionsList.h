// The permissions list of one clan rank: every access right of the rank as a
// checkbox line (GUIPermission), "Сохранить" and "Отменить" under them. It
// opens as a popup (type 16) beside a row of the ranks page and works on its
// own copy of the rank: nothing outside changes until the server confirms
// the edit with its rank event, which closes the popup. GL thread only.
#pragma once

#include "gui/core/GUIFrame.h"
#include "gui/toolkit/DefaultButtons.h"
#include "messages/records/ClanRecords.h"

#include <memory>
#include <string>

namespace Gui::Clan {
// The popup type of the permissions list.
inline constexpr int kPermissionsPopup = 16;
// Schedules Evt 373 for popups of the permissions list's type.
void closePermissionsPopups();
} // namespace Gui::Clan

class GUIPermissionsList : public GUIFrame {
public:
    static std::shared_ptr<GUIPermissionsList> create(ClanRole const& rank, int width) {
        return Morvik::create<GUIPermissionsList>(rank, width);
    }
    GUIPermissionsList(ClanRole rank, int width);
    ~GUIPermissionsList() override;
    void init_construct() override;

    // Sets the name's entry of the copy (adding it) and marks the list changed.
    void updatePermission(std::string const& name, bool granted);

    ClanRole const& getRole() const { return rank_; }
    bool getIsChanged() const { return changed_; }
    std::shared_ptr<GUIFrame> const& getList() const { return list_; }
    std::shared_ptr<GUIWidget> const& getSaveButton() const { return saveButton_; }
    std::shared_ptr<GUIWidget> const& getCancelButton() const { return cancelButton_; }

    void onClose() override {}

    // The action of "Сохранить": closes without a change, else asks first.
    void save_();

private:
    ClanRole rank_;
    int width_;
    bool changed_ = false;
    std::shared_ptr<GUIFrame> list_;
    std::shared_ptr<GUIWidget> saveButton_;
    std::shared_ptr<GUIWidget> cancelButton_;
};

// One checkbox line of the permissions list. The list owns its lines through
// its list panel, so the line's pointer to it never outlives it.
class GUIPermission : public GUIFrame {
public:
    static std::shared_ptr<GUIPermission> create(GUIPermissionsList* list, std::string const& title,
                                                 std::string const& name, bool checked, int width) {
        return Morvik::create<GUIPermission>(list, title, name, checked, width);
    }
    GUIPermission(GUIPermissionsList* list, std::string title, std::string name, bool checked,
                  int width);
    ~GUIPermission() override;
    void init_construct() override;

    std::string const& getName() const { return name_; }
    std::string const& getTitle() const { return title_; }
    std::shared_ptr<Gui::Default::Button::Detail::CheckboxFrame> const& getCheckbox() const {
        return checkbox_;
    }

private:
    GUIPermissionsList* list_;
    std::string title_;
    std::string name_;
    bool checked_;
    int width_;
    std::shared_ptr<Gui::Default::Button::Detail::CheckboxFrame> checkbox_;
};
