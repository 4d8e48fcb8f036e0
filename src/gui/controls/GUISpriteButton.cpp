// GUISpriteButton: the picture button. GL thread only.
#include "gui/controls/GUISpriteButton.h"

#include "app/thread/Dispatcher.h"

GUISpriteButton::GUISpriteButton(std::string const& image) : GUILazySprite(image, 0) {}

GUISpriteButton::~GUISpriteButton() = default;

void GUISpriteButton::init_construct() {
    GUILazySprite::init_construct();
    setIsColored(true);
    setIsTransparent(false);
    setSoundForAction(EvtWidgetPush, "button");
    setEffectForAction(EvtWidgetPress, "tap_uni");
}

void GUISpriteButton::setPushAction(std::function<void()> action) {
    pushAction_ = std::move(action);
    setDelegate(this, 0);
}

void GUISpriteButton::onWidgetAction(GUIWidget* sender, int, int evt, WidgetParam) {
    if (sender == this && evt == EvtWidgetPush && pushAction_)
        Morvik::Thread::Dispatcher::getInstance().postTaskFromMainThread(pushAction_);
}
