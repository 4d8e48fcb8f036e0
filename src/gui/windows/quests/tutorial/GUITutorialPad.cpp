/*
 * Runs the modal layer that presents a tutorial. showMainWindow and showTip create the hero and
 * the tip blocks closed and queue them; clientUpdate opens the current element, waits out the
 * interval and moves on to the next. It also places the blocks on their targets, while draw cuts
 * the open shape blocks into the darkening mask. A press, or a drop in the right place, leads to
 * TutorialManager's tutorialDone. The queue and currentElement_ share ownership of the hero and
 * the blocks, so removing an element must also take it out of the show process.
 */
#include "gui/windows/quests/tutorial/GUITutorialPad.h"

#include "app/platform/XY.h"
#include "app/text/Translate.h"
#include "gui/controls/GUILabel.h"
#include "gui/controls/GUISprite.h"
#include "gui/core/Defaults.h"
#include "gui/core/GUIRoot.h"
#include "gui/windows/WindowsScreenPort.h"
#include "gui/windows/quests/TutorialManager.h"
#include "gui/windows/quests/tutorial/GUITutorialBlocks.h"
#include "gui/windows/quests/tutorial/GUITutorialMainWindow.h"
#include "messages/records/SkillRecords.h"
#include "platform/gl/GL.h"
#include "platform/gl/GLState.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Sprite.h"
#include "resources/io/RenderUtils.h"
#include "templates/Settings.h"
#include "world/World.h"

#include <algorithm>

namespace {

GUIFrame* padRootFrame() {
    auto root = GUIRoot::current();
    return root ? root->rootFrame() : nullptr;
}

} // namespace

std::shared_ptr<GUITutorialPad> GUITutorialPad::tutorialPad() {
    return Morvik::create<GUITutorialPad>();
}

GUITutorialPad::GUITutorialPad() = default;

GUITutorialPad::~GUITutorialPad() = default;

void GUITutorialPad::init_construct() {
    GUIFrame::init_construct();
    setIsModal(true);
    setIsTransparent(false);
    unsetBits(FlagOpen);
    setIsVisible(false);
    setModuleName(kModuleName);
    GUIFrame* root = padRootFrame();
    int const width = root ? root->getWidth() : 0;
    int const height = root ? root->getHeight() : 0;
    setWidthAndHeight(width, height);
    // An alpha of 0 means no darkening: the mask is then not created at all, and draw skips its
    // pass.
    maskColor_.a =
        static_cast<float>(World::sharedInstance().getSettings().get<"tutorialBackground">());

    auto glow = GUISprite::spriteWithName("static/data/gui/cells/deck_glow.png");
    // The frame takes the size of the glow image, which lets the label be centred on it below.
    hintFrame_ = GUIFrame::frame(static_cast<int>(glow->getSpriteWidth()),
                                 static_cast<int>(glow->getSpriteHeight()));
    hintFrame_->addWidget(glow);
    hintLabel_ = GUILabel::labelWithString("", "static/data/font/huge_bold.fnt", 0, 0, true);
    hintLabel_->setColor(Gui::Default::Color("yellow"));
    hintLabel_->setIsPined(true);
    hintLabel_->setPosition(hintFrame_->getWidth() / 2, hintFrame_->getHeight() / 2,
                            AnchorCenterX | AnchorCenterY);
    hintFrame_->addWidget(hintLabel_);
    hintFrame_->setPosition(width / 2, static_cast<int>(XY(300)), AnchorCenterX | AnchorBottom);
    hintFrame_->setIsPined(true);
    hintFrame_->setIsVisible(false);
    addWidget(hintFrame_, 3);

    blocksFrame_ = GUIFrame::frame(width, height);
    blocksFrame_->setIsPined(true);
    addWidget(blocksFrame_, 2);

    if (maskColor_.a > 0) {
        mask_ = RenderUtils::createRenderTarget(
            kMaskName, {static_cast<float>(width), static_cast<float>(height)}, 1);
        if (mask_) {
            mask_->setIsVisible(true);
            addChild(mask_, 1);
            // The mask is laid over the screen by its own alpha, so its transparent holes let the
            // GUI show through.
            if (auto const& sprite = mask_->getSprite())
                sprite->setBlendFunc({GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA});
        }
    }
}

