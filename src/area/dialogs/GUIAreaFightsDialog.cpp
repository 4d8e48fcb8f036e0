/*
 * Keeps the fight list window in step with the server and the player's filters. init_construct
 * builds the controls once; onOpen then loads the saved filters, subscribes to the Model events
 * and asks for the list. A reply goes through onFightList_ and a box push through onWidgetAction,
 * and both end in applyFilter, which rewrites the count line. The provider is the shared state
 * between them: it holds the fights, the selected id and the filters, and the list panel is built
 * on it. onClose undoes the subscriptions, so the next opening starts from a new request.
 */
#include "area/dialogs/GUIAreaFightsDialog.h"

#include "area/fights/AreaBattleProviders.h"

#include "amf/AmfMap.h"
#include "app/bus/EventRead.h"
#include "app/bus/Model.h"
#include "app/platform/XY.h"
#include "app/text/Format.h"
#include "app/text/Translate.h"
#include "gui/controls/GUILabel.h"
#include "gui/controls/GUISeparator.h"
#include "gui/controls/GUISmallFrames.h"
#include "gui/controls/GUITextEdit.h"
#include "gui/controls/GUIVirtualizedListPanel.h"
#include "gui/core/Defaults.h"
#include "gui/core/Tileset.h"
#include "messages/records/OtherReplies.h"
#include "network/commands/GameCommands.h"
#include "user/UserVO.h"
#include "world/World.h"

namespace {

// Each of these three events is added in onOpen, removed in onClose and has its branch in onEvent;
// another event needs all three places.
constexpr Evt kEvtFightList = static_cast<Evt>(197);
constexpr Evt kEvtFightEntered = static_cast<Evt>(355);
constexpr Evt kEvtSelectFight = static_cast<Evt>(356);
constexpr int kListItemSize = 60;
// Height kept free below the list for the count line. applyFilter puts the line xy(16) above the
// client bottom, so it falls inside this strip.
constexpr int kStatusStrip = 60;

} // namespace

GUIAreaFightsDialog::GUIAreaFightsDialog() : GUIWindow2("areaFightsDialog", Big, 0) {}

// Drops whatever subscriptions are left if the window is destroyed without onClose having run.
GUIAreaFightsDialog::~GUIAreaFightsDialog() {
    unsubscribeAllDispatchers();
}

void GUIAreaFightsDialog::init_construct() {
    GUIWindow2::init_construct();
    // The size has to be set before anything below is built, because the options, the separator,
    // the provider and the list all read the client width.
    setDefaultSizeAndPlace(2.0f);
    setSuperTitle(Morvik::translate("Текущие бои в локации"));
    setIsHelpButton(true);
    setIsStayAlone(true);
    setLayout(LayoutColumn, 0);
    setLayoutAnchor(AnchorTop | AnchorLeft);

    options_ = GUIFrame::frame();
    // Fills the options frame before the list is sized: the list height below is what the options,
    // the separator and the strip leave over.
    setOptionsFramePhone();
    separator_ =
        GUISeparator::createWithImage("static/data/gui/separators/horizontal_yellow.png", 0, false);
    separator_->setWidth(getClientWidth());
    provider_ = std::make_shared<AreaBattlesProvider>(getClientWidth());
    list_ = GUIVirtualizedListPanel::create(provider_, xy(kListItemSize), 5, 3, false, false);
    // With a client height of 700, options of 150, a separator of 10 and a strip of 60 the list
    // gets 480. The clamp to 0 keeps a very small window from giving a negative height.
    list_->setWidthAndHeight(getClientWidth(),
                             std::max(getClientHeight() - options_->getHeight() -
                                          separator_->getHeight() - xy(kStatusStrip),
                                      0));
    status_ = GUILabel::labelWithString("", "static/data/font/normal_bold.fnt", 0, 0, false);
    status_->setColor(Gui::Default::Color("standart"));
    gear_ = GUISimpleGear::simpleGear(180);
    gear_->setIsPined(true);
    gear_->setIsModal(true);

    // Outside the layout: the count line sits in the strip under the list.
    addChild(status_, 0);
    addWidget(gear_);
    addWidget(list_);
    addWidget(separator_);
    addWidget(options_);
}

