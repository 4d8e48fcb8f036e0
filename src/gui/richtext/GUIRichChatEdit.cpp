// The chat line on the rich text edit. GL thread only.
#include "gui/richtext/GUIRichChatEdit.h"

#include "app/bus/Model.h"
#include "app/platform/MorvikPlatforms.h"
#include "app/platform/XY.h"
#include "app/text/Translate.h"
#include "gui/controls/GUISprite.h"
#include "gui/controls/GUISpriteButton.h"
#include "world/World.h"

#include <algorithm>

void GUIRichChatEdit::init_construct() {
    GUIRichTextEdit::init_construct();
    setLayout(LayoutNone, 0);
    getInnerFrame()->setIsPined(true);

    flagsFrame_ = GUIFrame::frame();
    flagsFrame_->setLayout(LayoutRow, 0);
    flagsFrame_->setLayoutAnchor(AnchorCenterX | AnchorCenterY);
    flagsFrame_->setIsAutoWidth(true);
    flagsFrame_->setIsAutoHeight(true);
    flagsFrame_->setClientMargin(int(XY(10)), 0, 0, 0);
    flagsFrame_->setIsPined(true);
    flagsFrame_->setPosition(0, getHeight() / 2, AnchorLeft | AnchorCenterY);

    promptList_ = GUIListPanel::listPanel(true, false);
    promptList_->setLowShadow(nullptr, nullptr);
    promptList_->setHighShadow(nullptr, nullptr);
    promptList_->setScrollMode(GUIScroll::Mode(0));
    promptList_->setListMargin(int(XY(10)), 0, 0, 0);
    promptList_->setListSpace(int(XY(4)));
    promptList_->setLayoutAnchor(AnchorLeft | AnchorCenterY);
    promptList_->setIsPined(true);
    promptList_->setPosition(flagsFrame_->getWidth(), getHeight() / 2, AnchorLeft | AnchorCenterY);

    addWidget(flagsFrame_);
    addWidget(promptList_);
    doLayout();
}

void GUIRichChatEdit::doLayout() {
    GUIRichTextEdit::doLayout();
    auto const& inner = getInnerFrame();
    if (!promptList_ || !flagsFrame_ || !inner) return;
    int const W = getWidth(), H = getHeight();
    if (promptList_->getHeight() != H) promptList_->setWidthAndHeight(promptList_->getWidth(), H);
    int const b = chatButtonsFrame_ ? chatButtonsFrame_->getWidth() : 0;
    int const f = flagsFrame_->getIsVisible() ? flagsFrame_->getWidth() : 0;
    int const reserve = int(XY(80)) + b;
    int L;
    if (promptWidth_ < W - f - reserve) {
        L = promptWidth_ + promptList_->getClientLeft() + promptList_->getClientRight();
        promptList_->resizeByContent(true, true);
        promptList_->setScrollPosition(100500);
        promptList_->setPosition(f, H / 2, AnchorLeft | AnchorCenterY);
        inner->setWidthAndHeight(W - (f + b + L) - int(XY(20)), H);
    } else {
        // Prompt items wider than the room: the list is cut and shows its
        // end, the text keeps a narrow strip.
        L = W - f - reserve;
        promptList_->setWidthAndHeight(L, H);
        promptList_->setScrollPosition(100500);
        promptList_->setPosition(f, H / 2, AnchorLeft | AnchorCenterY);
        inner->setWidthAndHeight(int(XY(60)), H);
    }
    inner->setPosition(int(XY(10)) + f + L, 0, AnchorLeft | AnchorBottom);
    if (chatButtonsFrame_) chatButtonsFrame_->setPosition(W, H / 2, AnchorRight | AnchorCenterY);
    checkFiledsPositions();
}

void GUIRichChatEdit::onTextChanged() {
    if (getEditMode() && !getPasswordMode())
        Model::sharedInstance()->scheduleEvent(EvtChatInputChanged, {});
}

// ---- Prompt items -----------------------------------------------------------

