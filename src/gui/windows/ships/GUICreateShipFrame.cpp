// GUIConstructShipItem and GUICreateShipFrame. GL thread only.
#include "gui/windows/ships/GUICreateShipFrame.h"

#include "app/bus/Model.h"
#include "app/platform/XY.h"
#include "app/text/Format.h"
#include "app/text/Translate.h"
#include "app/text/Utils.h"
#include "expressions/ExpressionTree.h"
#include "gui/controls/GUIFrameButton.h"
#include "gui/controls/GUILabel.h"
#include "gui/controls/GUILazySprite.h"
#include "gui/controls/GUIListPanel.h"
#include "gui/controls/GUIMoney.h"
#include "gui/controls/GUISprite.h"
#include "gui/core/Defaults.h"
#include "gui/core/Tileset.h"
#include "gui/richtext/GUICustomRichTextView.h"
#include "gui/windows/WindowsScreenPort.h"
#include "gui/windows/inventory/GUICellForCollections.h"
#include "gui/windows/inventory/GUISimpleCell.h"
#include "gui/windows/ships/GUISelectShipList.h"
#include "gui/windows/ships/SeaDockKit.h"
#include "gui/windows/ships/SeadDockMode.h"
#include "network/commands/GameCommands.h"
#include "user/ClanVO.h"
#include "user/DockVO.h"
#include "user/ShipVO.h"
#include "user/UserVO.h"
#include "world/World.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace SeaDock = Gui::SeaDock;
namespace Request = Morvik::Network::Default::Request;

namespace {

// The player's money changed; his whole item list arrived.
constexpr Evt kEvtBuildMoney = static_cast<Evt>(112);
constexpr Evt kEvtBuildItemList = static_cast<Evt>(148);
// Used both to register and to remove, so the two cannot drift apart. An event added here also
// needs a branch in onEvent to have an effect.
constexpr std::initializer_list<Evt> kBuildItemEvents = {kEvtBuildMoney, SeaDock::kEvtBagItemGone,
                                                         SeaDock::kEvtBagItem, kEvtBuildItemList,
                                                         SeaDock::kEvtUserInfo};

constexpr char kBuildCellFrame[] = "static/data/gui/cellFrameBig.png";
constexpr char kBuildCellBig[] = "static/data/gui/userInfo/cellBig.png";
constexpr char kBuildPlus[] = "static/data/gui/userInfo/bigPlus.png";

// Seconds from data as a whole int, held inside the int range.
int buildSeconds(double seconds) {
    // NaN would pass through the clamp, and converting it to int is undefined. Infinity also ends
    // as 0, not at the range limit.
    if (!std::isfinite(seconds)) return 0;
    // Clamps while still a double, as converting an out-of-range value is undefined too: 3e9
    // becomes 2147483647, and 90.7 is cut to 90.
    return int(std::clamp(seconds, double(INT_MIN), double(INT_MAX)));
}

// Makes the cells for the present ship and for the result alike. The delegate receives their
// pushes, which onWidgetAction tells apart by pointer.
std::shared_ptr<GUISimpleCell> buildShipCell(std::string const& picture, GUIWidget* delegate) {
    auto cell = GUISimpleCell::simpleCell(kBuildCellFrame, 1, 2,
                                          GUISimpleCell::defaultOverlayImageFileName());
    cell->setIcon(picture);
    cell->setDelegate(delegate, 0);
    return cell;
}

} // namespace

// ---- GUIConstructShipItem ----

std::shared_ptr<GUIConstructShipItem>
GUIConstructShipItem::constructShipItem(int width, ShipTpl const& tpl, std::string const& shipId) {
    return Morvik::create<GUIConstructShipItem>(width, tpl, shipId);
}

// Keeps its own copy of the template, since setData passes rows of a list that ends with that
// call.
GUIConstructShipItem::GUIConstructShipItem(int width, ShipTpl tpl, std::string shipId)
    : width_(width), tpl_(std::move(tpl)), shipId_(std::move(shipId)) {}

GUIConstructShipItem::~GUIConstructShipItem() {
    SeaDock::listenTo(this, kBuildItemEvents, false);
}