void GUIAreaFightsDialog::setOptionsFramePhone() {
    options_->setWidth(getClientWidth());
    options_->setIsAutoHeight(true);
    options_->setLayout(LayoutColumn, 0);
    options_->setLayoutAnchor(AnchorCenterY | AnchorLeft);

    // The buttons are removed first so that the refresh button is not added to ones already there.
    // It sends the request directly, without the gear, and the present rows stay until the reply
    // replaces them.
    removeAllWindowButtons();
    addWindowButton(Morvik::translate("Обновить"),
                    [] { Morvik::Network::Default::Request::fightList(); });

    // The search row is as high as the close button and leaves out the width of the right-hand
    // buttons, so it lies beside them. Without a close button the height given is 0.
    int const closeHeight = getCloseButton() ? getCloseButton()->getHeight() : 0;
    auto searchRow = GUIFrame::frame(getClientWidth() - getRightButtonsWidth(), closeHeight);
    searchRow->setLayout(LayoutRow, xy(32));
    searchRow->setLayoutAnchor(AnchorCenterX | AnchorCenterY);
    if (auto skin = Tileset::tilesetWithPattern(
            0, "static/data/gui/tilesets/general/frames/panel_dark_yellow_", 8))
        searchRow->addTileset(skin);
    searchRow->setClientMargin(xy(16), 0, 0, 0);
    options_->addWidget(searchRow, 0, options_->getWidgetCount());

    auto label = GUILabel::labelWithString(Morvik::translate("Поиск по имени или названию боя:"),
                                           "static/data/font/large.fnt", 0, 0, false);
    label->setColor(Gui::Default::Color("standart"));
    auto fieldSkin = Tileset::tilesetWithPattern(
        0, "static/data/gui/tilesets/general/edit_fields/edit_big_normal_", 8);
    // The field takes what the label and one gap leave of the row: 900 wide with a label of 400
    // and a gap of 32 gives 468. A long translation can use up the row, hence the floor of 0.
    int const fieldWidth =
        std::max(searchRow->getClientWidth() - label->getWidth() - searchRow->getLayoutSpace(), 0);
    int const fieldHeight = fieldSkin ? fieldSkin->getTilesetHeight() : 0;
    TextDecoration const decoration(false, "static/data/font/large.fnt",
                                    Gui::Default::Color("standart"));
    search_ = GUITextEdit::textEdit(engine::Size(float(fieldWidth), float(fieldHeight)), true,
                                    decoration, true);
    if (fieldSkin) search_->addTileset(fieldSkin);
    searchRow->addWidget(label);
    searchRow->addWidget(search_);

    auto boxRow = GUIFrame::frame(getClientWidth(), 0);
    boxRow->setLayout(LayoutRow, xy(32));
    boxRow->setClientMargin(xy(32), xy(16), xy(32), xy(16));
    boxRow->setLayoutAnchor(AnchorCenterY | AnchorLeft);
    boxRow->setIsAutoHeight(true);
    options_->addWidget(boxRow, 0, options_->getWidgetCount());

    using Gui::Default::Button::createThinCheckboxFrameH44;
    monsters_ = createThinCheckboxFrameH44(Morvik::translate("Бои игроков с монстрами"));
    players_ = createThinCheckboxFrameH44(Morvik::translate("Бои между игроками"));
    closed_ = createThinCheckboxFrameH44(Morvik::translate("Закрытые бои"));
    // These ticks hold only until the first onOpen, which sets all three boxes from the stored
    // settings.
    monsters_->setIsChecked(true);
    closed_->setIsChecked(true);
    for (auto const& box : {monsters_, players_, closed_}) {
        // All three boxes share the id 0, so onWidgetAction tells them apart by the sender
        // pointer.
        box->setDelegate(this, 0);
        boxRow->addWidget(box);
    }
}

void GUIAreaFightsDialog::onOpen() {
    // Subscribed before the request goes out, so the reply finds a listener.
    Model::sharedInstance()->addEventListener(kEvtFightList, this);
    core::Amf const& stored = World::sharedInstance().user().getFightListSettings();
    // With nothing stored yet all three filters are on. Once anything is stored, a missing key
    // counts as off: settings holding only showPvp = true give fights between players and neither
    // of the other two.
    bool const none = !stored.isArray() || stored.empty();
    auto flag = [&stored](char const* key) {
        core::Amf const* value = stored.find(key);
        return value && bool(*value);
    };
    showPve_ = none || flag("showPve");
    showPvp_ = none || flag("showPvp");
    showClosed_ = none || flag("showClosed");
    provider_->showPvp(showPvp_);
    provider_->showPve(showPve_);
    provider_->showClosed(showClosed_);
    // Empty only until the list arrives: applyFilter then hands over the text that is still in the
    // search field.
    provider_->setFilter(L"");
    monsters_->setIsChecked(showPve_);
    players_->setIsChecked(showPvp_);
    closed_->setIsChecked(showClosed_);

    gear_->setPosition(getClientLeft() + getClientWidth() / 2,
                       getClientBottom() + getClientHeight() / 2, AnchorCenterX | AnchorCenterY);
    // The gear is opened and the count line hidden before requestList_, because a refused request
    // runs onFightList_ at once. In the other order the gear would open after its only close and
    // stay, and the count line would be hidden again.
    gear_->open();
    list_->clear();
    status_->setIsVisible(false);
    requestList_();

    GUIWindow2::onOpen();
    Model::sharedInstance()->addEventListener(kEvtFightEntered, this);
    Model::sharedInstance()->addEventListener(kEvtSelectFight, this);
}

