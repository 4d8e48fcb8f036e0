// The single-line text input. GL thread only.
#include "gui/controls/GUITextEdit.h"

#include "app/bus/Model.h"
#include "app/platform/MorvikPlatforms.h"
#include "app/platform/XY.h"
#include "gui/core/Defaults.h"
#include "platform/base/Utf.h"
#include "platform/engine/GLView.h"

#include <cmath>

namespace {

// Runs a one-line input by wrapping an engine text field inside a clipped frame and translating
// the field's callbacks into delayed widget actions. Pushing the frame attaches the keyboard; the
// callbacks then swap the skins, fire the actions and, on each resize, place the text and cursor
// again. Paste events are listened for from a successful attach until detach. Chat parts share the
// width, so changes to them end in a new layout. The engine field is replaced when the decoration
// changes, and most methods accept that it may be null. The blink timer is one static value shared
// by all inputs.
double& blinkTimer() {
    static double timer = GUITextEdit::kBlinkTime;
    return timer;
}

// A static object, because getWString returns a reference that must outlive the call even when
// there is no field.
std::wstring const& emptyWide() {
    static std::wstring const empty;
    return empty;
}

// Each wchar_t is copied into one char32_t, so each is taken for a whole code point.
std::string toUtf8(std::wstring const& wide) {
    return engine::utf32ToUtf8Dropping(std::u32string(wide.begin(), wide.end()));
}

} // namespace

double GUITextEdit::getBlinkTimer() {
    return blinkTimer();
}
void GUITextEdit::setBlinkTimer(double seconds) {
    blinkTimer() = seconds;
}

GUITextEdit::GUITextEdit(engine::Size const& size, bool detachOnReturn, TextDecoration decoration,
                         bool withCursor)
    : GUIFrame(size), decoration_(std::move(decoration)), hasCursor_(withCursor),
      detachOnReturn_(detachOnReturn), size_(size) {}

// The field is shared through getField and may outlive this object, so its raw delegate pointer is
// cleared first.
GUITextEdit::~GUITextEdit() {
    if (field_) {
        field_->setDelegate(nullptr);
        engine::IMEDispatcher::shared().removeDelegate(field_.get());
    }
    Model::sharedInstance()->removeEventListener(EvtPaste, this);
}

// The order matters: the text frame must exist before the cursor label and the engine field are
// put into it, and setDecoration creates that field before doLayout measures it. Being the frame's
// delegate is what brings its pushes to onWidgetAction.
void GUITextEdit::init_construct() {
    GUIFrame::init_construct();
    textFrame_ = GUIFrame::frame(size_);
    textFrame_->setIsClipChildren(true, true);

    chatParts_.build(*this, false);
    addWidget(textFrame_, 0);
    textFrame_->setDelegate(this, 0);

    if (hasCursor_) {
        cursorLabel_ = GUILabel::labelWithString("__", decoration_.fontFace, 0, 0, false);
        cursorLabel_->setColor(decoration_.color);
        cursorLabel_->setIsPined(true);
        cursorLabel_->setIsVisible(false);
        textFrame_->addWidget(cursorLabel_);
    }
    setDecoration(decoration_);
    doLayout();
}

