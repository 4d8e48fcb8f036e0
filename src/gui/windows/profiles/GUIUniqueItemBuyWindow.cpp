/*
 * Shows which NPCs sell an item and offers a paid teleport to the shops that can be reached.
 * openWithData rebuilds the content on every call: it prices the path from the player's area to
 * each seller it can resolve, then adds a button, a notice or nothing. A button holds its own copy
 * of area, cost and path and hands them to go_, which tests fight mode, level, teleport item and
 * money in that order before it sends the request, opens a purchase dialog or raises an alert.
 * onClose empties the content, so the next opening starts from nothing.
 */
#include "gui/windows/profiles/GUIUniqueItemBuyWindow.h"

#include "app/platform/XY.h"
#include "app/screen/ScreenPort.h"
#include "app/text/Format.h"
#include "app/text/Translate.h"
#include "app/text/Utils.h"
#include "gui/controls/GUILabel.h"
#include "gui/controls/GUIListPanel.h"
#include "gui/controls/GUISeparator.h"
#include "gui/core/Defaults.h"
#include "gui/richtext/GUICustomRichTextView.h"
#include "gui/windows/WindowsScreenPort.h"
#include "gui/windows/profiles/ItemTitleRow.h"
#include "messages/records/ItemRecords.h"
#include "messages/records/ItemTplRecords.h"
#include "network/commands/GameCommands.h"
#include "templates/AreaTemplates.h"
#include "templates/Npc.h"
#include "templates/Settings.h"
#include "user/Bag.h"
#include "user/UserVO.h"
#include "world/World.h"

#include <algorithm>

namespace {

char const* const kUniqueBold = "static/data/font/normal_bold.fnt";
char const* const kUniqueNormal = "static/data/font/normal.fnt";
char const* const kUniqueLine = "static/data/gui/separators/horizontal_yellow.png";
constexpr int kUniqueBankTag = -63;

int uniqueXY(float length) {
    return int(XY(length));
}

std::shared_ptr<GUILabel> uniqueLabel(std::string const& text, char const* font, int width,
                                      int alignment, char const* colour) {
    auto label = GUILabel::labelWithString(text, font, width, alignment, false);
    label->setColor(Gui::Default::Color(colour));
    return label;
}

// An automatic-height frame of that width.
std::shared_ptr<GUIFrame> uniqueFrame(int width, int layout, int spacing, int anchor) {
    auto frame = GUIFrame::frame(width, 0);
    frame->setIsAutoHeight(true);
    frame->setLayout(layout, spacing);
    frame->setLayoutAnchor(anchor);
    return frame;
}

// What the player carries to travel for money instead of buying a passage.
bool carriesTeleportItem() {
    World& world = World::sharedInstance();
    // The template id comes from the settings. Only pieces placed in "bag" count: an item that is
    // found but has none there gives false, just like a missing item.
    ItemData const* item = world.user().getBag().getItemByArticleId(
        world.getSettings().get<"teleportItemTplId">(), "");
    return item && item->getPlaceCount("bag") > 0;
}

} // namespace

GUIUniqueItemBuyWindow::GUIUniqueItemBuyWindow()
    : GUIWindow2("uniqueItemBuyWindow", WithTitle, 0) {}

GUIUniqueItemBuyWindow::~GUIUniqueItemBuyWindow() = default;

void GUIUniqueItemBuyWindow::init_construct() {
    GUIWindow2::init_construct();
    close();
    setTitle(Morvik::translate("Покупка"), 1);
    setIsAutoWidth(false);
    // Multiplying before the integer division keeps the rounding loss small: a GUI width of 800
    // gives 1600 / 3 = 533, where 800 / 3 * 2 would give 532.
    setWidthAndHeight(2 * WindowsScreenPort::currentOrNone()->getGuiWidth() / 3, getHeight());
    setIsAutoHeight(true);
    setLayout(LayoutColumn, 0);
    setLayoutAnchor(3);
    setIsAutoClose(true);
    setPositionToWinCenter(this, 3);
}

int GUIUniqueItemBuyWindow::teleportCost(int pathCost, int costMult) {
    // The multiplier is the percentage still paid, not a discount: 50 turns a path cost of 300
    // into 150, and 150 turns it into 450. Below 1 it counts as not set, so 0 gives the full 300
    // and not a free journey.
    if (costMult < 1) return pathCost;
    return Utils::toIntClamped(float(costMult) / 100.0f * float(pathCost));
}

