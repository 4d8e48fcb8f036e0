// GUIDragonPage. GL thread only.
#include "gui/windows/pages/GUIDragonPage.h"

#include "app/platform/XY.h"
#include "app/text/Translate.h"
#include "gui/controls/GUILabel.h"
#include "gui/core/Defaults.h"
#include "gui/toolkit/GUIPageSwitcher.h"
#include "gui/windows/WindowsScreenPort.h"
#include "gui/windows/pages/GUIDragonCreateFrame.h"
#include "gui/windows/pages/GUIDragonTalentsPage.h"
#include "gui/windows/pages/GUIDragonUpgradePage.h"
#include "gui/windows/pages/GUIDragonView.h"
#include "gui/windows/pages/GUIUserInfoInterface.h"
#include "messages/records/PlayerRecords.h"
#include "user/UserVO.h"
#include "world/World.h"

namespace {

// Shows either the dragon's tabs or a view for having no dragon, chosen anew by haveDragon at each
// onLoad. The tabs and pages are built at the first load with a dragon and then kept; the creation
// frame and the notice are dropped on unload. A pushed tab goes through onWidgetAction to
// selectPage_, which moves the tab and the page together, while the presets mode of the character
// window is switched alongside. These values index items_, where a tab that was not added leaves
// an empty slot.
enum : int { TakeOffAll = 0, Sets, Equipment, Characteristics, Training, Talents };

} // namespace

// The host is a bare pointer that this page does not own. It may be null, which onLoad checks.
GUIDragonPage::GUIDragonPage(GUIUserInfoInterface* host, bool otherPlayer, bool compare)
    : GUIPropertyPage("static/data/gui/icons/tabDragon.png", ""), host_(host),
      otherPlayer_(otherPlayer), compare_(compare) {}

GUIDragonPage::~GUIDragonPage() = default;

void GUIDragonPage::init_construct() {
    GUIPropertyPage::init_construct();
    setLayout(LayoutColumn, 0);
    setLayoutAnchor(AnchorCenterX | AnchorTop);
}

bool GUIDragonPage::haveDragon() const {
    UserVO const& user = World::sharedInstance().user();
    if (!otherPlayer_) return user.getDragon() != 0;
    // Only an explicit 0 says there is none.
    auto const& id = user.getExtUser().getDragon().get<"botTplId">();
    // An unset id gives true, 0 gives false and 7 gives true.
    return !id || *id != 0;
}

// onLoad calls this while there is no switcher; a second call would add the tabs' items again.
void GUIDragonPage::buildContent_() {
    if (!tabs_) {
        // Sized for three items of XY(256) across and two rows of XY(80), which holds the six tabs
        // of the own window.
        tabs_ =
            GUIOptionButtons::create(3 * int(XY(256)) + int(XY(40)), 2 * int(XY(80)), int(XY(256)));
        tabs_->setLayout(LayoutBlock, 0);
        addWidget(tabs_);
    }
    // The tabs must exist by now, because the switcher gets the height they leave: 600 less tabs
    // of 160 and a gap of 20 is 420.
    switcher_ = GUIPageSwitcher::create(
        getClientWidth(), std::max(0, getClientHeight() - tabs_->getHeight() - int(XY(20))),
        nullptr, true);
    infoPage_ = GUIDragonInfoPage::dragonInfo(otherPlayer_, compare_, switcher_->getWidth(),
                                              switcher_->getHeight());
    statsPage_ = GUIDragonInfoStatsPage::dragonInfo(otherPlayer_, compare_);
    switcher_->addPage(infoPage_);
    switcher_->addPage(statsPage_);
    // The index is the slot in items_, not the place on screen: TakeOffAll has slot 0 but is added
    // fifth.
    auto addItem = [&](int index, char const* title) {
        items_[index] = tabs_->addItem(Morvik::translate(title), "", true);
        items_[index]->setDelegate(this, 0);
    };
    addItem(Equipment, "Экипировка");
    addItem(Characteristics, "Характеристики");
    // In another player's window or a comparison these four slots and both page pointers stay
    // empty, so their users check them.
    if (!otherPlayer_ && !compare_) {
        addItem(Training, "Тренировка");
        addItem(Talents, "Таланты");
        trainingPage_ = GUIDragonUpgradePage::dragonUpgrade();
        talentsPage_ = GUIDragonTalentsPage::dragonTalents();
        switcher_->addPage(trainingPage_);
        switcher_->addPage(talentsPage_);
        addItem(TakeOffAll, "Снять все");
        addItem(Sets, "Комплекты");
    }
    // A column stacks upwards: added after the tabs, the switcher would go
    // above them; first in the list, it stands below.
    addWidget(switcher_, 0, -1);
}

