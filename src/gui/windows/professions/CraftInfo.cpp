// The recipe panel: its widget tree, the refresh, the timer and the two
// crafting commands. GL thread only.
#include "gui/windows/professions/CraftInfo.h"

#include "app/platform/XY.h"
#include "app/screen/ScreenPort.h"
#include "app/text/Format.h"
#include "app/text/Translate.h"
#include "app/text/Utils.h"
#include "app/timer/ServerTime.h"
#include "gui/controls/GUILabel.h"
#include "gui/controls/GUILazySprite.h"
#include "gui/controls/GUIListPanel.h"
#include "gui/controls/GUIMoney.h"
#include "gui/controls/GUIProgressBar.h"
#include "gui/controls/GUISeparator.h"
#include "gui/core/Defaults.h"
#include "gui/core/Tileset.h"
#include "gui/richtext/GUICustomRichTextView.h"
#include "gui/toolkit/DefaultButtons.h"
#include "gui/toolkit/ItemButtons.h"
#include "gui/windows/inventory/GUICellForCollections.h"
#include "gui/windows/inventory/GUIItemCell.h"
#include "messages/records/ItemRecords.h"
#include "messages/records/ItemTplRecords.h"
#include "messages/records/UserInfoParts.h"
#include "network/commands/GameCommands.h"
#include "templates/ItemClassRecords.h"
#include "templates/ProfessionTemplates.h"
#include "templates/Settings.h"
#include "user/Bag.h"
#include "user/UserVO.h"
#include "world/World.h"

#include <algorithm>
#include <cmath>

