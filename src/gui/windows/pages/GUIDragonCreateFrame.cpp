// GUIDragonCreateFrame. GL thread only.
#include "gui/windows/pages/GUIDragonCreateFrame.h"

#include "app/platform/XY.h"
#include "app/screen/ScreenPort.h"
#include "app/text/Format.h"
#include "app/text/Translate.h"
#include "gui/controls/GUIFrameButton.h"
#include "gui/controls/GUILabel.h"
#include "gui/controls/GUIListPanel.h"
#include "gui/controls/GUISeparator.h"
#include "gui/core/Defaults.h"
#include "gui/richtext/GUICustomRichTextView.h"
#include "gui/windows/inventory/GUIItemCell.h"
#include "gui/windows/pages/GUIDragonsList.h"
#include "network/commands/GameCommands.h"
#include "templates/FeatureSettings.h"
#include "user/Bag.h"
#include "user/UserVO.h"
#include "world/World.h"

#include <string>

namespace {

namespace Request = Morvik::Network::Default::Request;

// Lets a player pick a starting dragon and sends the choice to the server. init_construct finds
// the starting rank and stacks the parts in a list panel. A push on a dragon reaches
// onWidgetAction, which selects it and enables the buttons by the player's level; a button's
// handler then sends the selected id and clears the selection. Whether the summoning item is owned
// is looked up in the bag each time by haveItem_, both for the cell's overlay and for the final
// check.
void dragonAlert(std::string const& text) {
    if (auto screen = ScreenPort::current())
        screen->showAlert(Morvik::translate("Выбор дракона"), text, {}, false, true, nullptr);
}

// Read from the settings at each call; the button's state and the check on click share this
// threshold.
int minUserLevel() {
    return World::sharedInstance().getDragonSettings().get<"minUserLevel">();
}

} // namespace

GUIDragonCreateFrame::GUIDragonCreateFrame(int width, int height) {
    // Negative sizes become 0.
    setWidthAndHeight(std::max(0, width), std::max(0, height));
}

GUIDragonCreateFrame::~GUIDragonCreateFrame() = default;

void GUIDragonCreateFrame::init_construct() {
    GUIFrame::init_construct();
    World const& world = World::sharedInstance();
    DragonSettings const& settings = world.getDragonSettings();
    // The first rank flagged "firstLevel" in the table's order wins. If none is flagged, rank_
    // keeps its default values.
    for (auto const& [id, rank] : world.getDragonRanks())
        if (rank.get<"firstLevel">()) {
            rank_ = rank;
            break;
        }

    setLayout(LayoutColumn, int(XY(4)));
    setLayoutAnchor(AnchorCenterX | AnchorTop);
    setClientMargin(int(XY(8)), int(XY(16)), int(XY(8)), int(XY(8)));
    int const clientWidth = getClientWidth();
    auto panel = GUIListPanel::listPanel(false, false);
    panel->setListSpace(int(XY(20)));

    auto top = GUIFrame::frame(clientWidth, 0);
    top->setIsAutoHeight(true);
    top->setLayout(LayoutRow, int(XY(20)));
    // Leaves XY(200) of the row for the item cell and the gap; on a frame narrower than that the
    // text width stops at 0.
    auto textFrame = GUIFrame::frame(std::max(0, clientWidth - int(XY(200))), 0);
    textFrame->setIsAutoHeight(true);
    textFrame->setLayout(LayoutRow, 0);
    textFrame->setLayoutAnchor(AnchorLeft | AnchorCenterY);
    description_ = GUICustomRichTextView::customRichText({float(textFrame->getClientWidth()), 0});
    TextDecoration look = description_->getDecoration();
    look.color = Gui::Default::Color("title");
    description_->pushDecoration(look);
    description_->setText(settings.get<"description">(), 0, false);
    textFrame->addWidget(description_);
    top->addWidget(textFrame);
    itemCell_ = GUIItemCell::itemCell("static/data/gui/userInfo/cellBig.png", "bag",
                                      GUICell::defaultOverlayImageFileName());
    itemCell_->setCell(rank_.get<"itemTplId">(), 0);
    top->addWidget(itemCell_);

    separator_ = GUISeparator::createWithImage("static/data/gui/separators/horizontal_yellow.png",
                                               getWidth() - 6, false);
    heading_ = GUILabel::labelWithString(
        Morvik::translate("Выберите своего дракона, а также его пол") + ":",
        "static/data/font/large_bold.fnt", 0, 0, true);
    heading_->setColor(Gui::Default::Color("title"));
    // The frame passes itself along so that pushes on the dragons arrive in onWidgetAction, under
    // GUIDragonItem::kPushTag.
    list_ = GUIDragonsList::dragonsList(rank_, clientWidth, this);

    notice_ = GUICustomRichTextView::customRichText({float(clientWidth), 0});
    TextDecoration red = description_->getDecoration();
    red.setFontFace("static/data/font/normal.fnt").setBold(true);
    red.align = 1;
    red.color = Gui::Default::Color("red");
    notice_->pushDecoration(red);
    // The price goes in as a rich text tag: a "changePrice" of 50 puts "{REAL 50}" in place of %s.
    notice_->setText(
        Morvik::format(Morvik::translate("Внимание: Изменить свой выбор можно будет только за %s"),
                       "{REAL " + std::to_string(settings.get<"changePrice">()) + "}"),
        0, false);
    notice_->setIsVisible(false);

    auto buttons = GUIFrame::frameAuto();
    buttons->setLayout(LayoutRow, int(XY(50)));
    buttons->setLayoutAnchor(AnchorCenterX | AnchorCenterY);
    // Both buttons start disabled because nothing is selected yet. They share tag 0, so
    // onWidgetAction tells them apart by pointer.
    auto makeButton = [&](char const* title) {
        auto button =
            makeFrameButton(Morvik::translate(title), Gui::Default::Color("white"),
                            "static/data/font/small_gradient.fnt",
                            "static/data/gui/tilesets/general/buttons/btn_light_green_shadow_h34_");
        button->setDelegate(this, 0);
        button->setIsEnabled(false);
        button->setIsColored(true);
        return button;
    };
    testButton_ = makeButton("Пробный бой");
    selectButton_ = makeButton("Выбрать дракона");
    buttons->addWidget(testButton_);
    buttons->addWidget(selectButton_);

    // The element type is spelled out because the parts point to different classes and a braced
    // list cannot deduce a common one.
    for (std::shared_ptr<GUIWidget> const& part : std::initializer_list<std::shared_ptr<GUIWidget>>{
             top, separator_, heading_, list_, notice_, buttons})
        panel->addListItem(part);
    panel->setWidthAndHeight(clientWidth, getClientHeight());
    addWidget(panel);
}

