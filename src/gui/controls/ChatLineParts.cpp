// The parts around a chat line's text. GL thread only.
#include "gui/controls/ChatLineParts.h"

#include "app/platform/XY.h"
#include "app/text/Translate.h"
#include "gui/controls/GUISprite.h"
#include "gui/controls/GUISpriteButton.h"
#include "world/World.h"

#include <algorithm>

// Arranges a chat line from left to right as language flag, prompt list, text and button strip.
// build() must run first, because the later steps use its flag frame and list without a null
// check, while addButtons() is optional. Adding, removing or clearing prompt items changes the
// item vector and the list widget together and refreshes the cached promptWidth_. place() then
// divides the line using that width. None of these changes calls place() itself, so the owning
// line has to lay out again afterwards.
void ChatLineParts::build(GUIFrame& line, bool pinned) {
    promptList_ = GUIListPanel::listPanel(true, false);
    promptList_->setLowShadow(nullptr, nullptr);
    promptList_->setHighShadow(nullptr, nullptr);
    promptList_->setScrollMode(GUIScroll::Mode(0));
    promptList_->setListMargin(int(XY(10)), 0, 0, 0);
    promptList_->setListSpace(int(XY(4)));
    promptList_->setLayoutAnchor(AnchorLeft | AnchorCenterY);

    flagsFrame_ = GUIFrame::frame();
    flagsFrame_->setLayout(GUIFrame::LayoutRow, 0);
    flagsFrame_->setLayoutAnchor(AnchorCenterX | AnchorCenterY);
    flagsFrame_->setIsAutoWidth(true);
    flagsFrame_->setIsAutoHeight(true);
    flagsFrame_->setClientMargin(int(XY(10)), 0, 0, 0);
    flagsFrame_->setPosition(0, line.getHeight() / 2, AnchorLeft | AnchorCenterY);
    if (pinned) {
        flagsFrame_->setIsPined(true);
        promptList_->setIsPined(true);
        // The flag frame has no flag in it yet, so this x is provisional; place() sets it again
        // from the frame's width at that time.
        promptList_->setPosition(flagsFrame_->getWidth(), line.getHeight() / 2,
                                 AnchorLeft | AnchorCenterY);
    }
    line.addWidget(flagsFrame_, 0);
    line.addWidget(promptList_, 0);
}

void ChatLineParts::add(std::shared_ptr<GUIWidget> const& widget) {
    promptItems_.push_back(widget);
    promptList_->addListItem(widget);
    promptWidth_ = promptList_->getContentWidth();
}

void ChatLineParts::remove(std::shared_ptr<GUIWidget> const& widget) {
    // Looked up before the erase below, which would make the item impossible to find; the list is
    // then asked to remove only what was added through add().
    bool const present =
        std::find(promptItems_.begin(), promptItems_.end(), widget) != promptItems_.end();
    promptItems_.erase(std::remove(promptItems_.begin(), promptItems_.end(), widget),
                       promptItems_.end());
    if (present) promptList_->removeListItem(widget, true);
    // Taken from what the list holds, so an absent item changes nothing.
    promptWidth_ = promptItems_.empty() ? 0 : promptList_->getContentWidth();
}

void ChatLineParts::clear() {
    promptItems_.clear();
    promptList_->clearList();
    promptWidth_ = 0;
}

// place() counts a hidden flag as zero width, so the prompt items and the text move left at the
// next layout.
void ChatLineParts::setFlagVisible(bool on) {
    flagsFrame_->setIsVisible(on);
}

void ChatLineParts::setLangBit(int bit) {
    // The old flag goes first, so a bit without a name in the enumeration leaves the frame empty
    // instead of showing the previous language.
    flagsFrame_->removeAllWidgets(true);
    std::string const name = World::sharedInstance().getEnum("langs", bit);
    if (!name.empty())
        flagsFrame_->addWidget(
            GUISprite::spriteWithName("static/data/gui/flags/chat/flag_chat_" + name + ".png"));
}

