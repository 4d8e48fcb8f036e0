// GUIAmmoPanel and GUIAmmoSelectionPad. GL thread.
#include "gui/windows/ships/GUIAmmoPanel.h"

#include "app/bus/EventRead.h"
#include "app/bus/Model.h"
#include "app/platform/XY.h"
#include "app/text/Format.h"
#include "app/text/Translate.h"
#include "battle/commands/CommandsManager.h"
#include "battle/commands/ServCmd.h"
#include "battle/sea/SeaFightModel.h"
#include "gui/controls/GUIFrameButton.h"
#include "gui/controls/GUIListPanel.h"
#include "gui/controls/TextDecoration.h"
#include "gui/core/Defaults.h"
#include "gui/core/GUIRoot.h"
#include "gui/richtext/GUICustomRichTextView.h"
#include "gui/toolkit/DefaultButtons.h"
#include "gui/windows/WindowsScreenPort.h"
#include "gui/windows/inventory/GUIItemInfo.h"
#include "gui/windows/inventory/GUISimpleCell.h"
#include "gui/windows/ships/SeaDockKit.h"
#include "messages/records/NpcStoreRecords.h"
#include "platform/engine/Director.h"
#include "platform/engine/Touch.h"
#include "templates/QueueTemplates.h"
#include "templates/ShipTemplates.h"
#include "user/Bag.h"
#include "user/UserVO.h"
#include "world/World.h"

namespace {

// Shows a row of ammunition cells and the window around it, and turns the player's choice into a
// battle command or into a look at the store's offer. openWithData empties the panel, builds the
// pad, teammate list and buttons that the mode calls for, then starts listening and opens. Pad and
// panel share the choice through an event: selectCell schedules Evt 346 with the ammunition's id,
// and the panel stores that id and sets its buttons by it. The pad's first choice is scheduled
// while the panel is not yet listening, so the panel relies on the event being delivered later.
// Closing clears the panel's state, so requests have to be queued before it.
constexpr Evt kEvtNewSeaRound = static_cast<Evt>(92);
constexpr Evt kEvtRecommendAccepted = static_cast<Evt>(94);
constexpr Evt kEvtBagItem = static_cast<Evt>(144);
constexpr Evt kEvtBagItemGone = static_cast<Evt>(145);
constexpr Evt kEvtBagItems = static_cast<Evt>(148);
constexpr Evt kEvtAmmoChosen = static_cast<Evt>(346);
constexpr Evt kEvtAmmoRecommended = static_cast<Evt>(347);

constexpr std::uint8_t kEnabledOpacity = 255, kDisabledOpacity = 128;

// Sets the enabled state and the opacity together, so a disabled button also looks it: 128 of 255
// is about half.
void enableButton(GUIFrameButton& button, bool enabled) {
    button.setIsEnabled(enabled);
    button.setButtonOpacity(enabled ? kEnabledOpacity : kDisabledOpacity);
}

int bagCount(int itemTplId) {
    return World::sharedInstance().user().getBag().getItemsCountByArticleId(itemTplId, "bag");
}

TextDecoration padDecoration() {
    return TextDecoration(true, "static/data/font/normal.fnt", Gui::Default::Color("title"));
}

// The urgent command a sea battle request travels as.
void queueUrgent(std::shared_ptr<ServCmd> const& command) {
    // The options go as an array-typed Amf holding the "urgent" key; fire requests and
    // recommendations both pass through here.
    core::Amf options(core::Amf::TypeArray);
    options["urgent"] = true;
    CommandsManager::shared()->addSyncCmd(command, options, {});
}

} // namespace

// ---- GUIAmmoSelectionPad ----

std::shared_ptr<GUIAmmoSelectionPad> GUIAmmoSelectionPad::ammoSelectionPad(
    int width, bool chooser, std::list<SeaFightAmmoItem> const& ammo, bool withStock, int partId) {
    return Morvik::create<GUIAmmoSelectionPad>(width, chooser, ammo, withStock, partId);
}

// Takes its own copy of the list: in the store mode the caller's list is a local that ends with
// openWithData.
GUIAmmoSelectionPad::GUIAmmoSelectionPad(int width, bool chooser, std::list<SeaFightAmmoItem> ammo,
                                         bool withStock, int partId)
    : width_(width), chooser_(chooser), ammo_(std::move(ammo)), withStock_(withStock),
      partId_(partId) {}

