// The chosen mount on the mounts page. GUIMountInfo is its paper doll: the
// mount's model on the mount background, ridden by its owner when it is the
// owner's summoned mount, with the time the summoning has left counted down
// in its top-left corner and, for the player's own mounts, the six mount
// slots along the bottom. GUISummonPanel, pinned at the view's top right on
// the own page, shows the bag item that summons the mount under "Оседлать";
// its cell opens that item's information. GL thread only.
#pragma once

#include "gui/windows/character/CharacterViewBase.h"
#include "messages/records/MountRecords.h"

#include <memory>

class GUIItemCell;
class GUILabel;

class GUIMountInfo : public CharacterViewBase {
public:
    static std::shared_ptr<GUIMountInfo> mountInfo(bool ext, bool compare, int width, int height) {
        return Morvik::create<GUIMountInfo>(ext, compare, width, height);
    }
    GUIMountInfo(bool ext, bool compare, int width, int height);
    ~GUIMountInfo() override;
    void init_construct() override;

    std::shared_ptr<GUIFrame> createSlots() override;
    // A template of the id shown already changes nothing.
    void setMountVo(MountTpl const& tpl);
    MountTpl const& getMountVo() const { return mount_; }
    // The model: ridden (and counting down) when it is the owner's summoned
    // mount, alone otherwise. Needs the model and a template.
    virtual void updateModel();

    // The own view follows the player's state, bag and buffs while loaded.
    void load() override;
    void unload() override;
    void refresh() override;

    std::shared_ptr<GUILabel> const& getExpiryLabel() const { return expiry_; }

    void onEvent(Evt evt, EventDispatcher* sender, EventData const& data) override;
    void clientUpdate(float dt) override;

private:
    MountTpl mount_;
    std::shared_ptr<GUILabel> expiry_;
};

class GUISummonPanel : public GUIFrame {
public:
    static std::shared_ptr<GUISummonPanel> summonPanel() {
        return Morvik::create<GUISummonPanel>();
    }
    GUISummonPanel();
    ~GUISummonPanel() override;
    void init_construct() override;

    // The summoning item with the count the player holds in the bag, marked
    // while that is under one.
    void setData(MountTpl const& tpl);

    std::shared_ptr<GUIItemCell> const& getCell() const { return cell_; }

private:
    std::shared_ptr<GUIItemCell> cell_;
    MountTpl mount_;
};