void GUIRichChatEdit::addToPrompt(std::shared_ptr<GUIWidget> const& widget, bool attach) {
    if (!widget) return;
    promptItems_.push_back(widget);
    promptList_->addListItem(widget);
    promptWidth_ = promptList_->getContentWidth();
    doLayout();
    if (attach && !getEditMode()) attachWithIME();
}

void GUIRichChatEdit::removeFromPrompt(std::shared_ptr<GUIWidget> const& widget) {
    bool const present =
        std::find(promptItems_.begin(), promptItems_.end(), widget) != promptItems_.end();
    promptItems_.erase(std::remove(promptItems_.begin(), promptItems_.end(), widget),
                       promptItems_.end());
    if (present) promptList_->removeListItem(widget, true);
    // Taken from what the list holds, so an absent item changes nothing.
    promptWidth_ = promptItems_.empty() ? 0 : promptList_->getContentWidth();
    doLayout();
}

void GUIRichChatEdit::clearPrompt() {
    promptItems_.clear();
    promptList_->clearList();
    promptWidth_ = 0;
    doLayout();
}

// ---- Flag and buttons -------------------------------------------------------

void GUIRichChatEdit::setFlagEnabled(bool on) {
    flagsFrame_->setIsVisible(on);
    doLayout();
}

void GUIRichChatEdit::setCurLangBit(int bit) {
    flagsFrame_->removeAllWidgets(true);
    std::string const name = World::sharedInstance().getEnum("langs", bit);
    if (!name.empty())
        flagsFrame_->addWidget(
            GUISprite::spriteWithName("static/data/gui/flags/chat/flag_chat_" + name + ".png"));
    doLayout();
}

void GUIRichChatEdit::addChatButtons(GUIWidget* chatPanel) {
    if (chatButtonsFrame_) return;
    chatButtonsFrame_ = GUIFrame::frameAuto();
    chatButtonsFrame_->setClientMargin(0, 0, 0, int(XY(6)));
    chatButtonsFrame_->setIsPined(true);
    chatButtonsFrame_->setLayout(LayoutRow, 0);
    chatButtonsFrame_->setLayoutAnchor(AnchorCenterX | AnchorCenterY);

    auto paste = GUISpriteButton::buttonWithName("static/data/gui/clans/copy_clipboard.png");
    paste->setTextAlt(Morvik::translate("Вставить текст из буфера обмена"), true);
    // The push runs at the next frame, when the line may be gone; the paste
    // lands a frame after that, when the line is edited.
    std::weak_ptr<GUIWidget> const weak = this_widget();
    paste->setPushAction([weak] {
        auto const self = std::static_pointer_cast<GUIRichChatEdit>(weak.lock());
        if (!self) return;
        if (!self->getEditMode()) self->attachWithIME();
        Model::sharedInstance()->scheduleEvent(EvtPaste,
                                               {{"text", MorvikPlatforms::getClipboardText()}});
    });
    chatButtonsFrame_->addWidget(paste);
    auto make = [&](char const* name, bool flag, int tag) {
        std::string const base = std::string("static/data/gui/chat/buttons/") + name;
        auto button =
            Morvik::create<GUIPushButton>(base + "Unpressed.png", base + "Pressed.png", flag);
        button->setDelegate(chatPanel, tag);
        return button;
    };
    lockButton_ = make("lockButton", true, TagLock);
    smilesButton_ = make("smilesButton", true, TagSmiles);
    onlyMyButton_ = make("onlyMyMessagesButton", true, TagOnlyMy);
    auto clear = make("clearButton", false, TagClear);
    chatButtonsFrame_->addWidget(lockButton_);
    chatButtonsFrame_->addWidget(smilesButton_);
    chatButtonsFrame_->addWidget(onlyMyButton_);
    chatButtonsFrame_->addWidget(clear);
    chatButtonsFrame_->setPosition(getWidth(), getHeight() / 2, AnchorRight | AnchorCenterY);
    addWidget(chatButtonsFrame_);
    flagsFrame_->setDelegate(chatPanel, TagFlags);
    doLayout();
}
