// Gui::Professions::Craft::Info: the recipe panel of a craft page: the
// scheme item with its learning state, the ingredients against what the
// player owns, the item made, the timer of a running craft or cooldown, the
// button that sends "useRecipe" (or, after a confirmation, "finishRecipe" for
// premium money) and the description. It keeps no server state: every
// refresh reads the templates, the settings and the player's recipes and
// bag, and its per-frame hook redraws the timer about twice a second. Which
// button shows follows what the client knows; the server decides. GL thread.
#pragma once

#include "gui/core/GUIFrame.h"

#include <memory>
#include <string>
#include <vector>

class GUICustomRichTextView;
class GUIItemCell;
class GUILabel;
class GUIMoney;
class GUIProgressBar;
class GUISeparator;
class GUIListPanel;
class Recipe;
class RecipeIngredient;

namespace Gui::Default::Button::Detail {
class ButtonWithTextImplFrame;
}

namespace Gui::Professions::Craft {

class Info : public GUIFrame {
public:
    using Ingredients = std::vector<RecipeIngredient const*>;
    // 0 neither learned nor held, 1 the scheme item is in the bag, 2 learned.
    enum ActivatorState : int { NotHeld = 0, Held = 1, Learned = 2 };

    Info();
    ~Info() override;
    void init_construct() override;

    // Null clears the panel to its hint.
    void setData(Recipe const* recipe, Ingredients const* ingredients, bool selectActivator);
    void updateData() { updateWidgets(false); }
    void updateWidgets(bool selectActivator);

    static ActivatorState getActivatorState(Recipe const* recipe);
    static std::string getActivatorStatusLabelText(int state);
    static engine::Color3B getActivatorStatusLabelColor(int state);
    // "3 ч. 5 м. 9 с.", "2 м. 0 с.", "45 с."; "" for 0.
    static std::string timeText(int seconds);

    void useRecipe();
    void finishRecipe();

    void setWidthAndHeight(int width, int height) override;
    void clientUpdate(float dt) override;
    void onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam param) override;

    Recipe const* getRecipe() const { return recipe_; }
    bool hasButtonAction() const { return buttonAction_ != nullptr; }
    std::shared_ptr<GUIFrame> const& getHintFrame() const { return hintFrame_; }
    std::shared_ptr<GUIFrame> const& getContentFrame() const { return contentFrame_; }
    std::shared_ptr<GUILabel> const& getHintLabel() const { return hintLabel_; }
    std::shared_ptr<GUIItemCell> const& getSchemeCell() const { return schemeCell_; }
    std::shared_ptr<GUILabel> const& getSchemeTitle() const { return schemeTitle_; }
    std::shared_ptr<GUILabel> const& getStateLabel() const { return stateLabel_; }
    std::shared_ptr<GUIFrame> const& getIngredientGrid() const { return ingredientGrid_; }
    std::shared_ptr<GUIItemCell> const& getResultCell() const { return resultCell_; }
    std::shared_ptr<GUILabel> const& getResultTitle() const { return resultTitle_; }
    std::shared_ptr<GUIFrame> const& getTimerFrame() const { return timerFrame_; }
    std::shared_ptr<GUICustomRichTextView> const& getTimerText() const { return timerText_; }
    std::shared_ptr<GUIProgressBar> const& getProgressBar() const { return progressBar_; }
    std::shared_ptr<Gui::Default::Button::Detail::ButtonWithTextImplFrame> const&
    getButton() const {
        return button_;
    }
    std::shared_ptr<GUIMoney> const& getMoney() const { return money_; }
    std::shared_ptr<GUIFrame> const& getDescriptionFrame() const { return descriptionFrame_; }
    std::shared_ptr<GUICustomRichTextView> const& getDescription() const { return description_; }

private:
    void setupWidgets_();
    void fillIngredients_(bool learned, bool& allOwned);
    // Redraws the timer line and bar; hides the timer outside 0..duration.
    void refreshTimer_(std::string const& format, double end, double duration, bool filling);
    void relabel_();

    Recipe const* recipe_ = nullptr;
    Ingredients const* ingredients_ = nullptr;
    void (Info::*buttonAction_)() = nullptr;
    float timerElapsed_ = 0;

    std::shared_ptr<GUIFrame> hintFrame_, contentFrame_;
    std::shared_ptr<GUILabel> hintLabel_;
    std::shared_ptr<GUIFrame> schemeRow_, schemeTextColumn_;
    std::shared_ptr<GUIItemCell> schemeCell_;
    std::shared_ptr<GUILabel> schemeTitle_, schemeKind_, stateLabel_;
    std::shared_ptr<GUIListPanel> detailList_;
    std::shared_ptr<GUIFrame> detailColumn_, ingredientsSection_, ingredientGrid_, arrow_;
    std::shared_ptr<GUIFrame> resultSection_, resultRow_, resultTextColumn_, actionArea_;
    std::shared_ptr<GUIItemCell> resultCell_;
    std::shared_ptr<GUILabel> resultTitle_, resultKind_;
    std::shared_ptr<GUISeparator> separator_;
    std::shared_ptr<GUIFrame> timerFrame_, timerTextColumn_, progressColumn_;
    std::shared_ptr<GUICustomRichTextView> timerText_;
    std::shared_ptr<GUIProgressBar> progressBar_;
    std::shared_ptr<Gui::Default::Button::Detail::ButtonWithTextImplFrame> button_;
    std::shared_ptr<GUIMoney> money_;
    std::shared_ptr<GUIFrame> descriptionFrame_;
    std::shared_ptr<GUICustomRichTextView> description_;
};

} // namespace Gui::Professions::Craft
