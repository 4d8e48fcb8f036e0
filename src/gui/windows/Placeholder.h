// What is left of the stand-ins of unbuilt windows: CallRecord, which keeps
// calls made of an object, in order, as "name(arguments)" (the main GUI's
// windows screen keeps a few of the calls windows make of it), and
// PlaceholderPanel, a frame that only shows its title (the chat's user menu
// popup). GL thread.
#pragma once

#include "gui/core/GUIFrame.h"

#include <string>
#include <type_traits>
#include <vector>

namespace Gui::Windows {

// The calls kept of an object.
class CallRecord {
public:
    std::vector<std::string> const& getCalls() const { return calls_; }
    void clearCalls() { calls_.clear(); }

protected:
    // Numbers, flags and texts are kept as text; other arguments as "_".
    template <class... Args> void record_(char const* name, Args const&... args) {
        std::string call = name;
        call += '(';
        bool first = true;
        ((call += (first ? "" : ", "), call += argText_(args), first = false), ...);
        call += ')';
        calls_.push_back(std::move(call));
    }

private:
    template <class T> static std::string argText_(T const& value) {
        if constexpr (std::is_same_v<T, bool>)
            return value ? "true" : "false";
        else if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T>)
            return std::to_string(static_cast<long long>(value));
        else if constexpr (std::is_convertible_v<T const&, std::string const&>)
            return '"' + std::string(value) + '"';
        else
            return "_";
    }
    std::vector<std::string> calls_;
};

// A frame showing its title in a label; sized to the label unless a size is
// given.
class PlaceholderPanel : public GUIFrame, public CallRecord {
public:
    PlaceholderPanel(std::string const& moduleName, std::string title);
    PlaceholderPanel(std::string const& moduleName, std::string title, int width, int height);
    void init_construct() override;
    std::string const& getTitle() const { return title_; }

private:
    std::string title_;
    bool autoSize_ = true;
};

} // namespace Gui::Windows
