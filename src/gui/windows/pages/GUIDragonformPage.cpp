// GUIDragonformPage. GL thread only.
#include "gui/windows/pages/GUIDragonformPage.h"

#include "app/bus/Model.h"
#include "app/platform/XY.h"
#include "app/text/Translate.h"
#include "gui/controls/GUILabel.h"
#include "gui/core/Defaults.h"
#include "gui/toolkit/GUIPageSwitcher.h"
#include "gui/windows/WindowsScreenPort.h"
#include "gui/windows/pages/GUIDragonformView.h"
#include "gui/windows/pages/GUIUserInfoInterface.h"
#include "templates/FeatureSettings.h"
#include "user/UserVO.h"
#include "world/World.h"

namespace {

// Switches the dragon form page between its tabbed content and a notice that the form is
// unavailable. The content is built on the first load that finds the form available, and later
// loads reuse it, so the tab and page members may be null until then. Pushes on the option block
// arrive in onWidgetAction, which picks the inner page and turns the presets mode on or off. From
// load to unload the page listens for attribute events and runs onLoad again when availability no
// longer matches loaded_. The enum values below index items_, whose size must cover them.
enum : int { FormEquipment = 0, FormCharacteristics, FormTakeOffAll, FormSets };

constexpr Evt EvtPlayerAttrs = static_cast<Evt>(157);

} // namespace

GUIDragonformPage::GUIDragonformPage(GUIUserInfoInterface* host, bool otherPlayer, bool compare)
    : GUIPropertyPage("static/data/gui/icons/tabNefelim.png", ""), host_(host),
      otherPlayer_(otherPlayer), compare_(compare) {}

GUIDragonformPage::~GUIDragonformPage() = default;

// Only the notice is created here, hidden; tabs and inner pages wait for buildContent_. Its
// position is left to onLoad, which uses the page size of that moment.
void GUIDragonformPage::init_construct() {
    GUIPropertyPage::init_construct();
    setLayout(LayoutColumn, 0);
    setLayoutAnchor(AnchorCenterX | AnchorTop);
    unavailable_ = GUILabel::labelWithString(Morvik::translate("Нефилим недоступен"),
                                             "static/data/font/normal_bold.fnt", 0, 0, true);
    unavailable_->setColor(Gui::Default::Color("title"));
    unavailable_->setIsPined(true);
    unavailable_->setIsVisible(false);
    addWidget(unavailable_, 3);
}

// The attribute's name comes from the settings, not from this code. Any value other than 0 counts
// as available.
bool GUIDragonformPage::isAvailable() {
    World& world = World::sharedInstance();
    return world.user().getAttr(world.getDragonformSettings().get<"attr">()) != 0;
}

// The order matters: the switcher's height depends on the option block, and the inner pages take
// their size from the switcher.
void GUIDragonformPage::buildContent_() {
    if (!tabs_) {
        tabs_ =
            GUIOptionButtons::create(int(XY(40)) + 2 * int(XY(256)), 2 * int(XY(80)), int(XY(256)));
        tabs_->setLayout(LayoutBlock, 0);
        addWidget(tabs_, 0, 1);
        // Stores each item under its enum index. Indexes that are not added stay null, which is
        // why users of items_ test the entry before comparing it.
        auto addItem = [&](int index, char const* title) {
            items_[index] = tabs_->addItem(Morvik::translate(title), "", true);
            // All items report with the same tag 0, so onWidgetAction tells them apart by pointer.
            items_[index]->setDelegate(this, 0);
        };
        addItem(FormEquipment, "Экипировка");
        addItem(FormCharacteristics, "Характеристики");
        // Both extra items act on the player's own outfit, so neither the other player's window
        // nor a comparison gets them.
        if (!otherPlayer_ && !compare_) {
            addItem(FormTakeOffAll, "Снять все");
            addItem(FormSets, "Комплекты");
        }
    }
    // The option block is the strip: the page's own items switch the pages,
    // so the switcher gets no selector of its own (it would add a second
    // pair of items).
    switcher_ = GUIPageSwitcher::create(
        getClientWidth(), std::max(0, getClientHeight() - tabs_->getHeight() - int(XY(20))),
        nullptr, true);
    // The page height is what the option block leaves. For example, a client height of 800, a
    // block of 160 and an XY(20) of 20 give 620; the clamp keeps a short page from going below 0.
    infoPage_ = GUIDragonformInfoPage::dragonformInfo(otherPlayer_, compare_,
                                                      switcher_->getWidth(), switcher_->getHeight());
    statsPage_ = GUIDragonformInfoStatsPage::dragonformInfo(otherPlayer_, compare_);
    switcher_->addPage(infoPage_);
    switcher_->addPage(statsPage_);
    // Equal keys: added later, it stands above the option block.
    addWidget(switcher_, 0, 1);
}

