// GUIAreaLinks: the location screen's bar of four category buttons (NPCs,
// ships, passages, objects). Each opens the links panel filtered to its
// category and a second tap closes it; the bar performs a tapped row: it
// follows an area link through the location view, opens the clan-hall
// teleport dialog or boards a ship. It enables, disables and hides its
// buttons from the panel's row counts, marks a button with the follow arrow
// of its category, and can disable the passage and ship buttons for some
// seconds. The main GUI makes one. GL thread.
#pragma once

#include "area/links/GUILinkButton.h"
#include "gui/core/GUIFrame.h"

#include <map>
#include <memory>
#include <string>

class ActionPointer;
class GUILabel;
class GUILinksPanel;
class GUISprite;
class Tileset;

class GUIAreaLinksButton : public GUIFrame {
public:
    static std::shared_ptr<GUIAreaLinksButton> areaLinksButton(std::string const& icon,
                                                               std::string const& title) {
        return Morvik::create<GUIAreaLinksButton>(icon, title);
    }
    GUIAreaLinksButton(std::string icon, std::string title);
    ~GUIAreaLinksButton() override;
    void init_construct() override;

    void refreshState();
    void setHilight(std::string const& icon);
    std::string const& getHilight() const { return hilight_; }
    void setDisableTimeout(double seconds);
    double getDisableTimeout() const { return timeout_; }

    std::shared_ptr<Tileset> const& getButtonTileset() const { return tileset_; }
    std::shared_ptr<GUISprite> const& getActiveIcon() const { return activeIcon_; }
    std::shared_ptr<GUISprite> const& getInactiveIcon() const { return inactiveIcon_; }
    std::shared_ptr<ActionPointer> const& getPointer() const { return pointer_; }

    void clientUpdate(float dt) override;
    void setIsSelected(bool selected) override;
    void setIsEnabled(bool enabled) override;
    void setIsTouched(bool touched) override;
    void onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam param) override;

private:
    std::string iconName_, titleText_;
    std::shared_ptr<Tileset> tileset_;
    std::shared_ptr<GUILabel> title_;
    std::shared_ptr<GUISprite> activeIcon_;
    std::shared_ptr<GUISprite> inactiveIcon_;
    double timeout_ = 0;
    std::string hilight_;
    Morvik::Area::IconPulse pulse_;
    std::shared_ptr<ActionPointer> pointer_;
};

class GUIAreaLinks : public GUIFrame {
public:
    static std::shared_ptr<GUIAreaLinks> areaLinks() { return Morvik::create<GUIAreaLinks>(); }
    GUIAreaLinks();
    ~GUIAreaLinks() override;
    void init_construct() override;

    // Closes the panel and unselects every button; the flag changes nothing else.
    void closeLinks(bool clearPending);
    void openAreaLinks();
    void openShips();
    void openNpcLinks();
    void openObjLinks();
    void closeWindows();
    void hilightButton(std::map<std::string, std::string> const& arrows);
    void refreshTask(int taskId);
    void refreshGoal(int goalId);
    void onRefreshLinks();
    void disableLocationButton(int seconds);
    // `point` in world coordinates.
    bool isLinksHit(engine::Point const& point);

    std::shared_ptr<GUILinksPanel> const& getPanel() const { return panel_; }
    std::shared_ptr<GUIAreaLinksButton> const& getNpcButton() const { return npc_; }
    std::shared_ptr<GUIAreaLinksButton> const& getLocationButton() const { return location_; }
    std::shared_ptr<GUIAreaLinksButton> const& getObjectsButton() const { return objects_; }
    std::shared_ptr<GUIAreaLinksButton> const& getShipButton() const { return ship_; }

    void onEvent(Evt evt, EventDispatcher* sender, EventData const& data) override;
    void onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam param) override;

private:
    void openFor_(GUIAreaLinksButton& button);
    void onRow_(GUILinkButton& row);

    static std::shared_ptr<GUIAreaLinksButton> GUIAreaLinks::*const kSlots[4];

    std::shared_ptr<GUILinksPanel> panel_;
    std::shared_ptr<GUIAreaLinksButton> npc_;
    std::shared_ptr<GUIAreaLinksButton> location_;
    std::shared_ptr<GUIAreaLinksButton> objects_;
    std::shared_ptr<GUIAreaLinksButton> ship_;
};