// Takes the pad off the full set of events, whichever of them init_construct registered for its
// flags.
GUIAmmoSelectionPad::~GUIAmmoSelectionPad() {
    Gui::SeaDock::listenTo(
        this, {kEvtBagItems, kEvtBagItem, kEvtBagItemGone, kEvtNewSeaRound, kEvtAmmoRecommended},
        false);
}

// Builds header, cells and description in that order and selects a cell last, because selectCell
// writes into the description and marks the cell inside cells_.
void GUIAmmoSelectionPad::init_construct() {
    GUIFrame::init_construct();
    setWidth(width_);
    setIsAutoHeight(true);
    setLayout(LayoutColumn, int(XY(8)));
    World& world = World::sharedInstance();
    SeaFightModel const& model = *SeaFightModel::shared();

    std::string header;
    // A chooser gets a fixed prompt. Otherwise the header names the recommended ammunition, and it
    // stays empty when the model's id matches no row.
    if (chooser_) {
        header = Morvik::translate("Выберете тип снаряда") + ": ";
    } else if (auto const* row = world.getSeaFightAmmoItemById(model.getRecommendedAmmoId())) {
        header = Morvik::translate("Капитан рекомендует использовать") + ": <b>" +
                 row->get<"title">() + "</b>";
    }
    engine::Size const textSize{float(getClientWidth()) - XY(8), 0};
    header_ = GUICustomRichTextView::customRichText(textSize);
    header_->pushDecoration(padDecoration());
    header_->setText(header, 0, false);
    addWidget(header_);

    cells_ = GUIFrame::frameAuto();
    cells_->setLayout(LayoutRow, int(XY(8)));
    std::shared_ptr<GUISimpleCell> initial;
    int const recommended = model.getRecommendedAmmoId();
    // -1 stands for "none" in both ids, so the test on partId_ keeps two missing parts from
    // counting as a match. With part 3 open and ammunition 5 recommended for part 3, cell 5 glows;
    // opened for part 4, no cell does.
    bool const glowRecommended =
        !chooser_ && recommended != -1 && partId_ != -1 && partId_ == model.getRecommendedPartId();
    for (SeaFightAmmoItem const& row : ammo_) {
        auto cell = GUISimpleCell::simpleCell("static/data/gui/cellFrameBig.png", 1, 2,
                                              GUISimpleCell::defaultOverlayImageFileName());
        cell->setIcon(row.get<"picture">());
        cell->setDelegate(this, 0);
        // The cell's id is the ammunition's id. getCell, checkAvailable, glowCell and Evt 346 all
        // rely on that.
        cell->setId(row.get<"id">());
        // selectCell reads its texts back from this data, so it needs no lookup of the row.
        EventData data{{"title", row.get<"title">()}, {"description", row.get<"description">()}};
        // Without this key selectCell reads 0 and shows no price, so a pad without stock shows
        // none.
        if (withStock_ && world.getItemTplById(row.get<"itemTplId">()))
            data["itemTplId"] = row.get<"itemTplId">();
        cell->setCustomData(data);
        cells_->addWidget(cell);
        // The first cell is the default choice; a glowing recommended cell replaces it below.
        if (!initial) initial = cell;
        if (glowRecommended && row.get<"id">() == recommended) {
            cell->setGlow(true);
            initial = cell;
        }
    }
    addWidget(cells_);
    description_ = GUICustomRichTextView::customRichText(textSize);
    description_->pushDecoration(padDecoration());
    addWidget(description_);

    // With no ammunition nothing is selected and no Evt 346 goes out, so the panel's chosen id
    // stays -1.
    if (initial) selectCell(initial);
    // A pad without stock registers for no events and leaves its counts alone. Listening starts
    // after the cells exist, since checkAvailable walks them.
    if (withStock_) {
        checkAvailable();
        Gui::SeaDock::listenTo(this, {kEvtBagItems, kEvtBagItem, kEvtBagItemGone, kEvtNewSeaRound},
                               true);
        if (!chooser_) Gui::SeaDock::listenTo(this, {kEvtAmmoRecommended}, true);
    }
}

// Null before init_construct has made the cells, or when the widget found is not a simple cell.
std::shared_ptr<GUISimpleCell> GUIAmmoSelectionPad::getCell(int ammoId) const {
    return std::dynamic_pointer_cast<GUISimpleCell>(cells_ ? cells_->getWidgetById(ammoId)
                                                           : nullptr);
}

