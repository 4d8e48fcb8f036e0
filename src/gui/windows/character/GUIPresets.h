// GUIPresets: the equipment presets panel beside the paper doll in the
// character window's presets mode. A preset ("комплект") is a named set of
// worn equipment of one storage place ("slots", "dragon", "dragonform");
// the panel lists the presets of its place, makes a new one from what is
// worn, renames, deletes and puts presets on. The server does the work: the
// panel hands each choice to the player state (UserVO::savePreset,
// equipPreset, removePreset) and rebuilds its list when the player state
// reports the result. Its pages talk to it through events queued on Model:
// 357 {"id"} delete (asks first), 358 {"id"} put on, 359 close presets mode,
// 360 {"id"} edit (0: a new preset), 361 back to the list, 362 {"id",
// "name"} save; the player state's 228, 229 and 231 bring it back to the
// list. GL thread only.
#pragma once

#include "gui/core/GUIFrame.h"
#include "messages/records/UserInfoParts.h"
#include "platform/engine/Geometry.h"

#include <memory>
#include <string>

class GUILabel;
class GUIPresetsEditPage;
class GUIPresetsListPage;
class GUITabPanel;

class GUIPresets : public GUIFrame {
public:
    static constexpr int kTabsTag = -357;
    static constexpr int kListTab = 1;
    static constexpr int kEditTab = 2;

    // Hidden and not open.
    static std::shared_ptr<GUIPresets> presetsWithSize(engine::Size const& size) {
        return Morvik::create<GUIPresets>(size);
    }
    explicit GUIPresets(engine::Size const& size);
    ~GUIPresets() override;
    void init_construct() override;

    void openWithPlace(std::string const& place);
    std::string const& getPlace() const { return place_; }

    // The caption of list mode, or of the edit page for that preset.
    void refreshFilterLabel(bool listMode, int presetId);
    // The preset's items: what the bag holds at the preset's place.
    static void fillPresetFromSlots(Preset& preset);
    // A preset of the panel's place with what is worn now, to the player
    // state (which sends nothing while another preset command waits).
    void savePreset(int id, std::string const& name);

    std::shared_ptr<GUITabPanel> const& getTabs() const { return tabs_; }
    std::shared_ptr<GUILabel> const& getCaptionLabel() const { return captionLabel_; }
    std::shared_ptr<GUIPresetsListPage> const& getListPage() const { return listPage_; }
    std::shared_ptr<GUIPresetsEditPage> const& getEditPage() const { return editPage_; }

    void onEvent(Evt evt, EventDispatcher* sender, EventData const& data) override;
    void onOpen() override;
    void onClose() override;
    void onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam param) override;

private:
    void askRemove_(int id);
    void backToList_();

    engine::Size size_;
    std::shared_ptr<GUITabPanel> tabs_;
    std::shared_ptr<GUIFrame> caption_;
    std::shared_ptr<GUILabel> captionLabel_;
    std::shared_ptr<GUIFrame> content_;
    std::shared_ptr<GUIPresetsListPage> listPage_;
    std::shared_ptr<GUIPresetsEditPage> editPage_;
    std::string place_;
};
