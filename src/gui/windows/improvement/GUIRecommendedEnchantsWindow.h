// GUIRecommendedEnchantsWindow: the recommended enchantments.
// A placeholder until its feature is built: it keeps the calls made of it
// (Gui::Windows::CallRecord) and does nothing else. GL thread.
#pragma once

#include "gui/windows/Placeholder.h"

#include <memory>
#include <vector>

class GUIRecommendedEnchantsWindow : public Gui::Windows::PlaceholderWindow {
public:
    static std::shared_ptr<GUIRecommendedEnchantsWindow> createRecommendedEnchantsWindow() {
        return Morvik::create<GUIRecommendedEnchantsWindow>();
    }
    GUIRecommendedEnchantsWindow()
        : PlaceholderWindow("recEnchantWindow", "GUIRecommendedEnchantsWindow", WithTitle) {}
    void openWithEnchant(std::vector<int> const& enchants, int id) {
        record_("openWithEnchant", enchants, id);
    }
};