// ---- The hero ---------------------------------------------------------------

void GUITutorialPad::showMainWindow(Tutorial const* tutorial) {
    // Clears an earlier hero first. This also closes the pad, so it has to come before the open()
    // below.
    hideMainWindow();
    if (!tutorial) return;
    mainWindow_ = GUITutorialMainWindow::tutorialMainWindow(*tutorial);
    mainWindow_->setIsPined(true);
    addWidget(mainWindow_, 2);
    positionMainWindow();
    enqueue_(mainWindow_);
    bool const hint = tutorial->get<"showTapText">();
    hintFrame_->setIsVisible(hint);
    hintLabel_->setString(hint ? Morvik::translate("Коснитесь экрана") : std::string());
    open();
    // The pad is its own delegate at first, so a press anywhere on it can complete the tutorial.
    // showTip may take this away for a tip with an action, so calling this method after showTip
    // would give it back.
    setDelegate(this, 0);
    setIsTransparent(false);
}

void GUITutorialPad::hideMainWindow() {
    if (mainWindow_) {
        // Done before the reset, as the queue holds its own reference and would otherwise still
        // open the removed window.
        dropFromShow_(mainWindow_.get());
        mainWindow_->removeAllWidgets();
        removeWidget(mainWindow_);
        mainWindow_.reset();
    }
    hintFrame_->setIsVisible(false);
    hintLabel_->setString("");
    setIsHidden(false);
    close();
}

void GUITutorialPad::positionMainWindow() {
    if (!mainWindow_) return;
    Tutorial const& tutorial = mainWindow_->getTutorialRecord();
    // With relativeX 0.5, a pad 800 wide and deltaX -20, the hero's x is 400 + XY(-40).
    mainWindow_->setPosition(
        static_cast<int>(tutorial.get<"relativeX">() * getWidth() +
                         XY(2.0f * static_cast<float>(tutorial.get<"deltaX">()))),
        static_cast<int>(tutorial.get<"relativeY">() * getHeight() +
                         XY(2.0f * static_cast<float>(tutorial.get<"deltaY">()))),
        AnchorCenterX | AnchorCenterY);
}

// ---- Tips -------------------------------------------------------------------

void GUITutorialPad::showTip(TutorialTip const* tip) {
    if (!tip) return;
    std::string const& code = tip->get<"code">();
    // A second request for the same code is ignored; the existing block keeps its place and state.
    if (blocks_.count(code)) return;
    std::shared_ptr<GUITutorialBaseBlock> block;
    if (!tip->get<"picture">().empty()) {
        block = GUITutorialSimpleImageBlock::tutorialSimpleImageBlock(*tip);
    } else {
        auto shape = GUITutorialShapeBlock::tutorialShapeBlock(*tip);
        shape->setRendering(false);
        shape->setBackgroundColor(maskColor_);
        block = shape;
    }
    block->setIsPined(true);
    blocksFrame_->addWidget(block, 0);
    // Closed until the show process reaches it.
    block->close();
    // Handing over the press requires something to press. When the target is missing and there is
    // no area link, the pad stays its own delegate, so a tap can still finish the tutorial.
    if (!block->getAction().empty() && (block->getObj() || block->getAreaLinkId() != 0)) {
        // Only that block completes the tutorial now.
        setDelegate(nullptr, 0);
        setIsTransparent(false);
        block->setDelegate(this, 0);
        block->setModuleName("tutorialTarget");
    }
    blocks_[code] = block;
    enqueue_(block);
}

void GUITutorialPad::hideTip(std::string const& code) {
    auto it = blocks_.find(code);
    if (it == blocks_.end()) return;
    // The block leaves the show process and the frame before the erase, which invalidates `it`.
    dropFromShow_(it->second.get());
    blocksFrame_->removeWidget(it->second);
    blocks_.erase(it);
}