// Runs for the initial choice as well as for a push. It does not look at the stock: whether the
// chosen ammunition can be used is decided by the panel in checkActionAvailable.
void GUIAmmoSelectionPad::selectCell(std::shared_ptr<GUISimpleCell> const& cell) {
    if (!cell) return;
    cells_->selectWidget(cell.get());
    EventData const& data = cell->getCustomData();
    std::string const description = getEventData<std::string>(data, "description", "");
    std::string const title = getEventData<std::string>(data, "title", "");
    int const itemTplId = getEventData<int>(data, "itemTplId", 0);

    World& world = World::sharedInstance();
    std::string price;
    // The price line needs both a known item template and an NPC offer for it; if either is
    // missing, price stays empty and the text starts with the title.
    if (itemTplId != 0 && world.getItemTplById(itemTplId)) {
        if (NpcItem const* npcItem = world.getCheckedNpcItem(itemTplId, false)) {
            long const amount = npcItem->get<"price">();
            bool const real = npcItem->get<"moneyType">() == world.getEnum("moneyType", "real");
            // The currency picks the rich text tag: a price of 25 becomes "{real 25}" or "{money
            // 25}".
            price = Morvik::translate("Цена") + ": " +
                    Morvik::format(real ? "{real %ld}" : "{money %ld}", amount);
        }
    }
    // Kept as markup, before the view lays it out, which is what getDescriptionText returns. With
    // a price it is two lines: the price, then the bold title and the description.
    descriptionText_ = price.empty()
                           ? Morvik::format("<b>%s:</b> %s", title, description)
                           : Morvik::format("%s\n<b>%s:</b> %s", price, title, description);
    description_->setText(descriptionText_, 0, false);
    // Goes through the shared Model because the pad holds no pointer to the panel. Choosing the
    // same cell again sends it again.
    Model::sharedInstance()->scheduleEvent(kEvtAmmoChosen, {{"ammoId", cell->getId()}});
}

// Looks the rows up in World by cell id, then writes the bag's count. A count of 12 makes the cell
// available with 12 on it, a count of 0 makes it unavailable. Cells whose id has no row keep their
// state.
void GUIAmmoSelectionPad::checkAvailable() {
    World& world = World::sharedInstance();
    for (auto const& child : cells_->getWidgets()) {
        auto* cell = dynamic_cast<GUISimpleCell*>(child.get());
        if (!cell) continue;
        auto const* row = world.getSeaFightAmmoItemById(cell->getId());
        if (!row) continue;
        if (int const itemTplId = row->get<"itemTplId">(); itemTplId != 0) {
            int const count = bagCount(itemTplId);
            cell->setIsAvailable(count != 0);
            cell->setCount(count, true);
        } else {
            // Ammunition without an item behind it does not depend on the bag, so it stays
            // available although its count is set to 0.
            cell->setIsAvailable(true);
            cell->setCount(0, true);
        }
    }
}

// Writes the glow on every cell, so the previous recommendation goes dark in the same pass.
void GUIAmmoSelectionPad::glowCell(int ammoId) {
    for (auto const& child : cells_->getWidgets())
        if (auto* cell = dynamic_cast<GUISimpleCell*>(child.get()))
            cell->setGlow(cell->getId() == ammoId);
}

void GUIAmmoSelectionPad::onEvent(Evt evt, EventDispatcher* sender, EventData const& data) {
    if (evt == kEvtAmmoRecommended) {
        // Read with a default: a payload without the key must not throw
        // inside the frame's event drain.
        int const partId = SeaFightModel::shared()->getRecommendedPartId();
        // The part comes from the model and the ammunition from the event, so the model has to
        // hold the new part by the time the event is handled. A missing ammoId reads as -1, which
        // matches no ordinary cell and puts the glow out.
        if (partId != -1 && partId == partId_) glowCell(getEventData<int>(data, "ammoId", -1));
    } else if (evt == kEvtNewSeaRound || evt == kEvtBagItem || evt == kEvtBagItemGone ||
               evt == kEvtBagItems) {
        checkAvailable();
    }
    GUIFrame::onEvent(evt, sender, data);
}

