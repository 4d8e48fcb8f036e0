// What the host's script steps share: finding the widgets shown on the main
// screen and tapping them as a finger would. GL thread only.
#pragma once

#include "gui/controls/GUIScrollPanel.h"
#include "gui/core/GUIWidget.h"
#include "gui/main/MainGUI.h"
#include "gui/main/hud/GUIButtonPanelItem.h"
#include "platform/engine/Director.h"
#include "world/World.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace host::widgets {

// The windows' steps: frames between one tap and the next, how long a
// window's content is looked at before the step goes on, and how often a
// tap is tried before the step gives up on it.
constexpr long kWindowTapInterval = 45;
constexpr long kWindowLookFrames = 30;
constexpr int kWindowMostTaps = 4;

// Shown when it and every node above it are.
inline bool shown(engine::Node const* node) {
    for (; node != nullptr; node = node->getParent())
        if (!node->getIsVisible()) return false;
    return true;
}

template <class T> T* findShown(engine::Node* node, auto const& accept) {
    if (node == nullptr || !node->getIsVisible()) return nullptr;
    if (auto* found = dynamic_cast<T*>(node); found && accept(*found)) return found;
    for (auto const& child : node->getChildren())
        if (T* found = findShown<T>(child.get(), accept)) return found;
    return nullptr;
}

template <class T> void findAll(engine::Node* node, std::vector<T*>& out) {
    if (node == nullptr) return;
    if (auto* found = dynamic_cast<T*>(node)) out.push_back(found);
    for (auto const& child : node->getChildren()) findAll<T>(child.get(), out);
}

inline auto const any = [](auto const&) { return true; };

inline std::shared_ptr<MainGUI> mainGui() {
    return World::sharedInstance().gui();
}

template <class T> T* findOnScreen(auto const& accept) {
    std::shared_ptr<MainGUI> const gui = mainGui();
    return gui ? findShown<T>(gui.get(), accept) : nullptr;
}

// The main menu's button that opens the module.
inline GUIButtonPanelItem* menuItem(std::string const& code) {
    return findOnScreen<GUIButtonPanelItem>(
        [&](GUIButtonPanelItem const& item) { return item.getCode() == code; });
}

// A finger down and up at a point of the world (y up), through the director
// as the device's input would come.
inline void tapAt(engine::Point const& at) {
    engine::Director& director = engine::Director::shared();
    engine::Point const inView{at.x, director.getWinSize().height - at.y};
    auto const finger = std::make_shared<engine::Touch>(1, inView);
    director.handleTouchesBegan({finger});
    director.handleTouchesEnded({finger});
}

// At the widget's centre.
inline void tap(GUIWidget& widget) {
    tapAt(
        widget.convertToWorldSpace({float(widget.getWidth()) / 2, float(widget.getHeight()) / 2}));
}

inline int guiState() {
    std::shared_ptr<MainGUI> const gui = mainGui();
    return gui ? static_cast<int>(gui->getState()) : -1;
}

inline bool moduleOpen(std::string const& name) {
    std::shared_ptr<MainGUI> const gui = mainGui();
    if (!gui) return false;
    auto const& open = gui->getOpenModules();
    return std::find(open.begin(), open.end(), name) != open.end();
}

inline bool openAndShown(GUIWidget const& widget) {
    return widget.isOpen() && shown(&widget);
}

inline float worldY(GUIWidget& widget, float y) {
    return widget.convertToWorldSpace({0, y}).y;
}

// The menu column shows the item whole; when it is scrolled out, the
// column's arrow on its side is what a player taps (returned; null when
// the item is in view or no arrow is shown).
inline GUIWidget* menuArrowTowards(GUIButtonPanelItem& item) {
    GUIScrollPanel* panel = nullptr;
    for (engine::Node* node = item.getParent(); node && !panel; node = node->getParent())
        panel = dynamic_cast<GUIScrollPanel*>(node);
    if (panel == nullptr) return nullptr;
    float const half = float(item.getHeight()) / 2;
    float const centre = worldY(item, half);
    float const bottom = worldY(*panel, 0), top = worldY(*panel, float(panel->getHeight()));
    bool const below = centre - half < bottom + half;
    bool const above = centre + half > top - half;
    if (!below && !above) return nullptr;
    // The arrow at the column's end on the item's side.
    GUIWidget* chosen = nullptr;
    float chosenAt = 0;
    for (auto const& arrow : {panel->getStartButton(), panel->getEndButton()}) {
        if (!arrow || !shown(arrow.get())) continue;
        float const at = worldY(*arrow, float(arrow->getHeight()) / 2);
        if (chosen == nullptr || (below ? at < chosenAt : at > chosenAt)) {
            chosen = arrow.get();
            chosenAt = at;
        }
    }
    return chosen;
}

// A tap on an object the location's map draws, at the first point of its
// lower part that takes one; the map draws its objects itself, so the
// object's place is in the map's space. False when no such point does.
template <class Map, class Object> bool tapOnMap(Map& map, Object& object) {
    for (float up = 4; up <= 120; up += 4) {
        engine::Point const at = object.convertToWorldSpace({0, up});
        if (!object.isIntersect(at)) continue;
        tapAt(map.convertToWorldSpace(at));
        return true;
    }
    return false;
}

} // namespace host::widgets
