// GUISeaDock. GL thread only.
#include "gui/windows/ships/GUISeaDock.h"

#include "app/bus/EventRead.h"
#include "app/bus/Model.h"
#include "app/platform/XY.h"
#include "app/text/Format.h"
#include "app/text/Translate.h"
#include "app/text/Utils.h"
#include "gui/controls/GUIFrameButton.h"
#include "gui/controls/GUILabel.h"
#include "gui/controls/GUILazySprite.h"
#include "gui/controls/GUISeparator.h"
#include "gui/controls/GUISpriteButton.h"
#include "gui/core/Defaults.h"
#include "gui/toolkit/GUITabPanel.h"
#include "gui/windows/WindowsScreenPort.h"
#include "gui/windows/ships/GUICreateShipFrame.h"
#include "gui/windows/ships/GUISelectShipList.h"
#include "gui/windows/ships/GUIShipJournalPage.h"
#include "gui/windows/ships/GUIShipPages.h"
#include "gui/windows/ships/GUIUpgradeShipPage.h"
#include "gui/windows/ships/SeaDockKit.h"
#include "templates/ShipTemplates.h"
#include "user/DockVO.h"
#include "user/ShipVO.h"
#include "user/UserVO.h"
#include "world/World.h"

#include <algorithm>

namespace SeaDock = Gui::SeaDock;

namespace {

// Runs a dock window whose content is torn down and built again for each mode: the ship list, ship
// creation or upgrade, the ship the player is aboard, or a plain notice. openWithData chooses the
// mode, onOpen builds it and subscribes to the dock events, and a mode event later rebuilds it
// through onChangeMode. The selected ship and the current page are shared state: a selection event
// or a tab changes one of them, and refreshPage shows the result. A mode makes only the widgets it
// needs, so the handlers test pointers before using them.
constexpr Evt kEvtDockShipGone = static_cast<Evt>(236);
// One list serves both subscribing and unsubscribing, so an event added here is also removed on
// close and on destruction.
constexpr std::initializer_list<Evt> kSeaDockEvents = {
    SeaDock::kEvtDockLoaded,   SeaDock::kEvtDockState, kEvtDockShipGone,     SeaDock::kEvtShipData,
    SeaDock::kEvtShipSelected, SeaDock::kEvtShipState, SeaDock::kEvtDockMode};

constexpr char kSeaDockBoldFont[] = "static/data/font/normal_bold.fnt";
constexpr char kSeaDockTitleFont[] = "static/data/font/large_bold.fnt";

struct SeaDockTab {
    GUISeaDock::Page page;
    char const* icon;
};
// addTabs_ looks icons up here by page; the order of the tabs comes from its argument, not from
// this table.
constexpr SeaDockTab kSeaDockTabs[] = {
    {GUISeaDock::PageUpgrade, "static/data/gui/icons/shipInfo.png"},
    {GUISeaDock::PageStats, "static/data/gui/icons/shipStats.png"},
    {GUISeaDock::PageItems, "static/data/gui/icons/shipItems.png"},
    {GUISeaDock::PageJournal, "static/data/gui/icons/shipJournal.png"},
};

std::shared_ptr<GUILabel> seaDockLabel(std::string const& text, char const* font) {
    auto label = GUILabel::labelWithString(text, font, 0, 0, false);
    label->setColor(Gui::Default::Color("title"));
    return label;
}

// A template because the pages are of different types. A null page is one the current mode did not
// make.
template <class Page> void showSeaDockPage(std::shared_ptr<Page> const& page, bool shown) {
    if (!page) return;
    if (shown)
        page->open();
    else
        page->close();
}

} // namespace

GUISeaDock::GUISeaDock() : GUIWindow2("seaDockWindow", Big) {}

GUISeaDock::~GUISeaDock() {
    SeaDock::listenTo(this, kSeaDockEvents, false);
}

void GUISeaDock::init_construct() {
    GUIWindow2::init_construct();
    setDefaultSizeAndPlace(2);
    setSuperTitle(Morvik::translate("Верфь"));
    setIsStayAlone(true);
    setLayoutAnchor(AnchorTop | AnchorCenterX);
}