void GUIAmmoSelectionPad::onWidgetAction(GUIWidget* sender, int, int evt, WidgetParam) {
    // Accepts pushes from direct children of cells_ and ignores other widget events.
    if (evt != EvtWidgetPush || !sender || sender->getParentFrame() != cells_.get()) return;
    // The sender is a raw pointer; this_widget gives the shared pointer selectCell takes. The
    // dynamic cast before it makes the static cast valid.
    if (auto* cell = dynamic_cast<GUISimpleCell*>(sender))
        selectCell(std::static_pointer_cast<GUISimpleCell>(cell->this_widget()));
}

// ---- GUIAmmoPanel ----

GUIAmmoPanel::GUIAmmoPanel() : GUIWindow2("ammoPanel", WithTitle) {}

GUIAmmoPanel::~GUIAmmoPanel() {
    listen_(false);
}

// Sets up the frame that lasts across openings; openWithData fills content_ again each time. The
// content is a third of the GUI width, so 960 gives 320, and the pad and teammate list take the
// client width inside its margins.
void GUIAmmoPanel::init_construct() {
    GUIWindow2::init_construct();
    setLayout(LayoutColumn, 0);
    setIsAutoWidth(true);
    setIsAutoHeight(true);
    setIsStayAlone(true);
    content_ = GUIFrame::frame();
    content_->setLayout(LayoutColumn, int(XY(8)));
    int const m = int(XY(8));
    content_->setClientMargin(m, m, m, m);
    content_->setWidth(WindowsScreenPort::currentOrNone()->getGuiWidth() / 3);
    content_->setIsAutoHeight(true);
    addWidget(content_);
    centre_();
}

// Called again at each opening, so the panel follows the GUI size of that moment.
void GUIAmmoPanel::centre_() {
    auto const screen = WindowsScreenPort::currentOrNone();
    setPosition(screen->getGuiWidth() / 2, screen->getGuiHeight() / 2,
                AnchorCenterX | AnchorCenterY);
}

// Switches the panel's events on or off. The bag events are added only if bagListening_ was set
// beforehand. Switching off removes them regardless and resets the flag, so the next opening
// starts without them.
void GUIAmmoPanel::listen_(bool on) {
    Gui::SeaDock::listenTo(
        this, {kEvtNewSeaRound, kEvtRecommendAccepted, EvtTouchesBegan, kEvtAmmoChosen}, on);
    if (!on || bagListening_) {
        Gui::SeaDock::listenTo(this, {kEvtBagItems, kEvtBagItem, kEvtBagItemGone},
                               on && bagListening_);
        if (!on) bagListening_ = false;
    }
}

// Runs both before a rebuild and after a close. The mode falls back to None, which is also the
// store mode, so the mode alone does not tell whether the panel is open. partId_ keeps its last
// value.
void GUIAmmoPanel::clearData() {
    if (content_) content_->removeAllWidgets(false);
    pad_.reset();
    actionButton_.reset();
    buyButton_.reset();
    teammateList_.reset();
    selectedAmmoId_ = -1;
    mode_ = GUIAmmoPanelModeNone;
    listen_(false);
}

