// The script's store step, played as a player shops: "store" opens the
// location's objects on the links bar and taps the store's row, "Лавка
// Миры", which opens the trader's store window (module "store"); once its
// goods are listed and looked at, it taps the first good's "Купить", and
// ends once the world's answer shows: the money down by the price and the
// good in the bag.
#include "host/Script.h"
#include "host/ScriptWidgets.h"

#include "app/text/Translate.h"
#include "area/links/GUIAreaLinks.h"
#include "area/links/GUILinkButton.h"
#include "gui/controls/GUIFrameButton.h"
#include "gui/main/MainGuiSlots.h"
#include "gui/windows/trade/GUIStore.h"
#include "gui/windows/trade/store/GUIStoreCell.h"
#include "messages/records/AreaRecords.h"
#include "user/Bag.h"
#include "user/UserVO.h"

#include <cstdio>

namespace host {

using namespace widgets;

namespace {

constexpr char kStoreTitle[] = "Лавка Миры";

int inBag(int itemTplId) {
    return World::sharedInstance().user().getBag().getItemsCountByArticleId(itemTplId, "bag");
}

} // namespace

bool Script::store_(long frame) {
    bool const mayTap = lastTap_ < 0 || frame - lastTap_ >= kWindowTapInterval;
    UserVO& user = World::sharedInstance().user();
    // Bought: the answer is looked at once the money and the bag show it.
    if (tourStage_ == 2) {
        if (user.getMoney() >= tourMark_ || inBag(noted_) <= bagBefore_) return false;
        std::printf("morvik-host: frame %ld, the store sold template %d: the money %ld -> %d, %d "
                    "of it in the bag, at %.0f ms\n",
                    frame, noted_, tourMark_, user.getMoney(), inBag(noted_), now_());
        std::fflush(stdout);
        tourStage_ = 3;
        tourMark_ = frame;
    }
    if (tourStage_ == 3) return frame - tourMark_ >= kWindowLookFrames;
    if (moduleOpen("store")) {
        auto* const window = findOnScreen<GUIStore>(any);
        auto* const cell =
            window ? findShown<GUIStoreCell>(window,
                                             [](GUIStoreCell const& shownCell) {
                                                 return shownCell.getButton() &&
                                                        shownCell.getButton()->getIsEnabled();
                                             })
                   : nullptr;
        if (cell == nullptr || !shown(cell->getButton().get())) return false;
        // The goods listed: looked at for a moment before one is bought.
        if (tourStage_ == 0) {
            tourStage_ = 1;
            lastOpen_ = frame;
            std::printf("morvik-host: frame %ld, the store lists its goods, at %.0f ms\n", frame,
                        now_());
            std::fflush(stdout);
        }
        if (frame - lastOpen_ < kWindowLookFrames || !mayTap) return false;
        tourMark_ = user.getMoney();
        noted_ = cell->getNpcItem().get<"itemTplId">();
        bagBefore_ = inBag(noted_);
        tap(*cell->getButton());
        tapped_(frame, "buys the first good of the store");
        tourStage_ = 2;
        return false;
    }
    if (guiState() != 4 || !mayTap) return false;
    // The store's row when the objects are listed, else the links bar's
    // button that lists them.
    std::string const title = Morvik::translate(kStoreTitle);
    if (auto* const row = findOnScreen<GUILinkButton>([&](GUILinkButton const& button) {
            AreaLink const* link = World::sharedInstance().getAreaLinkById(button.getId());
            return link && link->getTitle() == title && !button.getIsHidden();
        })) {
        look_("passages");
        tap(*row);
        tapped_(frame, "taps the store's row");
        return false;
    }
    std::shared_ptr<MainGUI> const gui = mainGui();
    auto* const links =
        gui ? dynamic_cast<GUIAreaLinks*>(gui->getSlots().areaLinks.get()) : nullptr;
    if (links == nullptr || !links->getObjectsButton() || !shown(links->getObjectsButton().get()))
        return false;
    tap(*links->getObjectsButton());
    tapped_(frame, "opens the location's objects");
    return false;
}

} // namespace host
