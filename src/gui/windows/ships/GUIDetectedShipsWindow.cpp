// GUIDetectedShipsWindow and GUIDetectedShipUnit. GL thread.
#include "gui/windows/ships/GUIDetectedShipsWindow.h"

#include "app/bus/Model.h"
#include "app/platform/XY.h"
#include "app/text/Translate.h"
#include "gui/controls/GUIFrameButton.h"
#include "gui/controls/GUILabel.h"
#include "gui/controls/GUILazySprite.h"
#include "gui/controls/GUIListPanel.h"
#include "gui/controls/TextDecoration.h"
#include "gui/core/Defaults.h"
#include "gui/core/Tileset.h"
#include "gui/richtext/GUICustomRichTextView.h"
#include "gui/windows/WindowsScreenPort.h"
#include "templates/ShipTemplates.h"
#include "user/DockVO.h"
#include "user/ShipVO.h"
#include "user/UserVO.h"
#include "world/World.h"

#include <algorithm>

namespace {

// Fills a window with one row per ship in sight and passes a pressed row's attack to the player's
// dock. Opening builds the rows and then subscribes to these model events; each event reads the
// dock's ships again, and closing unsubscribes and drops the rows. Rows hold values taken when
// they were built, so a change in a ship shows only after a rebuild.
constexpr Evt kShipsEvents[] = {static_cast<Evt>(239), static_cast<Evt>(240), static_cast<Evt>(98)};

} // namespace

// ---- GUIDetectedShipUnit ----

std::shared_ptr<GUIDetectedShipUnit>
GUIDetectedShipUnit::detectedShipUnit(ShipDetectedVO const& ship, int width) {
    // Only plain numbers go into the row, so it stays valid when the dock replaces or removes the
    // ShipDetectedVO.
    return Morvik::create<GUIDetectedShipUnit>(ship.getId(), ship.getKind(), ship.getCargoLoaded(),
                                               width);
}

GUIDetectedShipUnit::GUIDetectedShipUnit(int shipId, int kind, int cargoLoaded, int width)
    : kind_(kind), cargoLoaded_(cargoLoaded), width_(width) {
    // The widget id doubles as the ship id: onWidgetAction reads it back with getId() to choose
    // the target.
    setId(shipId);
}

// Only 2 and 3 have words of their own; 1, 0 and unexpected values all give "Мало".
std::string GUIDetectedShipUnit::cargoWord(int cargoLoaded) {
    switch (cargoLoaded) {
    case 2:
        return Morvik::translate("Средне");
    case 3:
        return Morvik::translate("Много");
    default:
        return Morvik::translate("Мало");
    }
}

void GUIDetectedShipUnit::init_construct() {
    GUIFrame::init_construct();
    setWidthAndHeight(width_, int(XY(170)));
    if (auto skin = Tileset::tilesetWithPattern(0, "static/data/gui/panels/panel10", 8))
        addTileset(skin);
    setLayout(LayoutRow, int(XY(16)));
    int const m = int(XY(16));
    setClientMargin(m, m, m, m);

    ShipKind const* kind = World::sharedInstance().getShipKindById(kind_);
    // An unknown kind leaves a row with its panel and full height but no content. attackButton_
    // stays null, which is why onWidgetAction tests it first.
    if (!kind) return;
    // GUILazySprite reads an address only when it is https on a game host.
    auto picture = GUILazySprite::lazySprite(kind->get<"picture">(), 0);
    attackButton_ = makeFrameButton(Morvik::translate("Атаковать"), "yellow");
    attackButton_->setDelegate(this, 0);

    // The text gets what the two gaps, the button and the room for the picture leave, so the
    // button must already exist. With a client width of 600, gaps of 16, a button of 120 and 128
    // for the picture, 320 remains; a narrower row is held at 0.
    int const textWidth =
        getClientWidth() - 2 * getLayoutSpace() - attackButton_->getWidth() - int(XY(128));
    auto text = GUIFrame::frame(std::max(textWidth, 0), getClientHeight());
    text->setLayout(LayoutColumn, int(XY(4)));
    text->setLayoutAnchor(AnchorLeft | AnchorCenterY);
    auto fill = GUICustomRichTextView::customRichText({float(text->getClientWidth()), 0});
    fill->setIsAutoHeight(true);
    fill->pushDecoration(
        TextDecoration(true, "static/data/font/normal.fnt", Gui::Default::Color("title")));
    fill->setText(Morvik::translate("Заполненность трюма: ") + cargoWord(cargoLoaded_), 0, false);
    auto title = GUILabel::labelWithString(kind->get<"title">(), "static/data/font/normal_bold.fnt",
                                           0, 0, true);
    title->setColor(Gui::Default::Color("title"));
    // A column stacks the first child lowest: the fill line under the title.
    text->addWidget(fill);
    text->addWidget(title);

    addWidget(picture);
    addWidget(text);
    addWidget(attackButton_);
}

