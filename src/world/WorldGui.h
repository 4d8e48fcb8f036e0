// What the world asks of the two screen objects above it: the main GUI
// (WorldGui, implemented by MainGUI) and the root layer (WorldLayer,
// implemented by MainLayer). Both live in higher areas; the main GUI hands
// itself to World::setGui together with this face of it, and the world finds
// the layer's face on the scene the engine runs first. GL thread only.
#pragma once

#include "platform/engine/Node.h"
#include "platform/engine/Touch.h"
#include "resources/loading/LoadItemInterface.h"

#include <memory>

class WorldGui {
public:
    virtual ~WorldGui() = default;

    // The engine node the world adds to the root layer (z 0).
    virtual std::shared_ptr<engine::Node> getGuiNode() = 0;
    // The screen set: 0 none, 1 loading before the login screen, 2 login,
    // 3 video, 4 game, 5 battle.
    virtual void setGuiState(int state) = 0;
    virtual int getGuiState() const = 0;
    // Starts the intro video on the engine's view with the two flags.
    virtual void playGUIIntro(bool first, bool second) = 0;
    // The progress view of the login frame for the login loaders; none while
    // there is no login frame.
    virtual std::weak_ptr<LoadViewInterface> getLoginFrameProgressDisplayer() = 0;
    // Routes input through the widget tree.
    virtual void routeTouchesBegan(engine::TouchSet const& touches) = 0;
    virtual void routeTouchesMoved(engine::TouchSet const& touches) = 0;
    virtual void routeTouchesEnded(engine::TouchSet const& touches) = 0;
    virtual void routeMouseMoved(std::shared_ptr<engine::Touch> const& pointer) = 0;
    virtual void routeMouseWheel(std::shared_ptr<engine::Touch> const& pointer) = 0;
    // The ship selected in the sea dock window ("" without one) and the
    // mount selected on the character window's mount page (0 without one).
    virtual std::string getSelectedShipId() const { return {}; }
    virtual int getSelectedMountId() const { return 0; }
    // Stops the location's music at once (World::reset); nothing without a
    // location screen.
    virtual void unloadAreaMusic() {}
    // Clears the platform web view's cache (World::resetForLogin).
    virtual void clearWebCache() {}
    // The settings window takes the player's global settings record (the
    // player's data came without one); nothing before there is a window.
    virtual void setGlobalSettings(bool /*save*/) {}
};

class WorldLayer {
public:
    virtual ~WorldLayer() = default;

    // Removes the splash picture.
    virtual void removeBack() = 0;
    // The background skin behind the GUI, for screens with safe-zone borders.
    virtual void addBgTileset() = 0;
};
