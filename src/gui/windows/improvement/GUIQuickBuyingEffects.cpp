// GUIQuickBuyingEffects and EffectsCategoryItemFrame. GL thread only.
#include "gui/windows/improvement/GUIQuickBuyingEffects.h"

#include "app/bus/Model.h"
#include "app/platform/XY.h"
#include "app/text/Translate.h"
#include "expressions/ExpressionTree.h"
#include "gui/controls/GUILabel.h"
#include "gui/controls/GUILazySprite.h"
#include "gui/controls/GUIListPanel.h"
#include "gui/controls/GUISeparator.h"
#include "gui/core/Defaults.h"
#include "gui/core/Tileset.h"
#include "gui/toolkit/ActionPointer.h"
#include "gui/windows/improvement/AvailableItemFrame.h"
#include "templates/SpellTemplates.h"
#include "user/UserVO.h"
#include "world/World.h"

#include <algorithm>
#include <vector>

namespace {

// Shows a two-column window, categories on the left and the chosen category's effects on the
// right, with a pointer that leads to a quest goal. Opening builds the category rows, selects one
// and fills the effects; pushing another category row refills only the right column. The selected
// category id and the goal survive closing, while the rows are dropped and built again on the next
// opening. While the window is open, model events refresh the buttons of the effect rows already
// there and do not rebuild the lists.
constexpr char const* kEffectsLarge = "static/data/font/large.fnt";
constexpr char const* kFollowIcons = "static/data/gui/follow/";
constexpr Evt kEffectsWindowState = static_cast<Evt>(371);

// The icon name is a file name prefix: "mouse" gives "static/data/gui/follow/mouseActionIcon.png".
std::string pointerPicture(std::string const& icon) {
    return kFollowIcons + icon + "ActionIcon.png";
}

// Selection beats the icon: a selected row shows no pointer even when it holds the goal, because
// the player has already got there.
void showPointer(ActionPointer& pointer, std::string const& icon, bool selected) {
    if (icon.empty() || selected) {
        pointer.setIcon("");
        pointer.stopAnim();
        pointer.setIsVisible(false);
    } else {
        pointer.setIcon(pointerPicture(icon));
        pointer.playAnim();
        pointer.setIsVisible(true);
    }
}

} // namespace

// ---- EffectsCategoryItemFrame ----

EffectsCategoryItemFrame::EffectsCategoryItemFrame(int id, int width)
    : categoryId_(id), width_(width) {}

// The icon is null if init_construct never ran, hence the check.
EffectsCategoryItemFrame::~EffectsCategoryItemFrame() {
    if (icon_) icon_->removeEventListener(EvtSpriteImageSet, this);
}

void EffectsCategoryItemFrame::init_construct() {
    GUIFrame::init_construct();
    setModuleName("panel_vip_buffs_" + std::to_string(categoryId_));
    if (auto yellow = Tileset::tilesetWithPattern(
            0, "static/data/gui/tilesets/general/buttons/btn_light_yellow_h64_", 8))
        addTileset(yellow);
    if (auto green = Tileset::tilesetWithPattern(
            1, "static/data/gui/tilesets/general/buttons/btn_light_green_h64_", 8))
        addTileset(green);
    // Needs both tilesets added above, since it shows one and hides the other.
    showSkin_();
    setLayout(LayoutRow, int(XY(20)));
    setLayoutAnchor(AnchorLeft | AnchorCenterY);
    auto const yellow = getTileset(0);
    // The row is as tall as tiles 1, 4 and 7 of the yellow skin stacked; without that skin the
    // height falls back to 0.
    int const height =
        yellow ? int(yellow->getTileHeightInPixels(1) + yellow->getTileHeightInPixels(4) +
                     yellow->getTileHeightInPixels(7))
               : 0;
    setWidthAndHeight(width_, height);
    setClientMargin(int(XY(20)), 0, int(XY(10)), 0);

    // An unknown category id still gives a row, with an empty picture path and an empty title.
    VipBuffGroup const* category = World::sharedInstance().getVipBuffGroupById(categoryId_);
    icon_ = GUILazySprite::lazySprite(category ? category->get<"iconMobile">() : std::string(), 0);
    // The title's width depends on the icon's, so the title is fitted again in onEvent once the
    // picture is set; until then it has the full client width.
    icon_->addEventListener(EvtSpriteImageSet, this);
    title_ = GUILabel::labelWithString(category ? category->get<"title">() : std::string(),
                                       kEffectsLarge, getClientWidth(), 0, false);
    title_->setColor(Gui::Default::Color("standart"));
    addWidget(icon_);
    addWidget(title_);
    // The window finds, selects and highlights category rows by this id, so it must stay the
    // category id.
    setId(categoryId_);

    pointer_ = ActionPointer::actionPointer(3, XY(2));
    pointer_->setIsPined(true);
    pointer_->setIsVisible(false);
    // Placed past the row's right edge, so the pointer stands beside the row and not over its
    // title. refreshWidth repeats this formula; change both together.
    pointer_->setPosition(getWidth() + int(XY(20)), getHeight() / 2 - int(XY(8)),
                          AnchorLeft | AnchorCenterY);
    addWidget(pointer_);
}

