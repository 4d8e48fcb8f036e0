/*
 * Builds a screen-sized tap target whose single action, picked at construction, stops either the
 * start-up logo or the promo video.
 */
#include "modules/login/LoadFrame.h"

#include "gui/main/MainGUI.h"
#include "world/World.h"

namespace Modules::Login {

LoadFrame::LoadFrame(bool stopsLogo)
    : Gui::Button::ActionAdapter::Widget<Page::PageBase>(
          [stopsLogo] {
              if (stopsLogo)
                  World::sharedInstance().stopLogo();
              else
                  World::sharedInstance().stopPromo();
          },
          nullptr, std::string()) {}

void LoadFrame::init_construct() {
    Gui::Button::ActionAdapter::Widget<Page::PageBase>::init_construct();
    // Without a main GUI the size is left as the base set it.
    if (auto gui = World::sharedInstance().gui())
        setWidthAndHeight(gui->getWidth(), gui->getHeight());
}

} // namespace Modules::Login