// The font is fixed when an engine field is created, so a new decoration means a new field. Text,
// password mode, filter, maximum and placeholder are carried over; on the first call there is no
// old field and the defaults go in. Keyboard attachment is not carried over.
void GUITextEdit::setDecoration(TextDecoration const& decoration) {
    decoration_ = decoration;
    std::string kept;
    bool password = false;
    int filter = 0, maximum = 0;
    std::string placeholder;
    if (field_) {
        kept = field_->getString();
        password = field_->isPasswordMode();
        filter = field_->getTextFilterType();
        maximum = field_->getMaximumNumberOfCharacters();
        placeholder = field_->getPlaceHolder();
        field_->setDelegate(nullptr);
        engine::IMEDispatcher::shared().removeDelegate(field_.get());
        textFrame_->removeChild(field_);
        field_.reset();
    }
    // Read once per run, so every input uses the same kind of font.
    static bool const trueType = MorvikPlatforms::useTtfFonts();
    if (trueType) {
        FontInfo const info = FontConfig(decoration_.fontFace).getFontInfo();
        field_ = engine::TextField::createWithTrueType("", info.fontName, info.size / 2);
    } else {
        field_ = engine::TextField::createWithBitmapFont("", decoration_.fontFace);
    }
    // If creation fails the input stays without a field; the accessors then return empty values
    // and the setters do nothing.
    if (!field_) return;
    textFrame_->addChild(field_, 0);
    field_->setColor(decoration_.color);
    field_->setPasswordMode(password);
    field_->setTextFilterType(filter);
    field_->setMaximumNumberOfCharacters(maximum);
    field_->setPlaceHolder(placeholder);
    field_->setString(kept);
    // Set after the values are restored, so restoring them raises no callbacks here. That is why
    // the field and cursor are placed by hand below.
    field_->setDelegate(this);
    field_->setAnchorPoint({0, 0});
    placeField_();
    updateCursorPosition();
}

// Gives the bitmap field its scale and a first position. In doLayout it must run before
// onTextFieldResized, which measures the text with that scale and then sets the final position.
void GUITextEdit::placeField_() {
    if (!field_) return;
    field_->setAnchorPoint({0, 0});
    if (field_->isTrueType()) {
        field_->setPosition({0, float(textFrame_->getHeight() / 2)});
    } else {
        field_->setScale(XY(1));
        float const h = field_->getContentSize().height * field_->getScaleY();
        field_->setPosition({0, (float(textFrame_->getHeight()) - h) / 2});
    }
}

void GUITextEdit::doLayout() {
    chatParts_.place(getWidth(), getHeight(), *textFrame_);
    if (field_) {
        placeField_();
        onTextFieldResized(field_.get());
    }
}

void GUITextEdit::setWidthAndHeight(int width, int height) {
    GUIFrame::setWidthAndHeight(width, height);
    // A resize can come before init_construct has made the text frame; the first layout is then
    // done there.
    if (textFrame_) doLayout();
}

// Text wider than the frame is shifted left so that its end, where typing happens, stays visible:
// width 260 in a frame of 200 gives x = -60. Text that fits starts at 0, or is centred if a
// placeholder is set: width 80 gives x = 60.
void GUITextEdit::onTextFieldResized(engine::TextField* sender) {
    if (!sender) return;
    float const w = sender->getContentSize().width * sender->getScaleX();
    float h = sender->getContentSize().height * sender->getScaleY();
    float const pw = float(textFrame_->getWidth()), ph = float(textFrame_->getHeight());
    // An empty field may measure zero high, so the last positive height is kept and the line does
    // not jump when the text is cleared. With a frame of 40 and a text height of 23.6, 23 is kept
    // and y is 8.
    if (h > 0) lastTextHeight_ = int(h);
    if (lastTextHeight_ >= 1) h = float(lastTextHeight_);
    float const y = float(int((ph - h) / 2));
    float x = 0;
    if (w > pw)
        x = pw - w;
    else if (!sender->getPlaceHolder().empty())
        x = (pw - w) / 2;
    sender->setAnchorPoint({0, 0});
    sender->setPosition({x, y});
    if (cursorLabel_) cursorLabel_->setPosition(int(x + w + 1), int(y), AnchorDefault);
    // Password fields are left out, so their typing is not announced as chat input.
    if (chatMode_ && !(field_ && field_->isPasswordMode()))
        Model::sharedInstance()->scheduleEvent(EvtChatInputChanged, {});
}

void GUITextEdit::updateCursorPosition() {
    if (!cursorLabel_ || !field_) return;
    auto const p = field_->getPosition();
    cursorLabel_->setPosition(int(p.x + field_->getContentSize().width * field_->getScaleX() + 1),
                              int(p.y), AnchorDefault);
}