// Lays out one recipe row: present ship, ingredients and price, then an arrow and the resulting
// ship, with the duration, action button and refusal text as further widgets. The refreshes and
// the listening come at the end because they use the widgets made here.
void GUIConstructShipItem::init_construct() {
    GUIFrame::init_construct();
    setWidthAndHeight(width_, 0);
    int const m = int(XY(8));
    setClientMargin(m, m, m, m);
    World& world = World::sharedInstance();
    ShipVO const* ship = SeaDock::findShip(shipId_);
    // Decided once, by whether the ship is found. An id that matches no ship gives a build item,
    // with build texts and build checks.
    upgrade_ = ship != nullptr;
    engine::Color3B const title = Gui::Default::Color("title");

    auto heading = GUILabel::labelWithString(ship ? ship->getTitle() : tpl_.get<"title">(),
                                             "static/data/font/large.fnt", 0, 0, false);
    heading->setColor(title);
    addWidget(heading, 0, 1);

    auto cells = GUIFrame::frame(getClientWidth(), 0);
    cells->setIsAutoHeight(true);
    cells->setLayout(LayoutRow, int(XY(8)));
    // Called after the present ship and after each ingredient, so the signs fall between the parts
    // and the last one stands before the price. An upgrade with two ingredients reads: ship + A +
    // B + price, arrow, result.
    auto plus = [&cells] { cells->addWidget(GUILazySprite::lazySprite(kBuildPlus, 0)); };
    // If the present ship's template is unknown, its cell and plus sign are left out together and
    // currentCell_ stays null.
    if (ship)
        if (ShipTpl const* current = world.getShipTplById(ship->getShipTplId())) {
            currentCell_ = buildShipCell(current->get<"picture">(), this);
            cells->addWidget(currentCell_);
            plus();
        }
    std::list<ShipIngredient const*> found =
        ShipVO::getShipIngredientsByShipTplId(tpl_.get<"id">());
    // std::stable_sort needs random access, which a list lacks, so the pointers are copied to a
    // vector. Ingredients that compare equal keep the order they came in.
    std::vector<ShipIngredient const*> ingredients(found.begin(), found.end());
    std::stable_sort(
        ingredients.begin(), ingredients.end(),
        [](ShipIngredient const* a, ShipIngredient const* b) { return shipResSortFunc(*a, *b); });
    for (ShipIngredient const* ingredient : ingredients) {
        auto cell =
            GUICellForCollections::cell(ingredient->get<"itemTplId">(), ingredient->get<"amount">(),
                                        0, "collections", kBuildCellBig, true);
        cell->showConditionOverlay(true);
        // Kept besides the layout because refreshItems and checkResources go through these cells.
        ingredientCells_.push_back(cell);
        cells->addWidget(cell);
        plus();
    }
    // The cell's picture, the green or red fill in front of it and the
    // price in front of that, all on the cell's centre.
    priceCell_ = GUISprite::spriteWithName(kBuildCellBig);
    // Comes before the price frame below reads the cell's width.
    if (upgrade_) priceCell_->setImageScaleX(2);
    // The picture is chosen by refreshMoney, which compares the price with what the player owns.
    priceBack_ = GUISprite::spriteWithName("");
    price_ = GUIMoney::createMoneyWithSize(true, false, nullptr);
    auto priceFrame = GUIFrame::frame(priceCell_->getWidth(), priceCell_->getHeight());
    float z = 0;
    // z rises from 0 to 2 in this order, which puts the price in front of the fill and the fill in
    // front of the cell.
    for (auto const& inner : {std::static_pointer_cast<GUIWidget>(priceCell_),
                              std::static_pointer_cast<GUIWidget>(priceBack_),
                              std::static_pointer_cast<GUIWidget>(price_)}) {
        inner->setIsPined(true);
        priceFrame->addWidget(inner, z++);
        inner->setPosition(priceFrame->getWidth() / 2, priceFrame->getHeight() / 2,
                           AnchorCenterX | AnchorCenterY);
    }
    cells->addWidget(priceFrame);
    cells->addWidget(GUILazySprite::lazySprite("static/data/gui/userInfo/arrow.png", 0));
    resultCell_ = buildShipCell(tpl_.get<"picture">(), this);
    cells->addWidget(resultCell_);
    addWidget(cells, 0, 2);

    auto duration = GUIFrame::frameAuto();
    duration->setLayout(LayoutRow, int(XY(8)));
    auto durationLabel = GUILabel::labelWithString(
        Morvik::translate(upgrade_ ? "Улучшение корабля займет" : "Постройка корабля займет") +
            ":" + Utils::secondsToStr(buildSeconds(tpl_.get<"buildDuration">()), false, 2),
        "static/data/font/normal_bold.fnt", 0, 0, false);
    durationLabel->setColor(title);
    duration->addWidget(durationLabel);
    actionButton_ =
        makeFrameButton(Morvik::translate(upgrade_ ? "Улучшить" : "Построить"), "Green");
    actionButton_->setDelegate(this, 0);
    duration->addWidget(actionButton_);
    addWidget(duration, 0, 3);

    restrictionsText_ =
        GUICustomRichTextView::customRichText({float(getClientWidth() - int(XY(40))), 0});
    // Changes a copy of the current decoration, so what is not set here, such as the font, carries
    // over.
    TextDecoration decoration = restrictionsText_->getDecoration();
    decoration.color = Gui::Default::Color("red");
    decoration.align = 2;
    restrictionsText_->pushDecoration(decoration);
    addWidget(restrictionsText_, 0, 4);

    // The price widgets and ingredient cells have to exist by now: getRestrictions ends by asking
    // those cells whether the resources suffice.
    refreshMoney();
    refreshRestrictions();
    setIsAutoHeight(true);
    setLayout(LayoutColumn, int(XY(8)));
    // Without the tileset the item just has no background.
    if (auto skin = Tileset::tilesetWithPattern(
            0, "static/data/gui/tilesets/general/frames/panel_dark_yellow_", 8)) {
        skin->setColor({255, 240, 240});
        skin->setOpacity(255, false);
        addTileset(skin);
    }
    // Registered last, so a handler finds the widgets it refreshes already made.
    SeaDock::listenTo(this, kBuildItemEvents, true);
}