// Also called from onEvent on a page that is already loaded, so each branch must set the
// visibility of both the content and the notice.
void GUIDragonformPage::onLoad() {
    bool const available = isAvailable();
    if (available) {
        if (switcher_)
            switcher_->load();
        else
            buildContent_();
        switcher_->setIsVisible(true);
        tabs_->setIsVisible(true);
        unavailable_->setIsVisible(false);
        // A load does not resume on the sets item: the selection goes back to equipment. Both
        // items show infoPage_, so what changes is mainly the marked item.
        if (!otherPlayer_ && !compare_ && items_[FormSets] &&
            tabs_->getSelectedItem() == items_[FormSets])
            selectPage_(items_[FormEquipment], infoPage_);
    } else {
        // The switcher is still null if the form has not yet been available since this page was
        // created.
        if (switcher_) {
            switcher_->unload();
            switcher_->setIsVisible(false);
        }
        if (tabs_) tabs_->setIsVisible(false);
        unavailable_->setIsVisible(true);
        unavailable_->setPosition(getWidth() / 2, getHeight() / 2, AnchorCenterX | AnchorCenterY);
    }
    // Set on an available load, so the attribute events reload the page only
    // when the form comes or goes, not on every change.
    loaded_ = available;
    if (host_) host_->setMode(ModeDragonform, true, false);
    // Registered on an unavailable load too, since that is how the page learns that the form has
    // appeared. onUnload removes the listener.
    Model::sharedInstance()->addEventListener(EvtPlayerAttrs, this);
}

void GUIDragonformPage::onUnload() {
    if (switcher_) switcher_->unload();
    if (tabs_) tabs_->setIsVisible(false);
    loaded_ = false;
    Model::sharedInstance()->removeEventListener(EvtPlayerAttrs, this);
}

// An attribute going from 5 to 3 leaves availability equal to loaded_ and nothing is reloaded;
// going from 3 to 0 differs and brings up the notice. The base class receives the event in either
// case.
void GUIDragonformPage::onEvent(Evt evt, EventDispatcher* sender, EventData const& data) {
    if (evt == EvtPlayerAttrs && isAvailable() != loaded_) onLoad();
    GUIPropertyPage::onEvent(evt, sender, data);
}

// Both pages are null until the form has been available once, so an earlier refresh does nothing.
void GUIDragonformPage::refresh() {
    if (infoPage_) infoPage_->refresh();
    if (statsPage_) statsPage_->refresh();
}

// Marks the tab and changes the page as two separate steps, each skipped when its argument is
// null. It leaves the presets mode alone; callers set that themselves.
void GUIDragonformPage::selectPage_(GUIOptions::Item const& item,
                                    std::shared_ptr<GUIPropertyPage> const& page) {
    if (!switcher_ || !tabs_) return;
    if (item) tabs_->selectItem(item, true);
    if (page) switcher_->setCurrentPage(page, false);
}

void GUIDragonformPage::setPresetsMode_(bool on) const {
    // The character window may not be there (a page shown on its own).
    WindowsScreenPort::currentOrNone()->setPresetsMode(on, "dragonform");
}

// Serves both outside callers and a push on the equipment item. The presets mode is switched off
// even when the content has not been built yet.
void GUIDragonformPage::openInfoPage() {
    if (switcher_) selectPage_(items_[FormEquipment], infoPage_);
    if (!otherPlayer_ && !compare_) setPresetsMode_(false);
}

// Resets the stored goal along with the marks on the switcher and the option block. setGoalHilight
// only stores the goal and draws nothing.
void GUIDragonformPage::removeGoalHilight() {
    goal_ = TargetObjectVO();
    if (switcher_) switcher_->removePagePointer();
    if (tabs_) tabs_->removeItemHilight();
}

void GUIDragonformPage::onWidgetAction(GUIWidget* widget, int tag, int evt, WidgetParam param) {
    // Anything but a push with a widget goes straight to the base. A push on one of the page's own
    // items is handled here and not passed on.
    if (evt != EvtWidgetPush || !widget) {
        GUIPropertyPage::onWidgetAction(widget, tag, evt, param);
        return;
    }
    auto is = [&](int index) { return items_[index] && widget == items_[index].get(); };
    if (is(FormTakeOffAll)) {
        Gui::Dragon::confirmTakeOffAll(Morvik::translate("Нефилим"), -219);
    } else if (is(FormSets)) {
        // Sets has no page of its own: it shows the equipment page with the presets mode on. No
        // window check is needed, as this item exists only in the player's own window.
        selectPage_(items_[FormSets], infoPage_);
        setPresetsMode_(true);
    } else if (is(FormEquipment)) {
        openInfoPage();
    } else if (is(FormCharacteristics)) {
        selectPage_(items_[FormCharacteristics], statsPage_);
        if (!otherPlayer_ && !compare_) setPresetsMode_(false);
    } else {
        GUIPropertyPage::onWidgetAction(widget, tag, evt, param);
    }
}
