// The rich text edit: its own text, cursor and selection on the keyboard's
// input-method dispatcher. GL thread only.
#include "gui/richtext/GUIRichTextEdit.h"

#include "app/bus/EventRead.h"
#include "app/bus/Model.h"
#include "app/platform/MorvikPlatforms.h"
#include "app/platform/XY.h"
#include "app/screen/ScreenPort.h"
#include "app/text/Markup.h"
#include "gui/core/Defaults.h"
#include "platform/base/Utf.h"
#include "platform/engine/Director.h"
#include "platform/engine/GLView.h"

#include <algorithm>

namespace {

// Holds the edited text in text_ and shows it through one of two child widgets: cursorLabel_ while
// editing, richTextView_ with its mark-up otherwise. setEditMode swaps them when the keyboard
// attaches or detaches. Typing, pasting and deleting change text_ and cursorPos_ first, then
// redraw the label, scroll it to the cursor and call onTextChanged. The selection is what lies
// between cursorPos_ and selectionEnd_, with -1 for none. A password is drawn as stars and is kept
// from the keyboard and the clipboard. init_construct must have run before text is set, since it
// makes both widgets.
constexpr char const* kDefaultSkin = "static/data/gui/tilesets/general/frames/panel_dark_yellow_";
constexpr int kSkinId = 0;

// One wide element per code point, so the cursor, the length limit and deletions count characters:
// an "é" is two bytes in UTF-8 but one place here.
std::wstring toWide(std::string const& utf8) {
    std::u32string const points = engine::utf8ToUtf32Dropping(utf8);
    return std::wstring(points.begin(), points.end());
}

std::string toUtf8(std::wstring const& wide) {
    return engine::utf32ToUtf8Dropping(std::u32string(wide.begin(), wide.end()));
}

// The trailing run of digits: what a digits-only field lets in of a chunk.
std::wstring trailingDigits(std::wstring const& text) {
    // "12a34" is walked back from its end to index 3 and gives "34"; "12a" gives an empty string.
    std::size_t start = text.size();
    while (start > 0 && text[start - 1] >= L'0' && text[start - 1] <= L'9') --start;
    return text.substr(start);
}

// Without an installed screen the answer is no, so editing events are handled as usual.
bool webWindowOpen() {
    auto const screen = ScreenPort::current();
    return screen && screen->isWebWindowOpen();
}

} // namespace

GUIRichTextEdit::GUIRichTextEdit(std::string fontFile, int width, int height)
    : GUIFrame(width, height), singleLine_(false), detachOnReturn_(true),
      fontFile_(std::move(fontFile)) {}

// The last argument is not read. fontFile_ is filled from decoration_, and members are initialised
// in the order the class declares them, so decoration_ must stay declared before it.
GUIRichTextEdit::GUIRichTextEdit(engine::Size const& size, bool detachOnReturn,
                                 TextDecoration decoration, bool)
    : GUIFrame(size), singleLine_(true), detachOnReturn_(detachOnReturn),
      decoration_(std::move(decoration)), fontFile_(decoration_.fontFace) {}

GUIRichTextEdit::~GUIRichTextEdit() {
    // Leaving the dispatcher quietly: the delegate base forgets this one.
    Model::sharedInstance()->removeEventListener(EvtKeyDown, this);
    // Key presses are heard from init_construct on, the other three events only while editing, so
    // they are dropped separately.
    listenWhileEdited_(false);
}

