// GUIRepairWindow. GL thread only.
#include "gui/windows/improvement/GUIRepairWindow.h"

#include "app/bus/Model.h"
#include "app/platform/XY.h"
#include "app/screen/ScreenPort.h"
#include "app/text/Translate.h"
#include "app/text/Utils.h"
#include "gui/controls/GUILabel.h"
#include "gui/controls/GUISeparator.h"
#include "gui/controls/TextDecoration.h"
#include "gui/core/Defaults.h"
#include "gui/richtext/GUICustomRichTextView.h"
#include "gui/toolkit/DefaultButtons.h"
#include "gui/toolkit/LoadBars.h"
#include "gui/windows/WindowsScreenPort.h"
#include "gui/windows/inventory/GUISimpleCell.h"
#include "messages/records/ItemTplRecords.h"
#include "messages/records/MountRecords.h"
#include "network/commands/GameCommands.h"
#include "templates/ItemClassRecords.h"
#include "templates/ShipTemplates.h"
#include "user/Bag.h"
#include "user/DockVO.h"
#include "user/ShipVO.h"
#include "user/UserVO.h"
#include "world/World.h"

namespace {

namespace Request = Morvik::Network::Default::Request;

// Shows the state and repair price of either one item or one ship, and sends the repair request.
// shipId_ selects the mode: when it is empty, the window works on item_. Both open methods clear
// the old state, store the new subject, fill the widgets through refresh, open, and then subscribe
// to the Model events of that mode. Those events lead back to refresh or close. Closing runs
// clear, which forgets the subject and unsubscribes, so requests have to be sent before close().
constexpr int kRepairWidth = 800;
// Stands in the name label from creation, and again after each clear(), until refresh finds a
// name.
constexpr char const* kUntitledItem = "Untitled Item";
constexpr char const* kRepairNormal = "static/data/font/normal.fnt";
constexpr char const* kRepairSeparator = "static/data/gui/separators/horizontal_yellow.png";
// More points left than this and a repair now is premature.
constexpr int kPrematureDurability = 2;

// The first two events concern items, the other three ships; listen_ and onEvent both rely on this
// split.
constexpr Evt kRepairItemChanged = static_cast<Evt>(144);
constexpr Evt kRepairItemRemoved = static_cast<Evt>(145);
constexpr Evt kRepairShipUpdated = static_cast<Evt>(234);
constexpr Evt kRepairShipChanged = static_cast<Evt>(235);
constexpr Evt kRepairShipRemoved = static_cast<Evt>(236);

// Title and text are translated here, so callers pass the source strings; button captions have to
// come already translated. Without a current screen no alert appears.
void repairAlert(std::string const& title, std::string const& text,
                 std::list<GUIAlertButtonWithTag> const& buttons = {}) {
    if (auto screen = ScreenPort::current())
        screen->showAlert(Morvik::translate(title), Morvik::translate(text), buttons, false, true,
                          nullptr);
}

void repairWarning(char const* text) {
    repairAlert("Внимание", text);
}

// Reads a string id from the event data. A missing key or a value of another type gives an empty
// string: the pointer form of any_cast returns null where the reference form would throw.
std::string eventId(EventData const& data, char const* key) {
    auto it = data.find(key);
    if (it == data.end()) return {};
    auto const* text = boost::any_cast<std::string>(&it->second);
    return text ? *text : std::string();
}

} // namespace

GUIRepairWindow::GUIRepairWindow() : GUIWindow2("repairWindow", WithTitle, 0) {}

GUIRepairWindow::~GUIRepairWindow() {
    // Model was handed a raw pointer to this window, so it must be taken back before the object
    // goes.
    listen_(false);
}

void GUIRepairWindow::init_construct() {
    GUIWindow2::init_construct();
    // The widgets come first, because centring needs the size they give the window.
    setupWidgets_();
    setPositionToCenter();
}

