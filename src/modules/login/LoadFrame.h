// Modules::Login::LoadFrame: the invisible frame, as large as the main GUI,
// that the main GUI lays over the screen while a video plays: over the
// start-up logo in its load-login state (made with true) and over the promo
// video in its loading state (false). A tap on it stops that video. It lives
// in the main GUI's widgets of that state. GL thread.
#pragma once

#include "gui/core/ButtonLayers.h"
#include "modules/login/PageBase.h"

namespace Modules::Login {

class LoadFrame : public Gui::Button::ActionAdapter::Widget<Page::PageBase> {
public:
    explicit LoadFrame(bool stopsLogo);
    void init_construct() override;
};

} // namespace Modules::Login