void GUIRichTextEdit::init_construct() {
    GUIFrame::init_construct();
    setLayout(LayoutRow, 0);

    innerFrame_ = GUIFrame::frame(getClientWidth(), getClientHeight());
    innerFrame_->setIsClipChildren(true, true);
    // Set before the label and the view are made: in the multi-line form both take their wrap
    // width from the client width these margins leave.
    innerFrame_->setClientMargin(int(XY(16)), int(XY(8)), int(XY(16)), int(XY(8)));
    if (!singleLine_) {
        innerFrame_->setLayout(LayoutColumn, 0);
        innerFrame_->setLayoutAnchor(AnchorLeft | AnchorTop);
    }
    innerFrame_->setDelegate(this, 0);
    addWidget(innerFrame_);

    if (singleLine_) {
        cursorLabel_ = GUILabelWithCurssor::curssorLabelWithString("", decoration_.fontFace, 0, 0,
                                                                   false, 0.0f);
        cursorLabel_->setColor(decoration_.color);
    } else {
        cursorLabel_ = GUILabelWithCurssor::curssorLabelWithString(
            "", fontFile_, innerFrame_->getClientWidth(), 0, false, 0.0f);
        cursorLabel_->setColor(Gui::Default::Color("title"));
    }
    // The control starts outside edit mode: label hidden, view shown. setEditMode flips the two
    // together.
    cursorLabel_->setIsVisible(false);
    cursorLabel_->setDelegate(this, 0);
    innerFrame_->addWidget(cursorLabel_);

    if (singleLine_) {
        richTextView_ =
            GUICustomRichTextView::customRichText({0, float(cursorLabel_->getHeight())});
        richTextView_->setIsAutoWidth(true);
        richTextView_->pushDecoration(decoration_);
    } else {
        richTextView_ =
            GUICustomRichTextView::customRichText({float(innerFrame_->getClientWidth()), 0});
        TextDecoration look;
        look.setFontFace(fontFile_);
        look.color = Gui::Default::Color("title");
        richTextView_->pushDecoration(look);
        // A rich-text view is its own delegate by default. In the multi-line form its pushes come
        // to onWidgetAction here instead, where a tap opens the keyboard.
        richTextView_->setDelegate(this, 0);
    }
    richTextView_->setIsVisible(true);
    innerFrame_->addWidget(richTextView_);

    // A multi-line control built with height 0 grows with its text; the inner frame has to grow
    // too, or the outer one would have nothing to follow.
    if (!singleLine_ && getHeight() == 0) {
        innerFrame_->setIsAutoHeight(true);
        setIsAutoHeight(true);
    }
    checkFiledsPositions();
    Model::sharedInstance()->addEventListener(EvtKeyDown, this);
}

void GUIRichTextEdit::setDefaults() {
    if (innerFrame_) {
        // When no skin can be made, the inner frame keeps the one it has. The new skin stays
        // hidden until setEditMode shows it.
        if (auto skin = Tileset::tilesetWithPattern(kSkinId, kDefaultSkin, 8)) {
            innerFrame_->removeTileset(kSkinId);
            innerFrame_->addTileset(skin);
            innerFrame_->hideTileset(kSkinId);
        }
    }
    // Wrapped inside the inner frame's margins, as at construction: at the
    // control's own width the ends of the lines would fall under the clip.
    int const wrap = innerFrame_ ? innerFrame_->getClientWidth() : getClientWidth();
    // Setting the wrap width also empties the label, so the text is put back below, into whichever
    // widget is showing.
    cursorLabel_->setStringWithAlign("", wrap, 0, false);
    richTextView_->setWidth(wrap);
    // A password shows as stars here too.
    if (editMode_)
        cursorLabel_->setString(shown_(false));
    else
        richTextView_->setText(viewed_(), 0, false);
}

// ---- Text ------------------------------------------------------------------

std::string GUIRichTextEdit::getString() const {
    return toUtf8(text_);
}

void GUIRichTextEdit::setString(std::string const& utf8) {
    setWString(toWide(utf8));
}

void GUIRichTextEdit::setWString(std::wstring const& text) {
    text_ = text;
    if (maximumNumberOfCharacters_ > 0 && int(text_.size()) > maximumNumberOfCharacters_)
        text_.resize(std::size_t(maximumNumberOfCharacters_));
    // May come back through setString with the pending piece cut out; the steps below then work on
    // the text_ that call left.
    removeTextFromRichTextEdit();
    if (editMode_) {
        cursorPos_ = int(text_.size());
        cursorLabel_->setDrawCurssor(cursorPos_);
    }
    applyInputText();
}