void GUIRepairWindow::setupWidgets_() {
    int const width = int(XY(kRepairWidth));
    setLayout(LayoutColumn, 0);
    setLayoutAnchor(AnchorCenterX | AnchorCenterY);
    setIsAutoWidth(true);
    setIsAutoHeight(true);
    auto content = GUIFrame::frameAuto();
    content->setLayout(LayoutColumn, int(XY(22)));
    content->setLayoutAnchor(AnchorCenterX | AnchorCenterY);
    content->setClientMargin(int(XY(40)), int(XY(20)), int(XY(40)), int(XY(10)));
    addWidget(content);

    engine::Color3B const standart = Gui::Default::Color("standart");
    cell_ = GUISimpleCell::simpleCell("static/data/gui/userInfo/cellBig.png", 1, 2,
                                      GUISimpleCell::defaultOverlayImageFileName());
    // Cell, gap of 20 and labels together fill the content width. With a cell 120 wide, 800 - 120
    // - 20 leaves 660 for the text, before XY.
    int const textWidth = width - cell_->getWidth() - int(XY(20));
    nameLabel_ =
        GUILabel::labelWithString(kUntitledItem, "static/data/font/large.fnt", textWidth, 0, false);
    nameLabel_->setColor(Gui::Default::Color("red"));
    typeLabel_ =
        GUILabel::labelWithString(Morvik::translate("Тип"), kRepairNormal, textWidth, 0, false);
    typeLabel_->setColor(standart);
    auto titles = GUIFrame::frameAuto();
    titles->setLayout(LayoutColumn, int(XY(10)));
    titles->setLayoutAnchor(AnchorLeft | AnchorTop);
    titles->addWidget(typeLabel_);
    titles->addWidget(nameLabel_);
    auto header = GUIFrame::frameAuto();
    header->setLayout(LayoutRow, int(XY(20)));
    header->setLayoutAnchor(AnchorLeft | AnchorTop);
    header->addWidget(cell_);
    header->addWidget(titles);

    // The separators are numbered from the bottom of the column. Number 0 lies between the buttons
    // and the warning, and refresh hides it along with the warning so that no stray line remains.
    for (auto& separator : separators_)
        separator = GUISeparator::createWithImage(kRepairSeparator, width, false);
    durability_ = GUIDurabilityWidget::createDurabilityWidget(
        Morvik::translate("текущее состояние предмета"), float(width), kRepairNormal, false);
    noteLabel_ = GUILabel::labelWithString("", kRepairNormal, width, 1, false);
    noteLabel_->setColor(standart);

    // Makes a centre-column text of full width whose height of 0 grows with its content. The
    // lambda captures locals by reference, so it must not outlive this method.
    auto richText = [&](char const* font, bool bold) {
        auto view = GUICustomRichTextView::customRichText({float(width), 0});
        view->setIsAutoHeight(true);
        TextDecoration look(bold, font, standart);
        look.align = 2;
        view->pushDecoration(look);
        return view;
    };
    costText_ = richText("static/data/font/normal_bold.fnt", false);
    // Holds the place until updateRepairCost replaces the whole text with one that includes the
    // price.
    costText_->setText(Morvik::translate("Стоимость ремонта") + ":", 0, false);
    warning_ = richText(kRepairNormal, true);
    warning_->setText(Morvik::translate("В данный момент ремонт не рекомендуется. Преждевременный "
                                        "ремонт - лишняя трата денег."),
                      0, false);

    cancelButton_ = Gui::Default::Button::createThinButtonFrameH44(Morvik::translate("Отмена"));
    cancelButton_->setDelegate(this, 0);
    repairButton_ =
        Gui::Default::Button::createActiveThinButtonFrameH44(Morvik::translate("Ремонт"));
    repairButton_->setDelegate(this, 0);
    auto buttons = GUIFrame::frameAuto();
    buttons->setLayout(LayoutRow, int(XY(100)));
    buttons->setLayoutAnchor(AnchorCenterX | AnchorCenterY);
    buttons->addWidget(cancelButton_);
    buttons->addWidget(repairButton_);

    // A column stacks its first child lowest: from the buttons up.
    for (auto const& widget : std::initializer_list<std::shared_ptr<GUIWidget>>{
             buttons, separators_[0], warning_, separators_[1], costText_, separators_[2],
             noteLabel_, separators_[3], durability_, separators_[4], header})
        content->addWidget(widget);
}

