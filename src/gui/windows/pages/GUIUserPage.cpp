// GUIUserPage. GL thread only.
#include "gui/windows/pages/GUIUserPage.h"

#include "app/platform/XY.h"
#include "app/text/Translate.h"
#include "gui/toolkit/GUIPageSwitcher.h"
#include "gui/windows/WindowsScreenPort.h"
#include "gui/windows/pages/GUIDragonView.h"
#include "gui/windows/pages/GUIHeroView.h"
#include "gui/windows/pages/GUIUserInfoInterface.h"

namespace {

// Indexes into items_, which has four entries; outside the own window the last two stay null.
enum : int { HeroEquipment = 0, HeroCharacteristics, HeroTakeOffAll, HeroSets };

} // namespace

GUIUserPage::GUIUserPage(GUIUserInfoInterface* host, bool ext, bool compare)
    : GUIPropertyPage("static/data/gui/icons/tabHero.png", ""), host_(host), ext_(ext),
      compare_(compare) {}

GUIUserPage::~GUIUserPage() = default;

void GUIUserPage::init_construct() {
    GUIPropertyPage::init_construct();
    setLayout(LayoutColumn, 0);
    setLayoutAnchor(AnchorCenterX | AnchorTop);
}

// The option block comes first because the switcher gets the height it leaves free. A later load
// keeps both, loads the switcher again and shows the options.
void GUIUserPage::onLoad() {
    if (!options_) {
        // Room for two buttons side by side with XY(40) to spare, in two rows: at a scale of one,
        // 40 + 2 * 256 = 552 wide.
        int const buttonWidth = int(XY(256));
        options_ =
            GUIOptionButtons::create(int(XY(40)) + 2 * buttonWidth, 2 * int(XY(80)), buttonWidth);
        options_->setLayout(LayoutBlock, 0);
        addWidget(options_, 0, 1);
        auto addItem = [&](int index, char const* title) {
            items_[index] = options_->addItem(Morvik::translate(title), "", true);
            items_[index]->setDelegate(this, 0);
        };
        addItem(HeroEquipment, "Экипировка");
        addItem(HeroCharacteristics, "Характеристики");
        if (ownWindow_()) {
            addItem(HeroTakeOffAll, "Снять все");
            addItem(HeroSets, "Комплекты");
        }
    }
    if (switcher_) {
        switcher_->load();
    } else {
        // The option block is the strip: the switcher gets no selector.
        switcher_ = GUIPageSwitcher::create(
            getClientWidth(),
            std::max(0, int(float(getClientHeight() - options_->getHeight()) - XY(20))), nullptr,
            true);
        // The info page is sized from the switcher, so the switcher must exist by now.
        infoPage_ = GUIUserInfoPage::userInfo(ext_, compare_, switcher_->getWidth(),
                                              switcher_->getHeight());
        statsPage_ = GUIUserInfoStatsPage::userInfo(ext_, compare_);
        switcher_->addPage(infoPage_);
        switcher_->addPage(statsPage_);
        // Equal keys: added later, it stands above the option block.
        addWidget(switcher_, 0, 1);
    }
    options_->setIsVisible(true);
    // A reload never starts in the sets.
    if (ownWindow_() && options_->getSelectedItem() == items_[HeroSets])
        selectPage_(items_[HeroEquipment], infoPage_);
    if (host_) host_->setMode(kModeHero, true, false);
}

// Nothing is destroyed: the pages and the option block are kept for the next onLoad, which undoes
// both steps.
void GUIUserPage::onUnload() {
    if (switcher_) switcher_->unload();
    if (options_) options_->setIsVisible(false);
}

void GUIUserPage::refresh() {
    if (infoPage_) infoPage_->refresh();
    if (statsPage_) statsPage_->refresh();
}

// Keeps the marked option and the shown page in step. Equipment and sets share infoPage_, so the
// option cannot be told from the page and both are passed; a null one leaves its half alone.
void GUIUserPage::selectPage_(GUIOptions::Item const& item,
                              std::shared_ptr<GUIPropertyPage> const& page) {
    if (!switcher_ || !options_) return;
    if (item) options_->selectItem(item, true);
    if (page) switcher_->setCurrentPage(page, false);
}

void GUIUserPage::setPresetsMode_(bool on) const {
    // The character window may not be there (a page shown on its own).
    WindowsScreenPort::currentOrNone()->setPresetsMode(on, "slots");
}

// On the own window the presets mode is switched off even before the first load, when there is no
// page to select yet.
void GUIUserPage::openInfoPage() {
    if (switcher_) selectPage_(items_[HeroEquipment], infoPage_);
    if (ownWindow_()) setPresetsMode_(false);
}

void GUIUserPage::setStatMode(bool stats) {
    if (!switcher_) return;
    if (stats)
        selectPage_(items_[HeroCharacteristics], statsPage_);
    else
        selectPage_(items_[HeroEquipment], infoPage_);
}

bool GUIUserPage::getStatMode() const {
    // Asks the switcher rather than a flag, so the answer holds whichever way the page was
    // changed.
    return switcher_ && statsPage_ && switcher_->getCurrentPage() == statsPage_;
}

void GUIUserPage::onWidgetAction(GUIWidget* widget, int tag, int evt, WidgetParam param) {
    if (evt != EvtWidgetPush || !widget) {
        GUIPropertyPage::onWidgetAction(widget, tag, evt, param);
        return;
    }
    // Entries that were not built are null and match no widget.
    auto is = [&](int index) { return items_[index] && widget == items_[index].get(); };
    if (is(HeroTakeOffAll)) {
        Gui::Dragon::confirmTakeOffAll(Morvik::translate("Персонаж"), kUndressTag);
    } else if (is(HeroSets)) {
        // The sets are the paper doll with the presets mode on; equipment and characteristics
        // switch that mode off.
        selectPage_(items_[HeroSets], infoPage_);
        setPresetsMode_(true);
    } else if (is(HeroEquipment)) {
        openInfoPage();
    } else if (is(HeroCharacteristics)) {
        selectPage_(items_[HeroCharacteristics], statsPage_);
        if (ownWindow_()) setPresetsMode_(false);
    } else {
        GUIPropertyPage::onWidgetAction(widget, tag, evt, param);
    }
}
