// GUIRoot: what the widget toolkit asks of the main GUI, which lives above it
// (gui/main): its frame, the number pad (the space widgets convert points into and the size
// surfaces take), whether a battle runs (deferred opening) and the hint
// popup. The main GUI installs itself at start-up; until then widgets work
// without one. GL thread only.
#pragma once

#include "app/bus/Evt.h"
#include "platform/engine/Geometry.h"

#include <memory>
#include <string>

class GUIFrame;
class GUIWidget;

class GUIRoot {
public:
    virtual ~GUIRoot() = default;

    // The installed main GUI, or null. Not owned: World::gui keeps it.
    static std::shared_ptr<GUIRoot> current();
    static void install(std::weak_ptr<GUIRoot> root);

    virtual GUIFrame* rootFrame() = 0;
    // True in the battle state.
    virtual bool isFightMode() const = 0;
    // Shows the hint described by `altData` for the widget; its id, 0 for none.
    virtual int showAltForWidget(GUIWidget* widget, EventData const& altData) = 0;
    // Removes the shown hint when `id` is negative or names it.
    virtual void hideAltForWidget(int id) = 0;
    // Opens the one number pad for `caller` next to `point` (GUI space); a
    // main GUI without a pad does nothing.
    virtual void showNumpad(std::string const& /*caller*/, std::string const& /*title*/,
                            std::string const& /*icon*/, int /*value*/, int /*maximum*/,
                            engine::Point const& /*point*/) {}
    // Whether the main web window is open (text inputs leave the keys to
    // the page meanwhile); false without one.
    virtual bool isWebWindowOpen() const { return false; }
    // Opens the item information for the item the payload describes
    // ("place", "itemTplId" and the place's own keys); nothing without a
    // main GUI.
    virtual void openItemInfo(EventData const& /*payload*/) {}
    // Turns off the bottom panel's belt switcher (an item of the belt was
    // used in a battle); nothing without a bottom panel.
    virtual void disableBeltSwitcher() {}
    // The health and maximum the portrait panel shows for "userIcon",
    // "dragonIcon" or "mountIcon"; 0/0 without a panel.
    struct Health {
        int current = 0;
        int maximum = 0;
    };
    virtual Health getPortraitHealth(std::string const& /*kind*/) const { return {}; }
};

// The tutorial manager as widgets reach it (it lives above the toolkit).
// Without one installed no step is shown and none counts as shown.
class TutorialPort {
public:
    virtual ~TutorialPort() = default;

    static std::shared_ptr<TutorialPort> current();
    static void install(std::weak_ptr<TutorialPort> tutorial);

    virtual bool isTutorialShowed(std::string const& step) = 0;
    virtual bool checkModulesCondition(std::string const& step) = 0;
    virtual void showTutorial(std::string const& step, bool force) = 0;
};