// Halves the space left over on each axis: a window 800 wide on a screen of 1920 is placed at x =
// 560.
void GUIRepairWindow::setPositionToCenter() {
    auto screen = WindowsScreenPort::currentOrNone();
    setPosition((screen->getGuiWidth() - getWidth()) / 2,
                (screen->getGuiHeight() - getHeight()) / 2, AnchorDefault);
}

// Subscribing is selective, unsubscribing is not: switching off removes all five events whatever
// the mode, so it also works after shipId_ has been cleared. Switching on needs shipId_ to be set
// already.
void GUIRepairWindow::listen_(bool on) {
    auto model = Model::sharedInstance();
    for (Evt evt : {kRepairItemChanged, kRepairItemRemoved, kRepairShipUpdated, kRepairShipChanged,
                    kRepairShipRemoved}) {
        // Both sides of the comparison are flags. For an item shipId_ is empty, so the item events
        // match (true == true) and the ship events do not; for a ship the right side is false and
        // just the ship events match.
        if (on && (evt == kRepairItemChanged || evt == kRepairItemRemoved) == shipId_.empty())
            model->addEventListener(evt, this);
        else if (!on)
            model->removeEventListener(evt, this);
    }
}

// Returns to the state without a subject, which counts as item mode with an empty item. Apart from
// the name, the widgets keep their content until the next refresh.
void GUIRepairWindow::clear() {
    item_ = ItemData();
    nameLabel_->setString(kUntitledItem);
    shipId_.clear();
    equip_ = false;
    listen_(false);
}

void GUIRepairWindow::openWithItemData(ItemData const& item, bool equip) {
    clear();
    // The subject is stored after clear(), which would otherwise wipe it.
    item_ = item;
    equip_ = equip;
    // Replaces the copy passed in with the bag's current one, or empties item_ when the bag no
    // longer has it.
    refresh();
    // An item no longer in the bag closed the window at the refresh.
    if (item_.isEmpty()) return;
    open();
    listen_(true);
}

void GUIRepairWindow::openWithShipData(std::string const& shipId) {
    clear();
    // Has to be set before refresh and listen_, as both choose the ship branch by it.
    shipId_ = shipId;
    refresh();
    open();
    listen_(true);
}

// Fills the widgets from the current user data, both at opening and when an event reports a
// change. The price is updated last, once item_ or the ship is known to be the current subject.
void GUIRepairWindow::refresh() {
    World& world = World::sharedInstance();
    UserVO& user = world.user();
    if (!shipId_.empty()) {
        setTitle(Morvik::translate("Ремонт корабля"), 1);
        if (ShipVO const* ship = user.getDock().getShipById(shipId_)) {
            // Three points or more show the warning; two or fewer hide it.
            bool const premature = ship->getDurability() > kPrematureDurability;
            warning_->setIsVisible(premature);
            separators_[0]->setIsVisible(premature);
            durability_->setData(ship->getDurability(), ship->getMaxDurability());
            noteLabel_->setString(Morvik::translate(
                "Прочность корабля может уменьшиться от долгого плавания и кровопролитных "
                "морских сражений. Корабль без прочности использовать невозможно."));
            nameLabel_->setString(ship->getTitle());
            nameLabel_->setColor(Gui::Default::Color("title"));
            if (ShipTpl const* tpl = world.getShipTplById(ship->getShipTplId())) {
                if (ShipKind const* kind = world.getShipKindById(tpl->get<"kind">()))
                    typeLabel_->setString(Morvik::translate("Класс корабля") + ": " +
                                          kind->get<"title">());
                cell_->setIcon(tpl->get<"picture">());
            }
        }
    } else {
        setTitle(Morvik::translate("Ремонт предмета"), 1);
        noteLabel_->setString(Morvik::translate("Прочность вещи может уменьшиться при смерти в "
                                                "бою. Вещь без прочности невозможно надеть."));
        // item_ is a copy and may be out of date, so the item is looked up again by its id and
        // copied anew.
        ItemData const* current = user.getBag().getItem(item_.getId());
        item_ = current ? *current : ItemData();
        if (item_.isEmpty()) {
            // Closing clears the window, so there is nothing left to show or price, and the method
            // has to end here.
            close();
            return;
        }
        bool const premature = item_.getDurability() > kPrematureDurability;
        warning_->setIsVisible(premature);
        ItemTpl const* tpl = item_.getArticle();
        if (tpl) {
            nameLabel_->setString(tpl->get<"title">());
            if (Quality const* quality = world.getQualityById(tpl->get<"quality">()))
                nameLabel_->setColor(quality->getColor());
            if (ItemKind const* kind = world.getItemKindById(tpl->get<"kindId">()))
                typeLabel_->setString(Morvik::translate("Тип") + ": " + kind->get<"title">());
            cell_->setIcon(tpl->get<"picture">());
            separators_[0]->setIsVisible(premature);
        }
        // Without a template there is no maximum to show against.
        durability_->setData(item_.getDurability(), tpl ? tpl->get<"maxDurability">() : 0);
    }
    updateRepairCost();
}