void EffectsCategoryItemFrame::showSkin_() {
    // Green while touched or selected, yellow otherwise.
    bool const lit = getIsTouched() || getIsSelected();
    showTileset(lit ? 1 : 0);
    hideTileset(lit ? 0 : 1);
}

// What the icon and the 20-unit gap of the row layout leave for the title. The gap must match the
// one given to setLayout in init_construct.
int EffectsCategoryItemFrame::titleWidth_() const {
    return getClientWidth() - icon_->getWidth() - int(XY(20));
}

void EffectsCategoryItemFrame::setIsTouched(bool touched) {
    // The base stores the flag first, as showSkin_ reads it back through getIsTouched.
    GUIFrame::setIsTouched(touched);
    showSkin_();
}

void EffectsCategoryItemFrame::setIsSelected(bool selected) {
    GUIFrame::setIsSelected(selected);
    showSkin_();
    // The pointer is made last in init_construct, so a selection change before that must not touch
    // it. Afterwards selecting hides it, and deselecting brings it back if an icon is still
    // stored.
    if (pointer_) refreshPointer();
}

void EffectsCategoryItemFrame::setHilight(std::string const& icon) {
    // Kept even while the row is selected and the pointer hidden, so that the pointer can return
    // on deselection.
    pointerIcon_ = icon;
    refreshPointer();
}

void EffectsCategoryItemFrame::refreshPointer() {
    showPointer(*pointer_, pointerIcon_, getIsSelected());
}

// Fits a built row to a new width without making it again: the title wraps to the new room and the
// pointer moves to the new right edge. Call it only after init_construct, as the title and pointer
// are used unchecked.
void EffectsCategoryItemFrame::refreshWidth(int width) {
    width_ = width;
    setWidth(width);
    title_->setStringWithAlign(title_->getString(), titleWidth_(), 0, false);
    pointer_->setPosition(width + int(XY(20)), getHeight() / 2 - int(XY(8)),
                          AnchorLeft | AnchorCenterY);
}

void EffectsCategoryItemFrame::onEvent(Evt evt, EventDispatcher* sender, EventData const& data) {
    // Only this row's own icon counts; the event still goes on to the base class.
    if (evt == EvtSpriteImageSet && icon_ && sender == icon_.get()) {
        title_->setStringWithAlign(title_->getString(), titleWidth_(), 0, false);
        title_->setLineSpacing(-10);
    }
    GUIFrame::onEvent(evt, sender, data);
}

// ---- GUIQuickBuyingEffects ----

GUIQuickBuyingEffects::GUIQuickBuyingEffects() : GUIWindow2("quickBuyEffect", BigWithTitle, 0) {}

