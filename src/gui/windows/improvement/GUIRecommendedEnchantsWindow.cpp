// GUIRecommendedEnchantsWindow. GL thread only.
#include "gui/windows/improvement/GUIRecommendedEnchantsWindow.h"

#include "app/platform/XY.h"
#include "app/text/Translate.h"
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
#include "world/BestItems.h"
#include "world/World.h"

#include <algorithm>
#include <vector>

namespace {

constexpr char const* kRecLargeBold = "static/data/font/large_bold.fnt";
constexpr char const* kRecNormalBold = "static/data/font/normal_bold.fnt";
constexpr char const* kRecNormal = "static/data/font/normal.fnt";
constexpr char const* kNoMetas = "Для этого слота нет доступных мет";
constexpr int kRecRowHeight = 160;
constexpr int kRecListSpace = 8;

std::shared_ptr<GUILabel> recLabel(std::string const& text, char const* font,
                                   engine::Color3B const& colour) {
    auto label = GUILabel::labelWithString(text, font, 0, 0, false);
    label->setColor(colour);
    return label;
}

// Higher level, quality, trend first, then the greater title; stable, so
// equal metas keep the order the selection gave them.
void sortMetas(std::vector<ItemButtonsData>& metas) {
    World const& world = World::sharedInstance();
    std::stable_sort(metas.begin(), metas.end(),
                     [&](ItemButtonsData const& a, ItemButtonsData const& b) {
                         ItemTpl const* x = world.getItemTplById(a.itemTplId);
                         ItemTpl const* y = world.getItemTplById(b.itemTplId);
                         if (!x || !y) return x && !y;
                         if (x->get<"level">() != y->get<"level">())
                             return x->get<"level">() > y->get<"level">();
                         if (x->get<"quality">() != y->get<"quality">())
                             return x->get<"quality">() > y->get<"quality">();
                         if (x->get<"trend">() != y->get<"trend">())
                             return x->get<"trend">() > y->get<"trend">();
                         return x->get<"title">() > y->get<"title">();
                     });
}

bool recCondBuyPasses(NpcItem const& offer) {
    ExpressionTree const& condition = offer.get<"condBuy">();
    if (condition.nodeType == ExpressionTree::None) return true;
    UserVO& user = World::sharedInstance().user();
    ExpressionContext context(&user, &user, nullptr);
    return condition.apply(context) != 0.0;
}

} // namespace

GUIRecommendedEnchantsWindow::GUIRecommendedEnchantsWindow()
    : GUIWindow2("recEnchantWindow", WithTitle, 0) {}

GUIRecommendedEnchantsWindow::~GUIRecommendedEnchantsWindow() = default;

void GUIRecommendedEnchantsWindow::init_construct() {
    GUIWindow2::init_construct();
    setTitle(Morvik::translate("Лучшие меты в слоты предмета"), 1);
    setIsCloseButton(false);
    setIsHelpButton(false);
    setLayout(LayoutColumn, 0);
    setLayoutAnchor(AnchorCenterX | AnchorCenterY);
    setIsAutoHeight(true);
    setWidth(int(XY(1330)));

    auto content = GUIFrame::frameAuto();
    content->setLayout(LayoutColumn, int(XY(20)));
    content->setLayoutAnchor(AnchorCenterX | AnchorCenterY);
    content->setClientMargin(0, int(XY(20)), 0, int(XY(20)));
    addWidget(content);

    list_ = GUIListPanel::listPanel(false, false);
    list_->setListSpace(int(XY(kRecListSpace)));
    list_->setWidthAndHeight(getWidth() - int(XY(60)),
                             int(XY(4 * kRecRowHeight + 3 * kRecListSpace)));

    continueButton_ = Gui::Default::Button::createActiveThinButtonFrame(
        Morvik::translate("Продолжить"));
    continueButton_->setDelegate(this, 0);

    engine::Color3B const standart = Gui::Default::Color("standart");
    headerLabel_ = recLabel("", kRecLargeBold, standart);
    emptyLabel_ = recLabel(Morvik::translate(kNoMetas), kRecNormalBold, standart);

    // From the bottom up: the button, the empty label, the list, the header.
    content->addWidget(continueButton_);
    content->addWidget(emptyLabel_);
    content->addWidget(list_);
    content->addWidget(headerLabel_);
    setPositionToWinCenter(this, AnchorCenterX | AnchorCenterY);
}

std::shared_ptr<GUIItemCell> GUIRecommendedEnchantsWindow::getCell(int metaTplId) const {
    auto it = cells_.find(metaTplId);
    return it == cells_.end() ? nullptr : it->second;
}

