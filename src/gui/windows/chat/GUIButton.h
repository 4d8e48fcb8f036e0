// GUIButton: a plain button assembled from a definition: any content widget
// on a skinned background and a callback run on a push while the button is
// enabled; a disabled button draws its content and skin at opacity 60.
// GL thread only.
#pragma once

#include "gui/core/GUIFrame.h"

#include <functional>
#include <memory>

class Tileset;

class GUIButton : public GUIFrame {
public:
    struct Def {
        std::shared_ptr<GUIWidget> content;
        std::function<void()> callback;
        std::shared_ptr<Tileset> background;
    };
    static constexpr int kDisabledOpacity = 60;

    static std::shared_ptr<GUIButton> button(Def const& def) {
        return Morvik::create<GUIButton>(def);
    }
    explicit GUIButton(Def def);
    ~GUIButton() override;
    void init_construct() override;
    void onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam param) override;

    void setEnabled(bool enabled);
    bool getEnabled() const { return enabled_; }
    Def const& getDef() const { return def_; }

private:
    Def def_;
    bool enabled_ = true;
};