// Both arguments are ignored: being aboard a ship decides the mode. mode_ must be set before
// open(), because onOpen builds the widgets from it, and a ship id left from an earlier upgrade is
// cleared first.
void GUISeaDock::openWithData(SeadDockMode, std::string const&) {
    bool const aboard = !SeaDock::player().getCurrentShipId().empty();
    upgradeShipId_.clear();
    mode_ = aboard ? SeadDockMode::CurrentShip : SeadDockMode::List;
    setIsHelpButton(!aboard);
    open();
}

// A request for the mode already shown leaves the widgets, the selection and the page untouched.
void GUISeaDock::onChangeMode(SeadDockMode mode) {
    if (mode == mode_) return;
    mode_ = mode;
    setupWidgets();
}

// Takes 35% of the base, cut to a whole number, less a deduction, but never under XY(520). A base
// of 2010 with 4 to deduct gives 703 - 4 = 699; a base of 1010 gives 349, so if XY(520) is 520 the
// list gets 520.
int GUISeaDock::listWidth_(int base, int less) const {
    return std::max(int(0.35 * base) - less, int(XY(520)));
}

// Needs tabPanel_ and captionFrame_ to exist, since the pages get the height those two leave: a
// client height of 800 with 60 of tabs and 40 of caption gives 700.
std::shared_ptr<GUIFrame> GUISeaDock::makePagesFrame_() {
    int const height =
        std::max(0, getClientHeight() - tabPanel_->getHeight() - captionFrame_->getHeight());
    auto frame = GUIFrame::frame(getClientWidth(), height);
    frame->setLayout(LayoutRow, 0);
    frame->setLayoutAnchor(AnchorTop | AnchorLeft);
    addWidget(frame, 0, 3);
    return frame;
}

// The offset keeps the buttons clear of what stands at the left of the strip. Both callers list
// PageUpgrade first, and currentPage_ is set to match without a tab action.
void GUISeaDock::addTabs_(std::initializer_list<Page> pages, int offset) {
    tabPanel_->setButtonOffset(offset, 0);
    for (Page page : pages)
        for (SeaDockTab const& tab : kSeaDockTabs)
            if (tab.page == page)
                tabPanel_->addTabWithBody(GUILazySprite::lazySprite(tab.icon, 0), page, false, 0);
    currentPage_ = PageUpgrade;
}

// Call it after updateLayout: the label and the panel are placed by hand on the middle of the tab
// strip, whose position is read here.
void GUISeaDock::addDockStatus_(int capacityRight) {
    int const stripY = tabPanel_->getBottom() + tabPanel_->getHeight() / 2;
    capacityLabel_ = seaDockLabel(getCapabilityText(), kSeaDockBoldFont);
    capacityLabel_->setIsPined(true);
    addWidget(capacityLabel_);
    capacityLabel_->setPosition(capacityRight, stripY, AnchorRight | AnchorCenterY);
    busyPanel_ = GUIDockBusyPanel::dockBusyPanel();
    busyPanel_->setIsPined(true);
    addWidget(busyPanel_);
    int const closeWidth = getCloseButton() ? getCloseButton()->getWidth() : 0;
    // The two window widths cancel out, leaving the right edge of the client area. With a client
    // left of 10, a client width of 900, a close button of 40 and a gap of 20, the panel ends at
    // 890 - 40 = 850 if XY(20) is 20.
    busyPanel_->setPosition(getWidth() - (getWidth() - getClientWidth() - getClientLeft()) -
                                closeWidth - int(XY(20)),
                            stripY, AnchorRight | AnchorCenterY);
}

// The tag says where the button leads: onWidgetAction takes 1 as creation and other values as the
// list. Like the dock status, it needs the tab strip already laid out.
void GUISeaDock::addModeButton_(std::string const& caption, int tag) {
    modeButton_ =
        makeFrameButton(caption, Gui::Default::Color("title"), kSeaDockBoldFont,
                        "static/data/gui/tilesets/general/buttons/btn_light_green_shadow_h34_");
    modeButton_->setIsPined(true);
    modeButton_->setDelegate(this, 0);
    modeTag_ = tag;
    addWidget(modeButton_);
    modeButton_->setPosition(getClientLeft() + int(XY(16)),
                             tabPanel_->getBottom() + tabPanel_->getHeight() / 2,
                             AnchorLeft | AnchorCenterY);
}