// Shows the price in its currency and colours the fill by whether the player can pay it. It does
// not block the action: getRestrictions makes no money check.
void GUIConstructShipItem::refreshMoney() {
    if (!priceCell_ || !priceBack_ || !price_) return;
    UserVO const& user = SeaDock::player();
    int const amount = tpl_.get<"price">();
    bool const real =
        tpl_.get<"moneyType">() == World::sharedInstance().getEnum("moneyType", "real");
    if (real)
        price_->setReal(amount);
    else
        price_->setMoney(amount, true);
    // Compares within the price's own currency. Owning exactly the price counts as enough: at 500,
    // an owned 500 is green and 499 is red.
    int const owned = real ? user.getReal() : user.getMoney();
    priceBack_->setSprite(owned < amount ? "static/data/gui/userInfo/cellBgRed.png"
                                         : "static/data/gui/userInfo/cellBgGreen.png",
                          false);
    // Fills the cell but for a border of 4; a picture not there yet scales by 2.
    float const border = XY(8);
    // Read after setSprite, since the scale depends on the picture just set. With a cell 100 wide,
    // a border of 8 and a picture 46 wide the scale is (100 - 8) / 46 = 2. The test for 0 avoids a
    // division by zero.
    float const w = priceBack_->getSpriteWidth(), h = priceBack_->getSpriteHeight();
    priceBack_->setSpriteScaleX(w > 0 ? (float(priceCell_->getWidth()) - border) / w : XY(2));
    priceBack_->setSpriteScaleY(h > 0 ? (float(priceCell_->getHeight()) - border) / h : XY(2));
}

