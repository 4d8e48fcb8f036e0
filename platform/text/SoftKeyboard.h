// The soft keyboard stand-in: there is no device keyboard here, so tests and
// the host type on this one. It is the GL view's keyboard (shown or hidden,
// its kind 0 plain, 1 e-mail, 2 password, its return key) and sends what is
// typed to the attached field through the input-method dispatcher, as the
// device's keyboard does. GL thread only.
#pragma once

#include <string>

namespace engine {

class SoftKeyboard {
public:
    static bool isShown();
    static int getKeyboardType();
    static int getReturnKeyType();
    // The text the keyboard was shown with.
    static std::string const& getShownText();

    // What a player does on it; false (nothing sent) while it is hidden or
    // nothing is attached.
    static bool type(std::string const& utf8);
    static bool pressReturn() { return type("\n"); }
    static bool backspace();
    static bool deleteForward();
    // The player closes it: the attached field hears the keyboard go.
    static void hide();
};

} // namespace engine