// Gives the price for both the label and the money check, so the two agree. A ship supplies its
// own price; an item's comes from its template and does not depend on the durability left. An
// unknown ship or template gives 0.
int GUIRepairWindow::getRepairCost() const {
    if (!shipId_.empty()) {
        ShipVO const* ship = World::sharedInstance().user().getDock().getShipById(shipId_);
        return ship ? ship->getRepairPrice() : 0;
    }
    ItemTpl const* tpl = item_.getArticle();
    return tpl ? tpl->get<"repairCost">() : 0;
}

void GUIRepairWindow::updateRepairCost() {
    // The price is embedded as rich text markup: a cost of 250 puts "{MONEY 250, 1}" after the
    // caption.
    std::string text = Morvik::translate("Стоимость ремонта") + ":" + "{MONEY " +
                       Utils::itoa(getRepairCost()) + ", 1}";
    // Only ships get a second line with the repair time; an item's text ends with the price.
    if (!shipId_.empty())
        if (ShipVO const* ship = World::sharedInstance().user().getDock().getShipById(shipId_))
            text += "\n" + Morvik::translate("Полный ремонт займет") + ":" +
                    Utils::secondsToStr(Utils::toIntClamped(ship->getRepairDuration()), false, 2);
    costText_->setText(text, 0, false);
}

void GUIRepairWindow::onOpen() {
    GUIWindow2::onOpen();
    // The texts filled in by refresh may have changed the automatic size since the window was
    // created, so it is centred again.
    setPositionToCenter();
}

void GUIRepairWindow::onClose() {
    GUIWindow2::onClose();
    // Whatever closes the window, this drops the subject and the subscriptions. After close(),
    // item_ and shipId_ can no longer be used.
    clear();
}

void GUIRepairWindow::onEvent(Evt evt, EventDispatcher* sender, EventData const& data) {
    if (evt == kRepairItemChanged || evt == kRepairItemRemoved) {
        // A removed item takes the same path as a changed one: refresh does not find it in the bag
        // and closes the window. Events about other items are ignored.
        if (!item_.isEmpty() && eventId(data, "itemId") == item_.getId()) refresh();
    } else if (evt == kRepairShipUpdated || evt == kRepairShipChanged) {
        if (!shipId_.empty() && eventId(data, "shipId") == shipId_) refresh();
    } else if (evt == kRepairShipRemoved) {
        // A removed ship closes the window directly, because refresh does not close it when the
        // ship is missing.
        if (!shipId_.empty() && eventId(data, "shipId") == shipId_) close();
    }
    GUIWindow2::onEvent(evt, sender, data);
}