void GUIUniqueItemBuyWindow::openWithData(std::set<int> const& sellerNpcIds, int itemTplId) {
    if (sellerNpcIds.empty()) return;
    // The frame is made once and kept for later openings; only its children are replaced.
    if (!content_) {
        content_ = uniqueFrame(getClientWidth(), LayoutColumn, uniqueXY(20), 3);
        int const m = uniqueXY(20);
        content_->setClientMargin(m, m, m, m);
        addWidget(content_);
    }
    // The window may be filled again without a close in between, so the old rows and their
    // journeys go first. Otherwise getJourneys would still list buttons that are no longer shown.
    content_->removeAllWidgets();
    journeys_.clear();

    World& world = World::sharedInstance();
    UserVO const& user = world.user();
    ItemTpl const* item = world.getItemTplById(itemTplId);
    int const playerKind = user.getKind();
    int const playerArea = user.getAreaId();
    bool const sadar = playerKind == world.getEnum("kind", "sadar");
    bool const onShip = !user.getCurrentShipId().empty();
    int const contentWidth = content_->getClientWidth();

    // The buttons' actions hold the window weakly. The window owns the content, the content its
    // buttons and the buttons their actions, so a shared pointer here would close a circle and
    // keep the window alive.
    std::weak_ptr<GUIUniqueItemBuyWindow> const self =
        std::dynamic_pointer_cast<GUIUniqueItemBuyWindow>(shared_from_this());
    auto cancel = makeFrameButton(Morvik::translate("Отменить"), "Red");
    cancel->setPushAction([self] {
        if (auto window = self.lock()) window->close();
    });
    // The column stacks upward, so the widgets are added from the bottom: this button is the
    // lowest, then come the seller list, the explanation and the line, with the item's title row
    // at the top.
    content_->addWidget(cancel);

    sellers_ = GUIListPanel::listPanel(false, false);
    sellers_->setWidthAndHeight(contentWidth, sellers_->getHeight());
    int const listWidth = sellers_->getListClientWidth();
    for (int npcId : sellerNpcIds) {
        Npc const* npc = world.getNpcById(npcId);
        if (!npc) continue;
        // An NPC has a separate shop location for each of the two kinds, so the player's kind
        // decides which area is shown, priced and travelled to.
        int const areaId = sadar ? npc->get<"locShopSadar">() : npc->get<"locShopValor">();
        Area const* area = world.getAreaById(areaId);
        // A seller whose NPC or area is unknown gets no rows and no journey. The window still
        // opens when this drops all of them, with an empty list.
        if (!area) continue;
        // Declared inside the loop so that every seller starts with an empty path. The list passed
        // to costAmountPath here is the one later sent with the cost, which keeps route and price
        // together.
        std::list<int> path;
        int const cost = teleportCost(world.costAmountPath(playerArea, areaId, playerKind, path),
                                      user.getSkill("teleportCostMult"));

        // Stays null when the player is already in the seller's area; the list then gets no action
        // row for that seller.
        std::shared_ptr<GUIWidget> action;
        auto notice = [listWidth](std::string const& text) {
            return uniqueLabel(Morvik::translate(text), kUniqueBold, listWidth, 1, "brown");
        };
        // The ship is tested first because it rules out every journey: on board, even a seller in
        // the player's own area shows this notice.
        if (onShip) {
            action = notice("Невозможно телепортироваться к магазину \nнаходясь на корабле.");
        } else if (playerArea == areaId) {
        } else if (cost <= 0) {
            action = notice("Перемещение невозможно");
        } else {
            auto price = GUICustomRichTextView::customRichText({0, 0});
            price->setLayoutAnchor(3);
            price->setIsAutoWidth(true);
            price->setIsAutoHeight(true);
            price->pushDecoration(
                TextDecoration(false, kUniqueNormal, Gui::Default::Color("standart")));
            // No format over the translation: one holding a '%' would lose
            // the money tag.
            price->setText(Morvik::translate("Переместиться") + " {MONEY " + std::to_string(cost) +
                               "}",
                           0, false);
            Journey journey{areaId, cost, path, makeFrameButton(price, "Green")};
            // The push runs a frame later: the window may be gone by then.
            journey.button->setPushAction([self, areaId, cost, path] {
                // The journey is rebuilt from the copied values, with a null button. Capturing the
                // button would make its own action keep it alive, and go_ reads only the other
                // three fields.
                if (auto window = self.lock()) window->go_(Journey{areaId, cost, path, nullptr});
            });
            // Taken before the move below, which leaves journey.button null.
            action = journey.button;
            journeys_.push_back(std::move(journey));
        }

        // This frame stacks upward too: the shop's text is added first and ends up under its
        // caption. In the same way the location line of the next frame lies below the shop line.
        auto description = uniqueFrame(listWidth, LayoutColumn, uniqueXY(20), 3);
        description->addWidget(uniqueLabel(npc->get<"shopDescr">(), kUniqueNormal,
                                           description->getClientWidth(), 1, "standart"));
        description->addWidget(
            uniqueLabel(Morvik::translate("Описание") + ":", kUniqueBold, 0, 0, "standart"));

        auto info = uniqueFrame(listWidth, LayoutColumn, uniqueXY(30), 3);
        for (auto const& [caption, value] : {std::pair{"Локация", area->get<"title">()},
                                             std::pair{"Магазин", npc->get<"title">()}}) {
            auto line = uniqueFrame(info->getClientWidth(), LayoutStretchRow, 0, 6);
            line->addWidget(
                uniqueLabel(Morvik::translate(caption) + ":", kUniqueNormal, 0, 0, "standart"));
            line->addWidget(uniqueLabel(value, kUniqueBold, 0, 0, "standart"));
            info->addWidget(line);
        }

        sellers_->addListItem(info);
        sellers_->addListItem(description);
        if (action) sellers_->addListItem(action);
        sellers_->addListItem(GUISeparator::createWithImage(kUniqueLine, 0, false));
    }
    sellers_->resizeByContent(true, true);
    // The list takes the height of its content up to half the GUI height. With a GUI height of
    // 800, content of 300 stays at 300 and content of 650 is cut to 400.
    int const half = WindowsScreenPort::currentOrNone()->getGuiHeight() / 2;
    if (sellers_->getHeight() > half) sellers_->setWidthAndHeight(sellers_->getWidth(), half);

    content_->addWidget(sellers_);
    content_->addWidget(uniqueLabel(
        Morvik::translate("Предмет отсутствует в основном магазине.\nЕго можно приобрести:"),
        kUniqueBold, contentWidth, 1, "brown"));
    content_->addWidget(GUISeparator::createWithImage(kUniqueLine, 0, false));

    auto itemRow = Gui::Profiles::itemTitleRow(item, contentWidth);
    content_->addWidget(itemRow);
    content_->updateLayout();
    updateLayout();
    open();
}