GUIQuickBuyingEffects::~GUIQuickBuyingEffects() {
    // Covers a window destroyed without onClose, so the model keeps no listener entry for it.
    listen_(false);
}

void GUIQuickBuyingEffects::init_construct() {
    GUIWindow2::init_construct();
    setIsHelpButton(true);
    setIsCloseButton(true);
    setSuperTitle(Morvik::translate("Особые эффекты"));
    setLayout(LayoutRow, 0);
    setLayoutAnchor(AnchorTop | AnchorLeft);
    // Must come before the widgets are sized, because the separator and layOut_ read the client
    // size.
    setDefaultSizeAndPlace(2.0f);

    separator_ = GUISeparator::createWithImage("static/data/gui/panels/defaultV.png",
                                               getClientHeight(), true);
    categories_ = GUIListPanel::listPanel(false, false);
    categories_->setListItemsAnchor(AnchorTop | AnchorLeft);
    categories_->setListMargin(int(XY(8)), 0, int(XY(8)), 0);
    addWidget(categories_, 4);
    addWidget(separator_);

    noEffects_ = GUILabel::labelWithString(
        Morvik::translate("Нет подходящих Вам по уровню, эффектов данной категории"),
        "static/data/font/normal_bold.fnt", 0, 1, false);
    noEffects_->setColor(Gui::Default::Color("dark"));
    noEffects_->setIsPined(true);
    noEffects_->setIsVisible(false);
    addWidget(noEffects_);

    effects_ = GUIListPanel::listPanel(false, false);
    effects_->setListItemsAnchor(AnchorTop | AnchorLeft);
    effects_->setListMargin(int(XY(20)), int(XY(10)), int(XY(20)), int(XY(10)));
    addWidget(effects_);

    titleFrame_ = GUIFrame::frame(0, 0);
    titleFrame_->setIsAutoHeight(true);
    titleFrame_->setLayout(LayoutRow, 0);
    titleFrame_->setLayoutAnchor(AnchorCenterX | AnchorCenterY);
    categoriesHeading_ = GUILabel::labelWithString(Morvik::translate("Категории эффектов"),
                                                   kEffectsLarge, 0, 1, true);
    categoriesHeading_->setColor(Gui::Default::Color("standart"));
    effectsHeading_ = GUILabel::labelWithString(Morvik::translate("Доступные эффекты"),
                                                kEffectsLarge, 0, 1, true);
    effectsHeading_->setColor(Gui::Default::Color("standart"));
    titleFrame_->addWidget(categoriesHeading_);
    titleFrame_->addWidget(effectsHeading_);
    // Touches both lists, the separator, the empty-list label and the headings, so it can run only
    // once they all exist.
    layOut_();
    setTitleInnerFrame(titleFrame_);
}

void GUIQuickBuyingEffects::layOut_() {
    int const clientWidth = getClientWidth();
    int const clientHeight = getClientHeight();
    // Categories take 40% of the client width, rounded down, and the effects get the rest after
    // the separator. With a client width of 1001 and a separator of 10 that is 400 and 591.
    int const categoriesWidth = int(0.4 * clientWidth);
    categories_->setWidthAndHeight(categoriesWidth, clientHeight);
    separator_->setSeparatorLength(clientHeight);
    int const effectsWidth = clientWidth - categoriesWidth - separator_->getWidth();
    effects_->setWidthAndHeight(effectsWidth, clientHeight);
    noEffects_->setStringWithAlign(noEffects_->getString(), effectsWidth - int(XY(80)), 1, false);
    noEffects_->setPosition(getWidth() - effectsWidth / 2, getClientBottom() + clientHeight / 2,
                            AnchorCenterX | AnchorCenterY);
    // The headings share only the width left of the title buttons, again with 40% for the first,
    // so they stay clear of the help and close buttons.
    int const titleWidth = clientWidth - getRightButtonsWidth();
    titleFrame_->setWidth(titleWidth);
    categoriesHeading_->setStringWithAlign(categoriesHeading_->getString(), int(0.4 * titleWidth),
                                           1, true);
    effectsHeading_->setStringWithAlign(effectsHeading_->getString(),
                                        titleWidth - categoriesHeading_->getWidth(), 1, true);
}

