// A test face of the main GUI that only answers the selected ship and
// mount (the sea dock window's ship, the mount page's mount).
#pragma once

#include "world/WorldGui.h"

#include <memory>
#include <string>

namespace user_test {

class SelectingGui : public WorldGui {
public:
    std::shared_ptr<engine::Node> getGuiNode() override { return nullptr; }
    void setGuiState(int) override {}
    int getGuiState() const override { return 0; }
    void playGUIIntro(bool, bool) override {}
    std::weak_ptr<LoadViewInterface> getLoginFrameProgressDisplayer() override { return {}; }
    void routeTouchesBegan(engine::TouchSet const&) override {}
    void routeTouchesMoved(engine::TouchSet const&) override {}
    void routeTouchesEnded(engine::TouchSet const&) override {}
    void routeMouseMoved(std::shared_ptr<engine::Touch> const&) override {}
    void routeMouseWheel(std::shared_ptr<engine::Touch> const&) override {}
    std::string getSelectedShipId() const override { return ship; }
    int getSelectedMountId() const override { return mount; }

    std::string ship;
    int mount = 0;
};

} // namespace user_test
