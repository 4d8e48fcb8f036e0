/*
 * Builds the statue window once and refills it from the history records at each opening.
 * init_construct creates the widget tree and keeps the parts that change with the data as members;
 * openWithStatueDatas then has setStatueDatas fill them before the window opens. The first record,
 * the one with the lowest key, feeds the picture, the description and the holder's line, while the
 * later ones become rows of the history. Filling dereferences the kept widgets without a check, so
 * init_construct must have run first.
 */
#include "gui/windows/minigames/StatueWindow.h"

#include "app/platform/XY.h"
#include "app/text/Format.h"
#include "app/text/FormatDate.h"
#include "app/text/Translate.h"
#include "gui/controls/GUILabel.h"
#include "gui/controls/GUILazySprite.h"
#include "gui/controls/GUIListPanel.h"
#include "gui/controls/GUIRect.h"
#include "gui/controls/GUISeparator.h"
#include "gui/core/ButtonLayers.h"
#include "gui/core/Defaults.h"
#include "gui/core/Tileset.h"
#include "gui/richtext/GUICustomRichTextView.h"
#include "gui/toolkit/DefaultButtons.h"
#include "gui/windows/chat/GUIChatUser.h"
#include "templates/AreaTemplates.h"
#include "user/UserVO.h"
#include "world/World.h"