void GUIRecommendedEnchantsWindow::openWithEnchant(std::set<std::string> const& slotNames,
                                                   int itemTplId) {
    close();
    bool const single = slotNames.size() < 2;
    setTitle(Morvik::translate(single ? "Лучшие меты в слот" : "Лучшие меты в слоты предмета"),
             1);
    headerLabel_->setIsVisible(single);
    emptyLabel_->setIsVisible(false);
    list_->setIsVisible(true);
    list_->clearList();
    cells_.clear();
    rowMetas_.clear();

    World& world = World::sharedInstance();
    engine::Color3B const standart = Gui::Default::Color("standart");
    for (std::string const& name : slotNames) {
        std::vector<ItemButtonsData> metas = world.getBestEnchantsForSlot(name, itemTplId);
        EnchantSlot const* slot = world.getEnchantSlotByName(name);
        if (!slot) continue;
        if (single) {
            headerLabel_->setString(slot->get<"title">());
            if (metas.empty()) {
                list_->setIsVisible(false);
                headerLabel_->setIsVisible(false);
                emptyLabel_->setIsVisible(true);
                continue;
            }
        } else {
            list_->addListItem(recLabel(slot->get<"title">(), kRecLargeBold, standart));
            if (metas.empty()) {
                auto empty = recLabel(Morvik::translate(kNoMetas), kRecNormalBold, standart);
                empty->setHeight(empty->getHeight() + int(XY(100)));
                list_->addListItem(empty);
                continue;
            }
        }
        sortMetas(metas);
        for (ItemButtonsData const& entry : metas) addRow_(entry.itemTplId);
        int const rows = single ? 3 : 4;
        int const max = int(XY(rows * kRecRowHeight + (rows - 1) * kRecListSpace));
        if (max > list_->getContentHeight())
            list_->resizeByContent(false, true);
        else
            list_->setWidthAndHeight(list_->getWidth(), max);
    }
    open();
}

void GUIRecommendedEnchantsWindow::addRow_(int metaTplId) {
    World& world = World::sharedInstance();
    ItemTpl const* tpl = world.getItemTplById(metaTplId);
    if (!tpl) return;

    auto row = GUIFrame::frame(list_->getListClientWidth(), 0);
    row->setLayout(LayoutRow, int(XY(10)));
    row->setLayoutAnchor(AnchorLeft | AnchorTop);
    row->setIsAutoHeight(true);
    row->setClientMargin(int(XY(10)), int(XY(20)), int(XY(10)), int(XY(20)));
    if (auto skin = Tileset::tilesetWithPattern(0, "static/data/gui/panels/panel10", 8))
        row->addTileset(skin);
    list_->addListItem(row);

    auto buttons = GUIFrame::frameAuto();
    buttons->setLayout(LayoutRow, int(XY(10)));
    buttons->setLayoutAnchor(AnchorLeft | AnchorCenterY);
    buttons->setIsAutoHeight(false);
    buttons->setIsPined(true);
    row->addWidget(buttons);

    auto info = GUIFrame::frame(0, 0);
    info->setLayout(LayoutRow, int(XY(10)));
    info->setLayoutAnchor(AnchorLeft | AnchorTop);
    info->setIsAutoHeight(true);
    info->setDelegate(this, kRowInfoAction);
    rowMetas_[info.get()] = metaTplId;
    row->addWidget(info);

    auto cell = GUIItemCell::itemCell("static/data/gui/userInfo/item_info_overlay.png",
                                      "bestAmunit", GUICell::defaultOverlayImageFileName());
    cell->setCell(metaTplId, 0);
    NpcItem const* offer = world.getCheckedNpcItem(metaTplId, false);
    cell->setNpcItem(offer ? *offer : NpcItem(), false);
    cells_[cell->getItemTplId()] = cell;
    info->addWidget(cell);

    addButtons(buttons, metaTplId);

    auto text = GUIFrame::frame(0, 0);
    text->setLayout(LayoutColumn, int(XY(4)));
    text->setLayoutAnchor(AnchorLeft | AnchorTop);
    text->setIsAutoHeight(true);
    info->addWidget(text);

    engine::Color3B titleColour = Gui::Default::Color("standart");
    if (Quality const* quality = world.getQualityById(tpl->get<"quality">()))
        titleColour = quality->getColor();
    auto title = recLabel(tpl->get<"title">(), kRecNormalBold, titleColour);
    ItemKind const* kind = world.getItemKindById(tpl->get<"kindId">());
    auto kindLabel = recLabel(kind ? kind->get<"title">() : std::string(), kRecNormalBold,
                              Gui::Default::Color("standart"));

    auto restriction = GUIFrame::frameAuto();
    restriction->setLayout(LayoutRow, int(XY(10)));
    restriction->setLayoutAnchor(AnchorLeft | AnchorCenterY);
    restriction->setIsAutoWidth(false);
    text->addWidget(restriction);

    std::string reason;
    std::shared_ptr<GUICustomRichTextView> reasonView;
    switch (Gui::Item::buyStateOf(metaTplId, *tpl, reason)) {
    case Gui::Item::BuyState::Buyable: cell->hideOverlay(); break;
    case Gui::Item::BuyState::Refused: {
        restriction->addWidget(GUISprite::spriteWithName("static/data/gui/map/exclm.png"));
        reasonView = GUICustomRichTextView::customRichText({0, 0});
        reasonView->setLayoutAnchor(AnchorLeft | AnchorTop);
        reasonView->setIsAutoWidth(true);
        reasonView->setIsAutoHeight(true);
        reasonView->pushDecoration(TextDecoration(false, kRecNormal, Gui::Default::Color("red")));
        // The condition's error text is game data: escaped, it opens no tag.
        reasonView->setText(RichText::escape(reason), 0, true);
        restriction->addWidget(reasonView);
        cell->showOverlay({255, 0, 0});
        break;
    }
    case Gui::Item::BuyState::NotSold: break;
    }

    int const level = tpl->get<"level">();
    if (world.user().getLevel() < level)
        text->addWidget(recLabel(Morvik::translate("Требуемый уровень") + ": " +
                                     std::to_string(level),
                                 kRecNormalBold, Gui::Default::Color("red")));
    text->addWidget(kindLabel);
    text->addWidget(title);

    buttons->setHeight(row->getHeight());
    buttons->setPosition(row->getClientWidth(), row->getHeight() / 2, AnchorRight | AnchorCenterY);
    info->setWidth(row->getClientWidth() - buttons->getClientWidth());
    Gui::Layout::setWidgetWidthToMax(text.get());
    Gui::Layout::setWidgetWidthToMax(restriction.get());
    if (reasonView) reasonView->setWidth(Gui::Layout::getWidgetMaxWidth(reasonView.get()));
}

