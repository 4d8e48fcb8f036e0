// GUITopArea and GUITopMoney. GL thread.
#include "gui/main/hud/GUITopArea.h"

#include "app/text/Translate.h"
#include "battle/FightModel.h"
#include "gui/controls/GUILabel.h"
#include "gui/controls/GUIMoney.h"
#include "gui/core/Defaults.h"
#include "gui/main/MainGUI.h"
#include "templates/AreaTemplates.h"
#include "templates/FeatureSettings.h"
#include "templates/FightPresentationTemplates.h"
#include "user/UserVO.h"
#include "world/World.h"

namespace {
// Shows the player's location or the fight's title in one row, and the player's amount of one
// currency in a frame of its own. The title frame holds two labels and makes one of them visible,
// so a change of mode is a switch of visibility followed by a fresh layout. Texts and amounts are
// read from World and FightModel at each refresh; beyond the labels themselves nothing is
// remembered here.
constexpr int kCentred = 1;
engine::Color3B const kTitleColour{230, 192, 140};

std::string areaTitle(int areaId) {
    Area const* area = World::sharedInstance().getAreaById(areaId);
    return area ? area->get<"title">() : std::string();
}
} // namespace

void GUITopArea::init_construct() {
    GUIFrame::init_construct();
    setLayout(LayoutRow, 0);
    setIsAutoHeight(true);
    for (auto* label : {&areaLabel_, &fightLabel_}) {
        *label = GUILabel::labelWithString("", Gui::Default::Font::normalBold(), getClientWidth(),
                                           kCentred, true);
        (*label)->setColor(kTitleColour);
        (*label)->setTextAlt(Morvik::translate("Текущее местонахождение"), false);
    }
    // The fight label gets no delegate, and onWidgetAction accepts the area label alone, so a push
    // on the fight title opens no map.
    areaLabel_->setDelegate(this, 0);
    // One title at a time through the node's visibility: the row centres
    // only the visible one.
    fightLabel_->setIsVisible(false);
    addWidget(areaLabel_);
    addWidget(fightLabel_);
}

// An area id without a record leaves the last title standing.
void GUITopArea::refresh() {
    Area const* area =
        World::sharedInstance().getAreaById(World::sharedInstance().user().getAreaId());
    if (area)
        areaLabel_->setStringWithAlign(area->get<"title">(), getClientWidth(), kCentred, true);
}

// Tries the title of the owner's graph point first, then the arena's area, and the fight's own
// area when the arena id is 0. Without a model the old text stays.
void GUITopArea::refreshFightTitle() {
    auto const& model = FightModel::shared();
    if (!model) return;
    World& world = World::sharedInstance();
    // Template texts are shown as the server wrote them.
    std::string title;
    if (auto const& owner = model->getOwnerInfo()) {
        int const point = owner->getFightGraphPointId();
        // The default point is passed over, which leaves the title empty and hands the choice to
        // the area lookup below.
        if (point != world.getFightSettings().get<"defaultFightGraphPoint">())
            if (FightGraphPoint const* record = world.getFightGraphPointById(point))
                title = record->get<"title">();
    }
    if (title.empty())
        title =
            areaTitle(model->getArenaAreaId() != 0 ? model->getArenaAreaId() : model->getAreaId());
    fightLabel_->setStringWithAlign(title, getClientWidth(), kCentred, true);
}

void GUITopArea::setFightMode(bool fight) {
    areaLabel_->setIsVisible(!fight);
    fightLabel_->setIsVisible(fight);
    // The text is set before the layout, so that the row is arranged around the new title.
    if (fight) refreshFightTitle();
    updateLayout();
}

void GUITopArea::onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam param) {
    GUIFrame::onWidgetAction(sender, eventId, evt, param);
    if (evt != EvtWidgetPush || sender != areaLabel_.get()) return;
    auto gui = World::sharedInstance().gui();
    if (gui && gui->isInterfaceAvailable("map", Morvik::translate("Карта"), 0))
        scheduleOpenModule("map", EventData());
}

void GUITopMoney::init_construct() {
    GUIFrame::init_construct();
    setLayout(LayoutRow, 0);
    setIsAutoWidth(true);
    setIsAutoHeight(true);
    money_ = GUIMoney::createMoneyWithSize(true, false, nullptr);
    addWidget(money_, 1);
}

// Ignores its argument and reads the user, so the amount shown is the current one whatever the
// caller passes.
void GUITopMoney::setValue(int) {
    UserVO const& user = World::sharedInstance().user();
    if (real_) {
        money_->setReal(user.getReal());
    } else {
        money_->setMoney(user.getMoney(), false);
        money_->minimizeWidth();
    }
    updateLayout();
}
