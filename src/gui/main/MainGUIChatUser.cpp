// The main GUI's windows that the player lines, the user actions and the
// medal window open, and the simple cells' custom block for the hints.
#include "gui/main/MainGUI.h"

#include "gui/main/BattleScreenPort.h"

#include "gui/main/MainGuiSlots.h"
#include "gui/toolkit/hints/HintBlocks.h"
#include "gui/windows/chat/GUIChangeRoleDialog.h"
#include "gui/windows/improvement/GUIEnchants.h"
#include "gui/windows/inventory/GUIItemInfo.h"
#include "gui/windows/inventory/StatsViewImmutable.h"
#include "gui/windows/map/GUIInstAltFrame.h"
#include "gui/windows/professions/GUIProfAlt.h"
#include "gui/windows/profiles/GUIHealerDialog.h"
#include "gui/windows/profiles/GUIMedalInfo.h"
#include "gui/windows/ships/GUIShipInfo.h"
#include "messages/BaseUser.h"

#include <algorithm>

namespace {

// The hints' custom block of a simple cell is the medal window's; a
// profession hint lists the farm-point alts; an instance hint the map's
// instance list; an item hint shows the item's skills as the item window's
// table does (against the compared item's, when there is one), its metas as
// the enchant summary does, with no plan, and an offer's buy condition as
// the item window words it; a ship hint shows the ship information's block
// with its title line.
class MedalHintBlocks : public HintBlocks {
public:
    std::shared_ptr<GUIWidget> shipInfoBlock(int width) override {
        return GUIShipInfoBlock::shipInfoBlock(width);
    }
    void setShipData(GUIWidget& block, int shipTplId, std::string const& shipId) override {
        if (auto* info = dynamic_cast<GUIShipInfoBlock*>(&block))
            info->setData(shipTplId, shipId, true);
    }
    void fillCustomBlock(GUIFrame& hint, EventData const& customData) override {
        GUIMedalInfo::fillCustomBlock(hint, customData);
    }
    std::shared_ptr<GUIWidget> instAltFrame(std::vector<int> const& instIds) override {
        return GUIInstAltFrame::instAltFrame(instIds);
    }
    void createProfAltFrame(GUIFrame& hint, std::vector<int> const& farmPointIds) override {
        GUIProfAlt::createAltFrame(&hint, farmPointIds);
    }
    void fillEnchantsStats(GUIFrame& frame, ItemData const& item, bool grey) override {
        GUIEnchants::fillEnchantsStats(frame, item, EnchantsInfo(), false, false, grey);
    }
    std::shared_ptr<GUIWidget> statsView(AmfMap<double> const& skills,
                                         AmfMap<double> const* compareWith, int nameWidth,
                                         int valueWidth, bool grey) override {
        std::vector<unsigned> const widths{unsigned(std::max(nameWidth, 0)),
                                           unsigned(std::max(valueWidth, 0))};
        if (!compareWith) return StatsViewImmutable::statsView(skills, widths, false, false, grey);
        return StatsViewImmutable::statsView(
            StatsViewImmutable::compareSkills(skills, *compareWith), widths, false, false, grey);
    }
    std::string buyConditionText(NpcItem const& offer) override {
        return GUIItemInfo::getBuyConditionText(offer);
    }
};

} // namespace

void MainGUI::installMedalHintBlocks(std::shared_ptr<MainGUI> const& gui) {
    // Another owner of the blocks keeps its own; ours leave with the GUI.
    static std::weak_ptr<HintBlocks> ours;
    if (gui && !HintBlocks::current()) {
        auto blocks = std::make_shared<MedalHintBlocks>();
        ours = blocks;
        HintBlocks::install(std::move(blocks));
    } else if (!gui && HintBlocks::current() && HintBlocks::current() == ours.lock()) {
        HintBlocks::install(nullptr);
    }
}

void MainGUI::showChangeRoleDialog(BaseUser const& member, bool assignMode) {
    auto const& dialog = slots_->changeRoleDialog;
    if (!dialog) return;
    dialog->openWithData(member, assignMode);
    setPositionToWinCenter(dialog.get(), 3);
}

void MainGUI::openCurseUserDialog(BaseUser const& user, bool mechanoid) {
    if (!slots_->curseUserDialog) return;
    BattleScreenPort::openCurseUserDialog(*slots_->curseUserDialog, user, mechanoid);
}
