// The host's script: the sign-in road driven through the login screen's own
// widgets, a step at a time, one look per frame. "login" types the e-mail
// and the password into the sign-in form and taps its button (nothing to do
// when the stored account has signed in already); "enter" picks the first
// character when none is picked and taps the enter button; "wait:N" lets N
// frames pass; "await:login" waits until the sign-in form is shown and idle
// and prints where its e-mail field and its button are in the frame's pixels
// (from the top left), "await:game" until the main screen of play is up;
// "quit" ends the run.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace host {

class Script {
public:
    // "login,enter,wait:90,quit"; false (and `error` set) on an unknown step.
    bool parse(std::string const& text, std::string& error);
    void setCredentials(std::string email, std::string password);
    // Milliseconds since the program started, for the lines it prints.
    void setClock(std::function<double()> clock) { clock_ = std::move(clock); }

    // One look at the screen; false once "quit" is reached.
    bool step(long frame);
    bool finished() const { return next_ >= steps_.size(); }

private:
    struct Step {
        enum Kind { Login, Enter, Wait, AwaitLogin, AwaitGame, Quit } kind;
        long frames = 0;
    };
    bool run_(Step const& step, long frame);
    double now_() const;

    std::vector<Step> steps_;
    std::size_t next_ = 0;
    long waitUntil_ = -1;
    long lastTap_ = -1;  // the frame of the step's last tap
    long lastOpen_ = -1; // the frame a closed group of characters was opened
    int taps_ = 0;
    std::string email_, password_;
    std::function<double()> clock_;
};

// The text in the sign-in form's e-mail field, when the form is there.
std::optional<std::string> signInEmailText();

} // namespace host