// Only stored: the next applyInputText outside edit mode draws it, if the text is empty.
void GUIRichTextEdit::setPlaceHolder(std::string const& text) {
    placeHolder_ = toWide(text);
}

std::string GUIRichTextEdit::getPlaceHolder() const {
    return toUtf8(placeHolder_);
}

// With revealLast a password "abc" shows as "**c", without it as "***". There is one star per
// character, so cursor places in the label match those in text_.
std::string GUIRichTextEdit::shown_(bool revealLast) const {
    if (!passwordMode_) return getString();
    if (text_.empty()) return {};
    std::string stars(text_.size() - (revealLast ? 1 : 0), '*');
    if (revealLast) stars += toUtf8(text_.substr(text_.size() - 1));
    return stars;
}

// With the plain view on, mark-up in the text is escaped, so typed braces show as written and are
// not run as tags.
std::string GUIRichTextEdit::viewed_() const {
    return plainView_ ? Utils::escapeMarkup(shown_(false)) : shown_(false);
}

void GUIRichTextEdit::setPlainView(bool on) {
    if (plainView_ == on) return;
    plainView_ = on;
    // While editing, the label shows the text without mark-up, so nothing changes on screen;
    // leaving edit mode applies the new setting.
    if (!editMode_) applyInputText();
}

void GUIRichTextEdit::showInLabel_(bool revealLast) {
    cursorLabel_->setString(shown_(revealLast));
    cursorLabel_->setDrawCurssor(cursorPos_);
}

// Gives the selection as low up to but not including high, whichever way it was dragged: cursor 5
// and end 2 give 2 and 5. The end may lie past the text, so high is cut to its length. Passwords
// have no selection, which keeps them from being copied.
bool GUIRichTextEdit::selectionRange_(int& low, int& high) const {
    if (!editMode_ || passwordMode_) return false;
    if (cursorPos_ < 0 || selectionEnd_ < 0 || cursorPos_ == selectionEnd_) return false;
    low = std::min(cursorPos_, selectionEnd_);
    high = std::min(std::max(cursorPos_, selectionEnd_), int(text_.size()));
    return low < int(text_.size());
}

std::string GUIRichTextEdit::getSelectedText() const {
    int low = 0, high = 0;
    if (!selectionRange_(low, high)) return {};
    return toUtf8(text_.substr(std::size_t(low), std::size_t(high - low)));
}

bool GUIRichTextEdit::removeSelectedText() {
    int low = 0, high = 0;
    if (!selectionRange_(low, high)) return false;
    text_.erase(std::size_t(low), std::size_t(high - low));
    // Moved before applyInputText, which scrolls the line by cursorPos_; the old place could lie
    // past the shortened text.
    cursorPos_ = low;
    applyInputText();
    cursorLabel_->setDrawCurssor(cursorPos_);
    return true;
}

void GUIRichTextEdit::setText(char const* text, int length) {
    // The old cursor and selection belong to the old text: the new text goes
    // in from its start, the cursor stands at its end, and the label shows
    // it even when nothing of the bytes is a character.
    text_.clear();
    cursorPos_ = 0;
    selectionEnd_ = -1;
    insertText(text, length);
    cursorPos_ = int(text_.size());
    // Whatever went in is shown already (a password's last character in
    // clear); an empty text is not yet.
    if (!editMode_ || text_.empty()) applyInputText();
    if (editMode_) cursorLabel_->setDrawCurssor(cursorPos_);
}

