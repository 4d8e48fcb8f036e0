// GUIArea: the base of the two views that show a location's objects, the
// location screen (GUIMainArea) and the sub-area view (GUISubArea). It holds
// the location's map and is the one place where a tapped map object or a
// chosen area link becomes an action: a window, a confirmation, a timed
// loader, the teleport or backpack offers, or the server's "processLink".
// The rules of a link live in its AreaLink record and its client data; this
// class only reads them. GL thread.
#pragma once

#include "amf/Amf.h"
#include "gui/core/GUIFrame.h"

#include <memory>
#include <string>

class AreaMap;
class MapObject;

class GUIArea : public GUIFrame {
public:
    explicit GUIArea(std::shared_ptr<AreaMap> map);
    ~GUIArea() override;

    std::shared_ptr<AreaMap> const& getAreaMapPtr() const { return map_; }

    // Follows a link. data may carry the booleans "ignoreConfirm",
    // "ignoreActionDuration", "bot" and "npc" (any non-zero number counts as
    // true). True when the link was handled (doing nothing counts, as for a
    // link of another location); false for an unknown link and for a plain
    // monster's link that asks nothing of the player, so that the caller
    // attacks it or shows its panel.
    bool processAreaLink(int areaLinkId, core::Amf const& data);
    // "areaItems" (compared whole, case included) opens the window of the
    // items lying on the location; anything else does nothing.
    void processComponent(std::string const& component);
    // A tap on an object; attack for a double tap.
    void selectObject(std::shared_ptr<MapObject> const& object, bool attack);
    // The object used directly, without its panel.
    void useObject(std::shared_ptr<MapObject> const& object);

private:
    std::shared_ptr<AreaMap> map_;
};
