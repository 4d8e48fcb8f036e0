// The host's script: what a player does in the first minutes, driven through
// the screens' own widgets (a tap at the widget's place, found by its kind
// or its module name; text typed into fields), a step at a time, one look
// per frame. "login" types the e-mail and the password into the sign-in
// form and taps its button (nothing to do when the stored account has
// signed in already); "enter" picks the first character when none is picked
// and taps the enter button; "bag" taps the player's avatar, which opens the
// bag, and looks at it for a second; "close" taps the close button of the
// window on top; "chat:TEXT" types TEXT into the chat line and sends it with
// the keyboard's enter;
// "monster" taps a monster walking on the location and, in its panel,
// "Напасть", and ends once the fight screen is up (gui state 5); "fight"
// taps the attack button whenever it is offered, until the fight results
// are shown; "results" closes them after a second and ends back on the location (gui
// state 4); "sea" opens the location's links and taps "В море", the link
// the player's ship sails out by, says when the sea battle's screen is up
// and, once the battle is over, when the player is back on land (gui state
// 4 on the home location), picking the ammunition and firing whenever the
// ammunition panel is offered; "store" (ScriptStore.cpp) opens the
// location's objects, taps the store's row and buys a good in the store
// window; "auction", "achievements" and "settings"
// (ScriptTourB.cpp) open their window by its button in the main menu and
// play it through; "clan" (ScriptClan.cpp) opens the clan window by its
// menu button and looks at the clan list, the members with their ranks,
// the ranks and the ledger of the clan's treasury and chest; "bank"
// (ScriptBank.cpp) opens the bank by the top panel's button, buys its
// smallest offer and exchanges a real for game money; "farm"
// (ScriptFarm.cpp) taps the location's farm point and gathers it, closes
// the results and opens the professions; "quest" (ScriptQuest.cpp) takes
// the quest of the NPC listed among the location's people, meets its goal
// in a fight and hands it in; "wait:N" lets N frames pass; "shot:NAME"
// writes the frame and its labels as F12 does, named NAME (the steps that
// look at a window on the way, such as the quest's dialog, the task window,
// the world map and the location's passages, write theirs as they look);
// "await:login" waits until the sign-in form is shown and idle and prints
// where its e-mail field and its button are in the frame's pixels (from the
// top left), "await:game" until the main screen of play is up; "quit" ends
// the run.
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
    // Writes the frame just drawn and its labels under a name ("auction").
    void setShooter(std::function<void(std::string const& name)> shooter) {
        shooter_ = std::move(shooter);
    }

    // One look at the screen; false once "quit" is reached.
    bool step(long frame);
    bool finished() const { return next_ >= steps_.size(); }

    // The fight screen offers the player's attack: the round is drawn.
    static bool attackOffered();
    // The module name of the window on top of the main screen ("" when
    // none is open).
    static std::string topModule();
    // The lines the chat panel's channel tabs hold, as "from: text", once
    // each, in the order the first tab holding them got them.
    static std::vector<std::string> chatLines();

private:
    struct Step {
        enum Kind {
            Login,
            Enter,
            Bag,
            Close,
            Chat,
            Monster,
            Fight,
            Results,
            Sea,
            Farm,
            Store,
            TourA,
            Tour,
            Clan,
            Bank,
            Quest,
            Wait,
            Shot,
            AwaitLogin,
            AwaitGame,
            Quit
        } kind;
        long frames = 0;
        std::string text;
    };
    bool run_(Step const& step, long frame);
    bool login_(Step const& step, long frame);
    bool bag_(long frame);
    bool close_(long frame);
    bool chat_(Step const& step, long frame);
    bool monster_(long frame);
    bool fight_(long frame);
    bool results_(long frame);
    bool sea_(long frame);
    bool tapSeaTarget_(long frame);
    // The gathering and the professions (ScriptFarm.cpp).
    bool farm_(long frame);
    // The store's purchase (ScriptStore.cpp).
    bool store_(long frame);
    // The windows' tour (ScriptTourB.cpp): a step named by its window.
    static bool isTourStep(std::string const& name);
    bool tour_(Step const& step, long frame);
    // The character, the book, the map (ScriptTourA.cpp).
    static bool isTourAStep(std::string const& item);
    bool tourA_(Step const& step, long frame);
    bool journey_(Step const& step, long frame);
    // The clan window (ScriptClan.cpp).
    bool clan_(long frame);
    // The bank (ScriptBank.cpp): its offers, a purchase and the exchange.
    bool bank_(long frame);
    // The NPC's quest, taken, met and handed in (ScriptQuest.cpp).
    bool quest_(long frame);
    bool mayTap_(long frame) const;
    // The frame shot under `name`, once a run.
    void look_(std::string const& name);
    void tapped_(long frame, char const* what);
    // A tour step goes on to `phase` at `frame`: no tap made in it yet.
    void enterPhase_(int phase, long frame) {
        phase_ = phase;
        taps_ = 0;
        lastTap_ = -1;
        lastOpen_ = frame;
    }
    double now_() const;

    std::vector<Step> steps_;
    std::size_t next_ = 0;
    long waitUntil_ = -1;
    long lastTap_ = -1;  // the frame of the step's last tap
    long lastOpen_ = -1; // the frame a closed group of characters or a window was opened
    int taps_ = 0;
    std::string closing_; // the module the close (or chat) step closes
    int seaArea_ = 0;     // the location the sea step sailed from; 0 before it sails
    bool aimed_ = false;  // the sea step tapped a target
    int phase_ = 0;       // how far a tour step has come
    int noted_ = 0;       // what a tour step noted: the lot bid on, a setting's new value
    int tourStage_ = 0;   // how far a tour step has gone
    long tourMark_ = 0;   // what a tour step waits to see change
    int bagBefore_ = 0;   // how many of the good the store step buys the bag held
    std::string email_, password_;
    std::function<double()> clock_;
    std::function<void(std::string const&)> shooter_;
    std::vector<std::string> shot_; // the names shot so far
};

// The text in the sign-in form's e-mail field, when the form is there.
std::optional<std::string> signInEmailText();

} // namespace host