void GUIRichTextEdit::insertText(char const* bytes, int length) {
    // Done before the edit-mode check, so a pending removal is carried out even when no bytes are
    // taken in.
    removeTextFromRichTextEdit();
    if (!editMode_ || !bytes || length <= 0) return;
    std::wstring t = toWide(std::string(bytes, std::size_t(length)));
    if (t.empty()) return;
    if (textFilterType_ == 1) t = trailingDigits(t);
    if (t.find(L'\t') != std::wstring::npos) {
        // A tab drops the whole chunk, text included, and acts as the return key; in a multi-line
        // field the chunk is just dropped.
        onTabPressed();
        return;
    }
    bool newlineCut = false;
    if (singleLine_) {
        std::size_t const newline = t.find(L'\n');
        if (newline != std::wstring::npos) {
            // "abc\ndef" puts in "abc"; the return action waits until that text is in, so its
            // receiver finds the text complete.
            t.resize(newline);
            newlineCut = true;
        }
    }
    if (maximumNumberOfCharacters_ > 0) {
        // Only the room left goes in (a selection about to be replaced
        // counts as room): the text after the cursor is never pushed out.
        int low = 0, high = 0;
        int const selected = selectionRange_(low, high) ? high - low : 0;
        // With a limit of 10, 9 characters and 3 of them selected, the room is 10 - (9 - 3) = 4.
        int const room = std::max(0, maximumNumberOfCharacters_ - (int(text_.size()) - selected));
        if (int(t.size()) > room) t.resize(std::size_t(room));
    }
    if (!t.empty()) {
        removeSelectedText();
        // Measured after the selection is gone, so the cursor moves by just what went in: cursor 2
        // in "abcd" plus "xy" gives 6 - 4 = 2 more, place 4.
        int const before = int(text_.size());
        if (cursorPos_ >= before)
            text_ += t;
        else
            text_.insert(std::size_t(std::max(cursorPos_, 0)), t);
        cursorPos_ += int(text_.size()) - before;
        if (passwordMode_) {
            // Each character typed into a password restarts the time for which the last one stays
            // readable; clientUpdate ends it.
            passwordRevealPending_ = true;
            passwordRevealTimer_ = kRevealTime;
        }
        showInLabel_(passwordMode_);
        checkFiledsPositions();
    }
    if (newlineCut) onTabPressed();
    onTextChanged();
}

void GUIRichTextEdit::deleteBackward() {
    removeTextFromRichTextEdit();
    if (text_.empty()) return;
    // removeSelectedText has already redrawn the label and called onTextChanged through
    // applyInputText, so only the positions are left to check.
    if (removeSelectedText()) {
        checkFiledsPositions();
        return;
    }
    int const length = int(text_.size());
    if (cursorPos_ < length) {
        if (cursorPos_ <= 0) return;
        // The character before the cursor goes: place 2 in "abcd" leaves "acd" with the cursor at
        // 1. At place 0 there is nothing to delete.
        text_.erase(std::size_t(cursorPos_ - 1), 1);
        --cursorPos_;
    } else {
        text_.pop_back();
        cursorPos_ = int(text_.size());
    }
    // The redraw below shows stars only, so the reveal timer has nothing left to hide.
    passwordRevealPending_ = false;
    showInLabel_(false);
    checkFiledsPositions();
    resetSelectedText();
    onTextChanged();
}

void GUIRichTextEdit::deleteForward() {
    removeTextFromRichTextEdit();
    if (text_.empty()) return;
    if (removeSelectedText()) {
        checkFiledsPositions();
        return;
    }
    // At the end of the text there is nothing ahead to delete. Elsewhere the cursor keeps its
    // place: 2 in "abcd" leaves "abd".
    if (cursorPos_ < 0 || cursorPos_ >= int(text_.size())) return;
    text_.erase(std::size_t(cursorPos_), 1);
    passwordRevealPending_ = false;
    showInLabel_(false);
    checkFiledsPositions();
    resetSelectedText();
    onTextChanged();
}

std::string GUIRichTextEdit::getContentText() {
    // The keyboard never gets a password.
    return passwordMode_ ? std::string() : getString();
}

void GUIRichTextEdit::removeTextFromRichTextEdit() {
    if (pendingRemoval_.empty()) return;
    std::string const removal = std::move(pendingRemoval_);
    // Emptied before setString, which calls this method again through setWString; with the piece
    // still pending the calls would repeat.
    pendingRemoval_.clear();
    std::string text = getString();
    std::size_t const at = text.find(removal);
    // Only the first occurrence is cut. A piece that is not found is forgotten, not kept for a
    // later text.
    if (at == std::string::npos) return;
    text.erase(at, removal.size());
    setString(text);
}

// ---- Display and layout -----------------------------------------------------

