// GUISpriteButton: the picture button. GL thread only.
#include "gui/controls/GUISpriteButton.h"

#include "app/thread/Dispatcher.h"
#include "gui/controls/GUISprite.h"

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
    // onWidgetAction only reacts to pushes sent by this button, so the button has to be its own
    // delegate.
    setDelegate(this, 0);
}

void GUISpriteButton::onWidgetAction(GUIWidget* sender, int, int evt, WidgetParam) {
    // The task gets its own copy, so replacing the action or releasing the button before it runs
    // changes nothing; what the action captured must still be alive then. An empty action is not
    // posted, since calling an empty std::function throws.
    if (sender == this && evt == EvtWidgetPush && pushAction_)
        Morvik::Thread::Dispatcher::getInstance().postTaskFromMainThread(pushAction_);
}

std::shared_ptr<GUISpriteButton> GUISpriteButton::scrollArrowButton(bool right, GUIWidget* delegate,
                                                                    int tag) {
    auto button = buttonWithName("static/data/gui/scroll/scroll_button_small.png");
    auto arrow = GUISprite::spriteWithName("static/data/gui/scroll/scroll_left.png");
    // The picture points left, so flipping it gives the right-hand arrow.
    arrow->setSpriteFlipX(right);
    arrow->setPosition(button->getWidth() / 2, button->getHeight() / 2,
                       AnchorCenterX | AnchorCenterY);
    button->addChild(arrow, 1);
    button->setDelegate(delegate, tag);
    return button;
}
