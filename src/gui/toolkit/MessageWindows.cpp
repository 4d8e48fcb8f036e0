// The message window, the info window and the text-entry dialog. GL thread
// only.
#include "gui/toolkit/MessageWindows.h"

#include "app/platform/XY.h"
#include "gui/core/Defaults.h"
#include "gui/core/GUIRoot.h"
#include "gui/toolkit/DefaultButtons.h"
#include "platform/base/Utf.h"

#include <algorithm>

namespace Gui::Message {

namespace {

namespace DB = Gui::Default::Button::Detail;

// The cast drops the fraction, so a scaled length of 20.7 becomes 20.
int units(float length) {
    return int(XY(length));
}

constexpr char const* kButtons = "static/data/gui/tilesets/general/buttons/";

// A thin button running `action` on a push. The action keeps its button (and
// so itself) alive while it runs, since a callback may rebuild the window
// that holds the button.
std::shared_ptr<DB::SkinnedButton> answerButton(char const* normal, char const* pressed,
                                                std::string const& text, char const* font,
                                                DB::OptColor const& color,
                                                std::function<void()> action) {
    // The action needs a pointer to a button that does not exist yet, so it captures a shared box
    // that is filled once the button is made. The box holds a weak pointer: a strong one would
    // form a cycle of button, action and button, and the button would never be freed.
    auto self = std::make_shared<std::weak_ptr<GUIWidget>>();
    // Capturing by value copies `text` and `color`, but `font` remains a bare pointer, so callers
    // must pass a string that outlives the button, such as a literal.
    auto setup = [=](GUIFrame* frame) {
        DB::setupButtonFrameSetupWidgets(frame, DB::createButtonFrameLabel(text, font, color),
                                         std::nullopt, units(20), 0, units(20), 0);
    };
    auto button = Morvik::create<DB::SkinnedButton>(
        [self, action = std::move(action)] {
            // The box, the locked button and the action are copied to locals because the callback
            // may replace or drop what this lambda was stored in. After `run()` nothing captured
            // is touched.
            auto const holder = self;
            std::shared_ptr<GUIWidget> const keep = holder->lock();
            auto const run = action;
            run();
        },
        std::string(kButtons) + normal, DB::PressedLook(std::string(kButtons) + pressed), setup);
    *self = button;
    return button;
}

std::shared_ptr<DB::SkinnedButton> acceptButton(std::string const& text,
                                                std::function<void()> action) {
    return answerButton("btn_light_green_shadow_h34_", "btn_light_green_pressed_h34_", text,
                        "static/data/font/normal.fnt", Gui::Default::Color("title"),
                        std::move(action));
}

// Gives both buttons the widest of the scaled minimum and their own two widths. Auto width goes
// off first, so that the buttons keep the width set here. If the minimum scales to 200 and the
// buttons measure 180 and 260, both become 260.
void equalWidths(GUIFrame& a, GUIFrame& b, int minimum) {
    a.setIsAutoWidth(false);
    b.setIsAutoWidth(false);
    int const w = std::max({units(float(minimum)), a.getWidth(), b.getWidth()});
    a.setWidth(w);
    b.setWidth(w);
}

std::shared_ptr<GUIFrame> buttonRow(std::shared_ptr<GUIWidget> const& first,
                                    std::shared_ptr<GUIWidget> const& second) {
    auto row = GUIFrame::frame();
    row->setLayout(GUIFrame::LayoutRow, units(10));
    row->setLayoutAnchor(AnchorCenterX | AnchorCenterY);
    row->setIsAutoHeight(true);
    row->setIsAutoWidth(true);
    row->addWidget(first);
    row->addWidget(second);
    return row;
}

} // namespace

// ---- Message window ----------------------------------------------------------

Window::Window() : GUIWindow2("msgWindow", WithTitle, 0) {}

// Creates `inner_`, which `openWithData` uses without a null check, so this must have run before
// the first opening.
void Window::init_construct() {
    GUIWindow2::init_construct();
    inner_ = GUIFrame::frameAuto();
    inner_->setLayout(LayoutColumn, units(20));
    inner_->setLayoutAnchor(AnchorCenterX | AnchorTop);
    inner_->setClientMargin(units(20), units(20), units(20), units(10));
    addWidget(inner_);
    setLayout(LayoutColumn, units(20));
    setLayoutAnchor(AnchorCenterX | AnchorCenterY);
    setIsAutoWidth(true);
    setIsAutoHeight(true);
    setIsCloseButton(false);
    setIsHelpButton(false);
    setIsModal(true);
}

// Copies the definition, so the caller's object may go away after the call; the content widget
// stays referenced through `def_` until the next opening replaces it.
void Window::openWithData(MessageDef const& def) {
    inner_->removeAllWidgets(false);
    def_ = def;
    // The buttons below capture this number. If the button of opening 3 runs a callback that
    // reopens the window, `opening_` becomes 4, the comparison with 3 fails and the new message
    // stays open.
    unsigned const opening = ++opening_;
    setTitle(def_.title, 1);
    // Each answer closes the window unless its callback opened it anew.
    auto answer = [this, opening](std::function<void()> const& callback) {
        // `opening_` is read after the callback, so the window must survive it even if the
        // callback drops the last outside reference.
        std::shared_ptr<GUIWidget> const keep = this_widget();
        if (callback) callback();
        if (opening_ == opening) close();
    };
    // The callback is copied into the button's action instead of being read from `def_` at the
    // push, since a reopening callback overwrites `def_` while it is still running.
    auto yes = acceptButton(def_.yesText, [answer, cb = def_.onYes] { answer(cb); });
    auto no = answerButton("btn_light_red_shadow_h34_", "btn_light_red_pressed_h34_", def_.noText,
                           "static/data/font/small_gradient.fnt", std::nullopt,
                           [answer, cb = def_.onNo] { answer(cb); });
    equalWidths(*yes, *no, 200);
    inner_->addWidget(buttonRow(yes, no));
    if (def_.content) inner_->addWidget(def_.content);
    open();
}

// ---- Info window -------------------------------------------------------------

InfoWindow::InfoWindow() : GUIWindow2("infoWindow", WithTitle, 0) {}

void InfoWindow::init_construct() {
    GUIWindow2::init_construct();
    setIsStayAlone(true);
    setIsHelpButton(false);
    inner_ = GUIFrame::frame();
    inner_->setLayout(LayoutColumn, 0);
    inner_->setLayoutAnchor(AnchorCenterX | AnchorCenterY);
    inner_->setIsAutoHeight(true);
    inner_->setIsAutoWidth(true);
    inner_->setClientMargin(units(40), units(40), units(40), units(40));
    addWidget(inner_);
    setLayout(LayoutColumn, 0);
    setLayoutAnchor(AnchorCenterX | AnchorCenterY);
    setIsAutoHeight(true);
    setIsAutoWidth(true);
    setPositionToWinCenter(this, AnchorCenterX | AnchorCenterY);
}

// Replaces the body with one new label for each opening; the title and text are not stored in the
// class.
void InfoWindow::openWithInfo(std::string const& title, std::string const& text) {
    if (inner_) inner_->removeAllWidgets(false);
    setTitle(title, 1);
    auto label =
        GUILabel::labelWithString(text, "static/data/font/normal.fnt", units(700), 1, false);
    label->setColor(Gui::Default::Color("standart"));
    if (inner_) inner_->addWidget(label);
    // The window sizes itself to its content, so it is centred again once the new label is in; the
    // centring in `init_construct` was done with an empty body.
    setPositionToWinCenter(this, AnchorCenterX | AnchorCenterY);
    open();
}

// ---- Text-entry dialog -------------------------------------------------------

GUIEditTextWnd::GUIEditTextWnd() : GUIWindow2("editTextWindow", WithTitle, 0) {}

void GUIEditTextWnd::init_construct() {
    GUIWindow2::init_construct();
    setIsHelpButton(false);
    inner_ = GUIFrame::frame();
    inner_->setLayout(LayoutColumn, units(10));
    inner_->setLayoutAnchor(AnchorCenterX | AnchorTop);
    inner_->setClientMargin(units(20), units(20), units(20), units(10));
    inner_->setIsAutoHeight(true);
    inner_->setIsAutoWidth(true);
    addWidget(inner_);
    setLayout(LayoutColumn, units(20));
    setLayoutAnchor(AnchorCenterX | AnchorCenterY);
    setIsAutoHeight(true);
    setIsAutoWidth(true);
    setPositionToWinCenter(this, AnchorCenterX | AnchorCenterY);
}

// Resets the answer state, then rebuilds the buttons and the field from a copy of the definition.
// The buttons work as in the message window: each holds its own callback and the opening number,
// and closes the window only if that number is still current.
void GUIEditTextWnd::openWithDef(GUIEditTextWndDef const& def) {
    def_ = def;
    // A reused dialog answers each opening anew: without this, onClose would
    // be lost after the first answered opening.
    accepted_ = false;
    cancelled_ = false;
    unsigned const opening = ++opening_;
    setTitle(def_.title, 1);
    inner_->removeAllWidgets(false);
    auto accept = acceptButton(def_.acceptText, [this, opening, cb = def_.onAccept] {
        std::shared_ptr<GUIWidget> const keep = this_widget();
        if (cb) {
            // The lambda is created before this opening's field, but it reads `edit_` at the push
            // and so finds the current one. The text is copied out before the callback runs,
            // because a reopening callback replaces `edit_`.
            std::wstring const typed = edit_ ? edit_->getWString() : std::wstring();
            std::u32string const wide(typed.begin(), typed.end());
            // Set before the callback, so that a callback which closes the window itself does not
            // also trigger `def_.onClose`. If the callback reopens the dialog, `openWithDef`
            // clears the flag again for the new opening.
            accepted_ = true;
            cb(engine::utf32ToUtf8Dropping(wide));
        }
        if (opening_ == opening) close();
    });
    auto cancel = acceptButton(def_.cancelText, [this, opening, cb = def_.onCancel] {
        std::shared_ptr<GUIWidget> const keep = this_widget();
        // The flag is set only when there is a callback. Cancelling without an `onCancel`
        // therefore still reports through `def_.onClose`, and the accept button does the same
        // without an `onAccept`.
        if (cb) {
            cancelled_ = true;
            cb();
        }
        if (opening_ == opening) close();
    });
    // Both widths are settled before the buttons go into their row.
    equalWidths(*accept, *cancel, 100);

    auto prompt = GUIFrame::frame();
    prompt->setLayout(LayoutRow, units(20));
    prompt->setLayoutAnchor(AnchorCenterX | AnchorCenterY);
    prompt->setClientMargin(units(20), units(10), units(20), units(10));
    prompt->setIsAutoHeight(true);
    prompt->setIsAutoWidth(true);
    auto label =
        GUILabel::labelWithString(def_.prompt, "static/data/font/normal_bold.fnt", 0, 0, false);
    label->setColor(Gui::Default::Color("standart"));
    prompt->addWidget(label);
    TextDecoration look;
    look.setFontFace("static/data/font/large.fnt");
    look.color = {0, 0, 0};
    // A new field is made for each opening, so text typed earlier does not carry over.
    edit_ = GUITextEdit::textEdit({float(units(400)), float(units(92))}, true, look, true);
    // If the tileset is not found, the field is still added, just without this skin.
    if (auto skin = Tileset::tilesetWithPattern(
            0, "static/data/gui/tilesets/general/edit_fields/edit_big_normal_", 8))
        edit_->addTileset(skin);
    prompt->addWidget(edit_);

    inner_->addWidget(buttonRow(accept, cancel));
    inner_->addWidget(prompt);
    // Places the dialog at half the root frame's width and three quarters of its height: 1600 by
    // 1000 gives 800 and 750. Without a root or a root frame the earlier position stays.
    if (auto root = GUIRoot::current())
        if (GUIFrame* frame = root->rootFrame())
            setPosition(frame->getWidth() / 2, frame->getHeight() * 3 / 4,
                        AnchorCenterX | AnchorCenterY);
    open();
}

// Reports a close that no button callback has answered, such as one made by other code.
// `accepted_` and `cancelled_` belong to the current opening, and the base class finishes its own
// closing before the callable runs.
void GUIEditTextWnd::onClose() {
    GUIWindow2::onClose();
    if (!accepted_ && !cancelled_ && def_.onClose) def_.onClose();
}

} // namespace Gui::Message
