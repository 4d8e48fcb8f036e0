// The rows of a craft page's recipe tree. GroupItem: a recipe group's
// title. Item: one recipe: the icon of the item it makes (dimmed until the
// player has learned the recipe) and its title in the item's quality
// colour. Both show the state of the moment they were built; the page
// rebuilds them when its data changes. GL thread only.
#pragma once

#include "gui/core/GUIFrame.h"

#include <memory>
#include <vector>

class GUIItemCell;
class GUILabel;
class Recipe;
class RecipeGroup;
class RecipeIngredient;

namespace Gui::Professions::Craft::List {

class GroupItem : public GUIFrame {
public:
    explicit GroupItem(RecipeGroup const* group);
    ~GroupItem() override;
    void init_construct() override;

    RecipeGroup const* getRecipeGroup() const { return recipeGroup_; }
    void setWidthAndHeight(int width, int height) override;
    void updateLabel();
    std::shared_ptr<GUILabel> const& getLabel() const { return label_; }

private:
    RecipeGroup const* recipeGroup_;
    std::shared_ptr<GUILabel> label_;
};

class Item : public GUIFrame {
public:
    using Ingredients = std::vector<RecipeIngredient const*>;

    Item(Recipe const* recipe, Ingredients const* ingredients);
    ~Item() override;
    void init_construct() override;

    Recipe const* getRecipe() const { return recipe_; }
    Ingredients const* getRecipeIngredientPtrsPtr() const { return ingredients_; }
    bool getIsNeedHilight() const { return isNeedHilight_; }
    void setIsNeedHilight(bool on) { isNeedHilight_ = on; }
    void setWidthAndHeight(int width, int height) override;
    void updateWidthAndHeight();

    std::shared_ptr<GUIItemCell> const& getCell() const { return cell_; }
    std::shared_ptr<GUILabel> const& getLabel() const { return label_; }

private:
    Recipe const* recipe_;
    Ingredients const* ingredients_;
    std::shared_ptr<GUIItemCell> cell_;
    std::shared_ptr<GUILabel> label_;
    bool isNeedHilight_ = false;
};

} // namespace Gui::Professions::Craft::List