// Returns the first reason that forbids the action, or an empty string if there is none. The order
// decides which text the player sees: clan right, clan level, dock room, busy dock, busy ship, the
// template's condition, resources.
std::string GUIConstructShipItem::getRestrictions() const {
    World& world = World::sharedInstance();
    UserVO& user = SeaDock::player();
    DockVO const& dock = user.getDock();
    if (!user.getClanAccess("shipwright")) return Morvik::translate("У Вас недостаточно прав");
    int const minLevel = tpl_.get<"minClanLevel">();
    // The required level itself is enough: with a minimum of 3, level 2 is refused and level 3
    // passes.
    if (user.getClan().getLevel() < minLevel)
        return Morvik::format(
            Morvik::translate(
                upgrade_ ? "Чтобы улучшить этот корабль ваш клан должен достигнуть %s уровня"
                         : "Чтобы построить этот корабль ваш клан должен достигнуть %s уровня"),
            Utils::itoa(minLevel));
    // Room is tested for a new ship only. With 10 sections in the dock, 8 taken and a kind that
    // needs 3, 10 - 8 = 2 is less than 3 and the build is refused. A kind that is not found skips
    // the test.
    if (!upgrade_)
        if (ShipKind const* kind = world.getShipKindById(tpl_.get<"kind">()))
            if (dock.getMaxSectionsCnt() - dock.getShipsTotalSize() < kind->get<"sectionsCnt">())
                return Morvik::translate("В данный момент вместимость вашей верфи не позволяет "
                                         "построить данный корабль.");
    if (dock.getBusy())
        return Morvik::translate(upgrade_ ? "Вы не можете улучшить корабль. Док занят."
                                          : "Вы не можете построить корабль. Док занят.");
    if (upgrade_)
        if (ShipVO const* ship = SeaDock::findShip(shipId_); ship && ship->getBusy())
            return Morvik::translate("Вы не можете улучшить корабль, он занят");
    ExpressionTree const& condition = tpl_.get<"buildCond">();
    // A root node of type None means the template sets no condition.
    if (condition.nodeType != ExpressionTree::None) {
        ExpressionContext context(&user, &user, nullptr);
        // A failed condition blocks only if it left a text, because an empty return value already
        // means "allowed".
        if (condition.apply(context) == 0 && !context.getCondErr().empty())
            return context.getCondErr();
    }
    if (!checkResources()) return Morvik::translate("Недостаточно ресурсов");
    return {};
}

// Setting the text to an empty string when nothing forbids the action also removes an earlier
// reason.
void GUIConstructShipItem::refreshRestrictions() {
    if (restrictionsText_) restrictionsText_->setText(getRestrictions(), 0, false);
}

void GUIConstructShipItem::refreshItems() {
    for (auto const& cell : ingredientCells_) cell->refresh();
}

// True for a recipe without ingredients, as all_of is true on an empty range.
bool GUIConstructShipItem::checkResources() const {
    return std::all_of(ingredientCells_.begin(), ingredientCells_.end(),
                       [](auto const& cell) { return cell->checkCondition(); });
}

// Asks for the restrictions again at the press, since the button itself is not disabled by them. A
// reason ends in an alert and nothing is started.
void GUIConstructShipItem::onCreateButton() {
    std::string const reason = getRestrictions();
    if (!reason.empty()) {
        SeaDock::showAlert(Morvik::translate("Верфь"), reason, {SeaDock::closeButton()});
        return;
    }
    if (upgrade_) {
        // An upgrade is requested at once. The dock is then told to go back to its list with no
        // ship marked for upgrade, and after that to select this ship; the two events are
        // scheduled in that order.
        Request::startShipUpgrading(shipId_, tpl_.get<"id">());
        auto const& model = Model::sharedInstance();
        model->scheduleEvent(SeaDock::kEvtDockMode,
                             {{"mode", SeadDockMode::List}, {"upgradeShipId", std::string()}});
        model->scheduleEvent(SeaDock::kEvtShipSelected, {{"shipId", shipId_}});
    } else {
        // A new ship is not requested here: the build window opens for the template and takes
        // over.
        WindowsScreenPort::currentOrNone()->showShipBuildWindow(tpl_.get<"id">());
    }
}