void GUISeaDock::addRenameButton_() {
    renameButton_ = GUISpriteButton::buttonWithName("static/data/gui/icons/editbutton.png");
    renameButton_->setIsPined(true);
    // Stays hidden until updateRenameButton finds a ship that is not busy and can place the button
    // beside its title.
    renameButton_->setIsVisible(false);
    renameButton_->setImageScale(0.7f);
    renameButton_->setDelegate(this, 0);
    captionFrame_->addWidget(renameButton_);
}

// Every mode shares the tab strip and the caption; the switch adds the rest. The order matters:
// old widgets go first, then the window gets its size, and only then are widgets made from its
// client width.
void GUISeaDock::setupWidgets() {
    clear();
    // Undoes the narrowing that the current-ship mode applies below, which would otherwise carry
    // over into the next mode.
    setDefaultSizeAndPlace(2);
    int listWidth = 0;
    if (mode_ == SeadDockMode::CurrentShip) {
        // Narrowed in its default place: centred, its top where every big
        // window's stands.
        listWidth = listWidth_(getClientWidth(), int(XY(4)));
        // Must come before the tab panel, the caption and the pages, which all take their widths
        // from the window.
        setWidthAndHeight(std::max(0, getWidth() - listWidth), getHeight());
    }

    tabPanel_ = GUITabPanel::tabPanelDefault(getClientWidth());
    tabPanel_->setDelegate(this, kTabsTag);
    captionFrame_ = GUITabPanel::tabPanelCaptionFrameDefault(getWidth() - int(XY(8)), false);
    titleLabel_ = seaDockLabel(std::string(), kSeaDockTitleFont);
    titleLabel_->setIsPined(true);
    captionFrame_->addWidget(titleLabel_);
    // The column stacks upwards: tabs on top, the caption, then the pages.
    addWidget(tabPanel_, 0, 1);
    addWidget(captionFrame_, 0, 2);
    int const captionW = captionFrame_->getWidth(), captionY = captionFrame_->getHeight() / 2;
    auto centreTitle = [&](std::string const& text, int x) {
        titleLabel_->setString(text);
        titleLabel_->setPosition(x, captionY, AnchorCenterX | AnchorCenterY);
    };

    switch (mode_) {
    case SeadDockMode::List: {
        setSuperTitle(Morvik::translate("Верфь"));
        pagesFrame_ = makePagesFrame_();
        auto separator =
            GUISeparator::createWithImage("static/data/gui/panels/defaultV.png", 0, true);
        // The separator's width is taken off the list's share, so the two together fill 35% unless
        // the minimum applies.
        listWidth = listWidth_(pagesFrame_->getClientWidth(), separator->getWidth());
        int const pagesH = pagesFrame_->getHeight();
        int const rightW = std::max(0, pagesFrame_->getClientWidth() - listWidth);
        shipList_ = GUISelectShipList::selectShipList(listWidth, pagesH);
        shipList_->setData(std::string());
        upgradePage_ = GUIUpgradeShipPage::upgradeShipPage(rightW, pagesH, false);
        itemsPage_ = GUIBagShipPage::bagShipPage(rightW, pagesH);
        // As in the column, higher numbers are laid out first: the list (4) stands at the left,
        // then the separator, then the pages, of which one is open at a time.
        pagesFrame_->addWidget(shipList_, 0, 4);
        pagesFrame_->addWidget(separator, 0, 3);
        pagesFrame_->addWidget(upgradePage_, 0, 2);
        pagesFrame_->addWidget(itemsPage_, 0, 1);
        itemsPage_->close();
        addTabs_({PageUpgrade, PageItems}, listWidth + int(XY(8)));
        // Centres the title over the part right of the list: a caption of 1000 and a list of 520
        // give 520 + 240 = 760.
        centreTitle(Morvik::translate("Корабль не выбран"), listWidth + (captionW - listWidth) / 2);
        auto listCaption = seaDockLabel(Morvik::translate("Список судов"), kSeaDockTitleFont);
        listCaption->setIsPined(true);
        captionFrame_->addWidget(listCaption);
        listCaption->setPosition(listWidth / 2, captionY, AnchorCenterX | AnchorCenterY);
        addRenameButton_();
        setLayout(LayoutColumn, 0);
        // The layout must run now, because the status and the mode button below read the tab
        // strip's final position.
        updateLayout();
        addDockStatus_(getClientLeft() + listWidth - int(XY(16)));
        addModeButton_(Morvik::translate("Создать корабль"), 1);
        setHelpTutorialStep("window_ship_list");
        break;
    }
    case SeadDockMode::Create: {
        setSuperTitle(Morvik::translate("Верфь"));
        listWidth = listWidth_(getClientWidth(), int(XY(2)));
        int const height =
            std::max(0, getClientHeight() - tabPanel_->getHeight() - captionFrame_->getHeight());
        createFrame_ = GUICreateShipFrame::createShipFrame(getClientWidth(), height);
        // onEvent stores upgradeShipId_ before it asks for the mode change, so the frame and the
        // warning in the caption agree on whether this is an upgrade or a new ship.
        createFrame_->setData(upgradeShipId_);
        addWidget(createFrame_, 0, 3);
        centreTitle(Morvik::translate(upgradeShipId_.empty()
                                          ? "Внимание! При постойке корабля ресурсы будут "
                                            "списаны из вашего рюкзака."
                                          : "Внимание! При улучшении корабля ресурсы будут "
                                            "списаны из вашего рюкзака."),
                    captionW / 2);
        setLayout(LayoutColumn, 0);
        updateLayout();
        addDockStatus_(listWidth + getClientLeft() - int(XY(16)));
        addModeButton_(Morvik::translate("Вернуться"), 0);
        setHelpTutorialStep("window_ship_create");
        break;
    }
    case SeadDockMode::CurrentShip: {
        pagesFrame_ = makePagesFrame_();
        int const pagesW = pagesFrame_->getClientWidth(), pagesH = pagesFrame_->getHeight();
        upgradePage_ = GUIUpgradeShipPage::upgradeShipPage(pagesW, pagesH, true);
        statsPage_ = GUIStatsShipPage::statsShipPage(pagesW, pagesH);
        journalPage_ = GUIShipJournalPage::shipJournalPage(pagesW, pagesH);
        pagesFrame_->addWidget(upgradePage_, 0, 3);
        pagesFrame_->addWidget(statsPage_, 0, 2);
        pagesFrame_->addWidget(journalPage_, 0, 1);
        statsPage_->close();
        journalPage_->close();
        addTabs_({PageUpgrade, PageStats, PageJournal}, int(XY(8)));
        centreTitle(Morvik::translate("Корабль не выбран"), captionW / 2);
        addRenameButton_();
        setLayout(LayoutColumn, 0);
        // Replaces the placeholder title, puts the ship template's title at the top of the window
        // and loads the open page. It comes last because it uses the title, the rename button and
        // the pages made above.
        onSelectShip(SeaDock::player().getCurrentShipId());
        break;
    }
    // Also the mode that onClose leaves behind. With no pages frame here, refreshPage returns at
    // once.
    case SeadDockMode::Unavailable: {
        setSuperTitle(Morvik::translate("Верфь"));
        unavailableLabel_ = GUILabel::labelWithString(
            Morvik::translate("Верфи не доступны в текущей версии игры, следите за обновлениями."),
            kSeaDockTitleFont, std::max(0, getClientWidth() - int(XY(20))), 1, false);
        unavailableLabel_->setColor(Gui::Default::Color("title"));
        unavailableLabel_->setIsPined(true);
        addWidget(unavailableLabel_);
        unavailableLabel_->setPosition(getWidth() / 2, getHeight() / 2,
                                       AnchorCenterX | AnchorCenterY);
        setLayout(LayoutColumn, 0);
        break;
    }
    }
}

