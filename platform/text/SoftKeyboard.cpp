/*
 * Turns key presses into dispatcher calls, after checking that the GL view shows its keyboard and
 * that a delegate is attached. Both facts are read afresh from those singletons on each press, and
 * no state is kept here.
 */
#include "platform/text/SoftKeyboard.h"

#include "platform/engine/GLView.h"
#include "platform/text/IMEDispatcher.h"

namespace engine {

namespace {

bool canType() {
    return GLView::shared().isKeyboardShown() && IMEDispatcher::shared().getCurrent();
}

} // namespace

bool SoftKeyboard::isShown() {
    return GLView::shared().isKeyboardShown();
}

int SoftKeyboard::getKeyboardType() {
    return GLView::shared().getKeyboardType();
}

int SoftKeyboard::getReturnKeyType() {
    return GLView::shared().getReturnKeyType();
}

std::string const& SoftKeyboard::getShownText() {
    return GLView::shared().getKeyboardText();
}

bool SoftKeyboard::type(std::string const& utf8) {
    if (!canType() || utf8.empty()) return false;
    // The true returned below means the text was sent; the delegate may still refuse, filter or
    // shorten it.
    IMEDispatcher::shared().dispatchInsertText(utf8.data(), static_cast<int>(utf8.size()));
    return true;
}

bool SoftKeyboard::backspace() {
    if (!canType()) return false;
    IMEDispatcher::shared().dispatchDeleteBackward();
    return true;
}

bool SoftKeyboard::deleteForward() {
    if (!canType()) return false;
    IMEDispatcher::shared().dispatchDeleteForward();
    return true;
}

void SoftKeyboard::hide() {
    // The two notices bracket the change of the view's state. No detach is requested here, unlike
    // TextField::detachWithIME.
    IMEDispatcher::shared().dispatchKeyboardWillHide();
    GLView::shared().setIMEKeyboardState(false);
    IMEDispatcher::shared().dispatchKeyboardDidHide();
}

} // namespace engine
