/*
 * Runs a mini game movie inside a modal window, with its description hanging below. openWithData()
 * finds the game, fits the window to the movie and starts the loader; when the movie is there,
 * onLoadSwf() passes it to the controller with the stored client data and size. From then on
 * clientUpdate() drives the loader and the controller, and pushes are passed on in the movie
 * node's coordinates. Closing resets both, so the window can be opened again with another game.
 */
#include "gui/windows/minigames/GUIMiniGameWindow.h"

#include "gui/windows/minigames/script/MiniGameController.h"

#include "app/platform/XY.h"
#include "app/screen/ScreenPort.h"
#include "app/text/Translate.h"
#include "gui/controls/GUILabel.h"
#include "gui/core/Defaults.h"
#include "gui/core/Tileset.h"
#include "gui/windows/WindowsScreenPort.h"
#include "templates/TutorialTemplates.h"
#include "world/World.h"

namespace {

int miniGameXy(float length) {
    return static_cast<int>(XY(length));
}

} // namespace

GUIMiniGameWindow::GUIMiniGameWindow() : GUIWindow2("miniGameWindow", Big, 0) {}

// The controller holds plain pointers to this window and its node, so it is reset while both still
// exist.
GUIMiniGameWindow::~GUIMiniGameWindow() {
    if (controller_) controller_->reset();
}

void GUIMiniGameWindow::init_construct() {
    GUIWindow2::init_construct();
    gameNode_ = engine::Node::create();
    addChild(gameNode_);
    controller_ = std::make_shared<MiniGameControllerV1>(this, gameNode_.get());
    auto screen = WindowsScreenPort::currentOrNone();
    setPosition(screen->getGuiWidth() / 2, screen->getGuiHeight() / 2,
                AnchorCenterX | AnchorCenterY);

    int const margin = miniGameXy(16);
    descriptionFrame_ = GUIFrame::frame(getWidth() - 2 * margin, 0);
    descriptionFrame_->setIsAutoHeight(true);
    descriptionFrame_->setLayout(LayoutColumn, 0);
    descriptionFrame_->setLayoutAnchor(AnchorCenterX | AnchorCenterY);
    descriptionFrame_->setClientMargin(margin, margin, margin, margin);
    if (auto skin = descriptionFrame_->addTileset(
            Tileset::tilesetWithBody(0, "static/data/gui/fight/redC.png", 8)))
        skin->setColor({16, 16, 16});
    descriptionFrame_->setIsPined(true);
    // A top anchor at y 0 makes the frame hang below the window's bottom edge instead of covering
    // the movie.
    descriptionFrame_->setPosition(margin, 0, AnchorLeft | AnchorTop);
    addWidget(descriptionFrame_, static_cast<float>(getWidgetCount()));

    // The window is its own delegate, so pushes on it arrive in onWidgetAction().
    setDelegate(this, 0);
    setIsModal(true);
}

void GUIMiniGameWindow::setDescription(std::string const& text) {
    int const margin = miniGameXy(16);
    // The window's width differs from game to game, so the frame is measured again here; the
    // window must already have its final size. At a scale of 1, a window 800 wide gives a frame of
    // 768, an inner panel of 736 and a label of 704.
    descriptionFrame_->setWidth(getWidth() - 2 * margin);
    descriptionFrame_->removeAllWidgets();
    auto inner = GUIFrame::frame(descriptionFrame_->getWidth() - 2 * margin, 0);
    inner->setIsAutoHeight(true);
    inner->setLayout(LayoutColumn, 0);
    inner->setLayoutAnchor(AnchorLeft | AnchorCenterY);
    inner->setClientMargin(margin, margin, margin, margin);
    inner->addTileset(Tileset::tilesetWithPattern(0, "static/data/gui/panels/panel4"));
    auto label = GUILabel::labelWithString(text, "static/data/font/normal.fnt",
                                           inner->getClientWidth(), 0, false);
    label->setColor(Gui::Default::Color("standart"));
    inner->addWidget(label);
    descriptionFrame_->addWidget(inner);
    descriptionFrame_->setIsVisible(true);
    auto screen = WindowsScreenPort::currentOrNone();
    // Centres the window, its title and the description as one block. With a screen height of
    // 1000, a description of 100 and a title overhang of 40, the centre is at 50 + 500 - 20 = 530.
    // A window 400 high then spans 330 to 730, and the whole block 230 to 770, which is centred on
    // 500.
    setPosition(screen->getGuiWidth() / 2,
                descriptionFrame_->getHeight() / 2 + screen->getGuiHeight() / 2 -
                    getTitleHeight() / 2,
                AnchorCenterX | AnchorCenterY);
}