void GUIAmmoPanel::openWithData(int partId, GUIAmmoPanelMode mode) {
    // Comes first because it resets the mode and the chosen id; set earlier, the new mode would be
    // lost.
    clearData();
    mode_ = mode;
    partId_ = partId;
    int const width = content_->getClientWidth();
    SeaFightModel const& model = *SeaFightModel::shared();
    World& world = World::sharedInstance();
    bool const trueAmmo = model.getTrueAmmo();
    bool withBuy = false;
    switch (mode) {
    case GUIAmmoPanelModeNone: {
        // Store mode offers ammunition that has an item template and an NPC offer for it; other
        // rows are skipped.
        std::list<SeaFightAmmoItem> onSale;
        for (auto const& [id, row] : world.getSeaFightAmmo())
            if (row.get<"itemTplId">() != 0 &&
                world.getCheckedNpcItem(row.get<"itemTplId">(), false))
                onSale.push_back(row);
        pad_ = GUIAmmoSelectionPad::ammoSelectionPad(width, false, onSale, true, partId);
        titleText_ = "Покупка снаряда";
        withBuy = true;
        break;
    }
    case GUIAmmoPanelModeRecommendAmmo:
        pad_ = GUIAmmoSelectionPad::ammoSelectionPad(width, true, model.getAvailableAmmo(trueAmmo),
                                                     false, partId);
        titleText_ = "Выбор снаряда";
        break;
    // No pad here, so no ammunition is chosen and the recommendation goes out with -1.
    case GUIAmmoPanelModeRecommendShield:
        titleText_ = "Выбор игрока";
        break;
    // Stock counts, the Buy button and the bag events below all hang on trueAmmo: without it a
    // shot does not depend on the bag.
    case GUIAmmoPanelModeUseAmmo:
        pad_ = GUIAmmoSelectionPad::ammoSelectionPad(width, false, model.getAvailableAmmo(false),
                                                     trueAmmo, partId);
        titleText_ = "Выбор снаряда";
        withBuy = trueAmmo;
        break;
    default:
        // Never produced: an empty panel with its title bar and close button.
        titleText_.clear();
        break;
    }
    // titleText_ keeps the untranslated key, which getTitleText returns; the title bar gets the
    // translation.
    setTitle(Morvik::translate(titleText_));
    centre_();
    setIsCloseButton(true);
    if (pad_) content_->addWidget(pad_);

    if (mode == GUIAmmoPanelModeRecommendAmmo || mode == GUIAmmoPanelModeRecommendShield) {
        teammateList_ = GUIListPanel::listPanel(false, false);
        teammateList_->setListMargin(int(XY(8)), 0, int(XY(8)), 0);
        teammateList_->setWidth(width);
        int const role = mode == GUIAmmoPanelModeRecommendAmmo ? model.getGunnerRoleId()
                                                               : model.getDefenderRoleId();
        for (Teammate const& mate : model.getTeammatesByRole(role)) {
            auto const* roleRow = world.getBgRoleById(mate.get<"role">());
            auto row = Gui::Default::Button::createThinCheckboxWithImageAndText(
                roleRow ? roleRow->get<"icon">() : std::string(), mate.get<"nick">(), {},
                float(teammateList_->getListClientWidth()));
            // onRecomendBtnClick reads this id back as the addressee of the recommendation.
            row->setId(mate.get<"id">());
            teammateList_->addListItem(row);
        }
        // Fits the list to its rows first, then caps it at a quarter of the GUI height. With a
        // height of 640 the cap is 160: rows of 200 are cut to 160, rows of 90 stay at 90.
        teammateList_->resizeByContent(false, true);
        int const limit = WindowsScreenPort::currentOrNone()->getGuiHeight() / 4;
        if (teammateList_->getHeight() > limit) teammateList_->setHeight(limit);
        content_->addWidget(teammateList_);
    }

    auto buttons = GUIFrame::frameAuto();
    if (mode != GUIAmmoPanelModeNone) {
        actionButton_ = makeFrameButton(
            Morvik::translate(mode == GUIAmmoPanelModeUseAmmo ? "Исспользовать" : "Рекомендовать"),
            "Green");
        actionButton_->setDelegate(this, 0);
        // Recommending ammunition waits for Evt 346 to name one. The other two modes start
        // enabled; for a shot, checkActionAvailable settles the state when the first choice
        // arrives.
        enableButton(*actionButton_, mode != GUIAmmoPanelModeRecommendAmmo);
        buttons->addWidget(actionButton_);
    }
    if (withBuy) {
        buyButton_ = makeFrameButton(Morvik::translate("Купить"), "Green");
        buyButton_->setDelegate(this, 0);
        enableButton(*buyButton_, false);
        buttons->addWidget(buyButton_);
    }
    buttons->setLayout(LayoutRow, int(XY(8)));
    content_->addWidget(buttons);

    // Has to be set before listen_, which reads it to decide on the bag events.
    bagListening_ = mode == GUIAmmoPanelModeUseAmmo && trueAmmo;
    listen_(true);
    open();
}

// A chosen id is enough, except for a shot with trueAmmo: then the row must exist and either need
// no item or have at least one in the bag. An item with count 0 disables the button, item template
// 0 leaves it enabled.
void GUIAmmoPanel::checkActionAvailable() {
    if (!actionButton_) return;
    bool enabled = selectedAmmoId_ != -1;
    if (mode_ == GUIAmmoPanelModeUseAmmo && SeaFightModel::shared()->getTrueAmmo()) {
        auto const* row = World::sharedInstance().getSeaFightAmmoItemById(selectedAmmoId_);
        enabled = row && (row->get<"itemTplId">() == 0 || bagCount(row->get<"itemTplId">()) > 0);
    }
    enableButton(*actionButton_, enabled);
}