void GUIQuickBuyingEffects::onWindowResized() {
    setDefaultSizeAndPlace(2.0f);
    // Rows get their width when they are made, so both lists are emptied and built again after the
    // new layout instead of being stretched. The selected category is kept.
    categories_->clearList();
    effects_->clearList();
    layOut_();
    buildCategories();
    categories_->selectListItemById(selectedCategoryId_);
    fillAvailableItemsListById(selectedCategoryId_);
}

void GUIQuickBuyingEffects::buildCategories() {
    // Lets the method be called before init_construct has made the list.
    if (!categories_) return;
    categories_->clearList();
    World& world = World::sharedInstance();
    std::vector<VipBuffGroup const*> sorted;
    for (auto const& [id, category] : world.getVipBuffGroups()) sorted.push_back(&category);
    // Categories with an equal "order" keep the sequence in which the world lists them.
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](VipBuffGroup const* a, VipBuffGroup const* b) {
                         return a->get<"order">() < b->get<"order">();
                     });
    int const width = categories_->getListClientWidth();
    for (VipBuffGroup const* category : sorted) {
        int const id = category->get<"id">();
        auto row = EffectsCategoryItemFrame::categoryItemFrame(id, width);
        row->setDelegate(this, kCategoryAction);
        categories_->addListItem(row);
        // Zero means nothing chosen yet, so the first category in sorted order becomes the
        // default. A later rebuild keeps the player's choice.
        if (selectedCategoryId_ == 0) selectedCategoryId_ = id;
    }
}

// Rebuilds the right column from the buff items of one category whose visibility condition holds
// for the player, sorted by "order". The id is remembered even if no effect fits.
void GUIQuickBuyingEffects::fillAvailableItemsListById(int categoryId) {
    selectedCategoryId_ = categoryId;
    effects_->clearList();
    World& world = World::sharedInstance();
    UserVO& user = world.user();
    ExpressionContext context(&user, &user, nullptr);
    std::vector<BuffItem const*> kept;
    for (auto const& [id, effect] : world.getBuffItems()) {
        if (effect.get<"vipBuffGroupsId">() != categoryId) continue;
        ExpressionTree const& visible = effect.get<"condVisible">();
        // An effect without a condition is always kept; otherwise a result of exactly 0 hides it.
        if (visible.nodeType == ExpressionTree::None || visible.apply(context) != 0.0)
            kept.push_back(&effect);
    }
    std::stable_sort(kept.begin(), kept.end(), [](BuffItem const* a, BuffItem const* b) {
        return a->get<"order">() < b->get<"order">();
    });
    int const width = effects_->getListClientWidth();
    for (BuffItem const* effect : kept) {
        int const article = effect->get<"articleId">();
        // A "buffId" below 1 means the article id serves as the buff id: article 50 with buff 0
        // gives 50, with buff 7 gives 7.
        int const buff = effect->get<"buffId">() >= 1 ? effect->get<"buffId">() : article;
        effects_->addListItem(AvailableItemFrame::createAvailableItemFrame(article, buff, width));
    }
    noEffects_->setIsVisible(effects_->getListSize() == 0);
    // The new rows carry no pointer yet, so the goal is applied again. This is also how the
    // pointer reaches the effect once its category is chosen.
    applyHilight();
}

void GUIQuickBuyingEffects::refresh() {
    for (int i = 0; i < effects_->getListSize(); ++i)
        if (auto* row = dynamic_cast<AvailableItemFrame*>(effects_->getListItem(i).get()))
            row->refreshButtons();
}