namespace Modules::Statue {

namespace Detail {

// The pattern gives two digits each for day, month and year: 5 March 2024 reads "05.03.24". Both
// the description and the history rows take their dates from here, so they agree in form.
std::string getDate(double seconds) {
    return Morvik::FormatDate::toLocalString("%d.%m.%y", seconds);
}

} // namespace Detail

namespace {

// XY converts a design length and the cast drops the fraction, 12.9 becoming 12, because the
// widget setters below are given whole units.
int stXy(float length) {
    return static_cast<int>(XY(length));
}

constexpr char const* kNormalFont = "static/data/font/normal.fnt";

} // namespace

Window::Window() : GUIWindow2("statueWindow", Plain, 0) {}

Window::~Window() = default;

// The close button needs a weak pointer to this window, which exists only once a shared owner
// does, so the widgets are built here and not in the constructor.
void Window::init_construct() {
    GUIWindow2::init_construct();
    setupWidgets();
}

void Window::setupWidgets() {
    // The base window's close button is turned off; the button in the bar below closes the window
    // instead.
    setIsCloseButton(false);
    setWidthAndHeight(stXy(1330), stXy(860));
    setPositionToWinCenter(this, AnchorCenterX | AnchorCenterY);
    // The shift is taken from the centred position, so this must follow setPositionToWinCenter,
    // and that in turn needs the size set above.
    setPosition(getLeft(), getTop() - stXy(40), AnchorCenterX | AnchorCenterY);
    setLayout(LayoutColumn, 0);
    setLayoutAnchor(AnchorTop | AnchorCenterX);
    setClientMargin(0, 0, 0, 0);
    if (auto const& skin = getSkin()) skin->setTile(5, "", true);

    auto content = GUIFrame::frame();
    content->setLayout(LayoutColumn, 0);
    content->setLayoutAnchor(AnchorLeft | AnchorTop);
    content->setWidth(getClientWidth());
    content->setClientMargin(stXy(40), stXy(40), stXy(520), stXy(40));

    auto bar = GUIFrame::frame();
    bar->setLayout(LayoutColumn, 0);
    bar->setLayoutAnchor(AnchorCenterX | AnchorCenterY);
    bar->setIsAutoHeight(true);
    bar->setWidth(getClientWidth());
    bar->setClientMargin(0, stXy(20), 0, stXy(10));
    if (auto skin =
            Tileset::tilesetWithPattern(0, "static/data/gui/tilesets/windows/general_", 8)) {
        for (int const tile : {7, 8, 9}) skin->setTile(tile, "", false);
        bar->addTileset(skin);
    }
    // The window owns the bar, and through it the button and its action. A shared pointer in the
    // action would close that ring and keep the window alive for good, so the action locks a weak
    // one when tapped.
    std::weak_ptr<GUIWidget> weakSelf = this_widget();
    bar->addWidget(Gui::Default::Button::Detail::createButtonFrame(
        "static/data/gui/tilesets/general/buttons/btn_light_green_shadow_h34_",
        "static/data/gui/tilesets/general/buttons/btn_light_green_pressed_h34_", stXy(240),
        stXy(20), 0, stXy(20), 0, Morvik::translate("Закрыть"), kNormalFont,
        Gui::Default::Color("title"), [weakSelf] {
            if (auto self = weakSelf.lock()) self->close();
        }));

    addWidget(bar);
    addWidget(GUISeparator::createWithImage("static/data/gui/tilesets/windows/general_B.png",
                                            getWidth() - 8, false));
    addWidget(content);
    // The content gets its height here, once it is in the window beside the bar and the separator.
    // The panel, the shade and the picture frame below are sized from it, so they have to be made
    // after this call.
    Gui::Layout::setWidgetHeightToMax(content.get());

    auto panel = GUIFrame::frame(content->getClientWidth(), content->getClientHeight());
    panel->setLayout(LayoutColumn, 0);
    panel->setLayoutAnchor(AnchorLeft | AnchorTop);
    if (auto skin = Tileset::tilesetWithPattern(
            0, "static/data/gui/tilesets/general/frames/panel_yellow_", 8))
        panel->addTileset(skin);
    auto list = GUIListPanel::listPanel(false, false);
    list->setListMargin(stXy(40), stXy(40), stXy(40), stXy(40));
    list->setWidthAndHeight(panel->getClientWidth(), panel->getClientHeight());
    // The description, the holder's line and the history all take this width, which is known only
    // once the list has its margins and size.
    int const listWidth = list->getListClientWidth();

    descriptionView_ =
        GUICustomRichTextView::customRichText(engine::Size(static_cast<float>(listWidth), 0));
    TextDecoration decoration(false, kNormalFont, Gui::Default::Color("standart"));
    decoration.align = 2;
    descriptionView_->pushDecoration(decoration);

    holderFrame_ = Morvik::create<HolderFrame>();
    holderFrame_->setLayout(LayoutRow, 0);
    holderFrame_->setLayoutAnchor(AnchorCenterX | AnchorCenterY);
    holderFrame_->setIsAutoHeight(true);
    holderFrame_->setWidth(listWidth);
    holderFrame_->setClientMargin(0, stXy(40), 0, stXy(30));
    holderFrame_->addWidget(
        GUILazySprite::lazySprite("static/data/gui/location/monster_info.png", 0));
    // A blank user stands in until setStatueDatas puts the real holder into the same widget, so
    // holderName_ stays the same object for the window's life.
    holderName_ =
        GUIChatUser::chatUser(BaseUser(), GUIChatUser::WithTilesets, kNormalFont, stXy(820), false);
    holderFrame_->addWidget(holderName_);

    historyFrame_ = GUIFrame::frame();
    historyFrame_->setLayout(LayoutColumn, 8);
    historyFrame_->setLayoutAnchor(AnchorLeft | AnchorTop);
    historyFrame_->setIsAutoHeight(true);
    historyFrame_->setWidth(listWidth);

    list->addListItem(descriptionView_);
    list->addListItem(holderFrame_);
    list->addListItem(historyFrame_);
    panel->addWidget(list);

    auto shade = Morvik::create<Gui::Rect::Widget<GUIWidget>>(Gui::Rect::FillColor{0, 0, 0, 0.5f});
    shade->setIsPined(true);
    shade->setWidthAndHeight(content->getWidth() - 16, content->getHeight() - 8);
    shade->setPosition(8, -2, AnchorLeft | AnchorBottom);

    // The frame is made larger than the content, by stXy(224) in width and by the bar's height
    // plus stXy(52) in height, and its clipping is turned off. The bar's height is read here, so
    // the bar must already hold its button.
    pictureFrame_ = GUIFrame::frame(content->getWidth() + stXy(224),
                                    content->getHeight() + bar->getHeight() + stXy(52));
    pictureFrame_->setLayout(LayoutColumn, 0);
    pictureFrame_->setLayoutAnchor(AnchorTop | AnchorRight);
    pictureFrame_->setIsPined(true);
    pictureFrame_->setIsClipChildren(false, false);
    picture_ = GUILazySprite::lazySprite("", 0);
    pictureFrame_->addWidget(picture_);

    content->addWidget(shade);
    content->addWidget(panel);
    content->addWidget(pictureFrame_);
}

// Filling comes first so that the window opens on the new statue. open() runs in either case: when
// the records cannot be used, the window keeps the contents it had.
void Window::openWithStatueDatas(AmfLongMap<StatueData> const& records) {
    setStatueDatas(records);
    open();
}

// Each check comes before the first widget is touched, so a refused set of records leaves the
// previous statue whole rather than half replaced.
void Window::setStatueDatas(AmfLongMap<StatueData> const& records) {
    if (records.empty()) return;
    World& world = World::sharedInstance();
    StatueData const& first = records.begin()->second;
    StatueView const* view = world.getStatueViewById(first.get<"viewId">());
    ::Statue const* statue = view ? world.getStatueById(view->get<"statueId">()) : nullptr;
    if (!statue) return;

    picture_->loadImage(view->get<"picture">(), 0);
    // The statue's description is a format pattern; the record's date goes into it wrapped in a
    // font tag, which gives the date its own colour in the rich text view.
    descriptionView_->setText(Morvik::format(statue->get<"description">(),
                                             "<font color=#1b455d>" +
                                                 Detail::getDate(first.get<"createTime">()) +
                                                 "</font>"),
                              0, true);
    holderName_->initWithChatUser(first.get<"chatData">(), GUIChatUser::Simple,
                                  "static/data/font/large_bold.fnt", stXy(820), false);
    // The nick is copied into the action, because a tap can come long after the caller's records
    // are gone.
    std::string const nick = first.get<"chatData">().getNick();
    holderFrame_->setAction(
        [nick] { World::sharedInstance().user().getUserFullPubData(nick, false); });

    historyFrame_->removeAllWidgets();
    // Walks from the highest key down and stops before the lowest, which is already shown as the
    // current holder. Keys 1, 2 and 3 give rows for 3 and then 2; a single record gives no rows.
    for (auto it = records.rbegin(); it != records.rend() && std::next(it) != records.rend();
         ++it) {
        auto row = GUIFrame::frame();
        row->setLayout(LayoutRow, 10);
        row->setLayoutAnchor(AnchorLeft | AnchorCenterY);
        row->setIsAutoWidth(true);
        row->setIsAutoHeight(true);
        auto date = GUILabel::labelWithString(Detail::getDate(it->second.get<"createTime">()),
                                              kNormalFont, 0, 0, true);
        date->setColor(Gui::Default::Color("standart"));
        row->addWidget(date);
        row->addWidget(GUIChatUser::chatUser(it->second.get<"chatData">(), GUIChatUser::Simple,
                                             kNormalFont, stXy(820), false));
        historyFrame_->addWidget(row);
    }
}

} // namespace Modules::Statue