void GUITextEdit::clientUpdate(float dt) {
    if (cursorLabel_) {
        bool const hiddenByHint =
            field_ && field_->getWString().empty() && !field_->getPlaceHolder().empty();
        double& timer = blinkTimer();
        cursorLabel_->setIsVisible(isAttachedWithIME() && !cleanTextFlag_ && !hiddenByHint &&
                                   timer > 0);
        // The timer falls from 4 through 0 to -4 and then jumps back to 4. The cursor shows while
        // it is positive, so it is on for one half of the cycle and off for the other. A value of
        // -3.99 with dt 0.02 passes -4 and restarts at 4.
        timer = std::abs(timer - dt) > kBlinkTime ? kBlinkTime : timer - dt;
    }
    GUIFrame::clientUpdate(dt);
}

// ---- Keyboard --------------------------------------------------------------

bool GUITextEdit::isAttachedWithIME() const {
    return field_ && field_->isAttachedWithIME();
}

bool GUITextEdit::attachWithIME() {
    if (!field_) return false;
    auto& view = engine::GLView::shared();
    if (keyboardType_ != 0 || returnKeyType_ != 0) {
        // The keyboard is turned off, given its types and turned on again, so that it opens with
        // this field's settings rather than those of the field edited before.
        view.setIMEKeyboardState(false, "");
        view.setKeyboardType(keyboardType_);
        view.setReturnKeyType(returnKeyType_);
        // A password never goes to the keyboard.
        view.setIMEKeyboardState(true, field_->isPasswordMode() ? std::string() : getString());
    }
    if (!field_->attachWithIME()) return false;
    // Registered after the attach succeeds, so a refused attach leaves no paste listener behind.
    Model::sharedInstance()->addEventListener(EvtPaste, this);
    return true;
}

bool GUITextEdit::detachWithIME() {
    engine::GLView::shared().setKeyboardType(0);
    bool const done = field_ && field_->detachWithIME();
    Model::sharedInstance()->removeEventListener(EvtPaste, this);
    return done;
}

bool GUITextEdit::onTextFieldAttachWithIME(engine::TextField*, bool keyboardShowing) {
    // Arms the one-time erase: the next insert or delete empties the old text first. Until then
    // clientUpdate keeps the cursor hidden.
    if (cleaningMode_ && !keyboardShowing) cleanTextFlag_ = true;
    // Slot 0 holds the normal skin and slot 1 the active one. With just one of them set there is
    // nothing to swap to, so it stays as it is.
    if (normalTileset_ && activeTileset_) {
        hideTileset(0);
        showTileset(1);
    }
    act_(keyboardShowing ? EvtTextEditShowing : EvtTextEditAttach);
    return true;
}

bool GUITextEdit::onTextFieldDetachWithIME(engine::TextField*) {
    if (normalTileset_ && activeTileset_) {
        showTileset(0);
        hideTileset(1);
    }
    // The field may be detached by another taking the keyboard: no paste
    // reaches it then.
    Model::sharedInstance()->removeEventListener(EvtPaste, this);
    act_(EvtTextEditDetach);
    return true;
}

bool GUITextEdit::onTextFieldInsertText(engine::TextField*, std::wstring const&, int) {
    // The flag is dropped after one erase, so later keys edit the text normally.
    if (cleanTextFlag_) {
        setString("");
        cleanTextFlag_ = false;
    }
    act_(EvtTextEditInsert);
    return true;
}

bool GUITextEdit::onTextFieldDeleteBackward(engine::TextField*, wchar_t) {
    if (cleanTextFlag_) {
        setString("");
        cleanTextFlag_ = false;
    }
    act_(EvtTextEditDelete);
    return true;
}

bool GUITextEdit::onReturnPressed(engine::TextField*) {
    if (returnKeyType_ == 2) {
        // Sent before the detach, so the delegate hears of the return before the end of editing.
        act_(EvtTextEditReturn);
        if (detachOnReturn_) detachWithIME();
    }
    return false;
}

bool GUITextEdit::onTabPressed(engine::TextField* sender) {
    return onReturnPressed(sender);
}

// ---- Text ------------------------------------------------------------------