void GUIDetectedShipUnit::onWidgetAction(GUIWidget* sender, int eventId, int evt,
                                         WidgetParam param) {
    if (attackButton_ && sender == attackButton_.get() && evt == EvtWidgetPush)
        World::sharedInstance().user().getDock().attackShip(getId());
    GUIFrame::onWidgetAction(sender, eventId, evt, param);
}

// ---- GUIDetectedShipsWindow ----

GUIDetectedShipsWindow::GUIDetectedShipsWindow() : GUIWindow2("detectShipsWindow", WithTitle) {}

// Covers a window destroyed while still open: listen_ gave the model a bare this, which must not
// outlive the window.
GUIDetectedShipsWindow::~GUIDetectedShipsWindow() {
    listen_(false);
}

void GUIDetectedShipsWindow::init_construct() {
    GUIWindow2::init_construct();
    auto const screen = WindowsScreenPort::currentOrNone();
    int const width = screen->getGuiWidth(), height = screen->getGuiHeight();
    setWidthAndHeight(width / 2, height / 2);
    setPosition(width / 2, height / 2, AnchorCenterX | AnchorCenterY);
    setTitle(Morvik::translate("Корабли в зоне видимости"));
    list_ = GUIListPanel::listPanel(false, false);
    list_->setWidthAndHeight(getClientWidth(), getClientHeight());
    list_->setPosition(getClientLeft(), getClientBottom(), AnchorLeft | AnchorBottom);
    // Taken once, before setData shrinks the window; the client height read later would be the
    // shrunken one, and the list could not grow back.
    maxListHeight_ = getClientHeight();
    addWidget(list_);
    close();
}

void GUIDetectedShipsWindow::listen_(bool on) {
    auto const& model = Model::sharedInstance();
    for (Evt evt : kShipsEvents) {
        if (on)
            model->addEventListener(evt, this);
        else
            model->removeEventListener(evt, this);
    }
}

void GUIDetectedShipsWindow::setData() {
    if (!list_) return;
    list_->clearList();
    int const width = list_->getListClientWidth();
    for (auto const& [id, ship] : World::sharedInstance().user().getDock().getShipsInSight())
        list_->addListItem(GUIDetectedShipUnit::detectedShipUnit(ship, width));
    // With a limit of 400, content of 250 gives a list of 250, while content of 900 gives 400 and
    // the list keeps its own height below its content. The window is then the list plus its lower
    // and upper borders, and the list is placed again inside the resized window.
    int const height = std::min(maxListHeight_, list_->getContentHeight());
    list_->setHeight(height);
    setHeight(height + getClientBottom() + getClientTop());
    list_->setPosition(getClientLeft(), getClientBottom(), AnchorLeft | AnchorBottom);
}

void GUIDetectedShipsWindow::clearData() {
    if (list_) list_->clearList();
}

void GUIDetectedShipsWindow::onShipsUpdated() {
    if (!World::sharedInstance().user().getDock().getShipsInSight().empty())
        setData();
    else
        close();
}

void GUIDetectedShipsWindow::onOpen() {
    // setData is called directly, not onShipsUpdated, so opening with no ship in sight shows an
    // empty list instead of closing at once.
    setData();
    listen_(true);
    GUIWindow2::onOpen();
}

void GUIDetectedShipsWindow::onClose() {
    GUIWindow2::onClose();
    // Unsubscribing comes before the rows are dropped, so no later event fills the list of a
    // closed window.
    listen_(false);
    clearData();
}

void GUIDetectedShipsWindow::onEvent(Evt evt, EventDispatcher* sender, EventData const& data) {
    if (std::find(std::begin(kShipsEvents), std::end(kShipsEvents), evt) != std::end(kShipsEvents))
        onShipsUpdated();
    GUIWindow2::onEvent(evt, sender, data);
}