// Only direct children of the window are removed; the title, the rename button, the ship list and
// the pages go with the frames that hold them. Every pointer is then reset, since the handlers
// take null to mean that the mode lacks that widget. It can run on an empty window, as it does at
// the first setup.
void GUISeaDock::clear() {
    for (std::shared_ptr<GUIWidget> const& child :
         {std::static_pointer_cast<GUIWidget>(tabPanel_),
          std::static_pointer_cast<GUIWidget>(captionFrame_),
          std::static_pointer_cast<GUIWidget>(pagesFrame_),
          std::static_pointer_cast<GUIWidget>(createFrame_),
          std::static_pointer_cast<GUIWidget>(capacityLabel_),
          std::static_pointer_cast<GUIWidget>(busyPanel_),
          std::static_pointer_cast<GUIWidget>(modeButton_),
          std::static_pointer_cast<GUIWidget>(unavailableLabel_)})
        if (child) removeWidget(child, false);
    tabPanel_.reset();
    captionFrame_.reset();
    titleLabel_.reset();
    capacityLabel_.reset();
    unavailableLabel_.reset();
    pagesFrame_.reset();
    shipList_.reset();
    upgradePage_.reset();
    statsPage_.reset();
    journalPage_.reset();
    itemsPage_.reset();
    createFrame_.reset();
    busyPanel_.reset();
    modeButton_.reset();
    renameButton_.reset();
    currentPage_ = PageNone;
    // Layout stays off while the next mode adds its widgets; each case of setupWidgets turns it on
    // when its main widgets are in.
    setLayout(LayoutNone, 0);
}

