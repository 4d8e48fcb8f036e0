// The two pages of the presets panel (GUIPresets) and the list's row: the
// list page with one GUIPresetListItem per preset of the panel's place and
// the buttons "Создать" and "Закрыть"; the row with the preset's name (a tap
// puts the preset on) and its rename, edit and remove buttons; the edit page
// with the name field and "Сохранить" / "Отменить". They raise the panel's
// events on Model (see GUIPresets.h) and change nothing themselves. GL
// thread only.
#pragma once

#include "gui/core/GUIFrame.h"
#include "messages/records/UserInfoParts.h"

#include <memory>
#include <string>

class GUIFrameButton;
class GUILabel;
class GUIListPanel;
class GUISpriteButton;
class GUITextEdit;

class GUIPresetsListPage : public GUIFrame {
public:
    static std::shared_ptr<GUIPresetsListPage> presetsListPage(int width, int height) {
        return Morvik::create<GUIPresetsListPage>(width, height);
    }
    GUIPresetsListPage(int width, int height);
    ~GUIPresetsListPage() override;
    void init_construct() override;

    // The presets of that place, in ascending id from the top; the empty-list
    // text when there are none.
    void refreshList(std::string const& place);

    std::shared_ptr<GUIListPanel> const& getList() const { return list_; }
    std::shared_ptr<GUILabel> const& getEmptyLabel() const { return emptyLabel_; }
    std::shared_ptr<GUIFrameButton> const& getCreateButton() const { return createButton_; }
    std::shared_ptr<GUIFrameButton> const& getCloseButton() const { return closeButton_; }

    void onOpen() override;
    void onClose() override;
    void onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam param) override;

private:
    std::shared_ptr<GUIListPanel> list_;
    std::shared_ptr<GUIFrame> buttons_;
    std::shared_ptr<GUIFrameButton> createButton_;
    std::shared_ptr<GUIFrameButton> closeButton_;
    std::shared_ptr<GUILabel> emptyLabel_;
};

class GUIPresetListItem : public GUIFrame {
public:
    static std::shared_ptr<GUIPresetListItem> presetListItem(Preset const& preset, int width) {
        return Morvik::create<GUIPresetListItem>(preset, width);
    }
    GUIPresetListItem(Preset preset, int width);
    ~GUIPresetListItem() override;
    void init_construct() override;

    Preset const& getPreset() const { return preset_; }
    std::shared_ptr<GUIFrame> const& getNameFrame() const { return nameFrame_; }
    std::shared_ptr<GUISpriteButton> const& getRemoveButton() const { return removeButton_; }
    std::shared_ptr<GUISpriteButton> const& getEditButton() const { return editButton_; }
    std::shared_ptr<GUISpriteButton> const& getRenameButton() const { return renameButton_; }
    // True while the pressed look is shown.
    bool isPressedLook() const { return pressed_; }

    // Shows the normal look again when the row ends up not touched.
    void setIsTouched(bool touched) override;
    void onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam param) override;

private:
    void showPressed_(bool pressed);

    Preset preset_;
    int width_ = 0;
    bool pressed_ = false;
    std::shared_ptr<GUISpriteButton> removeButton_;
    std::shared_ptr<GUISpriteButton> editButton_;
    std::shared_ptr<GUISpriteButton> renameButton_;
    std::shared_ptr<GUIFrame> nameFrame_;
    std::shared_ptr<GUILabel> nameLabel_;
};

class GUIPresetsEditPage : public GUIFrame {
public:
    static constexpr int kMaxNameLength = 40;

    static std::shared_ptr<GUIPresetsEditPage> presetsEditPage(int width, int height) {
        return Morvik::create<GUIPresetsEditPage>(width, height);
    }
    GUIPresetsEditPage(int width, int height);
    ~GUIPresetsEditPage() override;
    void init_construct() override;

    // Rebuilds the page for the stored id (0: a new preset).
    void setupWidgets();
    void openWithPresetId(int id);
    int getPresetId() const { return presetId_; }

    std::shared_ptr<GUITextEdit> const& getNameField() const { return nameField_; }
    std::shared_ptr<GUIFrameButton> const& getSaveButton() const { return saveButton_; }
    std::shared_ptr<GUIFrameButton> const& getCancelButton() const { return cancelButton_; }

    void onClose() override;
    void onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam param) override;

private:
    int presetId_ = 0;
    std::shared_ptr<GUITextEdit> nameField_;
    std::shared_ptr<GUIFrameButton> saveButton_;
    std::shared_ptr<GUIFrameButton> cancelButton_;
};