std::wstring const& GUITextEdit::getWString() const {
    return field_ ? field_->getWString() : emptyWide();
}

std::string GUITextEdit::getString() const {
    return field_ ? field_->getString() : std::string();
}

void GUITextEdit::setString(std::string const& text) {
    if (field_) field_->setString(text);
}

void GUITextEdit::setWString(std::wstring const& text) {
    setString(toUtf8(text));
}

void GUITextEdit::setPasswordMode(bool on) {
    if (field_) field_->setPasswordMode(on);
}

void GUITextEdit::setPlaceHolder(std::string const& text) {
    if (field_) field_->setPlaceHolder(text);
}

std::string GUITextEdit::getPlaceHolder() const {
    return field_ ? field_->getPlaceHolder() : std::string();
}

void GUITextEdit::setTextFilterType(int kind) {
    if (field_) field_->setTextFilterType(kind);
}

void GUITextEdit::setMaximumNumberOfCharacters(int count) {
    if (field_) field_->setMaximumNumberOfCharacters(count);
}

void GUITextEdit::onEvent(Evt evt, EventDispatcher* sender, EventData const& data) {
    // The text is read from the clipboard at this moment, not from the event's data, and is added
    // at the end. Without the attachment check a field that is not being edited could take the
    // paste.
    if (evt == EvtPaste && field_ && isAttachedWithIME()) {
        std::string const clip = MorvikPlatforms::getClipboardText();
        // The pasted text passes the same digit filter and maximum as typed
        // text.
        std::wstring const add = clip.empty() ? std::wstring() : field_->filterInsertion(clip);
        if (!add.empty()) setString(getString() + toUtf8(add));
    }
    GUIFrame::onEvent(evt, sender, data);
}

void GUITextEdit::onWidgetAction(GUIWidget* sender, int, int evt, WidgetParam) {
    if (evt == EvtWidgetPush && sender == textFrame_.get()) attachWithIME();
}

// ---- Skins, prompt, chat ----------------------------------------------------

void GUITextEdit::setNormalTileset(std::shared_ptr<Tileset> tileset) {
    normalTileset_ = std::move(tileset);
    replaceTileset(0, normalTileset_, true);
}

void GUITextEdit::setActiveTileset(std::shared_ptr<Tileset> tileset) {
    activeTileset_ = std::move(tileset);
    replaceTileset(1, activeTileset_, false);
}

void GUITextEdit::addToPrompt(std::shared_ptr<GUIWidget> const& widget, bool) {
    if (!widget) return;
    // Prompt items take room in front of the text, so the layout must follow for the text frame to
    // be placed again.
    chatParts_.add(widget);
    doLayout();
}

void GUITextEdit::removeFromPrompt(std::shared_ptr<GUIWidget> const& widget) {
    chatParts_.remove(widget);
    doLayout();
}

void GUITextEdit::clearPrompt() {
    chatParts_.clear();
    doLayout();
}

void GUITextEdit::setFlagEnabled(bool on) {
    chatParts_.setFlagVisible(on);
    doLayout();
}

void GUITextEdit::setCurLangBit(int bit) {
    chatParts_.setLangBit(bit);
    doLayout();
}

void GUITextEdit::addChatButtons(GUIWidget* chatPanel) {
    // The push runs at the next frame, when the field may be gone.
    std::weak_ptr<GUIWidget> const weak = this_widget();
    // The callback holds a weak pointer, so a button does not keep the input alive, and a push
    // after its end does nothing. Attaching comes before the event because onEvent ignores a paste
    // while the keyboard is not attached.
    bool const added = chatParts_.addButtons(*this, chatPanel, [weak] {
        auto const self = std::static_pointer_cast<GUITextEdit>(weak.lock());
        if (!self) return;
        if (!self->isAttachedWithIME()) self->attachWithIME();
        Model::sharedInstance()->scheduleEvent(EvtPaste,
                                               {{"text", MorvikPlatforms::getClipboardText()}});
    });
    if (added) doLayout();
}