// Before the cell exists the id comes from the rank. A missing item and an item with a "bag" count
// of 0 both give false.
bool GUIDragonCreateFrame::haveItem_() const {
    ItemData const* item = World::sharedInstance().user().getBag().getItemByArticleId(
        itemCell_ ? itemCell_->getItemTplId() : rank_.get<"itemTplId">(), "");
    return item && item->getPlaceCount("bag") != 0;
}

void GUIDragonCreateFrame::refresh() {
    if (!itemCell_) return;
    if (haveItem_())
        itemCell_->hideOverlay();
    else
        itemCell_->showOverlay({255, 255, 255});
}

// 0 means that nothing is selected; both button handlers stop on it.
int GUIDragonCreateFrame::getSelectedDragonId() const {
    return list_ ? list_->getSelectedDragonId() : 0;
}

// The item is checked before the level, so a player who lacks both is told about the item. With a
// "minUserLevel" of 20, level 19 gets the alert and level 20 sends the request.
void GUIDragonCreateFrame::onSelectDragonButtonClick() {
    int const id = getSelectedDragonId();
    if (id == 0) return;
    if (!haveItem_())
        dragonAlert(Morvik::format(Morvik::translate("Вам необходим {ITEM %s}."),
                                   std::to_string(itemCell_ ? itemCell_->getItemTplId() : 0)));
    else if (World::sharedInstance().user().getLevel() < minUserLevel())
        dragonAlert(
            Morvik::format(Morvik::translate("Выбрать дракона Вы сможете, достигнув %s уровня"),
                           std::to_string(minUserLevel())));
    else
        Request::cmdDragonLevelUp(id);
    // Cleared after a refusal as well as after a request, so another click does nothing until a
    // dragon is picked again.
    list_->selectDragonPair(0);
    testButton_->setIsEnabled(false);
}

// Asks for neither the item nor a level; a selected dragon is enough.
void GUIDragonCreateFrame::onTestFightButtonClick() {
    int const id = getSelectedDragonId();
    if (id == 0) return;
    Request::cmdStartTestFight(id);
    list_->selectDragonPair(0);
    testButton_->setIsEnabled(false);
}

// A goal of another subtype switches the highlight off. The goal is kept even while there is no
// list.
void GUIDragonCreateFrame::setGoalHilight(TargetObjectVO const& goal) {
    goal_ = goal;
    if (!list_) return;
    bool const choose = goal_.getSubType() == "selectDragon";
    list_->enableHilight(choose);
}

void GUIDragonCreateFrame::removeGoalHilight() {
    goal_ = TargetObjectVO();
    if (list_) list_->enableHilight(false);
}

void GUIDragonCreateFrame::onWidgetAction(GUIWidget* widget, int tag, int evt, WidgetParam param) {
    if (evt != EvtWidgetPush) {
        GUIFrame::onWidgetAction(widget, tag, evt, param);
        return;
    }
    // The buttons are compared before the tag is looked at, since their tag 0 says nothing about
    // which one was pushed.
    if (widget && widget == selectButton_.get()) {
        onSelectDragonButtonClick();
        // The handler has cleared the selection, so the price of changing it no longer applies.
        notice_->setIsVisible(false);
    } else if (widget && widget == testButton_.get()) {
        onTestFightButtonClick();
        notice_->setIsVisible(false);
    } else if (tag != GUIDragonItem::kPushTag) {
        notice_->setIsVisible(false);
    } else if (list_ && widget) {
        // The pushed widget's node id serves as the dragon's id.
        list_->selectDragonPair(widget->getId());
        testButton_->setIsEnabled(true);
        // The trial battle opens at any level, the choice from the minimum on. With a minimum of
        // 20, a level 19 player gets the test button alone; at level 20 the select button is
        // enabled and highlighted and the price shows.
        bool const grown = World::sharedInstance().user().getLevel() >= minUserLevel();
        selectButton_->setIsEnabled(grown);
        selectButton_->setAnimHilight(grown);
        notice_->setIsVisible(grown && list_->getSelectedDragonId() > 0);
    }
}