bool GUITutorialPad::isShown(std::string const& code) const {
    return blocks_.count(code) != 0;
}

void GUITutorialPad::removeAll() {
    // The queue is emptied first, so nothing removed below can be opened later.
    stopShowProcess();
    hideMainWindow();
    blocks_.clear();
    blocksFrame_->removeAllWidgets();
}

// ---- The show process -------------------------------------------------------

void GUITutorialPad::enqueue_(std::shared_ptr<GUIFrame> const& element) {
    showQueue_.push_back(element);
    // Each new element restarts the wait, also for the element now showing. With none current, the
    // new one is taken at once and opened by the next clientUpdate.
    showTimer_ = kShowInterval;
    if (!currentElement_) showNextElement();
}

// Dropping the current element does not pick a successor; the next enqueue_ or startShowProcess
// does that.
void GUITutorialPad::dropFromShow_(GUIFrame* element) {
    if (currentElement_.get() == element) currentElement_.reset();
    showQueue_.remove_if([element](auto const& queued) { return queued.get() == element; });
}

void GUITutorialPad::startShowProcess() {
    showTimer_ = kShowInterval;
    if (!currentElement_) showNextElement();
}

void GUITutorialPad::stopShowProcess() {
    currentElement_.reset();
    showQueue_.clear();
}

// Makes the front element current without opening it, and leaves none current when the queue is
// empty.
void GUITutorialPad::showNextElement() {
    showTimer_ = kShowInterval;
    currentElement_.reset();
    if (showQueue_.empty()) return;
    currentElement_ = showQueue_.front();
    showQueue_.pop_front();
}

// ---- Placing ----------------------------------------------------------------

void GUITutorialPad::positionBlock(std::shared_ptr<GUITutorialBaseBlock> const& block) {
    TutorialTip const& tip = block->getVo();
    float const dx = XY(2.0f * static_cast<float>(tip.get<"targetDeltaX">()));
    float const dy = XY(2.0f * static_cast<float>(tip.get<"targetDeltaY">()));
    engine::Point screen;
    // Relative offsets need a widget's size, so they count in this branch alone; an area link
    // gives a bare point, to which just dx and dy are added.
    if (std::shared_ptr<GUIWidget> const target = block->getObj()) {
        screen = target->convertToWorldSpace(
            {static_cast<float>(tip.get<"targetRelativeX">() * target->getWidth()) + dx,
             static_cast<float>(tip.get<"targetRelativeY">() * target->getHeight()) + dy});
    } else if (block->getAreaLinkId() != 0) {
        auto screenPort = WindowsScreenPort::current();
        // When the location has no position to give, the block stays where it was last placed.
        if (!screenPort || !screenPort->getAreaLinkPosition(block->getAreaLinkId(), screen)) return;
        screen.x += dx;
        screen.y += dy;
    } else {
        return;
    }
    engine::Point const p = convertToNodeSpace(screen);
    block->setPosition(static_cast<int>(p.x), static_cast<int>(p.y), AnchorCenterX | AnchorCenterY);
}

void GUITutorialPad::onTimer() {
    // Called from clientUpdate, so the blocks follow targets that move; blocks still waiting to
    // open are placed too and appear in the right spot.
    for (auto const& [code, block] : blocks_) positionBlock(block);
}

// ---- Touches and drops ------------------------------------------------------

std::shared_ptr<GUITutorialBaseBlock>
GUITutorialPad::getBlockWithAction(std::string const& action) const {
    // If several blocks have the action, the first in the order of blocks_ is returned.
    for (auto const& [code, block] : blocks_)
        if (block->getAction() == action) return block;
    return nullptr;
}

bool GUITutorialPad::isWaitDrop() const {
    return isOpen() && getBlockWithAction("drop");
}