bool ChatLineParts::addButtons(GUIFrame& line, GUIWidget* chatPanel,
                               std::function<void()> onPaste) {
    // The frame doubles as the mark that the buttons exist; on a second call the new onPaste is
    // dropped and the first one stays in place.
    if (chatButtonsFrame_) return false;
    chatButtonsFrame_ = GUIFrame::frameAuto();
    chatButtonsFrame_->setClientMargin(0, 0, 0, int(XY(6)));
    chatButtonsFrame_->setIsPined(true);
    chatButtonsFrame_->setLayout(GUIFrame::LayoutRow, 0);
    chatButtonsFrame_->setLayoutAnchor(AnchorCenterX | AnchorCenterY);

    auto paste = GUISpriteButton::buttonWithName("static/data/gui/clans/copy_clipboard.png");
    paste->setTextAlt(Morvik::translate("Вставить текст из буфера обмена"), true);
    paste->setPushAction(std::move(onPaste));
    chatButtonsFrame_->addWidget(paste);
    auto make = [&](char const* name, bool flag, int tag) {
        std::string const base = std::string("static/data/gui/chat/buttons/") + name;
        auto button =
            Morvik::create<GUIPushButton>(base + "Unpressed.png", base + "Pressed.png", flag);
        // The tag is how chatPanel tells the buttons apart, as they all report to the same
        // delegate.
        button->setDelegate(chatPanel, tag);
        return button;
    };
    lockButton_ = make("lockButton", true, TagLock);
    smilesButton_ = make("smilesButton", true, TagSmiles);
    onlyMyButton_ = make("onlyMyMessagesButton", true, TagOnlyMy);
    auto clearButton = make("clearButton", false, TagClear);
    chatButtonsFrame_->addWidget(lockButton_);
    chatButtonsFrame_->addWidget(smilesButton_);
    chatButtonsFrame_->addWidget(onlyMyButton_);
    chatButtonsFrame_->addWidget(clearButton);
    chatButtonsFrame_->setPosition(line.getWidth(), line.getHeight() / 2,
                                   AnchorRight | AnchorCenterY);
    line.addWidget(chatButtonsFrame_);
    // The flag gets its delegate only here, so a line that never adds the chat buttons has a flag
    // that does not report to a chat panel.
    flagsFrame_->setDelegate(chatPanel, TagFlags);
    return true;
}

void ChatLineParts::place(int W, int H, GUIFrame& text) const {
    if (promptList_->getHeight() != H) promptList_->setWidthAndHeight(promptList_->getWidth(), H);
    int const b = chatButtonsFrame_ ? chatButtonsFrame_->getWidth() : 0;
    int const f = flagsFrame_->getIsVisible() ? flagsFrame_->getWidth() : 0;
    // Room kept free of prompt items: the button strip plus 80 units, which the narrow case below
    // spends as a 10 gap, 60 of text and another 10 gap.
    int const reserve = int(XY(80)) + b;
    int L;
    // Taking XY(n) as n and no client margins, W 600, f 40 and b 100 leave 380 for prompts. A
    // prompt width of 150 gives L 150 and a text 290 wide from x 200 to 490. A prompt width of 500
    // gives L 380 and a text 60 wide from x 430 to 490. Both stop 10 short of the buttons at 500.
    if (promptWidth_ < W - f - reserve) {
        L = promptWidth_ + promptList_->getClientLeft() + promptList_->getClientRight();
        promptList_->resizeByContent(true, true);
        text.setWidthAndHeight(W - (f + b + L) - int(XY(20)), H);
    } else {
        L = W - f - reserve;
        promptList_->setWidthAndHeight(L, H);
        text.setWidthAndHeight(int(XY(60)), H);
    }
    // Far beyond ordinary content, so that the list rests at its end and the latest items stay in
    // view.
    promptList_->setScrollPosition(100500);
    promptList_->setPosition(f, H / 2, AnchorLeft | AnchorCenterY);
    text.setPosition(int(XY(10)) + f + L, 0, AnchorLeft | AnchorBottom);
    if (chatButtonsFrame_) chatButtonsFrame_->setPosition(W, H / 2, AnchorRight | AnchorCenterY);
}