void GUIUniqueItemBuyWindow::go_(Journey const& journey) {
    World& world = World::sharedInstance();
    UserVO const& user = world.user();
    auto screen = WindowsScreenPort::currentOrNone();
    int const minLevel = world.getSettings().get<"minTeleportLevel">();
    // Read once, so that the choice of branch and the closing of the bag below rest on the same
    // answer.
    bool const carries = carriesTeleportItem();
    std::string message;
    bool moneyShort = false;
    if (screen->isFightMode()) {
        // A non-empty message means that the journey was refused; the code after the branches
        // relies on this to choose between the alert and closing the bag.
        message = Morvik::translate("Перемещение в режиме боя невозможно");
    } else if (user.getLevel() < minLevel) {
        message = Morvik::format(Morvik::translate("Перемещение доступно с %s уровня"),
                                 std::to_string(minLevel));
    } else if (carries) {
        // Money equal to the cost is enough: 150 pays for a journey of 150, while 149 leads to the
        // bank alert.
        if (user.getMoney() < journey.cost) {
            moneyShort = true;
            message = Morvik::translate("Недостаточно денег для перемещения. Воспользуйтесь "
                                        "банком для пополнения своего счета.");
        } else {
            Morvik::Network::Default::Request::teleport(journey.areaId, journey.cost, journey.path);
        }
    } else {
        screen->openTeleportItemBuyDialog(journey.areaId, true, false, false, false);
    }
    if (!message.empty()) {
        if (auto alerts = ScreenPort::current())
            alerts->showAlert(
                Morvik::translate("Сообщение"), message,
                {moneyShort
                     ? GUIAlertButtonWithTag(Morvik::translate("Банк"), "Green", kUniqueBankTag)
                     : GUIAlertButtonWithTag(Morvik::translate("Закрыть"), "Green", 0)},
                false, true, {});
    } else if (carries) {
        // Reached only when the teleport request was sent. Without the item the purchase dialog
        // was opened instead, and the bag is left as it is.
        scheduleCloseModule("bag");
    }
    // The window closes on every outcome, refusals included; another try needs a new openWithData.
    close();
}

void GUIUniqueItemBuyWindow::onClose() {
    GUIWindow2::onClose();
    journeys_.clear();
    sellers_.reset();
    // content_ is null until the first openWithData, and a close may come earlier, as in
    // init_construct.
    if (content_) content_->removeAllWidgets();
}