void GUIRichTextEdit::applyInputText() {
    if (editMode_) {
        cursorLabel_->setString(shown_(false));
    } else {
        bool const placeholder = text_.empty() && !placeHolder_.empty();
        // The placeholder goes in as mark-up even when the plain view is on; only the text itself
        // passes through viewed_.
        richTextView_->setText(placeholder ? toUtf8(placeHolder_) : viewed_(), 0, false);
    }
    checkFiledsPositions();
    selectionEnd_ = -1;
    cursorLabel_->resetSelection();
    // Also reached when edit mode changes, so overrides of onTextChanged must expect calls with
    // the text unchanged.
    onTextChanged();
}

void GUIRichTextEdit::doLayout() {
    if (innerFrame_) {
        // With automatic height only the width is imposed; the height comes from the content.
        if (getIsAutoHeight())
            innerFrame_->setWidth(getClientWidth());
        else
            innerFrame_->setWidthAndHeight(getClientWidth(), getClientHeight());
        // A view of automatic width (the single-line form) follows its text.
        if (richTextView_ && !richTextView_->getIsAutoWidth())
            richTextView_->setWidth(innerFrame_->getClientWidth());
    }
    checkFiledsPositions();
}

void GUIRichTextEdit::setWidthAndHeight(int width, int height) {
    GUIFrame::setWidthAndHeight(width, height);
    if (innerFrame_) doLayout();
}

void GUIRichTextEdit::checkFiledsPositions() {
    if (singleLine_ && innerFrame_ && cursorLabel_ && richTextView_) {
        int const L = innerFrame_->getClientLeft();
        int const C = innerFrame_->getClientWidth();
        int const y = innerFrame_->getHeight() / 2;
        int x = L, flags = AnchorLeft | AnchorCenterY;
        // With a client left of 16 and width of 200, align 2 puts the centre at 116, align 1 the
        // right edge at 216, and other values the left edge at 16.
        if (decoration_.align == 2) {
            x = L + C / 2;
            flags = AnchorCenterX | AnchorCenterY;
        } else if (decoration_.align == 1) {
            x = L + C;
            flags = AnchorRight | AnchorCenterY;
        }
        // A label wider than the frame is left where onChangeCurssorPosition scrolled it; placing
        // it here would undo the scroll on each keystroke.
        if (cursorLabel_->getWidth() <= C) cursorLabel_->setPosition(x, y, flags);
        richTextView_->setPosition(x, y, flags);
    }
    onChangeCurssorPosition();
}

// Scrolls the single line when the cursor leaves the visible part, comparing in world space. Past
// the right edge the label moves left by half the width; past the left edge it moves right by the
// full width, but not beyond the client left. With left 16 and width 200 it goes to 16 - 100 =
// -84, and back to min(116, 16) = 16.
void GUIRichTextEdit::onChangeCurssorPosition() {
    if (!singleLine_ || !editMode_ || !innerFrame_ || !cursorLabel_) return;
    float const c = cursorLabel_->curssorPlaceToWorldPos(cursorPos_).x;
    int const L = innerFrame_->getClientLeft();
    int const C = innerFrame_->getClientWidth();
    float const lo = innerFrame_->convertToWorldSpace({float(L), 0}).x;
    float const hi = innerFrame_
                         ->convertToWorldSpace(
                             {float(innerFrame_->getWidth() - innerFrame_->getClientRight()), 0})
                         .x;
    int left = cursorLabel_->getLeft();
    if (c > hi)
        left -= C / 2;
    else if (c < lo)
        left = std::min(left + C, L);
    else
        return;
    cursorLabel_->setPosition(left, cursorLabel_->getBottom(), AnchorLeft | AnchorBottom);
}

void GUIRichTextEdit::onTabPressed() {
    // Only a single line with return key type 2 acts on return; the action goes out before the
    // keyboard is let go.
    if (!singleLine_ || returnKeyType_ != 2) return;
    act_(334);
    if (detachOnReturn_) detachWithIME();
}

// ---- Edit mode and keyboard ------------------------------------------------