// An empty or unknown id counts as no selection, so the stored id is cleared and the pages receive
// an empty one. The window's upper title changes only in the current-ship mode, and stays as it is
// when the ship's template is not found.
void GUISeaDock::onSelectShip(std::string const& shipId) {
    selectedShipId_ = shipId;
    ShipVO const* ship = SeaDock::findShip(shipId);
    if (ship) {
        if (titleLabel_) titleLabel_->setString(ship->getTitle());
        if (mode_ == SeadDockMode::CurrentShip)
            if (ShipTpl const* tpl = World::sharedInstance().getShipTplById(ship->getShipTplId()))
                setSuperTitle(tpl->get<"title">());
    } else {
        selectedShipId_.clear();
        if (titleLabel_) titleLabel_->setString(Morvik::translate("Корабль не выбран"));
    }
    // Must follow the title change, because the button's place depends on where the new text
    // begins.
    updateRenameButton();
    refreshPage();
}

// Only the page being shown gets the selected ship; the others are closed and receive it when
// their tab is chosen.
void GUISeaDock::refreshPage() {
    if (!pagesFrame_) return;
    // The row layout is switched off while pages open and close, and set again at the end to
    // arrange the ones left open.
    pagesFrame_->setLayout(LayoutNone, 0);
    showSeaDockPage(upgradePage_, currentPage_ == PageUpgrade);
    showSeaDockPage(statsPage_, currentPage_ == PageStats);
    showSeaDockPage(journalPage_, currentPage_ == PageJournal);
    showSeaDockPage(itemsPage_, currentPage_ == PageItems);
    switch (currentPage_) {
    case PageUpgrade:
        if (upgradePage_) upgradePage_->setData(selectedShipId_);
        break;
    case PageStats:
        if (statsPage_) statsPage_->setData(selectedShipId_);
        break;
    case PageItems:
        if (itemsPage_) itemsPage_->setData(selectedShipId_);
        break;
    case PageJournal:
        if (journalPage_) journalPage_->setData(selectedShipId_);
        break;
    default:
        break;
    }
    pagesFrame_->setLayout(LayoutRow, 0);
}

void GUISeaDock::updateRenameButton() {
    if (!renameButton_) return;
    ShipVO const* ship = SeaDock::findShip(selectedShipId_);
    if (!ship) {
        renameButton_->setIsVisible(false);
        return;
    }
    // The button ends a small gap before the title, so a longer title pushes it left: a title
    // starting at 300 puts its right edge at 280 if XY(20) is 20.
    if (titleLabel_ && captionFrame_)
        renameButton_->setPosition(titleLabel_->getLeft() - int(XY(20)),
                                   captionFrame_->getHeight() / 2, AnchorRight | AnchorCenterY);
    renameButton_->setIsVisible(!ship->getBusy());
}

