// The tour's bank step: the bank button of the top panel opens the bank on
// its purchase page, whose offers the store priced; the smallest offer is
// bought (the test store completes it, the world checks its receipt and
// pays the reals), then the exchange page turns a real into game money, and
// the step ends once the world's answer shows in the player's money.
#include "host/Script.h"
#include "host/ScriptWidgets.h"

#include "gui/controls/GUIFrameButton.h"
#include "gui/controls/GUIMoney.h"
#include "gui/controls/GUISpriteButton.h"
#include "gui/main/hud/GUITopPanel.h"
#include "gui/toolkit/GUIPropertySheet.h"
#include "gui/toolkit/GUITabPanel.h"
#include "gui/windows/trade/GUIBank.h"
#include "gui/windows/trade/bank/GUIExchangePage.h"
#include "gui/windows/trade/bank/GUIPayment.h"
#include "network/store/MorvikStore.h"
#include "user/UserVO.h"
#include "world/World.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace host {

using namespace widgets;

namespace {

// How long the offers are looked at before one is bought.
constexpr long kBankLookFrames = 45;

// The top panel's bank button: the sprite button beside the money.
GUISpriteButton* bankButton() {
    auto* const panel = findOnScreen<GUITopPanel>(any);
    return panel && panel->getRightBlock()
               ? findShown<GUISpriteButton>(panel->getRightBlock().get(), any)
               : nullptr;
}

std::vector<GUIPayment*> offersShown(GUIBank& bank) {
    std::vector<GUIPayment*> all, out;
    findAll(&bank, all);
    for (GUIPayment* offer : all)
        if (shown(offer) && offer->getBuyButton()) out.push_back(offer);
    return out;
}

// The exchange page's arrows beside its entry, left to right.
std::vector<GUISpriteButton*> arrows(GUIExchangePage& page) {
    std::vector<GUISpriteButton*> out;
    auto const& entry = page.getGiveMoney();
    if (!entry || entry->getParent() == nullptr) return out;
    for (auto const& child : entry->getParent()->getChildren())
        if (auto* arrow = dynamic_cast<GUISpriteButton*>(child.get()); arrow && shown(arrow))
            out.push_back(arrow);
    std::sort(out.begin(), out.end(), [](GUISpriteButton* a, GUISpriteButton* b) {
        return a->convertToWorldSpace({0, 0}).x < b->convertToWorldSpace({0, 0}).x;
    });
    return out;
}

} // namespace

bool Script::bank_(long frame) {
    UserVO const& user = World::sharedInstance().user();
    auto* const bank = findOnScreen<GUIBank>(any);
    if (!moduleOpen("bank") || bank == nullptr || !bank->isOpen()) {
        if (phase_ > 0 || guiState() != 4 || !mayTap_(frame)) return false;
        if (GUISpriteButton* const button = bankButton()) {
            tap(*button);
            tapped_(frame, "opens the bank by its button");
            lastOpen_ = frame;
        }
        return false;
    }
    auto const sheet = bank->getPropertySheet();
    long const since = lastOpen_ < 0 ? 0 : frame - lastOpen_;
    auto const advance = [&](int phase) { enterPhase_(phase, frame); };
    switch (phase_) {
    case 0: {
        std::vector<GUIPayment*> const offers = offersShown(*bank);
        if (offers.empty()) return false;
        if (since < kBankLookFrames) return false;
        std::string listed;
        for (GUIPayment* offer : offers) {
            Payment const& payment = offer->getPayment();
            listed += (listed.empty() ? "" : ", ") +
                      std::to_string(payment.get<"amount">() * offer->getMultiplier()) + " for " +
                      MorvikStore::sharedInstance().getLocalizedPrice(payment.get<"bundleId">());
        }
        std::printf("morvik-host: frame %ld, the bank offers %zu: %s, at %.0f ms\n", frame,
                    offers.size(), listed.c_str(), now_());
        // The smallest offer.
        GUIPayment* const smallest =
            *std::min_element(offers.begin(), offers.end(), [](GUIPayment* a, GUIPayment* b) {
                return a->getPayment().get<"amount">() * a->getMultiplier() <
                       b->getPayment().get<"amount">() * b->getMultiplier();
            });
        noted_ = user.getReal();
        tap(*smallest->getBuyButton());
        tapped_(frame, ("buys " + smallest->getPayment().get<"bundleId">()).c_str());
        advance(1);
        return false;
    }
    case 1:
        // The world paid once the money it sent shows.
        if (user.getReal() <= noted_) return false;
        std::printf("morvik-host: frame %ld, the purchase is paid: %d reals, at %.0f ms\n", frame,
                    user.getReal(), now_());
        advance(2);
        return false;
    case 2: {
        if (auto* page = findOnScreen<GUIExchangePage>(any); page && page->getExchangeButton()) {
            advance(3);
            return false;
        }
        if (!sheet || since < kBankLookFrames / 3 || !mayTap_(frame)) return false;
        for (int i = 0, n = sheet->getPagesCount(); i < n; ++i) {
            auto const page = sheet->getPageByIndex(i);
            if (!std::dynamic_pointer_cast<GUIExchangePage>(page)) continue;
            if (auto const tab = sheet->tabByPage(page); tab && shown(tab.get())) {
                tap(*tab);
                tapped_(frame, "opens the exchange page");
            }
        }
        return false;
    }
    case 3: {
        auto* const page = findOnScreen<GUIExchangePage>(any);
        if (page == nullptr || !page->getGiveMoney() || !mayTap_(frame)) return false;
        if (page->getGiveMoney()->getReal() < 100) {
            // Which arrow adds is seen by trying them in turn, as a player does.
            std::vector<GUISpriteButton*> const shownArrows = arrows(*page);
            if (shownArrows.empty()) return false;
            tap(*shownArrows[std::size_t(taps_) % shownArrows.size()]);
            tapped_(frame, "taps an arrow beside the amount to exchange");
            return false;
        }
        noted_ = user.getMoney();
        tap(*page->getExchangeButton());
        tapped_(frame, "exchanges a real for game money");
        advance(4);
        return false;
    }
    case 4:
        if (user.getMoney() <= noted_) return false;
        std::printf("morvik-host: frame %ld, the exchange is answered: %d reals, money %d, at "
                    "%.0f ms\n",
                    frame, user.getReal(), user.getMoney(), now_());
        advance(5);
        return false;
    default:
        // The new balance is looked at a moment.
        return since >= kBankLookFrames / 3;
    }
}

} // namespace host