bool GUITutorialPad::onDropInPosition(engine::Point const& position) {
    // A drop is judged only while the pad is open and hidden; otherwise it is let through without
    // touching the tutorial.
    if (!isOpen() || !getIsHidden()) return true;
    std::shared_ptr<GUITutorialBaseBlock> const drop = getBlockWithAction("drop");
    // A drop outside the block is refused and the pad comes back into view, so the player can try
    // again. Without a drop block, any position passes.
    if (drop && !drop->isIntersect(position)) {
        setIsHidden(false);
        setIsTransparent(false);
        return false;
    }
    if (mainWindow_ && mainWindow_->isOpen()) TutorialManager::sharedInstance().tutorialDone();
    return true;
}

void GUITutorialPad::onWidgetAction(GUIWidget* sender, int, int evt, WidgetParam) {
    // While a drop is awaited, presses do nothing, so a tap cannot skip that step.
    if (!sender || evt != EvtWidgetPress || isWaitDrop()) return;
    // A press on the pad itself gives no block and goes straight to the completion check below.
    auto* block = sender != this ? dynamic_cast<GUITutorialBaseBlock*>(sender) : nullptr;
    if (block) {
        std::string const& action = block->getAction();
        if (std::shared_ptr<GUIWidget> const target = block->getObj()) {
            WidgetParam const pushed{0, 0, 1.0f};
            // The block lies over its target and receives the press, so the action is passed on to
            // the target from here.
            if (action == "push") target->dispatchAction(EvtWidgetPush, pushed);
            if (action == "touch") target->dispatchAction(EvtWidgetPress, pushed);
            if (action == "open") target->open();
            if (action == "close") target->close();
        } else if (block->getAreaLinkId() != 0 && action == "push") {
            // For a location "push" is the one action carried out; others just complete the
            // tutorial.
            if (auto screenPort = WindowsScreenPort::current())
                screenPort->selectObjectByAreaLinkId(block->getAreaLinkId());
        }
    }
    // The target's action has been carried out by now, so it runs while the tutorial is still
    // active. A press before the hero has opened completes nothing.
    if (mainWindow_ && mainWindow_->isOpen()) TutorialManager::sharedInstance().tutorialDone();
}

// ---- Frame and drawing ------------------------------------------------------

void GUITutorialPad::clientUpdate(float dt) {
    if (currentElement_) {
        // The first update with a new current element opens it; the wait is counted from the
        // following update on.
        if (!currentElement_->isOpen()) {
            currentElement_->open();
        } else if (showTimer_ > 0) {
            showTimer_ -= dt;
            if (showTimer_ < 0) {
                showTimer_ = kShowInterval;
                showNextElement();
            }
        }
    }
    onTimer();
    if (isOpen())
        if (GUIFrame* parent = getParentFrame()) parent->moveWidgetOnTop(this);
    GUIFrame::clientUpdate(dt);
}

void GUITutorialPad::draw() {
    GUIFrame* root = padRootFrame();
    GUIWidget* preloader = root ? root->getModuleByName("fightPreloader", true, false) : nullptr;
    // beginWithClear is tested last, because once it succeeds the pass must be closed by end(). It
    // fills the mask with the dark colour that the blocks then cut into.
    if (isOpen() && mask_ && !(preloader && preloader->getIsVisible()) &&
        mask_->beginWithClear(maskColor_.r, maskColor_.g, maskColor_.b, maskColor_.a)) {
        for (auto const& [code, block] : blocks_) {
            if (!block->isOpen() || !block->isShape()) continue;
            engine::BlendFunc const saved = engine::GLState::getBlendFunc();
            // Pixels are replaced, not blended: the lit middle of a hole has alpha 0, which
            // ordinary blending would leave invisible over the dark fill. Where two blocks
            // overlap, the later one's pixels win.
            engine::GLState::blendFunc(GL_ONE, GL_ZERO);
            block->setBackgroundColor(maskColor_);
            // On just for this visit, so that the block's ordinary drawing does not paint the quad
            // on the screen.
            block->setRendering(true);
            block->visit();
            block->setRendering(false);
            engine::GLState::blendFunc(saved);
        }
        mask_->end();
    }
    GUIFrame::draw();
}

void GUITutorialPad::onOpen() {
    GUIFrame::onOpen();
}

void GUITutorialPad::onClose() {
    GUIFrame::onClose();
}
