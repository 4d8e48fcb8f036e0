// RecommendationRows. GL thread only.
#include "gui/windows/improvement/RecommendationRows.h"

#include "app/platform/XY.h"
#include "app/text/Translate.h"
#include "expressions/ExpressionTree.h"
#include "gui/controls/GUILabel.h"
#include "gui/controls/GUIListPanel.h"
#include "gui/controls/GUISprite.h"
#include "gui/controls/TextDecoration.h"
#include "gui/core/Defaults.h"
#include "gui/core/GUIRoot.h"
#include "gui/core/Tileset.h"
#include "gui/richtext/GUICustomRichTextView.h"
#include "gui/richtext/GUIRichTextView.h"
#include "gui/toolkit/DefaultButtons.h"
#include "gui/toolkit/ItemPacking.h"
#include "gui/windows/WindowsScreenPort.h"
#include "gui/windows/inventory/GUIItemCell.h"
#include "gui/windows/inventory/GUIItemInfo.h"
#include "messages/records/ItemTplRecords.h"
#include "messages/records/NpcStoreRecords.h"
#include "templates/ItemClassRecords.h"
#include "templates/ShopTemplates.h"
#include "user/UserVO.h"
#include "world/World.h"

namespace {

// Builds list rows for recommended items and turns their clicks into windows. addRow makes the
// cell, the texts and the buttons for one template; the delegate gets the widget actions and is
// expected to pass them to onAction. Two maps connect these steps: rowItems_ leads from a
// clickable widget to its template, and cells_ from the template to the cell that holds the offer.
// Both are filled while a row is built and have to be cleared together with the list.
constexpr char const* kRowBold = "static/data/font/normal_bold.fnt";
constexpr char const* kRowNormal = "static/data/font/normal.fnt";

std::shared_ptr<GUILabel> rowLabel(std::string const& text, engine::Color3B const& colour) {
    auto label = GUILabel::labelWithString(text, kRowBold, 0, 0, false);
    label->setColor(colour);
    return label;
}

// An offer without a condition passes. Otherwise the player is both sides of the context, and any
// result but 0 allows the purchase. It decides whether addButtons shows the buy button.
bool rowCondBuyPasses(NpcItem const& offer) {
    ExpressionTree const& condition = offer.get<"condBuy">();
    if (condition.nodeType == ExpressionTree::None) return true;
    UserVO& user = World::sharedInstance().user();
    ExpressionContext context(&user, &user, nullptr);
    return condition.apply(context) != 0.0;
}

} // namespace

