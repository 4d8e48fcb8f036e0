// GUITimer: a one-line label that counts down or up frame by frame on the
// frame time and writes the time after a fixed prefix in one of five
// formats (the battle screen's turn timer). It reads no server clock and
// reports nothing: owners stop or restart it.
//
// GUITimePeriod: a fixed number of seconds written as years, months, weeks,
// days, hours, minutes and seconds with translated unit abbreviations (the
// rich text's period tag).
//
// Times from the server are clamped to the int range before truncation;
// NaN shows 0. GL thread only.
#pragma once

#include "gui/controls/GUILabel.h"
#include "gui/controls/TextDecoration.h"
#include "gui/core/GUIFrame.h"

#include <memory>
#include <string>

class GUITimer : public GUIWidget {
public:
    static std::shared_ptr<GUITimer> timerWithText(std::string const& prefix,
                                                   std::string const& font);

    GUITimer(std::string prefix, std::string font);

    // Writes the text for `seconds` and takes the label's size; does not
    // store the seconds.
    void updateTime(double seconds);
    void setTime(double seconds);
    double getTime() const { return time_; }
    // 0 free form, 1 seconds, 2 minutes:seconds, 3 h:m:s, 4 h:m.
    void setTimeFormat(int format);
    void startTime(bool countDown);
    void stopTime() { running_ = false; }
    bool getIsRunning() const { return running_; }
    // Both take effect at the next updateTime.
    void hideTime(bool hidden) { hidden_ = hidden; }
    void setText(std::string const& prefix) { prefix_ = prefix; }
    void setTextColor(engine::Color3B const& color);
    void setTextOpacity(int opacity);
    std::shared_ptr<GUILabel> const& getLabel() const { return label_; }

    // The text for `seconds` in `format` after `prefix`.
    static std::string formatTime(std::string const& prefix, double seconds, int format);

    void clientUpdate(float dt) override;

private:
    bool running_ = false;
    double time_ = 0;
    int format_ = 0;
    bool countDown_ = true;
    std::string prefix_;
    std::string font_;
    std::shared_ptr<GUILabel> label_;
    bool hidden_ = false;
};

class GUITimePeriod : public GUIFrame {
public:
    static std::shared_ptr<GUITimePeriod> timePeriod(int seconds, TextDecoration const& decoration);

    GUITimePeriod(int seconds, TextDecoration decoration);

    void setPeriod(int seconds);
    std::shared_ptr<GUILabel> const& getLabel() const { return label_; }
    // "1г. 1мес. 1н. 3д. ": every non-zero unit from the year down, each
    // ending in a space; 0 gives the second unit.
    static std::string formatPeriod(int seconds);

private:
    TextDecoration decoration_;
    std::shared_ptr<GUILabel> label_;
};
