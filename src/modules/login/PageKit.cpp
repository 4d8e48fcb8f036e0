/*
 * Makes the widgets that login pages are assembled from. The text buttons go through
 * createButtonImpl, differing in tilesets, width and font; the input rows go through
 * setupInputFrame, which returns the row and hands the edit back through its reference parameter,
 * so a caller can go on configuring it. Actions that reach the controller hold it as a plain
 * pointer and test it for null at the push, so a page without a controller gets buttons that do
 * nothing.
 */
#include "modules/login/PageKit.h"

#include "app/platform/XY.h"
#include "app/text/Translate.h"
#include "gui/controls/GUILabel.h"
#include "gui/controls/GUILazySprite.h"
#include "gui/controls/GUISeparator.h"
#include "gui/core/Defaults.h"
#include "gui/main/MainGUI.h"
#include "platform/engine/Director.h"
#include "platform/engine/GLView.h"
#include "world/World.h"

#include <utility>

namespace Modules::Login::Page::Detail {

namespace {

char const kYellow[] = "static/data/gui/tilesets/general/buttons/btn_light_yellow_shadow_h44_";
char const kYellowPressed[] =
    "static/data/gui/tilesets/general/buttons/btn_light_yellow_pressed_h44_";
char const kGreen[] = "static/data/gui/tilesets/general/buttons/btn_light_green_shadow_h44_";
char const kGreenPressed[] =
    "static/data/gui/tilesets/general/buttons/btn_green_green_pressed_h44_";

std::shared_ptr<TextButton> createButtonImpl(int width, std::string const& title,
                                             std::string const& normal, std::string const& pressed,
                                             std::string const& font) {
    int const margin = int(XY(20));
    return Gui::Default::Button::Detail::createButtonWithText(
        title, {}, font, Gui::Default::Color("title"), normal, pressed, false, false, width, margin,
        0, margin, 0);
}

// The button comes in with width 0; from here on its width follows its content.
std::shared_ptr<TextButton> autoWidth(std::shared_ptr<TextButton> button) {
    button->setIsAutoWidth(true);
    return button;
}

} // namespace

std::shared_ptr<TextButton> createDefaultButton(int width, std::string const& title,
                                                std::string const& font) {
    return createButtonImpl(width, title, kYellow, kYellowPressed, font);
}

std::shared_ptr<TextButton> createDefaultButton(std::string const& title, std::string const& font) {
    return autoWidth(createButtonImpl(0, title, kYellow, kYellowPressed, font));
}

std::shared_ptr<TextButton> createDefaultActiveButton(int width, std::string const& title,
                                                      std::string const& font) {
    return createButtonImpl(width, title, kGreen, kGreenPressed, font);
}

std::shared_ptr<TextButton> createDefaultActiveButton(std::string const& title,
                                                      std::string const& font) {
    return autoWidth(createButtonImpl(0, title, kGreen, kGreenPressed, font));
}

// The same yellow button as createDefaultButton: what it selects depends on the action the caller
// gives it, and nothing here sets a selected look.
std::shared_ptr<TextButton> createDefaultSelectableButton(int width, std::string const& title,
                                                          std::string const& font) {
    return createDefaultButton(width, title, font);
}

// Also the limit for the large font in createButtonsFrame, so a change moves both the button width
// and the point where the font gets smaller.
int buttonWidth() {
    return int(XY(480));
}

int getDefaultInputFrameWidth() {
    return int(XY(520));
}

std::shared_ptr<GUITextEdit> createTextEdit(int width, int keyboardKind,
                                            std::string const& placeholder) {
    TextDecoration decoration(false, Gui::Default::Font::largeFont(),
                              Gui::Default::Color("oliveDrab"));
    // A field with a placeholder gets alignment 2 and one without gets 0; this is set ahead of
    // textEdit, which receives the decoration.
    decoration.align = placeholder.empty() ? 0 : 2;
    auto edit = GUITextEdit::textEdit(engine::Size(float(width), float(int(XY(90)))), true,
                                      decoration, true);
    edit->setNormalTileset(::Tileset::tilesetWithPattern(
        0, "static/data/gui/tilesets/general/edit_fields/edit_small_normal_"));
    edit->setActiveTileset(::Tileset::tilesetWithPattern(
        1, "static/data/gui/tilesets/general/edit_fields/edit_small_selected_"));
    edit->setKeyboardType(keyboardKind);
    edit->setPlaceHolder(placeholder);
    return edit;
}

std::shared_ptr<GUIFrame> setupInputFrame(std::shared_ptr<GUITextEdit>& edit, int rowWidth,
                                          int fieldWidth, std::string const& caption,
                                          std::string const& placeholder, int keyboardKind, bool) {
    auto row = GUIFrame::frame();
    row->setLayout(GUIFrame::LayoutRow, 0);
    row->setLayoutAnchor(AnchorCenterY | AnchorLeft);
    row->setIsAutoHeight(true);
    row->setWidth(rowWidth);
    // The edit is made before the caption because the caption gets only the width the edit leaves.
    // It replaces whatever the caller's pointer held.
    edit = createTextEdit(fieldWidth, keyboardKind, placeholder);
    auto captionFrame = GUIFrame::frame();
    captionFrame->setLayout(GUIFrame::LayoutRow, int(XY(4)));
    captionFrame->setLayoutAnchor(AnchorCenterX | AnchorCenterY);
    captionFrame->setIsAutoWidth(true);
    captionFrame->setIsAutoHeight(true);
    // A row 650 wide with an edit of 490 leaves 160 for the caption; a row of 400 would give -90,
    // which max turns into 0.
    int const lineWidth = std::max(0, row->getClientWidth() - edit->getWidth());
    auto label = GUILabel::labelWithString(caption + ":", Gui::Default::Font::largeFont(),
                                           lineWidth, 0, false);
    label->setColor(Gui::Default::Color("title"));
    captionFrame->addWidget(label);
    row->addWidget(captionFrame);
    row->addWidget(edit);
    return row;
}

std::shared_ptr<GUIFrame> setupLoginInputFrame(std::shared_ptr<GUITextEdit>& edit, int rowWidth,
                                               int fieldWidth, std::string const& caption) {
    return setupInputFrame(edit, rowWidth, fieldWidth, caption, Morvik::translate("e-mail"),
                           KeyboardEmail, false);
}

std::shared_ptr<GUIFrame> setupNickInputFrame(std::shared_ptr<GUITextEdit>& edit, int rowWidth,
                                              int fieldWidth) {
    return setupInputFrame(edit, rowWidth, fieldWidth, Morvik::translate("Имя персонажа"),
                           Morvik::translate("имя"), KeyboardText, false);
}

std::shared_ptr<GUIFrame> setupPasswordInputFrame(std::shared_ptr<GUITextEdit>& edit, int rowWidth,
                                                  int fieldWidth, std::string const& caption) {
    auto row = setupInputFrame(edit, rowWidth, fieldWidth, caption, Morvik::translate("пароль"),
                               KeyboardPassword, false);
    // The edit exists only after setupInputFrame has filled the reference. The keyboard kind was
    // set there; password mode is a separate setting of the edit.
    edit->setPasswordMode(true);
    return row;
}

std::shared_ptr<GUIFrame> setupResetPasswordCodeInputFrame(std::shared_ptr<GUITextEdit>& edit,
                                                           int rowWidth, int fieldWidth) {
    return setupInputFrame(edit, rowWidth, fieldWidth, Morvik::translate("Код сброса пароля"),
                           Morvik::translate("код"), KeyboardText, false);
}

std::shared_ptr<GUIWidget> createSeparator(int width) {
    return GUISeparator::createWithImage("static/data/gui/separators/horizontal_yellow.png", width,
                                         false);
}

std::shared_ptr<GUIFrame> setupAgreementFrame(std::shared_ptr<Checkbox>& checkbox, int width,
                                              Modules::Login::Detail::FrameBase* frameBase) {
    auto outer = GUIFrame::frame();
    outer->setLayout(GUIFrame::LayoutColumn, int(XY(20)));
    outer->setLayoutAnchor(AnchorTop | AnchorCenterX);
    outer->setIsAutoHeight(true);
    outer->setWidth(width);
    auto links = GUIFrame::frame();
    links->setLayout(GUIFrame::LayoutRow, int(XY(20)));
    links->setLayoutAnchor(AnchorTop | AnchorLeft);
    links->setIsAutoWidth(true);
    links->setIsAutoHeight(true);
    // The address is built at the push: the shard list may change meanwhile.
    auto link = [frameBase](char const* path) {
        return [frameBase, path] {
            if (!frameBase) return;
            std::string const& host = Morvik::Shard::Default::getDescriptions()
                                          .getPrimaryDescription()
                                          .get<Morvik::Shard::Description::InfoDomain>();
            frameBase->showWebWindow("https://" + host + path, true, true, true);
        };
    };
    auto terms =
        Gui::Default::Button::createThinButtonFrame(Morvik::translate("Условия обслуживания"));
    terms->setAction(link("/about/terms_mobile/"));
    auto privacy = Gui::Default::Button::createThinButtonFrame(
        Morvik::translate("Политика конфиденциальности"));
    privacy->setAction(link("/about/agreement_mobile/"));
    links->addWidget(terms);
    links->addWidget(privacy);
    checkbox = Gui::Default::Button::createThinCheckboxFrame(
        Morvik::translate("Я согласен с политикой и условиями"));
    checkbox->setIsChecked(true);
    // This column stacks from the bottom too, so the box, added first, lies under the links.
    outer->addWidget(checkbox);
    outer->addWidget(links);
    return outer;
}

// The spacer between the sides is made in every case, so a lone right button still ends up at the
// right edge; a missing side is skipped and comes back as null.
std::tuple<std::shared_ptr<GUIFrame>, std::shared_ptr<TextButton>, std::shared_ptr<TextButton>>
createButtonsFrame(int width, ButtonDescription const& left, ButtonDescription const& right,
                   bool fit) {
    auto row = GUIFrame::frame();
    row->setLayout(GUIFrame::LayoutRow, 0);
    row->setLayoutAnchor(AnchorTop | AnchorLeft);
    row->setIsAutoHeight(true);
    row->setWidth(width);
    int const fixed = buttonWidth();
    auto make = [&](ButtonDescription const& description) -> std::shared_ptr<TextButton> {
        if (!description) return nullptr;
        auto const& [title, action, active] = *description;
        // A width of 0 picks the auto-width overloads, a positive one the fixed ones. The
        // init-captures are there because a lambda cannot capture structured bindings by name
        // before C++20.
        auto build = [&title = title, active = active](int w, std::string const& font) {
            return w > 0 ? (active ? createDefaultActiveButton(w, title, font)
                                   : createDefaultButton(w, title, font))
                         : (active ? createDefaultActiveButton(title, font)
                                   : createDefaultButton(title, font));
        };
        std::string font = Gui::Default::Font::largeFont();
        // The trial button only measures the title at its natural width and is then dropped. The
        // limit is inclusive: with a fixed width of 480, a trial of 479 keeps the large font and
        // one of 480 takes the normal font. The final button has the fixed width either way.
        if (fit && build(0, font)->getWidth() >= fixed) font = Gui::Default::Font::normalFont();
        auto button = build(fixed, font);
        button->setAction(action);
        return button;
    };
    auto leftButton = make(left);
    auto rightButton = make(right);
    if (leftButton) row->addWidget(leftButton);
    auto spacer = GUIFrame::frame();
    row->addWidget(spacer);
    if (rightButton) row->addWidget(rightButton);
    // Comes last, because the spacer takes what its siblings leave: in a row of 1200, two buttons
    // of 480 leave it 240, and a single button leaves it 720.
    Gui::Layout::setWidgetWidthToMax(spacer.get());
    return {row, leftButton, rightButton};
}

ButtonDescription backButton(Modules::Login::Detail::FrameBase* frameBase) {
    return std::make_tuple(Morvik::translate("Назад"), std::function<void()>([frameBase] {
                               if (frameBase) frameBase->setToPreviousPage();
                           }),
                           false);
}

void addBottomUp(GUIFrame& page, std::initializer_list<std::shared_ptr<GUIWidget>> children) {
    for (auto const& child : children) page.addWidget(child);
}

// Each fallback is followed by a new fit because it changes what the column leaves. If the first
// fit gives 0 and the first of two fallbacks frees 12, the spacer becomes 12 and the second does
// not run. After the last fallback the result stands, even at 0; with an empty list there is just
// the one fit.
void fitSpacerWithFallbacks(GUIWidget* spacer,
                            std::initializer_list<std::function<void()>> fallbacks) {
    Gui::Layout::setWidgetHeightToMax(spacer);
    for (auto const& fallback : fallbacks) {
        if (spacer->getHeight() > 0) return;
        fallback();
        Gui::Layout::setWidgetHeightToMax(spacer);
    }
}

std::shared_ptr<GUIFrame> createLangsFrame(Morvik::Shard::Description const& description) {
    auto row = GUIFrame::frame();
    row->setLayout(GUIFrame::LayoutRow, int(XY(6)));
    row->setLayoutAnchor(AnchorTop | AnchorLeft);
    row->setIsAutoWidth(true);
    row->setIsAutoHeight(true);
    int const mask = description.get<Morvik::Shard::Description::Langs>();
    // The order of the map, not of the mask, sets the order of the flags. If the map's bits were
    // 1, 2 and 4, a mask of 5 would show the first and third flag; a mask of 0 gives an empty row.
    for (auto const& [language, bit] : Morvik::Shard::getLangToFlagMap())
        if (mask & bit)
            row->addWidget(
                GUILazySprite::lazySprite("static/data/gui/flags/flag_" + language + ".png", 0));
    return row;
}

void hideKeyboard() {
    // Without a view the call does nothing, so callers need not check for one.
    if (engine::GLView* view = engine::Director::shared().getOpenGLView())
        view->setIMEKeyboardState(false, "");
}

void showAgreementAlert() {
    // The alert needs the world's main GUI; when there is none, nothing is shown and the caller is
    // not told.
    if (auto gui = World::sharedInstance().gui())
        gui->showAlert(Morvik::translate("Информация"),
                       Morvik::translate("Вы должны согласиться с Политикой конфиденциальности и "
                                         "Условиями обслуживания для регистрации."),
                       {}, false, true, {});
}

} // namespace Modules::Login::Page::Detail
