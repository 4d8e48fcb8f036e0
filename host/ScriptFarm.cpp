// The script's "farm" step: a player's gathering on the location and his
// profession afterwards. It taps the farm point the location shows, and in
// the hint that opens beside it the gathering's button; once the
// gathering's results (the items and the experience) are shown and looked
// at, it closes them, opens "Профессии" from the main menu and the active
// profession's row, and looks at the profession with its rank, points and
// ladder, ending with the window open.
#include "host/Script.h"
#include "host/ScriptWidgets.h"

#include "animation/swf/TSWFAnimations.h"
#include "area/GUIArea.h"
#include "area/map/AreaMap.h"
#include "area/objects/FarmObjects.h"
#include "gui/controls/GUIFrameButton.h"
#include "gui/toolkit/Expand.h"
#include "gui/windows/professions/FarmFrame.h"
#include "gui/windows/professions/FarmPage.h"
#include "gui/windows/professions/GUIProcessResults.h"
#include "gui/windows/professions/GUIProfAlt.h"
#include "gui/windows/professions/ReputationsList.h"
#include "messages/records/FarmRecords.h"
#include "templates/ProfessionTemplates.h"
#include "user/UserVO.h"

#include <cstdio>
#include <string>

namespace host {

namespace {

using namespace widgets;

constexpr int kFarmMostTaps = 6;

enum Stage { OnLocation, Results, Menu, Window, Done };

// The farm point the location shows, its picture drawn.
FarmPointObject* shownFarmPoint(AreaMap& map) {
    for (auto const& object : map.getFarmObjects()) {
        auto* const point = dynamic_cast<FarmPointObject*>(object.get());
        if (point && point->getFarmPoint() && point->getBodyPlayer() &&
            point->getBodyPlayer()->getIsVisible() && !object->getIsRemoved())
            return point;
    }
    return nullptr;
}

void say(long frame, std::string const& what, double now) {
    std::printf("morvik-host: frame %ld, %s, at %.0f ms\n", frame, what.c_str(), now);
    std::fflush(stdout);
}

} // namespace

bool Script::farm_(long frame) {
    bool const mayTap =
        taps_ < kFarmMostTaps && (lastTap_ < 0 || frame - lastTap_ >= kWindowTapInterval);
    World& world = World::sharedInstance();
    switch (tourStage_) {
    case OnLocation: {
        if (guiState() != 4 || !mayTap) return false;
        // The hint beside the point offers the gathering.
        if (auto* alt = findOnScreen<GUIProfAlt>(
                [](GUIProfAlt const& shownAlt) { return openAndShown(shownAlt); });
            alt && alt->getActionButton() && shown(alt->getActionButton().get())) {
            if (alt->getStateName() != "ready") return false;
            tap(*alt->getActionButton());
            tapped_(frame, "gathers the farm point");
            tourStage_ = Results;
            taps_ = 0;
            return false;
        }
        std::shared_ptr<MainGUI> const gui = mainGui();
        auto const area = gui ? std::dynamic_pointer_cast<GUIArea>(gui->getMainArea()) : nullptr;
        AreaMap* const map = area ? area->getAreaMapPtr().get() : nullptr;
        FarmPointObject* const point = map ? shownFarmPoint(*map) : nullptr;
        if (point == nullptr) return false;
        if (tapOnMap(*map, *point)) tapped_(frame, "taps the farm point");
        return false;
    }
    case Results: {
        auto* const results = findOnScreen<GUIProcessResults>(
            [](GUIProcessResults const& window) { return openAndShown(window); });
        if (results == nullptr) return false;
        if (tourMark_ == 0) {
            tourMark_ = frame;
            int items = 0;
            for (auto const& [id, count] : results->getAwardsFrame()->getDroppedItems())
                items += count;
            int experience = 0;
            for (auto const& [name, amount] : results->getAwardsFrame()->getAttributes())
                experience += amount;
            say(frame,
                "the gathering's results show " + std::to_string(items) + " items and " +
                    std::to_string(experience) + " experience",
                now_());
        }
        if (frame - tourMark_ < kWindowLookFrames || !mayTap || !results->getCloseButton() ||
            !shown(results->getCloseButton().get()))
            return false;
        tap(*results->getCloseButton());
        tapped_(frame, "closes the gathering's results");
        tourStage_ = Menu;
        taps_ = 0;
        return false;
    }
    case Menu: {
        if (moduleOpen("professions")) {
            tourStage_ = Window;
            tourMark_ = frame;
            return false;
        }
        if (guiState() != 4 || !mayTap ||
            findOnScreen<GUIProcessResults>(
                [](GUIProcessResults const& window) { return openAndShown(window); }))
            return false;
        GUIButtonPanelItem* const button = menuItem("professions");
        if (button == nullptr) return false;
        if (GUIWidget* const arrow = menuArrowTowards(*button)) {
            // Scrolling takes as many taps as the column is long.
            tap(*arrow);
            lastTap_ = frame;
            say(frame, "the script scrolls the menu", now_());
            return false;
        }
        tap(*button);
        tapped_(frame, "opens the professions from the menu");
        return false;
    }
    case Window: {
        auto* const page = findOnScreen<Gui::Professions::Farm::Page>(any);
        Prof const* const prof = world.getProfById(world.user().getActiveFarmProf());
        Reputation const* const reputation =
            prof ? world.getReputationById(prof->get<"reputationId">()) : nullptr;
        if (page == nullptr || !page->getFrame() || reputation == nullptr) return false;
        if (page->getFrame()->getReputation() != reputation) {
            // The active profession's row opens its ladder of ranks.
            auto* const group = findShown<Gui::Expand::GroupItem::Frame>(
                page, [&](Gui::Expand::GroupItem::Frame const& row) {
                    auto const inner = std::dynamic_pointer_cast<Gui::Reputations::List::GroupItem>(
                        row.getExpandButtonFrameInnerWidget());
                    return inner && inner->getReputationId() == reputation->get<"id">();
                });
            if (group == nullptr || !group->getHeaderButton() || !mayTap ||
                frame - tourMark_ < kWindowLookFrames)
                return false;
            tap(*group->getHeaderButton());
            tapped_(frame, "opens the active profession");
            tourMark_ = frame;
            return false;
        }
        // Its ladder unfolds before it is read.
        if (frame - tourMark_ < 2 * kWindowLookFrames) return false;
        say(frame,
            "the professions window shows " + prof->get<"title">() + " with " +
                std::to_string(long(world.user().getAttr(reputation->get<"attr">()))) + " points",
            now_());
        tourStage_ = Done;
        return true;
    }
    default:
        return true;
    }
}

} // namespace host
