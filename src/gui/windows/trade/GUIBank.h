// GUIBank: the bank.
// A placeholder until its feature is built: it keeps the calls made of it
// (Gui::Windows::CallRecord) and does nothing else. GL thread.
#pragma once

#include "gui/windows/Placeholder.h"

#include <memory>

class GUIBank : public Gui::Windows::PlaceholderWindow {
public:
    static std::shared_ptr<GUIBank> createBank() { return Morvik::create<GUIBank>(); }
    GUIBank() : PlaceholderWindow("bank", "GUIBank", WithTitle) {}
};