// Clears all pointers first, so a goal that is empty or matches no buff item leaves none behind.
// Only the goal's first id is used, and the first buff item with that article decides the
// category.
void GUIQuickBuyingEffects::applyHilight() {
    hilightItem(0, 0, "");
    if (goal_.getIds().empty()) return;
    int const wanted = goal_.getIds().front();
    for (auto const& [id, effect] : World::sharedInstance().getBuffItems()) {
        if (effect.get<"articleId">() != wanted) continue;
        // The goal's status names the icon, with "mouse" as the default. The effect row gets it
        // only if its category is the one now listed; otherwise just the category row shows a
        // pointer.
        hilightItem(effect.get<"vipBuffGroupsId">(), wanted,
                    goal_.getStatus().empty() ? "mouse" : goal_.getStatus());
        return;
    }
}

void GUIQuickBuyingEffects::hilightItem(int categoryId, int articleId, std::string const& icon) {
    // Rows that don't match get an empty icon, so one call both sets the new pointers and removes
    // the old ones.
    for (int i = 0; i < categories_->getListSize(); ++i)
        if (auto* row = dynamic_cast<EffectsCategoryItemFrame*>(categories_->getListItem(i).get()))
            row->setHilight(row->getId() == categoryId ? icon : std::string());
    for (int i = 0; i < effects_->getListSize(); ++i)
        if (auto* row = dynamic_cast<AvailableItemFrame*>(effects_->getListItem(i).get()))
            row->setHilight(row->getId() == articleId ? icon : std::string());
}

void GUIQuickBuyingEffects::setGoalHilight(TargetObjectVO const& target) {
    goal_ = target;
    // On a closed window the goal is only stored; onOpen applies it through
    // fillAvailableItemsListById.
    if (isOpen()) applyHilight();
}

void GUIQuickBuyingEffects::removeGoalHilight() {
    goal_ = TargetObjectVO();
    applyHilight();
}

void GUIQuickBuyingEffects::listen_(bool on) {
    auto model = Model::sharedInstance();
    // One list of events serves both adding and removing, so the two can't drift apart. An event
    // added here also needs a case in onEvent to have an effect.
    for (int evt : {102, 148, 144, 145, 153}) {
        if (on)
            model->addEventListener(static_cast<Evt>(evt), this);
        else
            model->removeEventListener(static_cast<Evt>(evt), this);
    }
}

void GUIQuickBuyingEffects::onOpen() {
    // Comes before the selection, since on the first opening it also picks the default category id
    // that the next two calls use.
    buildCategories();
    categories_->selectListItemById(selectedCategoryId_);
    fillAvailableItemsListById(selectedCategoryId_);
    listen_(true);
    GUIWindow2::onOpen();
    Model::sharedInstance()->scheduleEvent(kEffectsWindowState, {{"state", std::string("open")}});
}

void GUIQuickBuyingEffects::onClose() {
    // The selected id is not reset, so the next opening returns to the same category.
    effects_->clearList();
    categories_->clearList();
    listen_(false);
    GUIWindow2::onClose();
    Model::sharedInstance()->scheduleEvent(kEffectsWindowState, {{"state", std::string("close")}});
}

void GUIQuickBuyingEffects::onEvent(Evt evt, EventDispatcher* sender, EventData const& data) {
    switch (static_cast<int>(evt)) {
    case 102:
    case 144:
    case 145:
    case 148:
    case 153:
        refresh();
        break;
    default:
        break;
    }
    GUIWindow2::onEvent(evt, sender, data);
}

void GUIQuickBuyingEffects::onWidgetAction(GUIWidget* sender, int eventId, int evt,
                                           WidgetParam param) {
    // A push on the row already selected is ignored, which avoids a needless refill.
    if (evt == EvtWidgetPush && eventId == kCategoryAction && sender && !sender->getIsSelected()) {
        // Confirms that the sender is the very row held by the list, not another widget that
        // merely has the same id.
        if (auto row = categories_->getListItemById(sender->getId()); row && row.get() == sender) {
            categories_->selectListItem(row);
            fillAvailableItemsListById(sender->getId());
        }
    }
    GUIWindow2::onWidgetAction(sender, eventId, evt, param);
}