void GUIRepairWindow::onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam param) {
    if (evt == EvtWidgetPush && sender) {
        if (sender == cancelButton_.get()) {
            close();
        } else if (sender == repairButton_.get()) {
            // Money equal to the price is enough: 100 against a cost of 100 goes on to the repair.
            // When it falls short, the alert appears and the window stays open.
            if (World::sharedInstance().user().getMoney() < getRepairCost())
                repairAlert("Ремонт",
                            "Недостаточно денег для ремонта. Воспользуйтесь банком для пополнения "
                            "своего счета.",
                            {GUIAlertButtonWithTag(Morvik::translate("Закрыть"), "Red", -255),
                             GUIAlertButtonWithTag(Morvik::translate("Банк"), "Green", -63)});
            else
                repair_();
        }
    }
    GUIWindow2::onWidgetAction(sender, eventId, evt, param);
}

// Chooses between three requests: repair a ship, repair an item in place, or repair an item and
// put it on. The last is tried only when the window was opened with equip and the item's slot can
// be worn; items for a mount must also suit the mount.
void GUIRepairWindow::repair_() {
    World& world = World::sharedInstance();
    // For a ship the template stays null, hence also the slot, so wearable is false and the whole
    // equip part is skipped.
    ItemTpl const* tpl = shipId_.empty() ? item_.getArticle() : nullptr;
    Slot const* slot = tpl ? world.getSlotById(tpl->get<"slotId">()) : nullptr;
    // One non-zero mask of the five is enough for the slot to count as wearable.
    bool const wearable =
        slot && (slot->getMask() != 0 || slot->getDragonMask() != 0 || slot->getMountMask() != 0 ||
                 slot->getShipMask() != 0 || slot->getDragonFormMask() != 0);
    if (equip_ && wearable) {
        core::Amf options;
        // Travels with itemToSlots, so that one request covers both repairing and putting on.
        options["repair"] = true;
        int mountId = 0;
        bool const onMount = slot->getMountMask() != 0;
        if (onMount) {
            // Picks the mount: with none it stays 0, a single one is taken by its key, and among
            // several the user's current mount template id decides, which may also be 0.
            UserVO const& user = world.user();
            auto const& mounts = user.getMounts();
            if (mounts.empty())
                repairWarning("Данную вещь можно одеть только на ездовое животное! В данный "
                              "момент ездовое животное не призвано.");
            else if (mounts.size() == 1)
                mountId = mounts.begin()->first;
            else if ((mountId = user.getMountTplId()) == 0)
                repairWarning("Данную вещь можно одеть только на ездовое животное! Откройте "
                              "интерфейс ездовых животных и выберите животное, на которое нужно "
                              "одеть вещи!");
        }
        // Zero has two meanings here: the item is not for a mount, and is put on directly, or no
        // mount could be chosen, and the item is only repaired.
        if (mountId == 0) {
            if (onMount) {
                Request::repairItem(item_.getId());
                repairWarning("В данный момент ездовое животное не призвано. Вещь помещена в "
                              "рюкзак.");
            } else {
                Request::itemToSlots(item_.getId(), options);
            }
            close();
            return;
        }
        options["mountId"] = mountId;
        // The only mount's key may name no mount template: then it is only
        // repaired, as for a mount that does not fit.
        if (MountTpl const* mount = world.getMountTplById(mountId)) {
            // Group 0 fits any mount. Otherwise the groups must be equal: an item of group 5 is
            // refused by a mount of group 7.
            int const group = tpl->get<"mountGroupId">();
            if (group != 0 && group != mount->getGroupId()) {
                // A refusal here, or for quality below, sends nothing itself; control falls
                // through to the plain repair at the end, so the item is still repaired but not
                // put on.
                repairWarning("Данная вещь не подходит выбранному животному");
            } else if (mount->getQuality() >= tpl->get<"quality">()) {
                // The mount's quality is the upper limit: a mount of quality 3 takes items of
                // quality 3 or lower, while one of 4 gets the colour warning.
                Request::itemToSlots(item_.getId(), options);
                close();
                return;
            } else {
                repairWarning("Цвет вещи должен быть не выше цвета ездового животного");
            }
        }
    }
    // Reached by ships, by items not to be put on or not wearable, and by those the chosen mount
    // did not take.
    if (!shipId_.empty())
        Request::startShipRepairing(shipId_);
    else
        Request::repairItem(item_.getId());
    // Comes after the request, since closing empties the id that the request needs.
    close();
}
