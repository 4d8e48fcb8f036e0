// Modules::Bonus::OfferWindow: the offer window.
// A placeholder until its feature is built: it keeps the calls made of it
// (Gui::Windows::CallRecord) and does nothing else. GL thread.
#pragma once

#include "gui/windows/Placeholder.h"

#include <memory>

namespace Modules::Bonus {

class OfferWindow : public Gui::Windows::PlaceholderWindow {
public:
    OfferWindow()
        : PlaceholderWindow("bonusOfferWindow", "Modules::Bonus::OfferWindow", WithTitle) {}
};

} // namespace Modules::Bonus