void GUIRichTextEdit::setEditMode(bool on) {
    if (on == editMode_) return;
    editMode_ = on;
    bool const autoSize = getIsAutoWidth() || getIsAutoHeight();
    int const layout = getLayout(), space = getLayoutSpace();
    // The layout is off while the widgets swap, so an auto-sized control is not measured with both
    // showing; its kind and spacing are then restored.
    if (autoSize) setLayout(LayoutNone, space);
    richTextView_->setIsVisible(!on);
    cursorLabel_->setIsVisible(on);
    if (autoSize) setLayout(layout, space);
    if (innerFrame_ && innerFrame_->getTileset(kSkinId)) {
        if (on)
            innerFrame_->showTileset(kSkinId);
        else
            innerFrame_->hideTileset(kSkinId);
    }
    // Skins swap only when both are set; a control with one skin keeps it in either mode.
    if (normalTileset_ && activeTileset_) {
        if (on) {
            hideTileset(0);
            showTileset(1);
        } else {
            showTileset(0);
            hideTileset(1);
        }
    }
    if (on) {
        // Set before applyInputText, which scrolls to the cursor: editing starts at the end of the
        // text.
        cursorPos_ = int(text_.size());
        cursorLabel_->setDrawCurssor(cursorPos_);
    }
    applyInputText();
    listenWhileEdited_(on);
}

void GUIRichTextEdit::listenWhileEdited_(bool on) {
    auto const& model = Model::sharedInstance();
    for (Evt evt : {EvtScreenTouch, EvtPaste, EvtCopy}) {
        if (on)
            model->addEventListener(evt, this);
        else
            model->removeEventListener(evt, this);
    }
}

bool GUIRichTextEdit::canAttachWithIME() {
    // An edit its list culled for lying out of view still takes the
    // keyboard: the list shows it again once it is drawn in view.
    return getIsEnabled() && getIsVisible() && (!getIsHidden() || isSetBits(FlagCulled));
}

void GUIRichTextEdit::didAttachWithIME() {
    // Edit mode is switched first, so whoever receives the action finds the control already
    // editing.
    setEditMode(true);
    act_(332);
}

void GUIRichTextEdit::didDetachWithIME() {
    setEditMode(false);
    act_(333);
}

bool GUIRichTextEdit::attachWithIME() {
    bool const attached = engine::IMEDelegate::attachWithIME();
    if (attached) {
        auto& view = engine::GLView::shared();
        if (keyboardType_ != 0 || returnKeyType_ != 0) {
            view.setIMEKeyboardState(false, "");
            view.setKeyboardType(keyboardType_);
            view.setReturnKeyType(returnKeyType_);
        }
        // A password never goes to the keyboard.
        view.setIMEKeyboardState(true, passwordMode_ ? std::string() : getString());
        removeTextFromRichTextEdit();
    }
    return attached;
}

bool GUIRichTextEdit::detachWithIME() {
    bool const detached = engine::IMEDelegate::detachWithIME();
    if (detached) engine::GLView::shared().setIMEKeyboardState(false, "");
    return detached;
}

// ---- Skins -----------------------------------------------------------------

void GUIRichTextEdit::setNormalTileset(std::shared_ptr<Tileset> tileset) {
    normalTileset_ = std::move(tileset);
    replaceTileset(0, normalTileset_, true);
}

void GUIRichTextEdit::setActiveTileset(std::shared_ptr<Tileset> tileset) {
    activeTileset_ = std::move(tileset);
    replaceTileset(1, activeTileset_, false);
}

// ---- Events, frames and touches -------------------------------------------

