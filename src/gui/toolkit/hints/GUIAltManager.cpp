// GUIAltManager: the kinds of hint and the one-at-a-time rule. GL thread.
#include "gui/toolkit/hints/GUIAltManager.h"

#include "gui/toolkit/hints/GUICellAlt.h"
#include "gui/toolkit/hints/GUIExpAlt.h"
#include "gui/toolkit/hints/GUITextAlts.h"
#include "gui/toolkit/hints/GUIValueAlts.h"

#include <functional>
#include <utility>

// Turns a payload's type into a hint object and keeps that hint as a child of the manager's frame.
// showAltForWidget first removes the current hint, then builds, numbers, adds and places the new
// one in that order. currentAlt_ and currentAltId_ change together, so a null hint goes with the
// number 0. hideAltForWidget compares numbers before it removes anything, which makes a late call
// for a replaced hint harmless.
int GUIAltManager::ALT_ID = 0;

void GUIAltManager::init_construct() {
    GUIFrame::init_construct();
    currentAlt_.reset();
    currentAltId_ = 0;
    setIsForeground(true);
    setIsTransparent(true);
    setIsMoveTopSelected(true);
    onResize();
}

// Without a main GUI the old size stays, so this has to run again once there is one.
void GUIAltManager::onResize() {
    if (GUIFrame* gui = Hints::guiFrame()) setWidthAndHeight(gui->getWidth(), gui->getHeight());
}

std::shared_ptr<GUIBaseAlt> GUIAltManager::constructAlt(EventData const& payload) {
    using Make = std::shared_ptr<GUIBaseAlt> (*)(EventData const&);
    // Tested in this order; the first exact match wins.
    static std::pair<char const*, Make> const kinds[] = {
        {"cell", [](EventData const& p) -> std::shared_ptr<GUIBaseAlt> { return GUICellAlt::cellAlt(p); }},
        {"task", [](EventData const& p) -> std::shared_ptr<GUIBaseAlt> { return Morvik::create<GUITaskAlt>(p); }},
        {"text", [](EventData const& p) -> std::shared_ptr<GUIBaseAlt> { return Morvik::create<GUITextAlt>(p); }},
        {"timer", [](EventData const& p) -> std::shared_ptr<GUIBaseAlt> { return Morvik::create<GUITimerAlt>(p); }},
        {"exp", [](EventData const& p) -> std::shared_ptr<GUIBaseAlt> { return Morvik::create<GUIExpAlt>(p); }},
        {"rank", [](EventData const& p) -> std::shared_ptr<GUIBaseAlt> { return Morvik::create<GUIExpAlt>(p); }},
        {"rank2", [](EventData const& p) -> std::shared_ptr<GUIBaseAlt> { return Morvik::create<GUIExpAlt>(p); }},
        {"userIcon", [](EventData const& p) -> std::shared_ptr<GUIBaseAlt> { return Morvik::create<GUIHealAlt>(p); }},
        {"dragonIcon", [](EventData const& p) -> std::shared_ptr<GUIBaseAlt> { return Morvik::create<GUIHealAlt>(p); }},
        {"mountIcon", [](EventData const& p) -> std::shared_ptr<GUIBaseAlt> { return Morvik::create<GUIHealAlt>(p); }},
        {"fightUser", [](EventData const& p) -> std::shared_ptr<GUIBaseAlt> { return Morvik::create<GUIHealAlt>(p); }},
        {"ship", [](EventData const& p) -> std::shared_ptr<GUIBaseAlt> { return Morvik::create<GUIShipAlt>(p); }},
        {"inst", [](EventData const& p) -> std::shared_ptr<GUIBaseAlt> { return Morvik::create<GUIInstAlt>(p); }},
        {"profArea", [](EventData const& p) -> std::shared_ptr<GUIBaseAlt> { return Morvik::create<GUIProfessionAlt>(p); }},
        {"simpleCell", [](EventData const& p) -> std::shared_ptr<GUIBaseAlt> { return Morvik::create<GUISimpleCellAlt>(p); }},
    };
    // The whole payload goes to the chosen class, and several types may share one: exp, rank and
    // rank2 all build GUIExpAlt. The cell type goes through cellAlt because its result may be two
    // hints side by side.
    std::string const type = getEventData<std::string>(payload, "type", {});
    for (auto const& [name, make] : kinds)
        if (type == name) return make(payload);
    return nullptr;
}

int GUIAltManager::showAltForWidget(engine::Node* node, EventData const& payload) {
    // This happens before the type is looked up, so a payload of an unknown type still takes the
    // current hint away.
    if (currentAltId_ != 0) hideAltForWidget(currentAltId_);
    currentAlt_ = constructAlt(payload);
    if (!currentAlt_) return 0;
    // Counted up before use, so the first hint gets 1 and 0 stays free to mean no hint. A failed
    // build uses up no number.
    currentAltId_ = ++ALT_ID;
    addWidget(currentAlt_, 0, 0);
    currentAlt_->checkPosition(node);
    return currentAltId_;
}

void GUIAltManager::hideAltForWidget(int id) {
    // With hint 5 on screen, 4 does nothing, while 5 and -1 both remove it.
    if (id >= 0 && id != currentAltId_) return;
    if (currentAlt_) {
        // The hint may still be running its own frame step: it is released
        // here, not cleaned up.
        removeWidget(currentAlt_, false);
        currentAlt_.reset();
    }
    currentAltId_ = 0;
}
