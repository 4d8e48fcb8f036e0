/*
 * Keeps one pointer to the delegate that takes typed text and moves it between delegates by asking
 * first and telling afterwards. Attach and detach calls made on a delegate land in the dispatcher,
 * which changes the pointer between the can and did callbacks, so a did callback already sees the
 * new state. The dispatch calls forward to whatever the pointer holds at that moment.
 */
#include "platform/text/IMEDispatcher.h"

namespace engine {

IMEDelegate::~IMEDelegate() {
    // The derived part is already destroyed here, so the pointer is dropped without calling back
    // into the delegate.
    IMEDispatcher::shared().removeDelegate(this);
}

bool IMEDelegate::attachWithIME() {
    return IMEDispatcher::shared().attachDelegateWithIME(this);
}

bool IMEDelegate::detachWithIME() {
    return IMEDispatcher::shared().detachDelegateWithIME(this);
}

IMEDispatcher& IMEDispatcher::shared() {
    // Never deleted, so a delegate destroyed during program exit can still reach it.
    static IMEDispatcher* instance = new IMEDispatcher;
    return *instance;
}

bool IMEDispatcher::attachDelegateWithIME(IMEDelegate* delegate) {
    if (!delegate) return false;
    if (delegate == current_) return true;
    IMEDelegate* old = current_;
    // Both sides are asked before anything changes; a refusal leaves the old delegate attached.
    if (old && !old->canDetachWithIME()) return false;
    if (!delegate->canAttachWithIME()) return false;
    current_ = delegate;
    if (old) old->didDetachWithIME();
    // The old one's leaving may have attached something else.
    if (current_ != delegate) return false;
    delegate->didAttachWithIME();
    // didAttachWithIME may itself have detached or replaced the delegate.
    return current_ == delegate;
}

bool IMEDispatcher::detachDelegateWithIME(IMEDelegate* delegate) {
    if (!delegate || delegate != current_) return false;
    if (!delegate->canDetachWithIME()) return false;
    // Cleared before the callback, which may then attach another delegate without this one being
    // asked again.
    current_ = nullptr;
    delegate->didDetachWithIME();
    return true;
}

void IMEDispatcher::detachCurrent() {
    // Goes through the virtual call, so an override such as TextField's also hides the keyboard.
    if (current_) current_->detachWithIME();
}

void IMEDispatcher::removeDelegate(IMEDelegate* delegate) {
    if (delegate && delegate == current_) current_ = nullptr;
}

void IMEDispatcher::dispatchInsertText(char const* text, int length) {
    if (current_ && text && length > 0) current_->insertText(text, length);
}

void IMEDispatcher::dispatchDeleteBackward() {
    if (current_) current_->deleteBackward();
}

void IMEDispatcher::dispatchDeleteForward() {
    if (current_) current_->deleteForward();
}

std::string IMEDispatcher::getContentText() {
    return current_ ? current_->getContentText() : std::string();
}

void IMEDispatcher::dispatchKeyboardWillShow() {
    if (current_) current_->keyboardWillShow();
}

void IMEDispatcher::dispatchKeyboardDidShow() {
    if (current_) current_->keyboardDidShow();
}

void IMEDispatcher::dispatchKeyboardWillHide() {
    if (current_) current_->keyboardWillHide();
}

void IMEDispatcher::dispatchKeyboardDidHide() {
    if (current_) current_->keyboardDidHide();
}

} // namespace engine
