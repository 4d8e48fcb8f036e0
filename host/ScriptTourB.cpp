// The tour's steps through the trade and the player's own windows, each
// opened by its button in the main menu column: "auction" lists the lots,
// bids on the first one and buys it out; "achievements" opens the first
// group and its first subgroup and unfolds the first achievement, its
// progress shown; "settings" turns the low-health warning over, closes the
// window and opens it again, the change kept.
#include "host/Script.h"
#include "host/ScriptWidgets.h"

#include "gui/controls/GUIListPanel.h"
#include "gui/controls/GUIScrollPanel.h"
#include "gui/controls/GUISpriteButton.h"
#include "gui/main/hud/GUIButtonPanelItem.h"
#include "gui/toolkit/GUIAuctionButton.h"
#include "gui/toolkit/GUIWindow2.h"
#include "gui/windows/quests/achievements/GUIAchievementBaseFrame.h"
#include "gui/windows/quests/achievements/GUIAchievementListItem.h"
#include "gui/windows/quests/achievements/GUIAchievementsGroupItem.h"
#include "gui/windows/settings/GUIGlobalSettings.h"
#include "gui/windows/settings/GUIMainSettingsPage.h"
#include "gui/windows/trade/auction/GUIAuctionBasePage.h"
#include "gui/windows/trade/auction/GUIFullPreviewPage.h"
#include "gui/windows/trade/auction/GUILotActionsPanel.h"
#include "gui/windows/trade/auction/GUILotRows.h"

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace host {

using namespace widgets;

namespace {

// The lot rows the page lists, top to bottom.
std::vector<GUILotItem*> lotRows(GUIAuctionBasePage& page) {
    std::vector<GUILotItem*> rows;
    auto const& list = page.getLotsList();
    if (!list) return rows;
    for (int i = 0, n = list->getListSize(); i < n; ++i)
        if (auto* row = dynamic_cast<GUILotItem*>(list->getListItem(i).get())) rows.push_back(row);
    return rows;
}

// Where a step is, and what it does with a tap: the step's phase and the
// frames since it came there, whether a tap is due, the tap's log line.
struct Tour {
    int& phase;
    int& noted;
    long frame;
    long sincePhase;
    bool may;
    double now;
    std::function<void(char const*)> tapped;
    std::function<void(int)> advance;
};

bool tapShown(Tour& tour, GUIWidget* widget, char const* what) {
    if (widget == nullptr || !shown(widget) || !tour.may) return false;
    tap(*widget);
    tour.tapped(what);
    return true;
}

bool auction(Tour& tour) {
    // The search page's lots: the first is bid on, then bought out.
    auto* const page = findOnScreen<GUIAuctionBasePage>(
        [](GUIAuctionBasePage const& shownPage) { return shownPage.getMode().empty(); });
    if (page == nullptr) return false;
    auto const rows = lotRows(*page);
    auto const& panel = page->getActionsPanel();
    auto lotRow = [&]() -> GUILotItem* {
        for (GUILotItem* row : rows)
            if (row->getLot().getId() == tour.noted) return row;
        return nullptr;
    };
    switch (tour.phase) {
    case 0:
        if (!rows.empty()) {
            std::printf("morvik-host: frame %ld, the auction lists %zu lots, at %.0f ms\n",
                        tour.frame, rows.size(), tour.now);
            tour.advance(1);
        } else if (page->getPendingSeq() <= 0) {
            auto* const search = findOnScreen<GUIFullPreviewPage>(any);
            if (search)
                tapShown(tour, search->getSearchButton().get(), "searches the auction's lots");
        }
        return false;
    case 1:
        if (tour.sincePhase < kWindowLookFrames || rows.empty()) return false;
        if (tapShown(tour, rows.front(), "picks the first lot")) tour.advance(2);
        return false;
    case 2:
        if (!panel || !panel->getBidButton() || !shown(panel->getBidButton().get())) {
            if (!rows.empty()) tapShown(tour, rows.front(), "picks the first lot");
            return false;
        }
        tour.noted = panel->getLot().getId();
        if (tapShown(tour, panel->getBidButton().get(), "bids on the lot")) tour.advance(3);
        return false;
    case 3:
        // The bid stands once the refreshed list marks the lot as bid on.
        if (GUILotItem* row = lotRow(); row && row->getLot().getMyBid()) {
            std::printf("morvik-host: frame %ld, the bid on lot %d stands at %d, at %.0f ms\n",
                        tour.frame, tour.noted, row->getLot().getPrice(), tour.now);
            tour.advance(4);
        }
        return false;
    case 4:
        if (tour.sincePhase < kWindowLookFrames) return false;
        if (panel && panel->getLot().getId() == tour.noted && panel->getBuyoutButton() &&
            shown(panel->getBuyoutButton().get())) {
            if (tapShown(tour, panel->getBuyoutButton().get(), "buys the lot out")) tour.advance(5);
        } else {
            tapShown(tour, lotRow(), "picks the lot bid on");
        }
        return false;
    default:
        if (lotRow() != nullptr || rows.empty() || tour.sincePhase < kWindowLookFrames)
            return false;
        std::printf("morvik-host: frame %ld, lot %d is bought out, %zu lots left, at %.0f ms\n",
                    tour.frame, tour.noted, rows.size(), tour.now);
        return true;
    }
}

bool achievements(Tour& tour) {
    switch (tour.phase) {
    case 0:
        if (auto* group = findOnScreen<GUIAchievementsGroupItem>(any))
            if (tapShown(tour, group->getButton().get(), "opens the first achievements group"))
                tour.advance(1);
        return false;
    case 1:
        if (auto* sub = findOnScreen<GUIAchievementSubgroupItem>(any))
            if (tapShown(tour, sub->getButton().get(), "opens its first subgroup")) tour.advance(2);
        return false;
    case 2:
        if (auto* item = findOnScreen<GUIAchievementListItem>(any))
            if (tapShown(tour, item->getBaseFrame().get(), "unfolds the first achievement"))
                tour.advance(3);
        return false;
    default:
        if (tour.sincePhase < kWindowLookFrames) return false;
        std::vector<GUIAchievementListItem*> items;
        findAll(mainGui().get(), items);
        std::printf("morvik-host: frame %ld, the achievements list %zu, at %.0f ms\n", tour.frame,
                    items.size(), tour.now);
        return true;
    }
}

// The option the settings step turns over.
constexpr char kSettingKey[] = "showLowHpAlert";

bool settings(Tour& tour) {
    auto* const window = findOnScreen<GUIGlobalSettings>(any);
    auto const& page = window ? window->getMainPage() : nullptr;
    auto const box = page ? page->getOptionBox(kSettingKey) : nullptr;
    if (!box) return false;
    switch (tour.phase) {
    case 0:
        if (tour.sincePhase < kWindowLookFrames) return false;
        tour.noted = box->getIsChecked() ? 0 : 1;
        if (tapShown(tour, box.get(), "turns the low-health warning over")) tour.advance(1);
        return false;
    case 1:
        if (box->getIsChecked() != (tour.noted == 1)) return false;
        if (tour.sincePhase < kWindowLookFrames) return false;
        if (tapShown(tour, window->getCloseButton().get(), "closes the settings")) tour.advance(2);
        return false;
    default:
        // Opened again (by the menu, as the step's reopening phase): the
        // option is as the player left it.
        if (tour.sincePhase < kWindowLookFrames) return false;
        std::printf("morvik-host: frame %ld, the settings keep the low-health warning %s, at "
                    "%.0f ms\n",
                    tour.frame, box->getIsChecked() ? "on" : "off", tour.now);
        return box->getIsChecked() == (tour.noted == 1);
    }
}

struct TourStep {
    char const* name;
    bool (*play)(Tour&);
    int reopenAt; // the phase at which the window, closed, is opened again; -1 for none
};
constexpr TourStep kTourSteps[] = {
    {"auction", auction, -1}, {"achievements", achievements, -1}, {"settings", settings, 2}};

TourStep const* tourStep(std::string const& name) {
    for (TourStep const& step : kTourSteps)
        if (name == step.name) return &step;
    return nullptr;
}

} // namespace

bool Script::isTourStep(std::string const& name) {
    return tourStep(name) != nullptr;
}

bool Script::tour_(Step const& step, long frame) {
    bool const may =
        taps_ < kWindowMostTaps && (lastTap_ < 0 || frame - lastTap_ >= kWindowTapInterval);
    TourStep const& played = *tourStep(step.text);
    if (!moduleOpen(step.text)) {
        if ((phase_ > 0 && phase_ != played.reopenAt) || guiState() != 4 || !may) return false;
        GUIButtonPanelItem* const button = menuItem(step.text);
        if (button == nullptr) return false;
        if (GUIWidget* const arrow = menuArrowTowards(*button)) {
            // Scrolling takes as many taps as the column is long.
            tap(*arrow);
            lastTap_ = frame;
            std::printf("morvik-host: frame %ld, the script scrolls the menu, at %.0f ms\n", frame,
                        now_());
            return false;
        }
        tap(*button);
        tapped_(frame, ("opens the " + step.text + " from the menu").c_str());
        lastOpen_ = frame;
        return false;
    }
    Tour tour{phase_,
              noted_,
              frame,
              lastOpen_ < 0 ? frame : frame - lastOpen_,
              may,
              now_(),
              [&](char const* what) { tapped_(frame, what); },
              [&](int phase) {
                  phase_ = phase;
                  taps_ = 0;
                  lastOpen_ = frame;
              }};
    bool const done = played.play(tour);
    std::fflush(stdout);
    return done;
}

} // namespace host
