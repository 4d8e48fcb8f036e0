// The script's step through the clan window, opened by "Кланы" in the main
// menu (module "clans"): the clan list it opens on is looked at once the
// world's clans are listed; then the members' tab, until the members are
// listed with their ranks; the ranks' tab, until the ranks are shown; and
// the ledger's tab, whose "Обновить" asks for the treasury's and the
// chest's records, until they are listed. Each is looked at for a moment
// before the next tab is tapped.
#include "host/Script.h"
#include "host/ScriptWidgets.h"

#include "gui/controls/GUILabel.h"
#include "gui/toolkit/GUIPropertySheet.h"
#include "gui/windows/clan/GUIClanChestPage.h"
#include "gui/windows/clan/GUIClanInfoWindow.h"
#include "gui/windows/clan/GUIClanListPage.h"
#include "gui/windows/clan/GUIClanRolesSetupPage.h"
#include "gui/windows/clan/GUIMembersPage.h"

#include <cstdio>
#include <string>
#include <vector>

namespace host {

namespace {

using namespace widgets;

// Long enough for a screenshot of every page looked at.
constexpr long kClanLookFrames = 45;

// How far the step has come: each page is waited for, then looked at.
enum Stage {
    Listing,
    ListLooked,
    Members,
    MembersLooked,
    Ranks,
    RanksLooked,
    LedgerAsked,
    Ledger,
    LedgerLooked
};

void say(long frame, std::string const& what, double now) {
    std::printf("morvik-host: frame %ld, the script %s, at %.0f ms\n", frame, what.c_str(), now);
    std::fflush(stdout);
}

// "Эльда (Офицер)": the member rows shown, with the rank each shows.
std::string membersShown(GUIMembersPage& page) {
    std::vector<MemberInfoFrame*> rows;
    findAll(&page, rows);
    std::string out;
    for (MemberInfoFrame* row : rows) {
        if (!shown(row) || !row->getRankLabel()) continue;
        out += (out.empty() ? "" : ", ") + row->getNick() + " (" +
               row->getRankLabel()->getString() + ")";
    }
    return out;
}

} // namespace

bool Script::clan_(long frame) {
    bool const mayTap = lastTap_ < 0 || frame - lastTap_ >= kWindowTapInterval;
    if (!moduleOpen("clans")) {
        if (tourStage_ > Listing || guiState() != 4 || !mayTap) return false;
        GUIButtonPanelItem* const button = menuItem("clans");
        if (button == nullptr) return false;
        if (GUIWidget* const arrow = menuArrowTowards(*button)) {
            tap(*arrow);
            lastTap_ = frame;
            say(frame, "scrolls the menu", now_());
            return false;
        }
        tap(*button);
        tapped_(frame, "opens the clan window from the menu");
        return false;
    }
    auto* const window = findOnScreen<GUIClanInfoWindow>(any);
    if (window == nullptr || !window->getSheet() || !window->getMembersPage()) return false;
    GUIPropertySheet& sheet = *window->getSheet();
    bool const looked = frame - tourMark_ >= kClanLookFrames;
    auto reached = [&](int stage) {
        tourStage_ = stage;
        tourMark_ = frame;
    };
    // The page's tab, tapped until the page is the one shown.
    auto showPage = [&](GUIPropertySheet::Page const& page, char const* what) {
        if (!page || sheet.getCurrentPage() == page || !mayTap) return;
        auto const tab = sheet.tabByPage(page);
        if (!tab || !shown(tab.get())) return;
        tap(*tab);
        tapped_(frame, what);
    };
    auto isShown = [&](GUIPropertySheet::Page const& page) {
        return page && sheet.getCurrentPage() == page && openAndShown(*page);
    };
    // The stage before `stage` looked at, the page's tab is tapped until the
    // page shows what `seen` tells ("" while it does not yet).
    auto tabShows = [&](int stage, GUIPropertySheet::Page const& page, char const* tapWhat,
                        auto const& seen) {
        if (tourStage_ == stage - 1 && !looked) return false;
        tourStage_ = stage;
        showPage(page, tapWhat);
        if (!isShown(page)) return false;
        std::string const what = seen();
        if (what.empty()) return false;
        say(frame, "sees the clan's " + what, now_());
        reached(stage + 1);
        return false;
    };
    switch (tourStage_) {
    case Listing:
        if (auto const& list = window->getClanListPage();
            isShown(list) && list->getProvider()->getClans().size() > 0) {
            say(frame,
                "sees the clan list with " +
                    std::to_string(list->getProvider()->getClans().size()) + " clans",
                now_());
            reached(ListLooked);
        }
        return false;
    case ListLooked:
    case Members:
        return tabShows(Members, window->getMembersPage(), "opens the clan's members", [&] {
            GUIMembersPage& members = *window->getMembersPage();
            std::string const listed = membersShown(members);
            return listed.empty() ? listed
                                  : std::to_string(members.getProvider()->getMembers().size()) +
                                        " members: " + listed;
        });
    case MembersLooked:
    case Ranks:
        return tabShows(Ranks, window->getRolesPage(), "opens the clan's ranks", [&] {
            std::size_t const ranks = window->getRolesPage()->getRowsOnScreen().size();
            return ranks == 0 ? std::string() : std::to_string(ranks) + " ranks";
        });
    case RanksLooked:
    case LedgerAsked: {
        if (tourStage_ == RanksLooked && !looked) return false;
        tourStage_ = LedgerAsked;
        auto const& ledger = window->getChestPage();
        showPage(ledger, "opens the clan's ledger");
        if (!isShown(ledger) || !mayTap || !ledger->getRefreshButton() ||
            !shown(ledger->getRefreshButton().get()))
            return false;
        tap(*ledger->getRefreshButton());
        tapped_(frame, "asks for the ledger of the clan's treasury and chest");
        reached(Ledger);
        return false;
    }
    case Ledger: {
        auto const& ledger = window->getChestPage();
        if (!isShown(ledger)) return false;
        // A request that went unanswered is asked again.
        if (ledger->getHintLabel() && shown(ledger->getHintLabel().get()) && mayTap &&
            frame - tourMark_ >= 3 * kWindowTapInterval && ledger->getRefreshButton()) {
            tap(*ledger->getRefreshButton());
            tapped_(frame, "asks for the ledger again");
            return false;
        }
        // Listed once the rows are made and the loader gave way to them.
        if (ledger->getProvider()->getCount() == 0 || ledger->getIsLoading() ||
            ledger->getLoaderCountdown() >= 0)
            return false;
        say(frame,
            "sees the clan's ledger with " + std::to_string(ledger->getProvider()->getCount()) +
                " rows",
            now_());
        reached(LedgerLooked);
        return false;
    }
    default:
        return looked;
    }
}

} // namespace host