// Refreshes just what the event can change: money affects the price fill, items the ingredient
// cells, and the refusal text is redone in every branch.
void GUIConstructShipItem::onEvent(Evt evt, EventDispatcher* sender, EventData const& data) {
    if (evt == kEvtBuildMoney) {
        refreshMoney();
        refreshRestrictions();
    } else if (evt == SeaDock::kEvtUserInfo) {
        refreshRestrictions();
    } else if (evt == SeaDock::kEvtBagItem || evt == SeaDock::kEvtBagItemGone ||
               evt == kEvtBuildItemList) {
        // The cells come first because the restrictions are worked out from them.
        refreshItems();
        refreshRestrictions();
    }
    GUIFrame::onEvent(evt, sender, data);
}

void GUIConstructShipItem::onWidgetAction(GUIWidget* sender, int, int evt, WidgetParam) {
    if (evt != EvtWidgetPush || !sender) return;
    auto const screen = WindowsScreenPort::currentOrNone();
    // The result is shown as a bare template with an empty ship id, the present ship with its own
    // id.
    if (sender == resultCell_.get()) {
        screen->showShipInfo(tpl_.get<"id">(), std::string());
    } else if (sender == currentCell_.get()) {
        // Looked up again by id instead of keeping a pointer from init_construct, so a ship that
        // has gone since then opens nothing.
        if (ShipVO const* ship = SeaDock::findShip(shipId_))
            screen->showShipInfo(ship->getShipTplId(), shipId_);
    } else if (sender == actionButton_.get()) {
        onCreateButton();
    }
}

// ---- GUICreateShipFrame ----

std::shared_ptr<GUICreateShipFrame> GUICreateShipFrame::createShipFrame(int width, int height) {
    return Morvik::create<GUICreateShipFrame>(width, height);
}

GUICreateShipFrame::GUICreateShipFrame(int width, int height) : width_(width), height_(height) {}

GUICreateShipFrame::~GUICreateShipFrame() = default;

void GUICreateShipFrame::init_construct() {
    GUIFrame::init_construct();
    setWidthAndHeight(width_, height_);
    list_ = GUIListPanel::listPanel(false, false);
    // The list is taller than the client area by the same amount that is given to its margin
    // below.
    list_->setWidthAndHeight(getClientWidth(), getClientHeight() + int(XY(8)));
    list_->setListMargin(0, 0, 0, int(XY(8)));
    addWidget(list_);
}

// Collects the ships that can be built from nothing: no previous template and a kind that is set.
// Later stages have a previous template and are reached through setData with a ship id. The rows
// are copied into out, whose old content is dropped first.
void GUICreateShipFrame::getShipsToShow(std::list<ShipTpl>& out) {
    out.clear();
    for (auto const& [id, tpl] : World::sharedInstance().getShipTpls())
        if (tpl.get<"prevTplId">() == 0 && tpl.get<"kind">() != 0) out.push_back(tpl);
    // list::sort is stable: equal orders keep ascending id.
    out.sort(shipTplSortFunc);
}

// Fills the list in one of two ways. With a ship id it shows the single next stage of that ship;
// with an empty id it shows the ships that can be newly built. The list has to exist, so
// init_construct must have run.
void GUICreateShipFrame::setData(std::string const& shipId) {
    clearData();
    int const width = list_->getListClientWidth();
    if (!shipId.empty()) {
        ShipVO const* ship = SeaDock::findShip(shipId);
        // Null if the ship is not found or its next template is unknown.
        ShipTpl const* next =
            ship ? World::sharedInstance().getShipTplById(ship->getNextShipTplId()) : nullptr;
        if (next) list_->addListItem(GUIConstructShipItem::constructShipItem(width, *next, shipId));
        // Returns even when there is no next stage, so the list stays empty and does not fall
        // through to the new ships.
        return;
    }
    std::list<ShipTpl> tpls;
    getShipsToShow(tpls);
    for (ShipTpl const& tpl : tpls)
        list_->addListItem(GUIConstructShipItem::constructShipItem(width, tpl, std::string()));
}

// Drops the items; their destructors take them off the events they listened to.
void GUICreateShipFrame::clearData() {
    list_->clearList();
}
