/*
 * Turns a preloader record and its movie into a card: one still texture as the picture, with a
 * button and a caption placed by the record's numbers. openWithId starts the load, and onLoadSwf
 * passes the finished definition to openWithData, either from the load callback or directly when
 * startLoad reports nothing to wait for. openWithData and onClose both go through clearData, which
 * also resets the loader, so a loaded definition serves one card.
 */
#include "area/dialogs/TAreaPreloaderWnd.h"

#include "app/platform/XY.h"
#include "app/text/Markup.h"
#include "app/text/Translate.h"
#include "app/text/Utils.h"
#include "gui/controls/GUIFrameButton.h"
#include "gui/controls/GUISprite.h"
#include "gui/main/MainGUI.h"
#include "gui/richtext/GUICustomRichTextView.h"
#include "templates/AreaTemplates.h"
#include "user/UserVO.h"
#include "world/World.h"

namespace {

// A movie length: doubled, then scaled to the screen.
int scaled(float length) {
    return int(XY(2 * length));
}

} // namespace

TAreaPreloaderWnd::TAreaPreloaderWnd() = default;

TAreaPreloaderWnd::~TAreaPreloaderWnd() = default;

void TAreaPreloaderWnd::init_construct() {
    GUIFrame::init_construct();
    setModuleName("areaPreloader");
    // The window is made closed and hidden, and stays so until openWithData has laid out a whole
    // card.
    unsetBits(FlagOpen);
    setIsVisible(false);
    setIsModal(true);
    setUseEffect(true);
    setIsMoveTopSelected(true);
    setFlag_(FlagHideKeyboard, true);
}

// Does nothing when the settings are no array, the key is missing or false, or the preloader id is
// unknown.
void TAreaPreloaderWnd::openWithId(int preloaderId) {
    core::Amf const& settings = World::sharedInstance().user().getGlobalSettings();
    core::Amf const* show = settings.isArray() ? settings.find("showLocationPreloader") : nullptr;
    if (!show || !bool(*show)) return;
    AreaPreloader const* preloader = World::sharedInstance().getAreaPreloaderById(preloaderId);
    if (!preloader) return;
    // Stored before the load starts, because onLoadSwf takes the record from here, possibly while
    // startLoad is still running.
    preloader_ = preloader;
    loader_.setOnLoadCompleteFunc([this] { onLoadSwf(); });
    // A cached movie completes inside startLoad already; this second call
    // then finds the loader reset by the card and builds nothing.
    if (!loader_.startLoad(preloader->get<"swf">())) onLoadSwf();
}

void TAreaPreloaderWnd::onLoadSwf() {
    // The definition is held in a local copy and the record pointer goes by value, as openWithData
    // first clears the loader and preloader_.
    if (auto const definition = loader_.getDefinition()) openWithData(definition, preloader_);
}

void TAreaPreloaderWnd::openWithData(std::shared_ptr<TSWFDefinition> const& definition,
                                     AreaPreloader const* preloader) {
    // This empties definition_ and preloader_, so a caller must not pass a reference to
    // definition_ itself: it would be null by the next line.
    clearData();
    definition_ = definition;
    preloader_ = preloader;
    if (!definition_ || !preloader_) return;
    TSWFAnimation animation(definition_);
    // Without the clip there is nothing to show and no button to close a
    // modal card with: it stays closed.
    if (!animation.SetMovieClip("object", false, true)) return;
    // Counts only cards whose clip was found; the early returns above leave it unchanged.
    ++builds_;
    picture_ =
        GUISprite::spriteWithClientTexture(animation.GetFirstTexture(animation.GetMovieClip()));
    addWidget(picture_);
    picture_->setPosition(0, 0, AnchorDefault);
    engine::Point origin;
    animation.SetObject("");
    animation.GetOrigin(origin);
    // The movie's origin, scaled like the other lengths, shifts the button and the caption from
    // movie coordinates to those of the picture.
    int const ox = scaled(origin.x), oy = scaled(origin.y);
    int const m = int(XY(50));
    int const pictureWidth = picture_->getWidth(), pictureHeight = picture_->getHeight();

    auto gui = World::sharedInstance().gui();
    int const guiWidth = gui ? gui->getWidth() : 0, guiHeight = gui ? gui->getHeight() : 0;
    // posX and posY are offsets from the middle of the main GUI, x added and y subtracted: with a
    // GUI 1000 wide and a scaled posX of 40 the card's centre lies at 540.
    setPosition(guiWidth / 2 + scaled(float(preloader_->get<"posX">())),
                guiHeight / 2 - scaled(float(preloader_->get<"posY">())),
                AnchorCenterX | AnchorCenterY);
    setWidthAndHeight(pictureWidth, pictureHeight);

    continue_ = GUIFrameButton::buttonEmpty();
    continue_->initWithLabelAndColor(Morvik::translate("Продолжить"), "Green");
    continue_->setDelegate(this, 0);
    addWidget(continue_);
    // Record heights are subtracted from the picture's height, so y runs the other way there. With
    // oy 20, a picture 600 high and a scaled buttonPosY of 500 this gives 120, to which the
    // button's height and the margin are added.
    continue_->setPosition(scaled(float(preloader_->get<"buttonPosX">())) - ox -
                               continue_->getWidth() - m,
                           oy + pictureHeight - scaled(float(preloader_->get<"buttonPosY">())) +
                               continue_->getHeight() + m,
                           AnchorTop | AnchorLeft);

    caption_ = GUICustomRichTextView::customRichText(engine::Size(XY(720), 0));
    TextDecoration decoration = caption_->getDecoration();
    decoration.color = {255, 255, 221};
    decoration.setFontFace("static/data/font/normal.fnt");
    decoration.setOutlined(true);
    caption_->pushDecoration(decoration);
    auto const& captions = preloader_->get<"captions">();
    // The captions are expected under the keys 0 to size - 1: for three of them the bounds are 0
    // and 2. A drawn key that is absent leaves the caption empty.
    int const key = Utils::getRandom(0, static_cast<int>(captions.size()) - 1);
    auto const found = captions.find(key);
    // Data text, escaped: it can open no tag of the rich text.
    caption_->setText(found == captions.end() ? "" : Utils::escapeMarkup(found->second), 0, false);
    addWidget(caption_);
    caption_->setPosition(scaled(float(preloader_->get<"textPosX">())) - ox - m,
                          oy + pictureHeight - scaled(float(preloader_->get<"textPosY">())) + m,
                          AnchorTop | AnchorLeft);
    setIsVisible(true);
    open();
}

void TAreaPreloaderWnd::clearData() {
    removeAllWidgets();
    loader_.reset();
    definition_.reset();
    preloader_ = nullptr;
    picture_.reset();
    continue_.reset();
    caption_.reset();
}

void TAreaPreloaderWnd::clientUpdate(float dt) {
    // The load may complete inside this call, so the card can be built here, before the widget's
    // own update.
    loader_.update();
    GUIWidget::clientUpdate(dt);
}

void TAreaPreloaderWnd::onClose() {
    GUIFrame::onClose();
    clearData();
}

void TAreaPreloaderWnd::onWidgetAction(GUIWidget* sender, int, int evt, WidgetParam) {
    // Clearing is left to onClose, which the scheduled close leads to; the null test covers a card
    // that is already cleared.
    if (evt == EvtWidgetPush && continue_ && sender == continue_.get())
        scheduleCloseModule(getModuleName());
}
