// GUILoader: the waiting popup of the main screen: a turning gear, when
// titled a countdown to a server time over a dimmed screen, and when the
// action may be cut short the button "Прервать", which asks the server to
// interrupt it. The main GUI holds one (module "main_gear") and shows it
// through showLoader / hideLoader. GUILoaderTimer is its title and countdown.
// GL thread.
#pragma once

#include "gui/controls/GUIFrameButton.h"
#include "gui/controls/GUILabel.h"
#include "gui/controls/GUISmallFrames.h"
#include "gui/core/GUIFrame.h"

#include <functional>
#include <memory>
#include <string>

class GUILoaderTimer : public GUIFrame {
public:
    static std::shared_ptr<GUILoaderTimer> loaderTimer() {
        return Morvik::create<GUILoaderTimer>();
    }
    void init_construct() override;

    // Keeps the end time (server seconds), shows the title, empties the time.
    void setTitle(std::string const& title, double endTime);
    // Runs once when the countdown expires.
    void setTimeOutFunc(std::function<void()> callback) { timeOut_ = std::move(callback); }
    // Once a second: "(N сек.)" while whole seconds are left, then hides the
    // loader, runs the callback once and shows "(еще чуть-чуть)".
    void clientUpdate(float dt) override;

    std::shared_ptr<GUILabel> const& getTitleLabel() const { return titleLabel_; }
    std::shared_ptr<GUILabel> const& getTimeLabel() const { return timeLabel_; }

private:
    double endTime_ = 0;
    std::shared_ptr<GUILabel> titleLabel_;
    std::shared_ptr<GUILabel> timeLabel_;
    std::function<void()> timeOut_;
    float tick_ = 1;
};

class GUILoader : public GUIFrame {
public:
    static std::shared_ptr<GUILoader> loader(std::string const& moduleName) {
        return Morvik::create<GUILoader>(moduleName);
    }
    explicit GUILoader(std::string const& moduleName);
    void init_construct() override;

    // Shows the gear, with a title the countdown to endTime, and with
    // abortable the abort button; the callback runs when the player aborts
    // or the countdown expires. Showing an open loader closes it first.
    void showWithData(std::string const& title, double endTime, bool abortable,
                      std::function<void()> const& callback);
    bool hasTitle() const { return hasTitle_; }

    void onClose() override;
    void visit() override;
    // Its drawing reads more than it hands the change signal: a kept
    // picture of it is drawn again every frame.
    bool hashContent(engine::ContentHash&) const override { return false; }

    std::shared_ptr<GUISimpleGear> const& getGear() const { return gear_; }
    std::shared_ptr<GUILoaderTimer> const& getTimer() const { return timer_; }
    // Present only while shown with abort allowed.
    std::shared_ptr<GUIFrameButton> const& getAbortButton() const { return abortButton_; }

private:
    std::shared_ptr<GUISimpleGear> gear_;
    std::shared_ptr<GUILoaderTimer> timer_;
    std::shared_ptr<GUIFrameButton> abortButton_;
    bool hasTitle_ = false;
};