void GUISeaDock::onRenameButton() {
    WindowsScreenPort::currentOrNone()->showShipRenameWindow(selectedShipId_);
}

// A dock id of 0 means there is no dock data yet and gives 0/0. A known dock with ships of total
// size 3 and room for 10 gives 3/10.
std::string GUISeaDock::getCapabilityText() const {
    DockVO const& dock = SeaDock::dock();
    bool const known = dock.getId() != 0;
    return Morvik::format(Morvik::translate("Занято: %s/%s"), known ? dock.getShipsTotalSize() : 0,
                          known ? dock.getMaxSectionsCnt() : 0);
}

// Updates the texts and the list but not the open page; the list gets the current selection again
// with its new data.
void GUISeaDock::refreshDockLists_() {
    if (capacityLabel_) capacityLabel_->setString(getCapabilityText());
    if (shipList_) shipList_->setData(selectedShipId_);
    if (titleLabel_)
        if (ShipVO const* ship = SeaDock::findShip(selectedShipId_))
            titleLabel_->setString(ship->getTitle());
    updateRenameButton();
}

void GUISeaDock::onEvent(Evt evt, EventDispatcher* sender, EventData const& data) {
    if (evt == SeaDock::kEvtDockLoaded || evt == SeaDock::kEvtDockState) {
        if (capacityLabel_) capacityLabel_->setString(getCapabilityText());
    } else if (evt == SeaDock::kEvtShipData || evt == kEvtDockShipGone) {
        refreshDockLists_();
    } else if (evt == SeaDock::kEvtShipState) {
        // A ship's busy state decides whether it can be renamed, so the button may have to appear
        // or vanish.
        updateRenameButton();
    } else if (evt == SeaDock::kEvtShipSelected) {
        // Read with defaults: a malformed event never throws inside the drain.
        onSelectShip(getEventData<std::string>(data, "shipId", std::string()));
    } else if (evt == SeaDock::kEvtDockMode) {
        // An event without a mode falls back to the current one, so onChangeMode does nothing.
        SeadDockMode const mode = getEventData<SeadDockMode>(data, "mode", mode_);
        upgradeShipId_ = getEventData<std::string>(data, "upgradeShipId", std::string());
        onChangeMode(mode);
    }
    GUIWindow2::onEvent(evt, sender, data);
}

// The widgets are built before the events are subscribed to, so no handler meets a half-built
// window.
void GUISeaDock::onOpen() {
    setupWidgets();
    GUIWindow2::onOpen();
    SeaDock::listenTo(this, kSeaDockEvents, true);
}

void GUISeaDock::onClose() {
    GUIWindow2::onClose();
    clear();
    // openWithData sets a real mode before the next opening; a plain open() after this shows the
    // notice instead.
    mode_ = SeadDockMode::Unavailable;
    SeaDock::listenTo(this, kSeaDockEvents, false);
}

// The sender is tested for null because a button the mode lacks is null too, and the two would
// compare equal.
void GUISeaDock::onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam param) {
    if (eventId == kTabsTag && evt == 326) {
        // The value is the page number given to addTabWithBody. Choosing the page already shown
        // does not reload it.
        int const page = int(param.value);
        if (page != currentPage_) {
            currentPage_ = page;
            refreshPage();
        }
    } else if (evt == EvtWidgetPush && sender && sender == renameButton_.get()) {
        onRenameButton();
    } else if (evt == EvtWidgetPush && sender && sender == modeButton_.get()) {
        // The change goes through an event instead of a direct call, because the rebuild drops
        // modeButton_, the very sender of this action. The empty ship id makes creation start with
        // new ships, not an upgrade.
        Model::sharedInstance()->scheduleEvent(
            SeaDock::kEvtDockMode,
            {{"mode", modeTag_ == 1 ? SeadDockMode::Create : SeadDockMode::List},
             {"upgradeShipId", std::string()}});
    }
    GUIWindow2::onWidgetAction(sender, eventId, evt, param);
}
