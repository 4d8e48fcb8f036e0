// The recipe tree's group and recipe rows. GL thread only.
#include "gui/windows/professions/CraftList.h"

#include "app/platform/XY.h"
#include "gui/controls/GUILabel.h"
#include "gui/core/Defaults.h"
#include "gui/windows/inventory/GUIItemCell.h"
#include "messages/records/ItemTplRecords.h"
#include "messages/records/UserInfoParts.h"
#include "templates/ProfessionTemplates.h"
#include "user/UserVO.h"
#include "world/World.h"

namespace Gui::Professions::Craft::List {

// ---- GroupItem ---------------------------------------------------------------

GroupItem::GroupItem(RecipeGroup const* group) : recipeGroup_(group) {}

GroupItem::~GroupItem() = default;

// A null group leaves the label empty, since updateLabel returns before setting any text.
void GroupItem::init_construct() {
    GUIFrame::init_construct();
    label_ = GUILabel::labelWithString("", Gui::Default::Font::normalBold(), 0, 0, true);
    label_->setColor(Gui::Default::Color("standart"));
    updateLabel();
    addWidget(label_);
    setClientMargin(xy(30), 0, xy(30), 0);
    setLayout(LayoutColumn, 0);
    setLayoutAnchor(AnchorLeft | AnchorCenterY);
}

// The base call comes first because updateLabel reads getClientWidth, which must already reflect
// the new width.
void GroupItem::setWidthAndHeight(int width, int height) {
    GUIFrame::setWidthAndHeight(width, height);
    updateLabel();
}

// The null check on the label lets setWidthAndHeight run before init_construct has created it.
void GroupItem::updateLabel() {
    if (!label_ || !recipeGroup_) return;
    label_->setStringWithAlign(recipeGroup_->get<"title">(), getClientWidth(), 0, false);
}

// ---- Item --------------------------------------------------------------------

Item::Item(Recipe const* recipe, Ingredients const* ingredients)
    : recipe_(recipe), ingredients_(ingredients) {}

Item::~Item() = default;

// With no recipe, or a recipe whose item template is not found, the row still gets its cell and
// label, but the cell stays unfilled and the title keeps the standard colour.
void Item::init_construct() {
    GUIFrame::init_construct();
    World& world = World::sharedInstance();
    ItemTpl const* tpl = recipe_ ? world.getItemTplById(recipe_->get<"itemTplId">()) : nullptr;
    cell_ = GUIItemCell::itemCell("static/data/gui/icons/notification/iconbg.png", "",
                                  "static/data/gui/userInfo/item_info_overlay_41_41.png");
    if (tpl) {
        // The quantity here is a learned flag, not a count, so its number is hidden. Required is 1
        // and quantity is 1 or 0: a learned recipe gives 1 of 1, an unlearned one 0 of 1, and that
        // shortfall is what dims the icon.
        cell_->setIsVisibleQuantityLabel(false);
        cell_->showOverlay({255, 255, 255});
        cell_->setRequired(1);
        cell_->setCell(tpl->get<"id">(), 0);
        bool const learned = world.user().getRecipes().count(recipe_->get<"id">()) != 0;
        cell_->setQuantity(learned ? 1 : 0);
        // Runs after both required and quantity are set, as the overlay depends on them.
        cell_->updateOverlayEnable();
    }
    label_ = GUILabel::labelWithString(recipe_ ? recipe_->get<"title">() : std::string(),
                                       Gui::Default::Font::normalBold(), 0, 0, true);
    engine::Color3B color = Gui::Default::Color("standart");
    if (tpl)
        if (Quality const* quality = world.getQualityById(tpl->get<"quality">()))
            color = engine::Color3B(quality->getColor());
    label_->setColor(color);
    addWidget(cell_);
    addWidget(label_);
    setClientMargin(xy(30), 0, xy(30), 0);
    setLayout(LayoutRow, xy(20));
    setLayoutAnchor(AnchorLeft | AnchorCenterY);
}

void Item::setWidthAndHeight(int width, int height) {
    GUIFrame::setWidthAndHeight(width, height);
    updateWidthAndHeight();
}

// Lays the title out again in the width left beside the icon. Does nothing before init_construct
// or without a recipe.
void Item::updateWidthAndHeight() {
    if (!label_ || !recipe_) return;
    label_->setStringWithAlign(recipe_->get<"title">(),
                               Gui::Layout::getWidgetMaxWidth(label_.get()), 0, false);
}

} // namespace Gui::Professions::Craft::List
