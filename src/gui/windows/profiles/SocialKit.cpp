/*
 * Supplies the rights checks, text helpers and ready-styled widgets from which the social pages
 * are put together. The rights are read from the current user's access record in World at each
 * call, and nothing is cached between calls. The text helpers return strings for labels or
 * mark-up, and the widget builders return new widgets that the caller places and owns. The
 * builders share the skin paths and the scaling helper below, so a change to one of these shows on
 * every form that uses it.
 */
#include "gui/windows/profiles/SocialKit.h"

#include "app/platform/XY.h"
#include "app/screen/ScreenPort.h"
#include "app/text/Markup.h"
#include "app/text/Translate.h"
#include "app/text/Utils.h"
#include "gui/controls/GUILabel.h"
#include "gui/controls/GUISeparator.h"
#include "gui/controls/GUITextEdit.h"
#include "gui/core/Defaults.h"
#include "gui/core/Tileset.h"
#include "gui/richtext/GUICustomRichTextView.h"
#include "gui/richtext/GUIRichTextEdit.h"
#include "messages/records/UserInfoParts.h"
#include "user/UserVO.h"
#include "app/text/FormatDate.h"
#include "world/World.h"

namespace Gui::Social {

namespace {

constexpr char const* kEditSkin = "static/data/gui/tilesets/general/edit_fields/edit_small_normal_";
constexpr char const* kDarkPanel = "static/data/gui/tilesets/general/frames/panel_dark_yellow_";
constexpr char const* kLightPanel = "static/data/gui/tilesets/general/frames/panel_yellow_";

// Scales a design length and cuts it to whole pixels, the unit the layout calls take.
int socialXY(float length) {
    return int(XY(length));
}

} // namespace

// Without an access record every right is refused. The super flags include the plain ones: a
// player with only "superGuard" has both Guard and SuperGuard, while one with only "guard" has
// just Guard.
bool hasRight(Right right) {
    AccessType const* access = World::sharedInstance().user().getAccess();
    if (!access) return false;
    switch (right) {
    case Right::Moderator:
        return access->get<"gameModerator">() || access->get<"gameSuperModerator">();
    case Right::SuperModerator: return access->get<"gameSuperModerator">();
    case Right::Guard: return access->get<"guard">() || access->get<"superGuard">();
    case Right::SuperGuard: return access->get<"superGuard">();
    }
    // Reached only for a value outside the enum, which grants nothing.
    return false;
}

// Shows an alert on refusal, so call it when the player acts; hasRight asks the same question
// silently, for instance to decide what to show.
bool checkRight(Right right) {
    if (hasRight(right)) return true;
    alert(Morvik::translate("Недостаточно прав"));
    return false;
}

// Only the title is translated here. The text is shown as given, so callers translate it first, as
// checkRight does. With no current screen the call does nothing, and onClose is not run either.
void alert(std::string const& text, std::string const& title, std::function<void()> onClose) {
    if (auto const screen = ScreenPort::current())
        screen->showAlert(Morvik::translate(title), text, {}, false, true, onClose);
}

// The offset is added in seconds before formatting: 3600 with an offset of 10800 makes 14400,
// shown as "04:00", or "04:00:00" with seconds.
std::string serverClock(double seconds, bool withSeconds) {
    return Morvik::FormatDate::toString(withSeconds ? "%H:%M:%S" : "%H:%M",
                                        seconds + World::sharedInstance().getTimeZoneOffset());
}

// Only the nick is escaped. The colour goes in as it is, so it must not hold mark-up characters
// such as a comma or a brace.
std::string userLink(std::string const& nick, std::string const& colour) {
    return "{usermenu " + Utils::escapeMarkup(nick) + ",0," + colour + "}";
}

std::shared_ptr<CaptionButton> captionButton(std::string const& text, std::function<void()> action,
                                             bool fitText) {
    auto button = Gui::Default::Button::Detail::createButtonWithText(
        text, std::move(action), Gui::Default::Font::normalBold(), Gui::Default::Color("standart"),
        "static/data/gui/buttons/tabpanel_caption_button", engine::Color3B{191, 191, 191}, false,
        false, socialXY(300), socialXY(20), 0, socialXY(20), 0);
    // The automatic width takes the place of the fixed XY(300) passed above.
    if (fitText) button->setIsAutoWidth(true);
    return button;
}

// The label is made only to break the lines and is dropped after its text is read back. The width
// is kept at 1 or more, since 0 is what the labels without a width limit pass.
std::string wrapText(std::string const& text, int width) {
    auto label = GUILabel::labelWithString(text, Gui::Default::Font::normalBold(),
                                           std::max(width, 1), 0, false);
    return Utils::utf16ToUtf8(label->getWString());
}

// The caller passes the parity of the row, so rows must be skinned anew when one is inserted or
// removed above them.
void addStripeSkin(GUIWidget& row, bool odd) {
    if (auto skin = Tileset::tilesetWithPattern(0, odd ? kLightPanel : kDarkPanel, 8))
        row.addTileset(skin);
}

std::shared_ptr<GUICustomRichTextView> richText(int width, std::string const& text) {
    auto view = GUICustomRichTextView::customRichText({float(std::max(width, 0)), 0});
    view->setIsAutoHeight(true);
    // The decoration is pushed before the text is set, so that the text is laid out with this font
    // and colour.
    view->pushDecoration(
        TextDecoration(false, Gui::Default::Font::largeFont(), Gui::Default::Color("standart")));
    view->setText(text, 0, false);
    return view;
}

std::shared_ptr<GUIWidget> captionLabel(std::string const& caption, std::string const& font) {
    auto label = GUILabel::labelWithString(caption + ":", font, 0, 0, true);
    label->setColor(Gui::Default::Color("standart"));
    return label;
}

// Each button made here reports with id 0, so a delegate with several of them has to tell them
// apart by the sender. The delegate is passed as a plain pointer, and this function does not keep
// it alive.
std::shared_ptr<GUIWidget> thinButton(std::string const& title, GUIWidget* delegate) {
    auto button = Gui::Default::Button::createThinButtonFrame(title);
    button->setDelegate(delegate, 0);
    return button;
}

std::shared_ptr<GUIFrame> headButtons(std::vector<std::shared_ptr<GUIWidget>> const& buttons) {
    auto frame = GUIFrame::frameAuto();
    frame->setLayout(GUIFrame::LayoutRow, socialXY(20));
    frame->setLayoutAnchor(AnchorCenterX | AnchorCenterY);
    for (auto const& button : buttons) frame->addWidget(button);
    return frame;
}

// The row holds exactly two children, and the stretching layout sets them apart. Its height
// follows the taller content plus the margins, so only the width is given.
std::shared_ptr<GUIFrame> nameRow(int width, std::string const& caption, std::string const& font,
                                  std::shared_ptr<GUIFrame> const& buttons) {
    auto row = GUIFrame::frame(width, 0);
    row->setLayout(GUIFrame::LayoutStretchRow, 0);
    row->setLayoutAnchor(AnchorLeft | AnchorCenterY);
    row->setIsAutoHeight(true);
    row->setClientMargin(socialXY(20), socialXY(10), socialXY(20), socialXY(10));
    row->addWidget(captionLabel(caption, font));
    row->addWidget(buttons);
    return row;
}

std::shared_ptr<GUITextEdit> nickField(int width) {
    auto skin = Tileset::tilesetWithPattern(0, kEditSkin, 8);
    TextDecoration decoration;
    decoration.setFontFace(Gui::Default::Font::largeFont());
    decoration.setBold(true);
    decoration.color = Gui::Default::Color("title");
    // The field takes its height from the skin, so the skin is loaded first. Without it the height
    // is 0 and no skin is added.
    auto field = GUITextEdit::textEdit(
        {float(std::max(width, 0)), float(skin ? skin->getTilesetHeight() : 0)}, true, decoration,
        true);
    if (skin) field->addTileset(skin);
    return field;
}

std::shared_ptr<GUIWidget> separator(int length) {
    return GUISeparator::createWithImage("static/data/gui/separators/horizontal_yellow.png",
                                         std::max(length, 0), false);
}

std::shared_ptr<GUIRichTextEdit> reasonField(int width, int height) {
    auto field =
        GUIRichTextEdit::textEdit(Gui::Default::Font::largeFont(), std::max(width, 0), height);
    // Called before the other settings, so that it cannot undo them.
    field->setDefaults();
    field->setDetachWhenLooseFocuse(false);
    field->setKeyboardType(3);
    // The normal and the active state get the same skin, so the field's background does not change
    // when it gains focus.
    field->setNormalTileset(Tileset::tilesetWithPattern(0, kDarkPanel, 8));
    field->setActiveTileset(Tileset::tilesetWithPattern(0, kDarkPanel, 8));
    return field;
}

} // namespace Gui::Social