namespace Gui::Professions::Craft {

namespace {

constexpr char kCellBig[] = "static/data/gui/userInfo/cellBig.png";
constexpr char kPanelSkin[] = "static/data/gui/panels/panel_light_yellow";
// The least width of the action button, before scaling; updateWidgets lets a longer text widen it.
constexpr int kButtonWidth = 520;
constexpr float kTimerPeriod = 0.5f;

// A column that grows with its content. A widget added later stands above the earlier ones, so the
// code that fills these columns adds the bottom widget first.
std::shared_ptr<GUIFrame> column(int space, int anchor) {
    auto frame = GUIFrame::frame();
    frame->setLayout(GUIFrame::LayoutColumn, xy(space));
    frame->setLayoutAnchor(anchor);
    frame->setIsAutoHeight(true);
    return frame;
}

std::shared_ptr<GUILabel> label(char const* font, bool standart) {
    auto out = GUILabel::labelWithString("", font, 0, 0, false);
    if (standart) out->setColor(Gui::Default::Color("standart"));
    return out;
}

// The decoration is pushed before a caller sets text, so the text takes its font, colour and
// alignment. The height starts at 0, and a width of 0 is a placeholder that setWidthAndHeight
// replaces.
std::shared_ptr<GUICustomRichTextView> centredText(int width) {
    auto view = GUICustomRichTextView::customRichText(engine::Size(float(width), 0));
    TextDecoration decoration;
    decoration.fontFace = Gui::Default::Font::normalFont();
    decoration.color = Gui::Default::Color("standart");
    decoration.align = 2;
    view->pushDecoration(decoration);
    return view;
}

ItemTpl const* itemTpl(int id) {
    return World::sharedInstance().getItemTplById(id);
}

// The item's quality colour, when it has a quality record.
bool qualityColor(ItemTpl const* tpl, engine::Color3B& color) {
    // On false the colour is left untouched, so a caller can put its fallback in beforehand, as
    // updateWidgets does for the result's title.
    if (!tpl) return false;
    Quality const* quality = World::sharedInstance().getQualityById(tpl->get<"quality">());
    if (!quality) return false;
    color = engine::Color3B(quality->getColor());
    return true;
}

std::string kindTitle(ItemTpl const* tpl) {
    if (!tpl) return {};
    ItemKind const* kind = World::sharedInstance().getItemKindById(tpl->get<"kindId">());
    return kind ? kind->get<"title">() : std::string();
}

// Breaks the text at the widest the label may be now, so it has to run again after a resize;
// relabel_ does that.
void wrap(std::shared_ptr<GUILabel> const& label, std::string const& text) {
    if (label)
        label->setStringWithAlign(text, Gui::Layout::getWidgetMaxWidth(label.get()), 0, false);
}

} // namespace

Info::Info() = default;

Info::~Info() = default;

// updateWidgets uses the button, frames and cells without null checks, so the tree has to be built
// first.
void Info::init_construct() {
    GUIFrame::init_construct();
    setupWidgets_();
    updateWidgets(false);
}

// Builds the fixed part of the tree once. The timer's text and progress bar are missing here
// because they are created for a given width; setWidthAndHeight makes them. The hint and the
// content are siblings, and updateWidgets shows one of the two.
void Info::setupWidgets_() {
    setLayout(LayoutColumn, 0);
    setLayoutAnchor(AnchorTop | AnchorLeft);

    hintFrame_ = GUIFrame::frame();
    hintFrame_->setLayout(LayoutColumn, 0);
    hintFrame_->setLayoutAnchor(AnchorCenterX | AnchorCenterY);
    hintFrame_->setIsVisible(false);
    hintLabel_ = label(Gui::Default::Font::largeBold(), true);
    hintLabel_->setString(Morvik::translate("Выберите рецепт в списке слева") + ".");
    hintFrame_->addWidget(hintLabel_);

    contentFrame_ = GUIFrame::frame();
    contentFrame_->setClientMargin(xy(30), xy(20), xy(30), xy(20));
    contentFrame_->setLayout(LayoutColumn, xy(20));
    contentFrame_->setLayoutAnchor(AnchorTop | AnchorLeft);

    // The scheme row.
    schemeRow_ = GUIFrame::frame();
    schemeRow_->setLayout(LayoutRow, xy(20));
    schemeRow_->setLayoutAnchor(AnchorLeft | AnchorCenterY);
    schemeRow_->setIsAutoHeight(true);
    schemeCell_ = GUIItemCell::itemCell(kCellBig, "professionsActivator",
                                        GUICell::defaultOverlayImageFileName());
    schemeCell_->setIsVisibleQuantityLabel(false);
    schemeCell_->showOverlay({255, 255, 255});
    // Pairs with the quantity of 0 or 1 that updateWidgets sets before it has the cell update its
    // overlay.
    schemeCell_->setRequired(1);
    schemeTextColumn_ = column(0, AnchorTop | AnchorLeft);
    schemeTitle_ = label(Gui::Default::Font::largeFont(), false);
    schemeKind_ = label(Gui::Default::Font::normalFont(), true);
    stateLabel_ = label(Gui::Default::Font::normalFont(), false);
    // Bottom first: the title ends up on top, the kind under it and the state lowest.
    schemeTextColumn_->addWidget(stateLabel_);
    schemeTextColumn_->addWidget(schemeKind_);
    schemeTextColumn_->addWidget(schemeTitle_);
    schemeRow_->addWidget(schemeCell_);
    schemeRow_->addWidget(schemeTextColumn_);

    // The ingredients.
    ingredientsSection_ = column(0, AnchorTop | AnchorCenterX);
    ingredientsSection_->setClientMargin(xy(50), 0, xy(50), xy(30));
    ingredientsSection_->addTileset(Tileset::tilesetWithPattern(0, kPanelSkin, 8));
    ingredientGrid_ = GUIFrame::frame();
    ingredientGrid_->setLayout(LayoutBlock, xy(10));
    ingredientGrid_->setLayoutAnchor(AnchorTop | AnchorCenterX);
    ingredientGrid_->setIsAutoHeight(true);
    ingredientsSection_->addWidget(ingredientGrid_);

    arrow_ = column(0, AnchorTop | AnchorCenterX);
    arrow_->addWidget(GUILazySprite::lazySprite("static/data/gui/userInfo/bigArrowDown.png", 0));

    // The result with the action area.
    resultSection_ = column(0, AnchorTop | AnchorLeft);
    resultSection_->addTileset(Tileset::tilesetWithPattern(0, kPanelSkin, 8));
    resultRow_ = GUIFrame::frame();
    resultRow_->setLayout(LayoutRow, xy(20));
    resultRow_->setLayoutAnchor(AnchorTop | AnchorLeft);
    resultRow_->setIsAutoHeight(true);
    resultRow_->setClientMargin(xy(50), xy(20), xy(50), xy(20));
    resultCell_ =
        GUIItemCell::itemCell(kCellBig, "professions", GUICell::defaultOverlayImageFileName());
    resultTextColumn_ = column(0, AnchorTop | AnchorLeft);
    resultTitle_ = label(Gui::Default::Font::largeFont(), false);
    resultKind_ = label(Gui::Default::Font::normalFont(), true);
    resultTextColumn_->addWidget(resultKind_);
    resultTextColumn_->addWidget(resultTitle_);
    resultRow_->addWidget(resultCell_);
    resultRow_->addWidget(resultTextColumn_);
    separator_ =
        GUISeparator::createWithImage("static/data/gui/separators/horizontal_yellow.png", 0, false);

    actionArea_ = column(20, AnchorTop | AnchorCenterX);
    actionArea_->setClientMargin(xy(50), xy(20), xy(50), xy(20));
    timerFrame_ = column(10, AnchorTop | AnchorLeft);
    timerFrame_->setIsVisible(false);
    timerTextColumn_ = column(30, AnchorTop | AnchorCenterX);
    progressColumn_ = column(0, AnchorTop | AnchorLeft);
    timerFrame_->addWidget(progressColumn_);
    timerFrame_->addWidget(timerTextColumn_);
    button_ = Gui::Default::Button::createHugeGuiButtonFrame("", {});
    button_->setIsAutoWidth(false);
    button_->setWidth(xy(kButtonWidth));
    button_->setLayout(LayoutRow, 0);
    button_->setLayoutAnchor(AnchorCenterX | AnchorCenterY);
    // The push reaches the panel, which knows what the button does now.
    button_->setAction([this] { onWidgetAction(button_.get(), 0, EvtWidgetPush, {}); });
    // The amount shares the button's row with the text, so button texts followed by an amount end
    // in a space.
    money_ = GUIMoney::createMoneyWithSize(false, false, nullptr);
    button_->addWidget(money_);
    actionArea_->addWidget(button_);
    actionArea_->addWidget(timerFrame_);

    // Added from the bottom up: the result row stands on top, then the separator, then the button
    // and timer.
    resultSection_->addWidget(actionArea_);
    resultSection_->addWidget(separator_);
    resultSection_->addWidget(resultRow_);

    descriptionFrame_ = column(0, AnchorTop | AnchorLeft);
    description_ = centredText(0);
    descriptionFrame_->addWidget(description_);

    detailColumn_ = column(20, AnchorTop | AnchorLeft);
    // Read from the top, the list shows the ingredients, the arrow, the result and the
    // description; the calls run the other way.
    detailColumn_->addWidget(descriptionFrame_);
    detailColumn_->addWidget(resultSection_);
    detailColumn_->addWidget(arrow_);
    detailColumn_->addWidget(ingredientsSection_);
    detailList_ = GUIListPanel::listPanel(false, false);
    detailList_->addListItem(detailColumn_);

    contentFrame_->addWidget(detailList_);
    contentFrame_->addWidget(schemeRow_);

    addWidget(contentFrame_);
    addWidget(hintFrame_);
}

// Learned is tested before the bag, so a learned recipe stays Learned even if another copy of its
// scheme is held. No recipe counts as NotHeld.
Info::ActivatorState Info::getActivatorState(Recipe const* recipe) {
    if (!recipe) return NotHeld;
    UserVO& user = World::sharedInstance().user();
    if (user.getRecipeById(recipe->get<"id">())) return Learned;
    if (user.getBag().getItemByArticleId(recipe->get<"activatorTplId">(), "")) return Held;
    return NotHeld;
}

std::string Info::getActivatorStatusLabelText(int state) {
    switch (state) {
    case NotHeld:
        return Morvik::translate("Нажмите, чтобы получить схему");
    case Held:
        return Morvik::translate("Схема получена, нажмите чтобы изучить");
    case Learned:
        return Morvik::translate("Схема изучена");
    default:
        return {};
    }
}

// Both unlearned states are red, since each still asks something of the player. The parameter is a
// plain int, so a value outside the enum gets the standard colour here and an empty text in
// getActivatorStatusLabelText.
engine::Color3B Info::getActivatorStatusLabelColor(int state) {
    switch (state) {
    case NotHeld:
    case Held:
        return Gui::Default::Color("red");
    case Learned:
        return Gui::Default::Color("green");
    default:
        return Gui::Default::Color("standart");
    }
}

// The recipe is not only drawn here: the timer, relabel_ and the two commands read it again later,
// so the record must stay valid until another setData replaces it. A null for either argument
// brings up the hint.
void Info::setData(Recipe const* recipe, Ingredients const* ingredients, bool selectActivator) {
    recipe_ = recipe;
    ingredients_ = ingredients;
    updateWidgets(selectActivator);
}

// Rebuilds the grid from nothing and reports in allOwned whether every ingredient's condition
// holds. An empty list leaves it true. ingredients_ must not be null; updateWidgets checks that
// before the call.
void Info::fillIngredients_(bool learned, bool& allOwned) {
    ingredientGrid_->removeAllWidgets();
    allOwned = true;
    std::vector<std::shared_ptr<GUIFrame>> frames;
    for (RecipeIngredient const* ingredient : *ingredients_) {
        if (!ingredient) continue;
        auto frame = GUIFrame::frame();
        frame->setClientMargin(0, xy(30), 0, 0);
        auto cell =
            GUICellForCollections::cell(ingredient->get<"itemTplId">(), ingredient->get<"amount">(),
                                        0, "professions", kCellBig, false);
        cell->showConditionOverlay(true);
        // The variant button comes only with a learned recipe; before that the cell stands alone.
        if (learned) {
            auto variant = Morvik::create<Gui::Item::VariantButton::VariantButtonFrame>(
                ingredient->get<"itemTplId">(), cell->getNpcItem(), "professions",
                Gui::Item::VariantButton::VariantButtonFrame::defaultMode(),
                Gui::Item::VariantButton::VariantButtonFrame::defaultWidth(), -1);
            // The button is given what is still lacking: with 5 needed and a cell quantity of 2 it
            // gets 3.
            variant->setCount(ingredient->get<"amount">() - cell->getQuantity());
            frame->addWidget(variant);
        }
        // Added after the button, so the cell stands above it.
        frame->addWidget(cell);
        frame->setLayout(LayoutColumn, xy(10));
        frame->setLayoutAnchor(AnchorTop | AnchorCenterX);
        frame->setIsAutoWidth(true);
        frame->setIsAutoHeight(true);
        ingredientGrid_->addWidget(frame);
        frames.push_back(frame);
        allOwned = allOwned && cell->checkCondition();
    }
    // The tallest frame is known only once all are built, hence the second pass. Frames of 120,
    // 150 and 130 all become 150 high, which keeps the rows of the grid even. Auto height goes off
    // first so that the set height holds.
    int tallest = 0;
    for (auto const& frame : frames) tallest = std::max(tallest, frame->getHeight());
    for (auto const& frame : frames) {
        frame->setIsAutoHeight(false);
        frame->setHeight(tallest);
    }
}

// Redraws the panel from the recipe, the player's record of it, the bag and the server time. The
// button's text, visibility and buttonAction_ have to change together, because a push runs
// whatever buttonAction_ holds at that moment.
void Info::updateWidgets(bool selectActivator) {
    // The recipe shown before may have left the button dimmed at 127.
    button_->setOpacity(255);
    if (!recipe_ || !ingredients_) {
        contentFrame_->setIsVisible(false);
        hintFrame_->setIsVisible(true);
        // Besides hiding the content, the old ingredients, cells and command are dropped, so
        // nothing of the former recipe stays behind the hint.
        ingredientGrid_->removeAllWidgets();
        schemeCell_->clearCell("professionsActivator");
        resultCell_->clearCell("professions");
        buttonAction_ = nullptr;
        return;
    }
    hintFrame_->setIsVisible(false);
    World& world = World::sharedInstance();
    UserVO& user = world.user();
    // Non-null exactly when the state below is Learned, as getActivatorState makes the same
    // lookup. This record also carries the end times used further down.
    UserInfoRecipe const* learned = user.getRecipeById(recipe_->get<"id">());
    ActivatorState const state = getActivatorState(recipe_);

    // The scheme.
    int const schemeId = recipe_->get<"activatorTplId">();
    ItemTpl const* scheme = itemTpl(schemeId);
    if (scheme) {
        schemeTitle_->setString(scheme->get<"title">());
        engine::Color3B color;
        if (qualityColor(scheme, color)) schemeTitle_->setColor(color);
        if (ItemKind const* kind = world.getItemKindById(scheme->get<"kindId">()))
            schemeKind_->setString(kind->get<"title">());
        stateLabel_->setString(getActivatorStatusLabelText(state));
        stateLabel_->setColor(getActivatorStatusLabelColor(state));
    }
    schemeCell_->clearCell("professionsActivator");
    // A scheme in the bag is shown as that very item; otherwise the cell is filled from the
    // template id, which also covers a learned recipe whose scheme is no longer held.
    if (ItemData const* held = user.getBag().getItemByArticleId(schemeId, ""))
        schemeCell_->setItem(*held, 0, 0);
    else
        schemeCell_->setCell(schemeId, 0);
    // Learned counts as 1 even with no scheme in the bag, so the cell's requirement of 1 is met in
    // both Held and Learned.
    schemeCell_->setQuantity(state == NotHeld ? 0 : 1);
    schemeCell_->updateOverlayEnable();
    if (state != Learned && selectActivator)
        schemeCell_->showSelection();
    else
        schemeCell_->hideSelection();

    bool allOwned = true;
    fillIngredients_(state == Learned, allOwned);

    // The result.
    ItemTpl const* result = itemTpl(recipe_->get<"itemTplId">());
    resultCell_->setCell(recipe_->get<"itemTplId">(), 0);
    // Counts of 0 and 1 both become a quantity of 1 with the label hidden; a count of 5 shows its
    // number.
    int const count = recipe_->get<"itemCnt">();
    resultCell_->setQuantity(count < 2 ? 1 : count);
    resultCell_->setIsVisibleQuantityLabel(count >= 2);
    resultCell_->updateOverlayEnable();
    resultTitle_->setString(result ? result->get<"title">() : std::string());
    // The label keeps its colour between recipes, so the standard one is put in first and stays if
    // the result has no quality record.
    engine::Color3B color = Gui::Default::Color("standart");
    qualityColor(result, color);
    resultTitle_->setColor(color);
    resultKind_->setString(kindTitle(result));

    if (learned) {
        double const now = Morvik::ServerTime::now();
        double const process = learned->get<"process">();
        double const cooldown = learned->get<"cooldown">();
        // Both values are end times on the server clock, and 0 means not running. Crafting is
        // tested before the cooldown. With process 1000 and cooldown 5000, time 900 offers the
        // paid finish, 1001 shows only the wait, and 5001 offers crafting again. The exact end
        // still counts as running.
        if (process > 0 && !(now > process)) {
            button_->setText(Morvik::translate("Завершить создание предмета за") + " ");
            money_->setReal(world.getSettings().get<"finishRecipeCost">());
            money_->setIsVisible(true);
            buttonAction_ = &Info::finishRecipe;
            // Only the frame is shown here; its text and bar are filled by the next clientUpdate.
            timerFrame_->setIsVisible(true);
            button_->setIsVisible(true);
            button_->setIsEnabled(true);
            button_->setOpacity(255);
        } else if (cooldown > 0 && !(now > cooldown)) {
            // Nothing can be bought or started during the cooldown: the button goes and the timer
            // takes its place.
            buttonAction_ = nullptr;
            timerFrame_->setIsVisible(true);
            button_->setIsVisible(false);
        } else {
            int const price = recipe_->get<"price">();
            if (price != 0) {
                button_->setText(Morvik::translate("Создать предмет за") + " ");
                int const moneyType = recipe_->get<"moneyType">();
                // Another money type has no display: the price is left out
                // rather than shown as something it is not.
                if (moneyType == 1)
                    money_->setMoney(price, true);
                else if (moneyType == 2)
                    money_->setReal(price);
                money_->setIsVisible(moneyType == 1 || moneyType == 2);
            } else {
                button_->setText(Morvik::translate("Создать предмет"));
                money_->setIsVisible(false);
            }
            // With an ingredient lacking, the button stays visible at half opacity but disabled.
            // It still gets useRecipe below; onWidgetAction is what stops the push.
            button_->setIsEnabled(allOwned);
            button_->setOpacity(allOwned ? 255 : 127);
            buttonAction_ = &Info::useRecipe;
            timerFrame_->setIsVisible(false);
            button_->setIsVisible(true);
        }
        // The text is optional. Without one the frame is hidden, so a description left from
        // another recipe does not show.
        auto const& learnDescription = recipe_->get<"learnDescription">();
        if (learnDescription) description_->setText(*learnDescription, 0, false);
        descriptionFrame_->setIsVisible(bool(learnDescription));
        separator_->setIsVisible(true);
        actionArea_->setIsVisible(true);
    } else {
        // An unlearned recipe shows its own description and hides the whole action area, button
        // and timer included.
        description_->setText(recipe_->get<"description">(), 0, false);
        buttonAction_ = nullptr;
        button_->setIsVisible(false);
        timerFrame_->setIsVisible(false);
        descriptionFrame_->setIsVisible(true);
        separator_->setIsVisible(false);
        actionArea_->setIsVisible(false);
    }

    // Runs after text and amount are set, because the natural width depends on both. The button is
    // measured with auto width on and pinned to the minimum only if it falls short: at a scale of
    // one, 480 becomes 520, while 600 stays.
    button_->setIsAutoWidth(true);
    if (button_->getWidth() < xy(kButtonWidth)) {
        button_->setIsAutoWidth(false);
        button_->setWidth(xy(kButtonWidth));
    }
    contentFrame_->setIsVisible(true);
    // The timer line is drawn at once, not half a second later.
    timerElapsed_ = kTimerPeriod * 2;
}

// Leading units that are zero are dropped, later ones are kept: 3725 gives 1, 2 and 5 for hours,
// minutes and seconds, 125 gives 2 and 5, and 3600 gives 1, 0 and 0. Zero or less gives an empty
// text.
std::string Info::timeText(int seconds) {
    if (seconds <= 0) return {};
    int const h = seconds / 3600, m = seconds % 3600 / 60, s = seconds % 60;
    auto unitText = [](int value, char const* unit) {
        return std::to_string(value) + " " + Morvik::translate(unit);
    };
    if (seconds >= 3600)
        return unitText(h, "ч.") + " " + unitText(m, "м.") + " " + unitText(s, "с.");
    if (seconds % 3600 >= 60) return unitText(m, "м.") + " " + unitText(s, "с.");
    return unitText(s, "с.");
}

// Draws one countdown to end, a server time; duration is the full length in seconds and scales the
// bar. A remainder outside 0 to duration hides the frame: with a duration of 60, 75 seconds left
// shows nothing.
void Info::refreshTimer_(std::string const& format, double end, double duration, bool filling) {
    double const left = end - Morvik::ServerTime::now();
    if (left < 0 || left > duration) {
        timerFrame_->setIsVisible(false);
        return;
    }
    int const s = Utils::toIntClamped(std::trunc(left));
    std::string line;
    // Less than a whole second is left, 0.7 for example. The command is cleared and the button
    // hidden, so an early finish cannot be bought in that moment; updateWidgets sets both anew.
    if (s == 0) {
        line = Morvik::translate("Подождите обновления данных.");
        buttonAction_ = nullptr;
        button_->setIsVisible(false);
        if (progressBar_) progressBar_->setIsVisible(false);
    } else {
        line = Morvik::format(format, timeText(s));
        if (progressBar_) {
            // A duration of 0 leaves only left = 0, handled above.
            double const done = (1.0 - left / duration) * 100.0;
            // With 50 of 200 seconds left, done is 75: a craft in progress fills the bar to 75, a
            // cooldown drains it to 25.
            progressBar_->setProgress(Utils::toIntClamped(filling ? done : 100.0 - done), false);
            progressBar_->setIsVisible(true);
        }
    }
    timerText_->setText(line, 0, false);
    timerFrame_->setIsVisible(true);
}

void Info::clientUpdate(float dt) {
    timerElapsed_ += dt;
    // The text exists only after setWidthAndHeight. Until then, or without a recipe, the elapsed
    // time keeps growing, so the first line is drawn on the first frame that has both.
    if (timerElapsed_ > kTimerPeriod && recipe_ && timerText_) {
        // Looked up afresh on each redraw instead of being kept from updateWidgets, so the
        // countdown follows the player's current record.
        UserInfoRecipe const* learned =
            World::sharedInstance().user().getRecipeById(recipe_->get<"id">());
        if (!learned) {
            timerFrame_->setIsVisible(false);
        } else {
            double const now = Morvik::ServerTime::now();
            // The same field names mean two things below: in the player's record they are end
            // times, in the recipe they are durations.
            double const process = learned->get<"process">();
            double const cooldown = learned->get<"cooldown">();
            if (process > 0 && now < process)
                refreshTimer_(Morvik::translate("Предмет создается. До завершения осталось: %s"),
                              process, std::trunc(recipe_->get<"process">()), true);
            else if (cooldown > 0 && now < cooldown)
                refreshTimer_(Morvik::translate("Возможность создания будет доступна через: %s"),
                              cooldown, std::trunc(recipe_->get<"cooldown">()), false);
            else
                timerFrame_->setIsVisible(false);
        }
        // Set to 0 rather than reduced by the period, so one long frame causes one redraw and not
        // several in a row.
        timerElapsed_ = 0;
    }
    GUIFrame::clientUpdate(dt);
}

// Sets the titles, kinds and state again, now broken at the labels' present width. Without a
// recipe the titles and kinds become empty and the state label is left as it is.
void Info::relabel_() {
    ItemTpl const* result = recipe_ ? itemTpl(recipe_->get<"itemTplId">()) : nullptr;
    ItemTpl const* scheme = recipe_ ? itemTpl(recipe_->get<"activatorTplId">()) : nullptr;
    wrap(resultTitle_, result ? result->get<"title">() : std::string());
    wrap(resultKind_, kindTitle(result));
    wrap(schemeTitle_, scheme ? scheme->get<"title">() : std::string());
    wrap(schemeKind_, kindTitle(scheme));
    if (recipe_) {
        int const state = getActivatorState(recipe_);
        wrap(stateLabel_, scheme ? getActivatorStatusLabelText(state) : std::string());
        stateLabel_->setColor(getActivatorStatusLabelColor(state));
    }
}

void Info::setWidthAndHeight(int width, int height) {
    GUIFrame::setWidthAndHeight(width, height);
    // A size set before setupWidgets_ has run reaches only the frame itself; there are no children
    // to lay out yet.
    if (!contentFrame_) return;
    using namespace Gui::Layout;
    // Sizes go from the outside in, since a child's greatest size depends on what holds it. The
    // scheme row is set before the list, which shares the content frame with it.
    setWidgetWidthAndHeightToMax(hintFrame_.get());
    setWidgetWidthAndHeightToMax(contentFrame_.get());
    setWidgetWidthToMax(schemeRow_.get());
    setWidgetWidthAndHeightToMax(detailList_.get());
    detailColumn_->setWidth(detailList_->getListClientWidth());
    // The order matters here too: each section stands before its rows, the action area before the
    // timer frame, and the timer frame before its two columns.
    for (GUIWidget* widget : std::initializer_list<GUIWidget*>{
             ingredientsSection_.get(), ingredientGrid_.get(), arrow_.get(), resultSection_.get(),
             resultRow_.get(), separator_.get(), actionArea_.get(), resultTextColumn_.get(),
             timerFrame_.get(), timerTextColumn_.get(), progressColumn_.get()})
        setWidgetWidthToMax(widget);

    // Text and bar get their width when created, so a resize replaces them. The old ones are
    // removed first, or each resize would add another pair. The new text stays empty until
    // clientUpdate draws it.
    if (timerText_) timerTextColumn_->removeWidget(timerText_);
    timerText_ = centredText(timerTextColumn_->getClientWidth());
    timerText_->setText("", 0, false);
    timerTextColumn_->addWidget(timerText_);
    if (progressBar_) progressColumn_->removeWidget(progressBar_);
    progressBar_ = GUIProgressBar::progressBarHugeWithLeftRightDecor(
        float(progressColumn_->getClientWidth()), {199, 228, 56});
    progressColumn_->addWidget(progressBar_);

    setWidgetWidthToMax(descriptionFrame_.get());
    setWidgetWidthToMax(description_.get());
    setWidgetWidthToMax(schemeTextColumn_.get());
    // Last, because the wrapping needs the final widths of the text columns.
    relabel_();
}

void Info::onWidgetAction(GUIWidget* sender, int, int evt, WidgetParam) {
    // A dimmed button is disabled: its push does nothing.
    if (evt != EvtWidgetPush || !button_ || sender != button_.get()) return;
    if (!button_->getIsEnabled() || !button_->getIsVisible()) return;
    // Null while the recipe is unlearned, cooling down or about to finish; a push then does
    // nothing.
    if (buttonAction_) (this->*buttonAction_)();
}

// Only sends the command. Nothing on the panel changes here; the new state shows when
// updateWidgets next runs.
void Info::useRecipe() {
    if (recipe_) Morvik::Network::Default::Request::useRecipe(recipe_->get<"id">());
}

void Info::finishRecipe() {
    if (!recipe_) return;
    // The id is copied into the handler, which holds neither the panel nor the recipe, so the
    // alert can outlast both and still finishes the recipe it was opened for.
    int const id = recipe_->get<"id">();
    std::list<GUIAlertButtonWithTag> buttons;
    buttons.emplace_back(Morvik::translate("Создать"), "Green", 0, boost::none,
                         [id] { Morvik::Network::Default::Request::finishRecipe(id); });
    // Cancelling has no handler, so the command is sent only by the other button. Without a
    // current screen no alert appears and nothing is sent.
    buttons.emplace_back(Morvik::translate("Отмена"), "Red", 0);
    if (auto screen = ScreenPort::current())
        screen->showAlert(
            Morvik::translate("Создание предмета"),
            Morvik::translate("Вы уверены, что хотите оплатить досрочное изготовление предмета?"),
            buttons, false, true, {});
}

} // namespace Gui::Professions::Craft
