// Text input from the soft keyboard. An IMEDelegate is anything that takes
// typed text: the engine's text fields, and controls that keep their own text
// (the rich edit, the numpad). The dispatcher knows the one attached to the
// keyboard and hands it what is typed; a new attach detaches the old one
// first (asking both), and detachCurrent lets the client close input from
// anywhere (World/MainGUI detachCurrentWithIME). A delegate that is destroyed
// leaves the dispatcher. GL thread only.
#pragma once

#include <string>

namespace engine {

class IMEDelegate {
public:
    virtual ~IMEDelegate();

    // Through the dispatcher; the answer is whether it is attached after.
    virtual bool attachWithIME();
    virtual bool detachWithIME();
    // Asked before; told after.
    virtual bool canAttachWithIME() { return false; }
    virtual void didAttachWithIME() {}
    virtual bool canDetachWithIME() { return false; }
    virtual void didDetachWithIME() {}
    // UTF-8 as the keyboard sends it; `length` in bytes.
    virtual void insertText(char const* /*text*/, int /*length*/) {}
    virtual void deleteBackward() {}
    virtual void deleteForward() {}
    // The text the keyboard starts from, UTF-8.
    virtual std::string getContentText() { return {}; }
    virtual void setText(char const* /*text*/, int /*length*/) {}
    virtual void keyboardWillShow() {}
    virtual void keyboardDidShow() {}
    virtual void keyboardWillHide() {}
    virtual void keyboardDidHide() {}
};

class IMEDispatcher {
public:
    static IMEDispatcher& shared();
    IMEDispatcher(IMEDispatcher const&) = delete;
    IMEDispatcher& operator=(IMEDispatcher const&) = delete;

    // True when `delegate` is attached after the call: already attached, or
    // it agreed (canAttach) and the attached one, if any, agreed to leave
    // (canDetach), which is then told (didDetach) before the new one
    // (didAttach).
    bool attachDelegateWithIME(IMEDelegate* delegate);
    // True when `delegate` was attached and agreed to leave.
    bool detachDelegateWithIME(IMEDelegate* delegate);
    // The attached delegate's own detachWithIME, when there is one.
    void detachCurrent();
    IMEDelegate* getCurrent() const { return current_; }
    bool isAttached(IMEDelegate const* delegate) const { return delegate && delegate == current_; }
    // Forgets the delegate without telling it (its destructor).
    void removeDelegate(IMEDelegate* delegate);

    // From the keyboard to the attached delegate; nothing without one.
    void dispatchInsertText(char const* text, int length);
    void dispatchDeleteBackward();
    void dispatchDeleteForward();
    std::string getContentText();
    void dispatchKeyboardWillShow();
    void dispatchKeyboardDidShow();
    void dispatchKeyboardWillHide();
    void dispatchKeyboardDidHide();

private:
    IMEDispatcher() = default;

    IMEDelegate* current_ = nullptr;
};

} // namespace engine
