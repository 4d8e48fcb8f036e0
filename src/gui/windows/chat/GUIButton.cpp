/*
 * Lays the button out from its definition and makes it its own delegate, so that a push comes back
 * to it and runs the callback.
 */
#include "gui/windows/chat/GUIButton.h"

#include "app/platform/XY.h"
#include "gui/core/Tileset.h"

GUIButton::GUIButton(Def def) : def_(std::move(def)) {}

GUIButton::~GUIButton() = default;

void GUIButton::init_construct() {
    GUIFrame::init_construct();
    setLayout(LayoutRow, int(XY(20)));
    setLayoutAnchor(AnchorCenterX | AnchorCenterY);
    setIsAutoWidth(true);
    setClientMargin(int(XY(20)), int(XY(10)), int(XY(20)), int(XY(10)));
    if (def_.background) {
        setHeight(def_.background->getTilesetHeight());
        addTileset(def_.background);
    }
    if (def_.content) addWidget(def_.content);
    setDelegate(this, 0);
}

void GUIButton::onWidgetAction(GUIWidget* /*sender*/, int /*eventId*/, int evt,
                               WidgetParam /*param*/) {
    // An empty std::function throws when called, so a definition without a callback is checked
    // here as well as the enabled state.
    if (evt == EvtWidgetPush && def_.callback && enabled_) def_.callback();
}

// Either part of the definition may be absent and is then skipped.
void GUIButton::setEnabled(bool enabled) {
    enabled_ = enabled;
    std::uint8_t const opacity = enabled ? 255 : kDisabledOpacity;
    if (def_.content) def_.content->setOpacity(opacity);
    if (def_.background) def_.background->setOpacity(opacity, false);
}
