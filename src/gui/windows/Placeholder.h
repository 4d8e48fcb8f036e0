// The placeholders of the game's windows and panels whose features are not
// built yet. Each such class (one per window, in its feature's folder) has
// its real name, creator and module name, shows its title, and keeps every
// call the main GUI makes of it, in order, as "name(arguments)": nothing it
// is asked to do happens, and what it answers is false or empty. A feature
// grows its class in place. GL thread.
#pragma once

#include "gui/core/GUIFrame.h"
#include "gui/toolkit/GUIWindow2.h"

#include <string>
#include <type_traits>
#include <vector>

namespace Gui::Windows {

// The calls kept by a placeholder.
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

// A standard window with the given module name and translated title, closed.
class PlaceholderWindow : public GUIWindow2, public CallRecord {
public:
    PlaceholderWindow(std::string const& moduleName, std::string title, Type type = WithTitle);
    void init_construct() override;

private:
    std::string title_;
};

// A frame of the HUD (a panel, a pad, a status) showing its title in a label;
// sized to the label unless a size is given.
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
