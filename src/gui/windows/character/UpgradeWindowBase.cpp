// Modules::Upgrade::WindowBase. GL thread only.
#include "gui/windows/character/UpgradeWindowBase.h"

#include "app/platform/XY.h"
#include "app/text/Translate.h"
#include "gui/controls/GUILabel.h"
#include "gui/controls/GUIListPanel.h"
#include "gui/controls/GUISprite.h"
#include "gui/core/Defaults.h"
#include "gui/toolkit/GUIAlert.h"
#include "gui/toolkit/ItemPacking.h"
#include "gui/windows/WindowsScreenPort.h"
#include "gui/windows/inventory/ItemPackRow.h"
#include "templates/ItemClassRecords.h"
#include "world/World.h"

#include <utility>

namespace Modules::Upgrade {

namespace {

constexpr char const* kRibbon = "static/data/gui/quests/ribbonWideRed.png";
constexpr char const* kNormalFont = "static/data/font/normal.fnt";
constexpr char const* kBoldFont = "static/data/font/normal_bold.fnt";

} // namespace

void addItemPacks(GUIListPanel* list, AmfLongMap<int> const& items) {
    World const& world = World::sharedInstance();
    for (auto const& [groupId, ids] : groupItems(items))
        if (ItemGroup const* group = world.getItemGroupById(groupId))
            Modules::Item::Packing::createItemPackUI(list, ids, group->get<"title">());
}

WindowBase::WindowBase(std::string pictureName)
    : GUIWindow2("upgradeWindow", Plain), pictureName_(std::move(pictureName)) {}

WindowBase::~WindowBase() = default;

void WindowBase::init_construct() {
    GUIWindow2::init_construct();
    setIsModal(true);
    setIsCloseButton(false);
    setIsHelpButton(false);
    setDelaydOpenAfterFight(true);
    setLayout(LayoutColumn, 0);
    setLayoutAnchor(AnchorCenterX | AnchorCenterY);
    setIsAutoHeight(true);
    setWidth(int(XY(1330)));
    ribbon_ = GUIBatchSprite::batchSprite(kRibbon, 1);
    ribbon_->setIsPined(true);
    picture_ = GUISprite::spriteWithName(pictureName_, false);
    picture_->setIsPined(true);
    addWidget(ribbon_, 2);
    addWidget(picture_, 2);
    setPositionToWinCenter(this, AnchorCenterX | AnchorCenterY);
}

void WindowBase::resetWidgets(std::string const& linkTitle, std::string const& linkUrl,
                              ContentFactory const& contentFactory, IconFactory const& iconFactory,
                              std::string const& noItemsText, AmfLongMap<int> const& items) {
    resetMainFrame();
    setupMainFrame();
    setupResumeButtonFrame();
    createAccessLabel();
    createTitleFrame(mainFrame_->getClientWidth());
    std::shared_ptr<GUIWidget> const icon = iconFactory ? iconFactory() : nullptr;
    auto column = GUIFrame::frame(0, 0);
    column->setLayout(LayoutColumn, 0);
    column->setLayoutAnchor(AnchorCenterX | AnchorCenterY);
    column->setIsAutoHeight(true);
    linkButton_ = createLinkButton(linkTitle, linkUrl);
    titleFrame_->addWidget(icon);
    titleFrame_->addWidget(column);
    titleFrame_->addWidget(linkButton_);
    Gui::Layout::setWidgetWidthToMax(column.get());
    bool autoWidth = false;
    std::shared_ptr<GUIWidget> const content =
        contentFactory ? contentFactory(autoWidth, column->getClientWidth()) : nullptr;
    if (autoWidth) column->setIsAutoWidth(true);
    column->addWidget(content);

    setupItemCellsFrame();
    createNoItemsFrame(noItemsText);
    if (!items.empty()) {
        noItemsFrame_->setIsVisible(false);
        setupItems(items);
    } else {
        accessLabel_->setIsVisible(false);
        itemList_->setIsVisible(false);
    }
    // From the top: title row, access label, items (or the no-items line),
    // "Продолжить": a column stacks its first child lowest.
    mainFrame_->addWidget(resumeButton_);
    mainFrame_->addWidget(noItemsFrame_);
    mainFrame_->addWidget(itemList_);
    mainFrame_->addWidget(accessLabel_);
    mainFrame_->addWidget(titleFrame_);
    addWidget(mainFrame_, 0);
    updateLayout();
    setupRibbons();
}

void WindowBase::resetMainFrame() {
    if (!mainFrame_) return;
    mainFrame_->removeAllWidgets();
    removeWidget(mainFrame_);
    mainFrame_.reset();
    resumeButton_.reset();
    itemList_.reset();
    accessLabel_.reset();
    titleFrame_.reset();
    linkButton_.reset();
    noItemsFrame_.reset();
}

void WindowBase::setupMainFrame() {
    mainFrame_ = GUIFrame::frame(getClientWidth(), 0);
    mainFrame_->setLayout(LayoutColumn, int(XY(20)));
    mainFrame_->setLayoutAnchor(AnchorCenterX | AnchorCenterY);
    mainFrame_->setIsAutoHeight(true);
    mainFrame_->setClientMargin(0, int(XY(20)), 0, int(XY(40)));
}

void WindowBase::setupResumeButtonFrame() {
    int const side = int(XY(20));
    resumeButton_ = Gui::Default::Button::Detail::createButtonFrame(
        "static/data/gui/tilesets/general/buttons/btn_light_green_shadow_h34_",
        "static/data/gui/tilesets/general/buttons/btn_light_green_pressed_h34_", std::nullopt, side,
        0, side, 0, Morvik::translate("Продолжить"), kNormalFont, Gui::Default::Color("title"),
        [this] { close(); });
}

void WindowBase::createAccessLabel() {
    auto label = GUILabel::labelWithString(
        Morvik::translate("Теперь Вам доступны новые предметы") + ":", kNormalFont, 0, 0, false);
    label->setColor(Gui::Default::Color("standart"));
    accessLabel_ = std::move(label);
}

void WindowBase::createTitleFrame(int width) {
    titleFrame_ = GUIFrame::frame(width, 0);
    titleFrame_->setLayout(LayoutRow, int(XY(10)));
    titleFrame_->setLayoutAnchor(AnchorCenterX | AnchorCenterY);
    titleFrame_->setIsAutoHeight(true);
    titleFrame_->setClientMargin(int(XY(60)), 0, int(XY(60)), 0);
}

std::shared_ptr<WindowBase::LinkButton> WindowBase::createLinkButton(std::string const& title,
                                                                     std::string const& url) {
    int const side = int(XY(20));
    // The page is the web window's to refuse: it opens only https addresses
    // of a game host.
    auto button = Gui::Default::Button::Detail::createButtonWithText(
        Morvik::translate("Подробнее"),
        [title, url] { WindowsScreenPort::currentOrNone()->showWebWindow(title, url, true, true); },
        kBoldFont, Gui::Default::Color("standart"),
        "static/data/gui/buttons/tabpanel_caption_button", engine::Color3B{191, 191, 191}, false,
        false, int(XY(300)), side, 0, side, 0);
    button->setIsAutoWidth(true);
    button->setIsVisible(!url.empty());
    return button;
}

void WindowBase::setupItemCellsFrame() {
    itemList_ = GUIListPanel::listPanel(false, false);
    itemList_->setListSpace(int(XY(8)));
    itemList_->setWidthAndHeight(int(XY(1000)), int(XY(360)));
}

void WindowBase::createNoItemsFrame(std::string const& text) {
    noItemsFrame_ = GUIFrame::frameAuto();
    noItemsFrame_->setLayout(LayoutColumn, 0);
    noItemsFrame_->setLayoutAnchor(AnchorCenterX | AnchorCenterY);
    noItemsFrame_->setClientMargin(0, int(XY(20)), 0, int(XY(20)));
    auto label = GUILabel::labelWithString(text, kBoldFont, 0, 0, false);
    label->setColor(kStepTextColor);
    noItemsFrame_->addWidget(label);
}

void WindowBase::setupItems(AmfLongMap<int> const& items) {
    addItemPacks(itemList_.get(), items);
}

void WindowBase::setupRibbons() {
    int const w = getClientWidth(), h = getClientHeight();
    ribbon_->setPosition(w / 2, h + int(XY(120)), AnchorCenterX | AnchorTop);
    picture_->setPosition(w / 2, h + int(XY(90)), AnchorCenterX | AnchorTop);
}

void WindowBase::visit() {
    if (!getIsVisible() || getIsHidden()) return;
    ::Detail::visitWithEffect(this, getEffectTime());
    GUIWindow2::visit();
}

} // namespace Modules::Upgrade
