// GUITimer and GUITimePeriod. GL thread only.
#include "gui/controls/GUITimer.h"

#include "app/text/Format.h"
#include "app/text/Translate.h"
#include "app/text/Utils.h"

#include <initializer_list>

namespace {

// "%s" then each part as "%i", a "0" in front of parts of 9 or less.
std::string paddedPattern(std::initializer_list<int> parts) {
    // The pattern depends on the values, so the caller must pass the same parts in the same order
    // to format. Parts 5 and 42 give "%s0%i:%i", which prints as 05:42.
    std::string pattern = "%s";
    bool first = true;
    for (int part : parts) {
        if (!first) pattern += ':';
        first = false;
        pattern += part > 9 ? "%i" : "0%i";
    }
    return pattern;
}

} // namespace

// ---- GUITimer ----

std::shared_ptr<GUITimer> GUITimer::timerWithText(std::string const& prefix,
                                                  std::string const& font) {
    return Morvik::create<GUITimer>(prefix, font);
}

GUITimer::GUITimer(std::string prefix, std::string font)
    : prefix_(std::move(prefix)), font_(std::move(font)) {
    // The label must exist before updateTime, which writes to it and takes the widget's size from
    // it.
    label_ = GUILabel::labelWithString(prefix_, font_, 0, 0, false);
    addChild(label_, 0);
    updateTime(0);
}

std::string GUITimer::formatTime(std::string const& prefix, double seconds, int format) {
    int const s = Utils::toIntClamped(seconds);
    // Each part is the remainder below the next larger unit: 93784 seconds are 1 day, 2 hours, 3
    // minutes and 4 seconds. Format 0 prints that as "1d, 2h" and format 3 as "02:03:04", without
    // the day.
    int const days = s / 86400, hours = s / 3600 % 24, minutes = s / 60 % 60, secs = s % 60;
    switch (format) {
    case 0:
        // Format 0 keeps two neighbouring units, chosen by size: days and hours, hours and
        // minutes, or minutes and seconds below one hour.
        if (s >= 86400) return Morvik::format("%s%id, %ih", prefix, days, hours);
        if (hours < 1) return Morvik::format("%s%im, %is", prefix, minutes, secs);
        return Morvik::format("%s%ih, %im", prefix, hours, minutes);
    case 1:
        return Morvik::format(paddedPattern({secs}), prefix, secs);
    case 2:
        return Morvik::format(paddedPattern({minutes, secs}), prefix, minutes, secs);
    case 3:
        return Morvik::format(paddedPattern({hours, minutes, secs}), prefix, hours, minutes, secs);
    case 4:
        return Morvik::format(paddedPattern({hours, minutes}), prefix, hours, minutes);
    default:
        // An unknown format gives an empty text, without even the prefix.
        return {};
    }
}

// Draws the given time without storing it; setTime does both. The widget takes the label's size,
// so it grows and shrinks with the text.
void GUITimer::updateTime(double seconds) {
    label_->setString(hidden_ ? Morvik::format("%s", prefix_)
                              : formatTime(prefix_, seconds, format_));
    setWidthAndHeight(label_->getWidth(), label_->getHeight());
}

void GUITimer::setTime(double seconds) {
    time_ = seconds;
    updateTime(time_);
}

void GUITimer::setTimeFormat(int format) {
    format_ = format;
    updateTime(time_);
}

// Counting goes on from the stored time, so a countdown needs setTime first.
void GUITimer::startTime(bool countDown) {
    running_ = true;
    countDown_ = countDown;
}

void GUITimer::setTextColor(engine::Color3B const& color) {
    label_->setColor(color);
}

void GUITimer::setTextOpacity(int opacity) {
    // Only the low eight bits count: 255 is opaque, 256 wraps to 0.
    label_->setOpacity(std::uint8_t(opacity & 0xFF));
}

void GUITimer::clientUpdate(float dt) {
    // Remembered because a countdown clears running_ in the frame it reaches zero; testing
    // running_ afterwards would leave the final 0 undrawn.
    bool const wasRunning = running_;
    if (running_) {
        if (countDown_) {
            time_ -= dt;
            if (time_ <= 0) {
                time_ = 0;
                running_ = false;
            }
        } else {
            time_ += dt;
        }
    }
    if (wasRunning) updateTime(time_);
    GUIWidget::clientUpdate(dt);
}

// ---- GUITimePeriod ----

std::shared_ptr<GUITimePeriod> GUITimePeriod::timePeriod(int seconds,
                                                         TextDecoration const& decoration) {
    return Morvik::create<GUITimePeriod>(seconds, decoration);
}

GUITimePeriod::GUITimePeriod(int seconds, TextDecoration decoration)
    : decoration_(std::move(decoration)) {
    setPeriod(seconds);
    setIsAutoWidth(true);
    setIsAutoHeight(true);
    setLayout(LayoutRow, 0);
}

std::string GUITimePeriod::formatPeriod(int seconds) {
    struct Unit {
        int seconds;
        char const* text;
    };
    // Largest unit first, as each step takes what the larger ones left. A month is 30 days and a
    // year is 12 such months, 360 days.
    static constexpr Unit kUnits[] = {{31104000, "г. "}, {2592000, "мес. "}, {604800, "н. "},
                                      {86400, "д. "},    {3600, "ч. "},      {60, "м. "},
                                      {1, "с. "}};
    std::string text;
    int rest = seconds;
    for (auto const& unit : kUnits) {
        int const q = rest / unit.seconds;
        // Units with a zero count are skipped: 90061 gives one day, one hour, one minute and one
        // second, and 7200 just two hours. A period of 0 still prints zero seconds, so the text is
        // not empty.
        if (q != 0 || (unit.seconds == 1 && seconds == 0))
            text += Utils::itoa(q) + Morvik::translate(unit.text);
        rest -= q * unit.seconds;
    }
    return text;
}

void GUITimePeriod::setPeriod(int seconds) {
    std::string const text = formatPeriod(seconds);
    // The label is made on the first call, from the constructor; later calls change its text and
    // keep its font and colour.
    if (label_) {
        label_->setString(text);
        return;
    }
    label_ = GUILabel::labelWithString(text, decoration_.fontFace, 0, 0, false);
    label_->setColor(decoration_.color);
    addWidget(label_, 0);
}
