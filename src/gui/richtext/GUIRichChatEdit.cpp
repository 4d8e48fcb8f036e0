// The chat line on the rich text edit. GL thread only.
#include "gui/richtext/GUIRichChatEdit.h"

#include "app/bus/Model.h"
#include "app/platform/MorvikPlatforms.h"

void GUIRichChatEdit::init_construct() {
    GUIRichTextEdit::init_construct();
    setLayout(LayoutNone, 0);
    getInnerFrame()->setIsPined(true);

    parts_.build(*this, true);
    doLayout();
}

void GUIRichChatEdit::doLayout() {
    GUIRichTextEdit::doLayout();
    auto const& inner = getInnerFrame();
    if (!inner || !parts_.getPromptList()) return;
    parts_.place(getWidth(), getHeight(), *inner);
    checkFiledsPositions();
}

void GUIRichChatEdit::onTextChanged() {
    if (getEditMode() && !getPasswordMode())
        Model::sharedInstance()->scheduleEvent(EvtChatInputChanged, {});
}

// ---- Prompt items -----------------------------------------------------------

void GUIRichChatEdit::addToPrompt(std::shared_ptr<GUIWidget> const& widget, bool attach) {
    if (!widget) return;
    parts_.add(widget);
    doLayout();
    if (attach && !getEditMode()) attachWithIME();
}

void GUIRichChatEdit::removeFromPrompt(std::shared_ptr<GUIWidget> const& widget) {
    parts_.remove(widget);
    doLayout();
}

void GUIRichChatEdit::clearPrompt() {
    parts_.clear();
    doLayout();
}

// ---- Flag and buttons -------------------------------------------------------

void GUIRichChatEdit::setFlagEnabled(bool on) {
    parts_.setFlagVisible(on);
    doLayout();
}

void GUIRichChatEdit::setCurLangBit(int bit) {
    parts_.setLangBit(bit);
    doLayout();
}

void GUIRichChatEdit::addChatButtons(GUIWidget* chatPanel) {
    // The push runs at the next frame, when the line may be gone; the paste
    // lands a frame after that, when the line is edited.
    std::weak_ptr<GUIWidget> const weak = this_widget();
    bool const added = parts_.addButtons(*this, chatPanel, [weak] {
        auto const self = std::static_pointer_cast<GUIRichChatEdit>(weak.lock());
        if (!self) return;
        if (!self->getEditMode()) self->attachWithIME();
        Model::sharedInstance()->scheduleEvent(EvtPaste,
                                               {{"text", MorvikPlatforms::getClipboardText()}});
    });
    if (added) doLayout();
}