void GUIAreaFightsDialog::requestList_() {
    if (Morvik::Network::Default::Request::fightList() != -1) return;
    // Nothing was sent, so no reply will close the gear.
    onFightList_({});
}

void GUIAreaFightsDialog::onFightList_(EventData const& data) {
    // The selected id is copied before the old fights are cleared, so it can be compared with the
    // new ones. With "12" selected, a reply of 11 and 12 selects "12" again, while 11 and 13
    // select the empty id. Data without "fights" leaves the list empty and takes the same path.
    std::string kept = provider_->getSelectedFightId();
    gear_->close();
    provider_->clearFights();
    list_->clear();
    bool matched = false;
    if (auto const* fights = findEventData<AmfMap<AreaFight>>(data, "fights"))
        for (auto const& [key, fight] : *fights) {
            provider_->addFight(fight);
            matched = matched || fight.get<"id">() == kept;
        }
    if (!matched) kept.clear();
    selectFight(kept);
    applyFilter();
}

void GUIAreaFightsDialog::selectFight(std::string const& fightId) {
    provider_->setSelectedFight(fightId);
}

void GUIAreaFightsDialog::applyFilter() {
    status_->setIsVisible(true);
    // The filter is set before the count is read, so the number belongs to the text now in the
    // field. The rows are not redrawn here; onWidgetAction refreshes the list itself afterwards.
    if (search_) provider_->setFilter(search_->getWString());
    int const count = provider_->getCount();
    int const x = getClientLeft() + getClientWidth() / 2;
    if (count == 0) {
        // With no fights to show, the line moves from the strip to the middle of the empty list
        // area.
        status_->setPosition(x, getClientBottom() + getClientHeight() / 2,
                             AnchorCenterX | AnchorBottom);
        status_->setString(Morvik::translate("Сражений на локации с учётом фильтра нет"));
    } else {
        status_->setPosition(x, getClientBottom() + xy(16), AnchorCenterX | AnchorBottom);
        // The translation is an argument, never a pattern of its own.
        status_->setString(Morvik::format(
            "%1%: %2%", Morvik::translate("Сражений на локации с учётом фильтра"), count));
    }
}

void GUIAreaFightsDialog::onEvent(Evt evt, EventDispatcher* sender, EventData const& data) {
    if (evt == kEvtFightList)
        onFightList_(data);
    else if (evt == kEvtFightEntered)
        close();
    else if (evt == kEvtSelectFight)
        selectFight(getEventData<std::string>(data, "id", ""));
    GUIWidget::onEvent(evt, sender, data);
}

void GUIAreaFightsDialog::onWidgetAction(GUIWidget* sender, int eventId, int evt,
                                         WidgetParam param) {
    GUIWindow2::onWidgetAction(sender, eventId, evt, param);
    if (evt != EvtWidgetPush) return;
    struct Row {
        std::shared_ptr<Checkbox> const& box;
        void (AreaBattlesProvider::*show)(bool);
    };
    // Pairs each box with the provider method that takes its tick, so a push changes only the
    // filter of the box that sent it.
    for (Row const& row : {Row{monsters_, &AreaBattlesProvider::showPve},
                           Row{players_, &AreaBattlesProvider::showPvp},
                           Row{closed_, &AreaBattlesProvider::showClosed}}) {
        if (sender != row.box.get()) continue;
        // The push is handed to the box before its tick is read, so the provider gets the state
        // the box has after handling it.
        row.box->onWidgetAction(sender, eventId, evt, param);
        ((*provider_).*row.show)(row.box->getIsChecked());
    }
    UserVO& user = World::sharedInstance().user();
    // All three ticks are saved on any push, so the stored settings are complete after the first
    // one and onOpen finds every key.
    user.saveFightListSettings("showPve", monsters_->getIsChecked());
    user.saveFightListSettings("showPvp", players_->getIsChecked());
    user.saveFightListSettings("showClosed", closed_->getIsChecked());
    applyFilter();
    list_->refresh();
}

void GUIAreaFightsDialog::onClose() {
    for (Evt evt : {kEvtFightList, kEvtFightEntered, kEvtSelectFight})
        Model::sharedInstance()->removeEventListener(evt, this);
    GUIWindow2::onClose();
    list_->clear();
    // Lets go of the keyboard input, which could otherwise stay attached to the field of a closed
    // window.
    if (search_) search_->detachWithIME();
}
