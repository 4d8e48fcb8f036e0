#include "area/scene/GUISubAreaWindow.h"

#include "gui/main/MainGUI.h"
#include "world/World.h"

namespace Morvik::Area {

std::shared_ptr<GUISubAreaWindow> subAreaWindow() {
    auto gui = World::sharedInstance().gui();
    return gui ? std::dynamic_pointer_cast<GUISubAreaWindow>(gui->getSubAreaWindow()) : nullptr;
}

} // namespace Morvik::Area
