// TutorialManager: the process-wide state of the client tutorial, as far as
// the main screen asks of it: whether a tutorial runs (touches then dismiss
// nothing) and whether its pad is on screen (the back key then closes no
// window). The tutorial runner names the tutorial it starts and clears it
// when done. GL thread.
#pragma once

#include <memory>
#include <string>

class TutorialManager {
public:
    static TutorialManager& sharedInstance();
    // Drops the instance; the next sharedInstance() makes a fresh one.
    static void resetSharedInstance();

    bool tutorialInProgress() const { return !current_.empty(); }
    std::string const& getTutorialInProgress() const { return current_; }
    void setTutorialInProgress(std::string name) { current_ = std::move(name); }
    // The main screen's tutorial pad ("tutorialPad") exists and is open.
    bool tutorialOnScreen() const;
    void clear() { current_.clear(); }

private:
    std::string current_;
};