// Counts only the part of the title above the window's top edge: a panel 60 high with its bottom
// at 380 in a window 400 high gives 40.
int GUIMiniGameWindow::getTitleHeight() const {
    auto const& title = getTitlePanel();
    return title ? title->getHeight() + title->getBottom() - getHeight() : 0;
}

void GUIMiniGameWindow::openWithData(int id) {
    MiniGame const* game = World::sharedInstance().getMiniGameById(id);
    // An unknown id leaves the window as it was and does not open it.
    if (!game) return;
    gameNode_->setScale(XY(1.5f));
    // size_ stays in the movie's own units, as the controller gets it, while the window uses the
    // scaled size. With XY(1.5f) equal to 1.5, a movie of 400 by 300 needs 600 by 450 plus the
    // client insets.
    size_ = {static_cast<float>(game->get<5>()), static_cast<float>(game->get<6>())};
    setSuperTitle(game->get<1>());
    setWidthAndHeight(getClientLeft() + static_cast<int>(XY(1.5f) * size_.width) + getClientRight(),
                      getClientTop() + static_cast<int>(XY(1.5f) * size_.height) +
                          getClientBottom());
    setDescription(game->get<7>());
    // Kept in a field because the movie may arrive long after this method has returned.
    clientData_ = game->get<8>();
    // Both callbacks must be set before startLoad(), which may already complete the load during
    // the call.
    loader_.setOnLoadCompleteFunc([this] { onLoadSwf(); });
    loader_.setOnLoadFailFunc([this] { onLoadSwfFailed(); });
    // Tells whether the callback ran inside startLoad(). If loads_ went from 3 to 4, the movie has
    // been handed over; if it is still 3 and nothing is loading, onLoadSwf() is called by hand.
    // Without the check the controller could be started twice.
    int const before = loads_;
    // A movie at hand is handed over at once (the loader may have done so).
    if (loader_.startLoad(game->get<4>())) {
        if (auto screen = ScreenPort::current()) screen->showLoader("");
    } else if (loads_ == before) {
        onLoadSwf();
    }
    open();
}

void GUIMiniGameWindow::onLoadSwf() {
    ++loads_;
    if (auto screen = ScreenPort::current()) screen->hideLoader();
    auto const& definition = loader_.getDefinition();
    // A movie without a mini game block is not started; the window then stays open with its
    // description.
    if (definition && definition->GetMiniGameBlock())
        controller_->initiate(definition, clientData_, size_);
}

void GUIMiniGameWindow::onLoadSwfFailed() {
    if (auto screen = ScreenPort::current()) {
        screen->hideLoader();
        screen->showAlert(Morvik::translate("Ошибка загрузки"),
                          Morvik::translate("Не удалось загрузить файлы"), {}, false, true, {});
    }
    close();
}

void GUIMiniGameWindow::selectObject(engine::Point point) {
    controller_->selectObject(point);
}

void GUIMiniGameWindow::onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam param) {
    // The conversion undoes the node's position and scale, so the controller gets the point in
    // movie units. The push still goes on to the base class.
    if (sender && evt == EvtWidgetPush)
        selectObject(gameNode_->convertToNodeSpace(
            {static_cast<float>(param.x), static_cast<float>(param.y)}));
    GUIWindow2::onWidgetAction(sender, eventId, evt, param);
}

void GUIMiniGameWindow::clientUpdate(float dt) {
    // The loader goes first, so a movie that completes in this call can be advanced by the
    // controller in the same frame.
    loader_.update();
    controller_->update(dt);
    GUIWindow2::clientUpdate(dt);
}

void GUIMiniGameWindow::onClose() {
    // The controller works on the definition the loader supplied, so it is reset before the
    // loader.
    controller_->reset();
    loader_.reset();
    GUIWindow2::onClose();
}
