// One button of an alert: its title (mark-up), its skin colour name ("Green",
// "Red"), the tag it reports to the main GUI when pressed without a function
// of its own (0 unless given), whether pressing it closes the alert (absent:
// the alert decides), and that function. With a check function it is a check
// box instead, labelled with the title, starting in its checked state (not
// checked unless set) and reporting every new state. A copy carries the
// functions along.
// Passed by value to ScreenPort::showAlert (the areas below the screens build
// these). GL thread.
#pragma once

#include <boost/optional.hpp>

#include <functional>
#include <string>
#include <utility>

class GUIAlertButtonWithTag {
public:
    GUIAlertButtonWithTag(std::string title, std::string colour, int tag = 0,
                          boost::optional<bool> closable = boost::none)
        : title_(std::move(title)), colour_(std::move(colour)), tag_(tag), closable_(closable) {}
    GUIAlertButtonWithTag(std::string title, std::string colour, int tag,
                          boost::optional<bool> closable, std::function<void()> onPress)
        : title_(std::move(title)), colour_(std::move(colour)), tag_(tag), closable_(closable),
          onPress_(std::move(onPress)) {}
    // A button that runs `onPress`, with tag 0 and closing left to the alert.
    GUIAlertButtonWithTag(std::string title, std::string colour, std::function<void()> onPress)
        : GUIAlertButtonWithTag(std::move(title), std::move(colour), 0, boost::none,
                                std::move(onPress)) {}

    std::string const& getTitle() const { return title_; }
    std::string const& getColor() const { return colour_; }
    int getTag() const { return tag_; }
    boost::optional<bool> getIsClossableOptional() const { return closable_; }
    std::function<void()> const& getOnPress() const { return onPress_; }
    std::function<void(bool)> const& getCheckFunction() const { return checkFunction_; }
    bool getIsChecked() const { return isChecked_; }

    void setTitle(std::string title) { title_ = std::move(title); }
    void setColor(std::string colour) { colour_ = std::move(colour); }
    void setTag(int tag) { tag_ = tag; }
    void setIsClossableOptional(boost::optional<bool> closable) { closable_ = closable; }
    void setOnPress(std::function<void()> onPress) { onPress_ = std::move(onPress); }
    void setCheckFunction(std::function<void(bool)> check) { checkFunction_ = std::move(check); }
    void setIsChecked(bool checked) { isChecked_ = checked; }

private:
    std::string title_;
    std::string colour_;
    int tag_;
    boost::optional<bool> closable_;
    std::function<void()> onPress_;
    std::function<void(bool)> checkFunction_;
    bool isChecked_ = false;
};