namespace Gui::Improvement {

RecommendationRows::RecommendationRows() = default;
RecommendationRows::~RecommendationRows() = default;

// Forgets the rows but leaves the list's widgets alone. The keys of rowItems_ are bare widget
// addresses and keep nothing alive, so the entries must not outlast the widgets they stand for.
void RecommendationRows::clear() {
    cells_.clear();
    rowItems_.clear();
}

// Null for a template that has no row; addButtons and onAction both allow for that.
std::shared_ptr<GUIItemCell> RecommendationRows::getCell(int itemTplId) const {
    auto it = cells_.find(itemTplId);
    return it == cells_.end() ? nullptr : it->second;
}

void RecommendationRows::addRow(GUIListPanel& list, GUIWidget* delegate, int itemTplId) {
    World& world = World::sharedInstance();
    ItemTpl const* tpl = world.getItemTplById(itemTplId);
    // An unknown template leaves no trace: no row in the list and no entry in either map.
    if (!tpl) return;

    auto row = GUIFrame::frame(list.getListClientWidth(), 0);
    row->setLayout(GUIFrame::LayoutRow, int(XY(10)));
    row->setLayoutAnchor(AnchorLeft | AnchorTop);
    row->setIsAutoHeight(true);
    row->setClientMargin(int(XY(10)), int(XY(20)), int(XY(10)), int(XY(20)));
    if (auto skin = Tileset::tilesetWithPattern(0, "static/data/gui/panels/panel10", 8))
        row->addTileset(skin);
    list.addListItem(row);

    auto buttons = GUIFrame::frameAuto();
    buttons->setLayout(GUIFrame::LayoutRow, int(XY(10)));
    buttons->setLayoutAnchor(AnchorLeft | AnchorCenterY);
    buttons->setIsAutoHeight(false);
    // Pinned, because the frame is placed by hand at the right edge once the row's height is
    // known.
    buttons->setIsPined(true);
    row->addWidget(buttons);

    auto info = GUIFrame::frame(0, 0);
    info->setLayout(GUIFrame::LayoutRow, int(XY(10)));
    info->setLayoutAnchor(AnchorLeft | AnchorTop);
    info->setIsAutoHeight(true);
    // The whole block of cell and texts is one click target, reported to the delegate with the
    // info action.
    info->setDelegate(delegate, kRowInfoAction);
    rowItems_[info.get()] = itemTplId;
    row->addWidget(info);

    auto cell = GUIItemCell::itemCell("static/data/gui/userInfo/item_info_overlay.png",
                                      "bestAmunit", GUICell::defaultOverlayImageFileName());
    cell->setCell(itemTplId, 0);
    NpcItem const* offer = world.getCheckedNpcItem(itemTplId, false);
    // Without an offer the cell gets an empty record. Its id of 0 is what addButtons takes as "no
    // offer".
    cell->setNpcItem(offer ? *offer : NpcItem(), false);
    // Must come before addButtons, which finds the offer through this entry. If the same template
    // is added twice, the later cell takes the entry, and the clicks of both rows use it.
    cells_[cell->getItemTplId()] = cell;
    info->addWidget(cell);

    addButtons(*buttons, delegate, itemTplId);

    auto text = GUIFrame::frame(0, 0);
    text->setLayout(GUIFrame::LayoutColumn, int(XY(4)));
    text->setLayoutAnchor(AnchorLeft | AnchorTop);
    text->setIsAutoHeight(true);
    info->addWidget(text);

    engine::Color3B titleColour = Gui::Default::Color("standart");
    if (Quality const* quality = world.getQualityById(tpl->get<"quality">()))
        titleColour = quality->getColor();
    auto title = rowLabel(tpl->get<"title">(), titleColour);
    ItemKind const* kind = world.getItemKindById(tpl->get<"kindId">());
    auto kindLabel =
        rowLabel(kind ? kind->get<"title">() : std::string(), Gui::Default::Color("standart"));

    // Added first and so the lowest line of the text column; the level, the kind and the title
    // follow above it. It stays empty unless the purchase is refused.
    auto restriction = GUIFrame::frameAuto();
    restriction->setLayout(GUIFrame::LayoutRow, int(XY(10)));
    restriction->setLayoutAnchor(AnchorLeft | AnchorCenterY);
    restriction->setIsAutoWidth(false);
    text->addWidget(restriction);

    std::string reason;
    std::shared_ptr<GUICustomRichTextView> reasonView;
    // The state decides the cell's overlay: none for a buyable item, red with the reason below for
    // a refused one. An item not on sale keeps the overlay the cell already has.
    switch (Gui::Item::buyStateOf(itemTplId, *tpl, reason)) {
    case Gui::Item::BuyState::Buyable:
        cell->hideOverlay();
        break;
    case Gui::Item::BuyState::Refused: {
        restriction->addWidget(GUISprite::spriteWithName("static/data/gui/map/exclm.png"));
        reasonView = GUICustomRichTextView::customRichText({0, 0});
        reasonView->setLayoutAnchor(AnchorLeft | AnchorTop);
        reasonView->setIsAutoWidth(true);
        reasonView->setIsAutoHeight(true);
        reasonView->pushDecoration(TextDecoration(false, kRowNormal, Gui::Default::Color("red")));
        // The condition's error text is game data: escaped, it opens no tag.
        reasonView->setText(RichText::escape(reason), 0, true);
        restriction->addWidget(reasonView);
        cell->showOverlay({255, 0, 0});
        break;
    }
    case Gui::Item::BuyState::NotSold:
        break;
    }

    int const level = tpl->get<"level">();
    // Shown just to players below the level: a player of level 10 sees the red line for an item of
    // level 12, one of level 12 doesn't.
    if (world.user().getLevel() < level)
        text->addWidget(
            rowLabel(Morvik::translate("Требуемый уровень") + ": " + std::to_string(level),
                     Gui::Default::Color("red")));
    text->addWidget(kindLabel);
    text->addWidget(title);

    // Sizes are settled last, when the row has its full height. The buttons are centred at the
    // right edge, and the info block takes the rest: 600 for the row less 150 for the buttons
    // leaves 450. The widths inside are then set from the outer frame to the inner one, the
    // reason's text at the end.
    buttons->setHeight(row->getHeight());
    buttons->setPosition(row->getClientWidth(), row->getHeight() / 2, AnchorRight | AnchorCenterY);
    info->setWidth(row->getClientWidth() - buttons->getClientWidth());
    Gui::Layout::setWidgetWidthToMax(text.get());
    Gui::Layout::setWidgetWidthToMax(restriction.get());
    if (reasonView) reasonView->setWidth(Gui::Layout::getWidgetMaxWidth(reasonView.get()));
}

void RecommendationRows::addButtons(GUIFrame& buttonFrame, GUIWidget* delegate, int itemTplId) {
    World& world = World::sharedInstance();
    ItemTpl const* tpl = world.getItemTplById(itemTplId);
    // Registers the button in rowItems_ as it is made; without that entry onAction would not
    // recognise the click.
    auto add = [&](char const* text, int action, int order) {
        auto button = Gui::Default::Button::createThinButtonFrame(Morvik::translate(text));
        button->setDelegate(delegate, action);
        rowItems_[button.get()] = itemTplId;
        buttonFrame.addWidget(button, 0, order);
    };
    // The last number is the button's order in the frame, so the arrangement doesn't depend on the
    // sequence of these calls.
    if (!world.getRecipesByItemTplId(itemTplId).empty()) add("Создать", kCraftAction, 2);
    auto cell = getCell(itemTplId);
    NpcItem const offer = cell ? cell->getNpcItem() : NpcItem();
    // Search and buy exclude each other. A tradable item gets search even if there is an offer for
    // it, and so does a hidden offer that belongs to a group. Buy needs a real offer whose
    // condition passes: offer id 5, not hidden, for an item that isn't tradable, gives the buy
    // button.
    if ((tpl && tpl->get<"tradable">()) ||
        (offer.get<"id">() != 0 && offer.get<"hidden">() && offer.get<"npcItemGroupId">() != 0))
        add("Поиск", kSearchAction, 1);
    else if (offer.get<"id">() != 0 && rowCondBuyPasses(offer))
        add("Купить", kBuyAction, 3);
}

// False means that the sender is no widget of these rows, so the caller can handle the action
// itself. A known sender gives true even when nothing was opened. The pointer serves as a key and
// is never followed.
bool RecommendationRows::onAction(GUIWidget const* sender, int eventId) const {
    auto it = rowItems_.find(sender);
    if (it == rowItems_.end()) return false;
    int const itemTplId = it->second;
    auto const cell = getCell(itemTplId);
    switch (eventId) {
    // Both actions open the same item window with the cell's place and offer; the buy button adds
    // the state that opens it for buying.
    case kRowInfoAction:
    case kBuyAction:
        if (cell) {
            EventData payload{{"place", cell->getPlace()},
                              {"itemTplId", itemTplId},
                              {"npcItem", cell->getNpcItem()}};
            if (eventId == kBuyAction) payload["state"] = GUIItemInfoState::Buy;
            if (auto root = GUIRoot::current()) root->openItemInfo(payload);
        }
        break;
    case kCraftAction:
        WindowsScreenPort::currentOrNone()->showCraftRecipeByItemTplId(itemTplId);
        break;
    case kSearchAction:
        WindowsScreenPort::currentOrNone()->auctionWithItemTplFinding(itemTplId);
        break;
    default:
        break;
    }
    return true;
}

} // namespace Gui::Improvement