void GUIDragonPage::onLoad() {
    bool const have = haveDragon();
    if (have) {
        // Leftovers of the view without a dragon go first, so that the two views never stand
        // together.
        if (createFrame_) removeWidget(createFrame_);
        createFrame_.reset();
        if (notice_) removeWidget(notice_);
        notice_.reset();
        if (switcher_)
            switcher_->load();
        else
            buildContent_();
        switcher_->setIsVisible(true);
        tabs_->setIsVisible(true);
        // If the page was left on the presets tab, it returns to the equipment; setStatMode also
        // ends the presets mode.
        if (!otherPlayer_ && !compare_ && items_[Sets] && tabs_->getSelectedItem() == items_[Sets])
            setStatMode(false);
    } else {
        if (switcher_) {
            // Reached when a dragon shown earlier is gone: the pages are unloaded and hidden but
            // kept for a later one.
            switcher_->unload();
            switcher_->setIsVisible(false);
        }
        if (tabs_) tabs_->setIsVisible(false);
        if (otherPlayer_ || compare_) {
            // Made once, since onLoad can run again while the label is still there.
            if (!notice_) {
                notice_ = GUILabel::labelWithString(Morvik::translate("У игрока нет дракона"),
                                                    "static/data/font/normal.fnt", 0, 0, false);
                notice_->setColor(Gui::Default::Color("title"));
                notice_->setIsPined(true);
                notice_->setPosition(getWidth() / 2, getHeight() / 2,
                                     AnchorCenterX | AnchorCenterY);
                addWidget(notice_);
            }
        } else if (!createFrame_) {
            createFrame_ =
                GUIDragonCreateFrame::dragonCreateFrame(getClientWidth(), getClientHeight());
            addWidget(createFrame_);
        }
        if (compare_) Gui::Dragon::announceComparePage(false, otherPlayer_);
    }
    if (createFrame_) createFrame_->refresh();
    // A creation frame made just now does not know the goal yet, so the stored one is applied
    // again.
    setGoalHilight(goal_);
    if (host_) host_->setMode(have ? ModeDragon : ModeNoDragon, true, false);
}

// Unloads the current page but keeps the switcher, the pages and the tabs for the next onLoad. The
// creation frame and the notice are rebuilt there if still needed.
void GUIDragonPage::onUnload() {
    if (switcher_ && switcher_->getCurrentPage()) switcher_->getCurrentPage()->unload();
    if (tabs_) tabs_->setIsVisible(false);
    if (notice_) removeWidget(notice_);
    notice_.reset();
    if (createFrame_) removeWidget(createFrame_);
    createFrame_.reset();
}

void GUIDragonPage::refresh() {
    if (createFrame_) {
        createFrame_->refresh();
        // A dragon summoned meanwhile replaces the frame by the tabs.
        onLoad();
        // onLoad may have released createFrame_ and has already brought the view up to date.
        return;
    }
    if (infoPage_) infoPage_->refresh();
    if (statsPage_) statsPage_->refresh();
}

// Keeps the selected tab and the shown page in step. An empty item or page leaves that half as it
// was.
void GUIDragonPage::selectPage_(GUIOptions::Item const& item,
                                std::shared_ptr<GUIPropertyPage> const& page) {
    if (!switcher_ || !tabs_) return;
    if (item) tabs_->selectItem(item, true);
    if (page) switcher_->setCurrentPage(page, false);
}

