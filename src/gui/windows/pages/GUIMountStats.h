// GUIMountStats: the stats mode of the mounts page, a vertical list with the
// chosen mount's skills as a table and its description under it. For the
// player's own mount the items placed on it add their skills (mountSkills,
// which the mount list's hints read too); another player's mount shows its
// template's values only. While loaded it rebuilds after every player-state
// or bag change. GL thread only.
#pragma once

#include "gui/controls/GUIListPanel.h"
#include "messages/records/MountRecords.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

class GUIMountStats : public GUIListPanel {
public:
    // Skill name to [template value], [template value, with the items] or
    // [item bonus].
    using Skills = std::map<std::string, std::vector<double>>;

    static std::shared_ptr<GUIMountStats> mountStats(int width, int height, bool ext) {
        return Morvik::create<GUIMountStats>(width, height, ext);
    }
    GUIMountStats(int width, int height, bool ext);
    ~GUIMountStats() override;

    // With ext, the template's values alone; else each item of the player's
    // bag placed at "mount_<id>" adds its skills once, whatever its count.
    static Skills mountSkills(MountTpl const& tpl, bool ext);

    // Follows the player's state and bag.
    void load();
    // Stops following, then rebuilds.
    void unload();
    // Rebuilds, also for the template already shown.
    void setMountVo(MountTpl const& tpl);
    MountTpl const& getMountVo() const { return mount_; }
    // Empty without a mount; else the table and the description.
    void refresh();

    void onEvent(Evt evt, EventDispatcher* sender, EventData const& data) override;

private:
    MountTpl mount_;
    bool ext_;
};
