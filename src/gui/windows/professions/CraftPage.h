// Gui::Professions::Craft::Page: the professions window's page of one
// crafting profession: the recipe tree (groups opening into their recipes
// and a nested list of their sub-groups) beside the recipe panel, and the
// header with the profession, the player's rank and the reputation
// progress. It keeps the profession's recipes by group and its groups in
// order (built once), hides the recipes the player must not see, narrows
// the tree to the window's filter, fills a group on its first opening, and
// remembers the last group and recipe for every rebuild and reopening.
// GL thread only.
#pragma once

#include "gui/controls/GUIPropertyPage.h"
#include "gui/toolkit/Expand.h"
#include "gui/windows/professions/ProfessionsWindowBase.h"

#include <memory>
#include <unordered_map>
#include <vector>

class Prof;
class Recipe;
class RecipeGroup;
class RecipeIngredient;

namespace Gui::Professions::Craft {

class Info;

using IngredientsByRecipe = std::unordered_map<int, std::vector<RecipeIngredient const*>>;

namespace Detail {
// False for an administrators' recipe shown to another player, and for a
// "hideMissing" recipe the player has not learned.
bool isNeedShowRecipe(Recipe const* recipe);
} // namespace Detail

class Page : public GUIPropertyPage, public PageBase, public Gui::Expand::List::Observer {
public:
    Page(WindowBase* window, int width, int height, Prof const* prof,
         std::shared_ptr<IngredientsByRecipe> ingredients);
    ~Page() override;
    void init_construct() override;

    Prof const* getProf() const { return prof_; }

    void onLoad() override;
    void onUnload() override;
    void onWindowBaseClose() override { clearSomeWidgets_(); }
    void onWindowBaseOpen() override { updateSomeWidgets_(); }

    void updateData() override;
    void updatePropertySheetHeader();
    void openExpandOnLastState();
    void showRecipe(Recipe const* recipe, bool flag);
    void showRecipeByRecipeId(int recipeId, bool flag);
    void showRecipeByItemTplId(int itemTplId);
    bool checkRecipeFilter(Recipe const* recipe) const;
    bool checkGroupFilter(RecipeGroup const* group) const;

    void onExpandGroupItemFrameSetIsExpanded(
        std::shared_ptr<Gui::Expand::GroupItem::Frame> header) override;
    void onExpandItemFrameSetIsSelected(std::shared_ptr<Gui::Expand::Item::Frame> entry) override;

    std::shared_ptr<Gui::Expand::List::Frame> const& getRecipeList() const { return recipeList_; }
    std::shared_ptr<Info> const& getInfo() const { return info_; }
    std::shared_ptr<GUIWidget> const& getRankLabel() const { return rankLabel_; }
    std::vector<RecipeGroup const*> const& getRecipeGroups() const { return recipeGroups_; }
    int getLastGroupId() const { return lastGroupId_; }

private:
    void setupLeftFrameBottomWidgets_();
    std::shared_ptr<GUIWidget> getPropertySheetHeaderFrameLeftWidget_();
    void updateSomeWidgets_();
    void clearSomeWidgets_();
    bool hasSubGroups_(int groupId) const;

    WindowBase* window_;
    Prof const* prof_;
    std::shared_ptr<IngredientsByRecipe> ingredientsByRecipe_;
    std::unordered_map<int, std::vector<Recipe const*>> recipesByGroup_;
    std::vector<RecipeGroup const*> recipeGroups_;
    int lastGroupId_ = 0;
    int lastRecipeId_ = 0;
    bool hasLastRecipe_ = false;
    int width_, height_;

    std::shared_ptr<GUIFrame> bottomFrame_, leftFrame_, listFrame_;
    std::shared_ptr<Gui::Expand::List::Frame> recipeList_;
    std::shared_ptr<Info> info_;
    std::shared_ptr<GUIWidget> rankLabel_;
};

} // namespace Gui::Professions::Craft