// Called whenever another tab takes over, or the character window would stay in presets mode
// beside a page without presets.
void GUIDragonPage::leavePresets_() const {
    if (otherPlayer_ || compare_) return;
    // The character window may not be there (a page shown on its own).
    WindowsScreenPort::currentOrNone()->setPresetsMode(false, "dragon");
}

// True shows the characteristics, false the equipment. Without a dragon nothing happens, the
// presets mode included.
void GUIDragonPage::setStatMode(bool stats) {
    if (!haveDragon()) return;
    if (switcher_) {
        if (stats)
            selectPage_(items_[Characteristics], statsPage_);
        else
            selectPage_(items_[Equipment], infoPage_);
    }
    leavePresets_();
}

void GUIDragonPage::setGoalHilight(TargetObjectVO const& goal) {
    if (otherPlayer_ || compare_) return;
    // Stored even if no view exists yet; onLoad applies it once there is one.
    goal_ = goal;
    std::string const& kind = goal_.getSubType();
    if (switcher_ && tabs_) {
        if (kind == "dragonTraining" && trainingPage_) {
            switcher_->setPagePointerToPage(trainingPage_, true);
            if (items_[Training]) tabs_->hilightItem(items_[Training]);
            trainingPage_->setGoalHilight(goal_);
            // One goal is shown at a time, so the other page loses its highlight.
            if (talentsPage_) talentsPage_->removeGoalHilight();
        } else if (kind == "dragonTalents" && talentsPage_) {
            switcher_->setPagePointerToPage(talentsPage_, true);
            if (items_[Talents]) tabs_->hilightItem(items_[Talents]);
            talentsPage_->setGoalHilight(goal_);
            if (trainingPage_) trainingPage_->removeGoalHilight();
        }
    }
    // Handled apart from the tabs: a switcher kept from an earlier dragon may exist alongside the
    // creation frame.
    if (createFrame_) {
        if (kind == "selectDragon")
            createFrame_->setGoalHilight(goal_);
        else
            createFrame_->removeGoalHilight();
    }
}

// Clears every place a goal can point to, without asking which one was set.
void GUIDragonPage::removeGoalHilight() {
    goal_ = TargetObjectVO();
    if (switcher_) switcher_->removePagePointer();
    if (tabs_) tabs_->removeItemHilight();
    if (talentsPage_) talentsPage_->removeGoalHilight();
    if (trainingPage_) trainingPage_->removeGoalHilight();
    if (createFrame_) createFrame_->removeGoalHilight();
}

void GUIDragonPage::onWidgetAction(GUIWidget* widget, int tag, int evt, WidgetParam param) {
    if (evt != EvtWidgetPush || !widget) {
        GUIPropertyPage::onWidgetAction(widget, tag, evt, param);
        return;
    }
    // The tabs are matched by pointer because they share tag 0; an empty slot matches nothing.
    auto is = [&](int index) { return items_[index] && widget == items_[index].get(); };
    if (is(TakeOffAll)) {
        Gui::Dragon::confirmTakeOffAll(Morvik::translate("Дракон"), -220);
    } else if (is(Sets)) {
        // The presets use the same page as the equipment. What differs is the presets mode
        // switched on next, so this branch must not go through setStatMode, which switches it off.
        selectPage_(items_[Sets], infoPage_);
        WindowsScreenPort::currentOrNone()->setPresetsMode(true, "dragon");
    } else if (is(Equipment)) {
        setStatMode(false);
    } else if (is(Characteristics)) {
        setStatMode(true);
    } else if (is(Training)) {
        selectPage_(items_[Training], trainingPage_);
        leavePresets_();
    } else if (is(Talents)) {
        selectPage_(items_[Talents], talentsPage_);
        leavePresets_();
    } else {
        GUIPropertyPage::onWidgetAction(widget, tag, evt, param);
    }
}