void GUIRecommendedEnchantsWindow::addButtons(std::shared_ptr<GUIFrame> const& buttonFrame,
                                              int metaTplId) {
    World& world = World::sharedInstance();
    ItemTpl const* tpl = world.getItemTplById(metaTplId);
    auto add = [&](char const* text, int action, int order) {
        auto button = Gui::Default::Button::createThinButtonFrame(Morvik::translate(text));
        button->setDelegate(this, action);
        rowMetas_[button.get()] = metaTplId;
        buttonFrame->addWidget(button, 0, order);
    };
    if (!world.getRecipesByItemTplId(metaTplId).empty()) add("Создать", kCraftAction, 2);
    auto cell = getCell(metaTplId);
    NpcItem const offer = cell ? cell->getNpcItem() : NpcItem();
    if ((tpl && tpl->get<"tradable">()) ||
        (offer.get<"id">() != 0 && offer.get<"hidden">() && offer.get<"npcItemGroupId">() != 0))
        add("Поиск", kSearchAction, 1);
    else if (offer.get<"id">() != 0 && recCondBuyPasses(offer))
        add("Купить", kBuyAction, 3);
}

void GUIRecommendedEnchantsWindow::onWidgetAction(GUIWidget* sender, int eventId, int evt,
                                                  WidgetParam param) {
    if (evt == EvtWidgetPush && sender) {
        if (sender == continueButton_.get()) {
            close();
        } else if (auto it = rowMetas_.find(sender); it != rowMetas_.end()) {
            int const metaTplId = it->second;
            auto const cell = getCell(metaTplId);
            switch (eventId) {
            case kRowInfoAction:
            case kBuyAction:
                if (cell) {
                    EventData payload{{"place", cell->getPlace()},
                                      {"itemTplId", metaTplId},
                                      {"npcItem", cell->getNpcItem()}};
                    if (eventId == kBuyAction) payload["state"] = GUIItemInfoState::Buy;
                    if (auto root = GUIRoot::current()) root->openItemInfo(payload);
                }
                break;
            case kCraftAction:
                WindowsScreenPort::currentOrNone()->showCraftRecipeByItemTplId(metaTplId);
                break;
            case kSearchAction:
                WindowsScreenPort::currentOrNone()->auctionWithItemTplFinding(metaTplId);
                break;
            default: break;
            }
        }
    }
    GUIWindow2::onWidgetAction(sender, eventId, evt, param);
}