void GUIAmmoPanel::onRecomendBtnClick() {
    if (mode_ == GUIAmmoPanelModeUseAmmo) {
        // The button starts enabled in this mode, so a press can come before a choice has arrived.
        if (selectedAmmoId_ == -1) return;
        queueUrgent(ServCmd::createSeaFightSetFireCmd(partId_, selectedAmmoId_));
        return;
    }
    if (!teammateList_) return;
    int const ammo = mode_ == GUIAmmoPanelModeRecommendShield ? -1 : selectedAmmoId_;
    // In list order, top to bottom: a column lays its first child lowest,
    // so the rows appended first sit at the end of the frame.
    for (int i = teammateList_->getListSize() - 1; i >= 0; --i) {
        auto* row = dynamic_cast<Gui::Default::Button::Detail::CheckboxFrame*>(
            teammateList_->getListItem(i).get());
        // Queues one command per checked row; with none checked, nothing is sent.
        if (row && row->getIsChecked())
            queueUrgent(ServCmd::createSeaFightRecommendCmd(row->getId(), partId_, ammo));
    }
}

// Goes from the chosen id to its row and on to the NPC offer. If either is missing, no window
// opens.
void GUIAmmoPanel::onStoreBtnClick() {
    World& world = World::sharedInstance();
    auto const* row = world.getSeaFightAmmoItemById(selectedAmmoId_);
    NpcItem const* npcItem =
        row ? world.getCheckedNpcItem(row->get<"itemTplId">(), false) : nullptr;
    if (!npcItem) return;
    if (auto root = GUIRoot::current())
        root->openItemInfo({{"itemTplId", int(npcItem->get<"itemTplId">())},
                            {"npcItem", *npcItem},
                            {"place", std::string("store")},
                            {"showNpcPrice", true},
                            {"state", GUIItemInfoState::Buy}});
}

// Clearing here, and not just at the next opening, also stops the listening while the panel is
// closed.
void GUIAmmoPanel::onClose() {
    GUIWindow2::onClose();
    clearData();
}

void GUIAmmoPanel::onEvent(Evt evt, EventDispatcher* sender, EventData const& data) {
    if (evt == kEvtBagItem || evt == kEvtBagItemGone || evt == kEvtBagItems) {
        checkActionAvailable();
    } else if (evt == kEvtNewSeaRound || evt == kEvtRecommendAccepted) {
        close();
    } else if (evt == EvtTouchesBegan) {
        // A panel with a Buy button, or in store mode, ignores outside touches, so using the item
        // window that button opens does not close it.
        if (mode_ != GUIAmmoPanelModeNone && !buyButton_) {
            auto const* touches = findEventData<engine::TouchSet>(data, "touches");
            auto const first = touches ? touches->first() : nullptr;
            // Tests the first touch only, converted from view to GL coordinates before it is
            // compared with the panel's area.
            if (first &&
                !isIntersect(engine::Director::shared().convertToGL(first->getLocationInView())))
                close();
        }
    } else if (evt == kEvtAmmoChosen) {
        // Read with a default: a payload without the key must not throw
        // inside the frame's event drain.
        selectedAmmoId_ = getEventData<int>(data, "ammoId", -1);
        // Reads selectedAmmoId_, so the new id has to be stored first.
        checkActionAvailable();
        if (buyButton_) {
            auto const* row = World::sharedInstance().getSeaFightAmmoItemById(selectedAmmoId_);
            // Buying needs an item behind the ammunition; the offer itself is looked up when the
            // button is pressed.
            enableButton(*buyButton_, selectedAmmoId_ != -1 && row && row->get<"itemTplId">() != 0);
        }
    }
    GUIWindow2::onEvent(evt, sender, data);
}

void GUIAmmoPanel::onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam param) {
    if (evt == EvtWidgetPush && actionButton_ && sender == actionButton_.get()) {
        // Must run before close(): onClose clears the mode, the chosen id and the teammate list
        // this reads.
        onRecomendBtnClick();
        close();
    } else if (evt == EvtWidgetPush && buyButton_ && sender == buyButton_.get()) {
        // The panel stays open, so after a purchase the bag event can enable the action button.
        onStoreBtnClick();
    }
    GUIWindow2::onWidgetAction(sender, eventId, evt, param);
}