void GUIRichTextEdit::onEvent(Evt evt, EventDispatcher* sender, EventData const& data) {
    // An open web window suspends all of this, the closing touch too. In password mode copy, paste
    // and cursor keys are ignored, but a touch outside still ends editing.
    if (editMode_ && !webWindowOpen()) {
        if (!passwordMode_) {
            if (evt == EvtCopy) {
                std::string const selected = getSelectedText();
                if (!selected.empty()) MorvikPlatforms::setClipboardText(selected);
            } else if (evt == EvtPaste) {
                std::string const clip = MorvikPlatforms::getClipboardText();
                // Pasting goes through insertText, so the digit filter, the newline cut and the
                // length limit hold for it as for typing.
                if (!clip.empty()) insertText(clip.data(), int(clip.size()));
            } else if (evt == EvtKeyDown) {
                // Read with a default: a key event without a code moves nothing.
                int const code = getEventData<int>(data, "keyCode", 0);
                if (code == 79 || code == 80) {
                    // Code 79 steps right, stopping after the last character; code 80 steps left,
                    // stopping at 0. Either one drops the selection.
                    if (code == 79 && cursorPos_ < int(text_.size())) ++cursorPos_;
                    if (code == 80 && cursorPos_ > 0) --cursorPos_;
                    cursorLabel_->setDrawCurssor(cursorPos_);
                    checkFiledsPositions();
                    resetSelectedText();
                    cursorLabel_->resetSelection();
                }
            }
        }
        if (evt == EvtScreenTouch && detachWhenLooseFocuse_) {
            // Read with defaults: a malformed touch never throws in the drain.
            float const x = float(getEventData<int>(data, "x", 0));
            float const y = float(getEventData<int>(data, "y", 0));
            // The top left corner is taken because nodes count y upwards from the bottom while
            // touches count it downwards from the top.
            engine::Point const world = convertToWorldSpace({0, float(getHeight())});
            engine::Point const screen = engine::Director::shared().convertToUI(world);
            float const left = screen.x, top = screen.y;
            // The right and bottom edges are outside: left 100 and width 50 take x from 100 to
            // 149.
            bool const inside = x >= left && x < left + float(getWidth()) && y >= top &&
                                y < top + float(getHeight());
            if (!inside) detachWithIME();
        }
    }
    GUIFrame::onEvent(evt, sender, data);
}

void GUIRichTextEdit::clientUpdate(float dt) {
    if (passwordMode_ && editMode_ && passwordRevealPending_) {
        passwordRevealTimer_ -= dt;
        if (passwordRevealTimer_ < 0) {
            showInLabel_(false);
            checkFiledsPositions();
            passwordRevealTimer_ = 0;
            passwordRevealPending_ = false;
        }
    }
    GUIFrame::clientUpdate(dt);
}

void GUIRichTextEdit::placeCursor_(WidgetParam const& param, bool extend) {
    if (passwordMode_) return;
    engine::Point const local = cursorLabel_->convertToNodeSpace({float(param.x), float(param.y)});
    int const p = cursorLabel_->curssorPosToPlace(local);
    if (p < 0) return;
    if (extend) {
        // cursorPos_ stays as the fixed end while the drag moves the other: press at 2, drag to 6,
        // and characters 2 to 5 are selected.
        selectionEnd_ = p;
        cursorLabel_->selectRegion(cursorPos_, p);
        return;
    }
    cursorPos_ = std::min(p, int(text_.size()));
    selectionEnd_ = -1;
    cursorLabel_->resetSelection();
    cursorLabel_->setDrawCurssor(cursorPos_);
    checkFiledsPositions();
}

void GUIRichTextEdit::onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam param) {
    // The sender is tested for null first, as a null one would equal a widget pointer that is not
    // set yet.
    bool const fromInner = sender && sender == innerFrame_.get();
    if (evt == EvtWidgetPress &&
        ((sender && sender == cursorLabel_.get()) || (fromInner && cursorLabel_->getIsVisible())))
        placeCursor_(param, false);
    else if (evt == EvtWidgetPressMove && fromInner && editMode_)
        placeCursor_(param, true);
    else if (evt == EvtWidgetPush && ((sender && sender == richTextView_.get()) ||
                                      (fromInner && richTextView_->getIsVisible()))) {
        // Attaching comes first because entering edit mode puts the cursor at the end;
        // placeCursor_ then moves it to the tapped character.
        attachWithIME();
        placeCursor_(param, false);
    }
    GUIFrame::onWidgetAction(sender, eventId, evt, param);
}
