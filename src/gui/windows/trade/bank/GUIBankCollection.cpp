/*
 * Builds the collection cards and keeps them in step with the player's items and purchase bonus.
 * refresh() is the one place where a card's state is decided: it reads the item cells and the
 * bonus, then has showBanner() choose the face. Model events call it, and so does clientUpdate()
 * once the bonus end time has passed; between those moments clientUpdate() only rewrites the
 * remaining time. A non-zero discount makes a discount card, which alone has the banner, while a
 * zero one gives a card with a chest button. The row and the page only create and place the cards.
 */
#include "gui/windows/trade/bank/GUIBankCollection.h"

#include "app/bus/Model.h"
#include "app/platform/XY.h"
#include "app/screen/ScreenPort.h"
#include "app/text/Format.h"
#include "app/text/Translate.h"
#include "app/text/Utils.h"
#include "app/timer/ServerTime.h"
#include "gui/controls/GUILabel.h"
#include "gui/controls/GUIListPanel.h"
#include "gui/controls/GUISeparator.h"
#include "gui/controls/GUISprite.h"
#include "gui/controls/GUISpriteButton.h"
#include "gui/core/Defaults.h"
#include "gui/core/GUIRoot.h"
#include "gui/core/Tileset.h"
#include "gui/richtext/GUICustomRichTextView.h"
#include "gui/windows/minigames/GUICollectionItems.h"
#include "gui/windows/minigames/collections/CollectionBuyController.h"
#include "messages/records/PlayerRecords.h"
#include "network/commands/GameCommands.h"
#include "templates/FeatureSettings.h"
#include "user/UserVO.h"
#include "world/Locale.h"
#include "world/World.h"

#include <algorithm>

namespace {

// These two and EvtUserChanged are named both where init_construct registers the card and in
// onEvent; an event added to one place only would have no effect.
constexpr Evt bcItemChanged = static_cast<Evt>(144);
constexpr Evt bcItemRemoved = static_cast<Evt>(145);

int bcXy(float length) {
    // The cast drops the fraction, so 12.7 becomes 12.
    return static_cast<int>(XY(length));
}

} // namespace

// ---- GUIBankCollection ----

GUIBankCollection::GUIBankCollection(Template::Collection const& collection,
                                     std::string description, int discount, int bonusItemTplId,
                                     int width)
    : collection_(collection), description_(std::move(description)), discount_(discount),
      bonusItemTplId_(bonusItemTplId), givenWidth_(width) {}

GUIBankCollection::~GUIBankCollection() = default;

// The order matters here: the width is set before the button is scaled to it, and each widget that
// refresh() touches exists before the first refresh and before the card starts listening to the
// model.
void GUIBankCollection::init_construct() {
    GUIFrame::init_construct();
    int width = givenWidth_;
    if (isDiscountCard()) {
        bannerBackground_ =
            GUIBatchSprite::batchSprite("static/data/gui/bank/back_discount.png", 1);
        // Scaled before its width is read, so the card is at least as wide as the enlarged banner:
        // a given width of 500 and a picture 400 wide, enlarged to 600, make a card of 600.
        // buildBanner_ uses the same factor of 1.5 for its offsets.
        bannerBackground_->setImageScale(1.5f);
        width = std::max(width, bannerBackground_->getWidth());
    }
    setWidth(width);
    setLayout(LayoutColumn, bcXy(8));
    setIsAutoHeight(true);
    int const margin = bcXy(16);
    setClientMargin(margin, margin, margin, margin);
    collectionId_ = collection_.get<"id">();

    headingLabel_ = GUILabel::labelWithString(Morvik::translate("Коллекция") + "\"" +
                                                  collection_.get<"title">() + "\"",
                                              "static/data/font/large.fnt", 0, 0, false);
    headingLabel_->setColor(Gui::Default::Color("title"));
    addWidget(headingLabel_, 0, getWidgetCount());

    // The cells get a pointer to the card's own copy of the collection, not to the constructor's
    // argument. collection_ is declared before collectionItems_, so it is destroyed after the card
    // lets go of the cells; keep that order.
    collectionItems_ =
        GUICollectionItems::collectionItems(&collection_, "static/data/gui/bottom/bottom_cell.png");
    addWidget(collectionItems_, 0, getWidgetCount());

    separator_ =
        GUISeparator::createWithImage("static/data/gui/separators/horizontal_yellow.png", 0, false);
    addWidget(separator_, 0, getWidgetCount());

    statusRow_ = GUIFrame::frameAuto();
    statusRow_->setLayout(LayoutRow, 0);
    // Room is kept free in the status row only on a card with a bonus item; id 0 leaves no margin.
    statusRow_->setClientMargin(0, 0, bonusItemTplId_ ? bcXy(160) : 0, 0);
    statusLabel_ = GUILabel::labelWithString(" ", "static/data/font/normal.fnt", 0, 0, false);
    statusRow_->addWidget(statusLabel_);
    addWidget(statusRow_, 0, getWidgetCount());

    exchangeButton_ = GUISpriteButton::buttonWithName("static/data/gui/bank/btnBigGreenBank.png");
    exchangeButton_->setDelegate(this, 0);
    // A picture not there yet has no width: the button keeps its own scale.
    if (float const pictureWidth = exchangeButton_->getSpriteWidth(); pictureWidth > 0)
        exchangeButton_->setSpriteScaleX((getClientWidth() - XY(80)) / pictureWidth);
    addWidget(exchangeButton_, 0, getWidgetCount());

    // Reads the exchange button's size and position, so it comes after the button has been scaled
    // and added.
    buildOverlay_();

    if (auto skin = Tileset::tilesetWithPattern(
            0, "static/data/gui/tilesets/general/frames/panel_yellow_", 8))
        addTileset(skin);

    // Must precede refresh(), which goes through showBanner() and uses the banner's frame and
    // picture without a null check on a discount card.
    if (isDiscountCard()) buildBanner_();

    refresh();
    auto const& model = Model::sharedInstance();
    for (Evt evt : {EvtUserChanged, bcItemChanged, bcItemRemoved})
        model->addEventListener(evt, this);
}

// Lays a pinned frame over the exchange button, with the discount or the chest at its right and
// the description in the width that remains. It is a separate widget, so showBanner() has to hide
// it along with the button.
void GUIBankCollection::buildOverlay_() {
    int const side = bcXy(20);
    buttonOverlay_ = GUIFrame::frame(exchangeButton_->getWidth(), exchangeButton_->getHeight());
    buttonOverlay_->setClientMargin(side, 0, side, 0);
    buttonOverlay_->setIsPined(true);
    buttonOverlay_->setPosition(exchangeButton_->getLeft(), exchangeButton_->getBottom(),
                                AnchorLeft | AnchorBottom);
    GUIFrame& overlay = *buttonOverlay_;
    int taken = 0;
    if (isDiscountCard()) {
        auto value = GUILabel::labelWithString(std::to_string(discount_) + "%",
                                               "static/data/font/huge_outlined.fnt", 0, 0, false);
        value->setColor(Gui::Default::Color("lightGreen"));
        value->setIsPined(true);
        value->setPosition(overlay.getWidth() - bcXy(80) - overlay.getClientRight(),
                           overlay.getHeight() / 2, AnchorRight | AnchorCenterY);
        overlay.addWidget(value);
        // The sum is the value's width, its offset of 80 and one side as a gap. With a client
        // width of 460, a side of 20 and a value 90 wide, 190 is taken and the description gets
        // 270.
        taken = side + value->getWidth() + bcXy(80);
    } else {
        chestButton_ = GUISpriteButton::buttonWithName("static/data/gui/bank/bank_chest.png");
        // The tag comes back as eventId in onWidgetAction. A discount card never gets here, so its
        // chestButton_ stays null.
        chestButton_->setDelegate(this, kChestTag);
        chestButton_->setIsPined(true);
        chestButton_->setPosition(overlay.getWidth() - overlay.getClientRight(),
                                  overlay.getClientBottom(), AnchorRight | AnchorBottom);
        overlay.addWidget(chestButton_);
        taken = side + chestButton_->getWidth();
    }
    // Created without text, which refresh() fills in. The width is held at zero or above in case
    // the value or chest takes more than the client width.
    descriptionLabel_ =
        GUILabel::labelWithString("", "static/data/font/normal_outlined.fnt",
                                  std::max(overlay.getClientWidth() - taken, 0), 1, false);
    descriptionLabel_->setColor(Gui::Default::Color("lightGreen"));
    descriptionLabel_->setIsPined(true);
    descriptionLabel_->setPosition(overlay.getClientLeft(), overlay.getHeight() / 2,
                                   AnchorLeft | AnchorCenterY);
    overlay.addWidget(descriptionLabel_);
    addWidget(buttonOverlay_, 0, 0);
}

// Builds the second face of a discount card, measured from the background that init_construct has
// already enlarged. The pieces are pinned at fixed places in the frame; the picture and the text
// are filled in later by showBanner() and writeBannerText_().
void GUIBankCollection::buildBanner_() {
    int const width = bannerBackground_->getWidth();
    int const height = bannerBackground_->getHeight();
    bannerFrame_ = GUIFrame::frame(width, height);
    bannerBackground_->setIsPined(true);
    bannerBackground_->setPosition(0, 0, AnchorLeft | AnchorBottom);
    bannerFrame_->addWidget(bannerBackground_);
    auto title =
        GUISprite::spriteWithName(Morvik::Locale::localizedResource("gui/text_discount.png"));
    title->setIsPined(true);
    title->setPosition(width / 2, height - 1.5f * XY(16), AnchorCenterX | AnchorTop);
    bannerFrame_->addWidget(title);
    bannerPicture_ = GUISprite::spriteWithName("");
    bannerPicture_->setIsPined(true);
    bannerPicture_->setPosition(width / 2, height / 2 - 1.5f * XY(16),
                                AnchorCenterX | AnchorCenterY);
    bannerFrame_->addWidget(bannerPicture_);
    // The text is narrower than the banner by 1.5 times 160 units: if XY leaves 160 unchanged, a
    // banner 900 wide gives 900 - 240 = 660. A narrower banner than that margin gives 0, not a
    // negative width.
    bannerText_ = GUICustomRichTextView::customRichText(
        {static_cast<float>(std::max(width - static_cast<int>(1.5f * XY(160)), 0)), 0});
    // A copy of the view's current decoration is changed and pushed, so whatever is not set here
    // keeps its value.
    TextDecoration decoration = bannerText_->getDecoration();
    decoration.setFontFace("static/data/font/huge_outlined.fnt");
    decoration.color = engine::Color3B{199, 212, 72};
    decoration.align = 2;
    decoration.valign = 2;
    bannerText_->pushDecoration(decoration);
    bannerText_->setIsPined(true);
    bannerText_->setPosition(width / 2, 1.5f * XY(64), AnchorCenterX | AnchorCenterY);
    bannerFrame_->addWidget(bannerText_);
    bannerFrame_->setIsVisible(false);
    addWidget(bannerFrame_, 0, 0);
}

// Takes effect at once, and showBanner() applies the same rule at each later change, so the order
// of the two calls does not matter.
void GUIBankCollection::setHideInactive(bool hide) {
    hideInactive_ = hide;
    setIsVisible(!hideInactive_ || active_);
}

// False without a bonus, and also at the very second it expires, since the comparison is strict.
// clientUpdate() draws the line at the same point.
bool GUIBankCollection::bonusRuns_() const {
    UserMoneyBonus const* bonus = World::sharedInstance().user().getMoneyBonus();
    return bonus && bonus->getExpireTime() > Morvik::ServerTime::now();
}

// Works out the whole state afresh, so it can be called at any time after construction and any
// number of times.
void GUIBankCollection::refresh() {
    collectionItems_->refresh();
    // A collection without items has nothing to exchange.
    complete_ = collectionItems_->isComplete() && !collectionItems_->getCells().empty();
    // Zero means that no countdown runs. Were an expired time left here, clientUpdate() would call
    // refresh() on every frame.
    bonusEndTime_ = 0;
    if (isDiscountCard() && bonusRuns_()) {
        UserMoneyBonus const* bonus = World::sharedInstance().user().getMoneyBonus();
        bonusEndTime_ = bonus->getExpireTime();
        showBanner(true, bonus->getBonus());
        // The normal face is hidden now, so its labels and button are left as they were; the
        // refresh at the bonus's end brings them up to date.
        return;
    }
    showBanner(false, 0);
    if (complete_) {
        statusLabel_->setString(Morvik::translate("Можно собрать коллекцию"));
        statusLabel_->setColor(Gui::Default::Color("title"));
    } else {
        statusLabel_->setString(Morvik::translate("Недостаточно элементов"));
        statusLabel_->setColor(engine::Color3B{255, 0, 0});
    }
    descriptionLabel_->setString(description_);
    exchangeButton_->setIsEnabled(complete_);
}

// Switches a discount card between its two faces. On other cards it changes only active_ and the
// card's visibility, as they have no banner.
void GUIBankCollection::showBanner(bool show, int bonusPercent) {
    // The text is written on the first frame of each showing.
    if (show && !active_) countdown_ = 0;
    // Set after the test above, which needs the old value: a refresh during a running bonus must
    // not restart the countdown.
    active_ = show;
    if (isDiscountCard()) {
        for (GUIWidget* face : std::initializer_list<GUIWidget*>{
                 headingLabel_.get(), collectionItems_.get(), separator_.get(), statusRow_.get(),
                 exchangeButton_.get(), buttonOverlay_.get()})
            face->setIsVisible(!show);
        if (show)
            hideTileset(0);
        else
            showTileset(0);
        bannerFrame_->setIsVisible(show);
        if (show) {
            // The percentage picks the picture: 50 gives "static/data/gui/bank/plus50.png".
            bannerPictureName_ = Morvik::format("static/data/gui/bank/plus%i.png", bonusPercent);
            bannerPicture_->setSprite(bannerPictureName_, false);
        }
    }
    // Under hideInactive_ this hides the whole card. It still listens to the model, so a user
    // change that brings a bonus shows it again.
    setIsVisible(!hideInactive_ || active_);
}

void GUIBankCollection::writeBannerText_() {
    if (!bannerText_) return;
    UserMoneyBonus const* bonus = World::sharedInstance().user().getMoneyBonus();
    // The difference is a double and is clamped to the int range before it is turned into text.
    std::string const left = Utils::secondsToStr(
        Utils::toIntClamped(bonusEndTime_ - Morvik::ServerTime::now()), true, 2);
    std::string text;
    if (bonus && bonus->getLimit() != 0) {
        // The largest bonus is the percentage of the limit: 50 and 1000 give 0.5 * 1000 = 500.
        // Dividing by 100.0 keeps the fraction, which whole-number division would cut to 0. A
        // limit of 0 means no maximum is named.
        int const most = Utils::toIntClamped(bonus->getBonus() / 100.0 * bonus->getLimit());
        text =
            Morvik::format(Morvik::translate("Максимальный бонус %s будет действовать в течении "),
                           "{real " + std::to_string(most) + "}") +
            left;
    } else {
        text = Morvik::translate("Бонус будет действовать в течении ") + left;
    }
    bannerText_->setText(text, 0, false);
}

// While the bonus runs, counts down to the next rewriting of the text; once the end time has
// passed, refreshes a single time, because refresh() clears that time or takes a later one.
void GUIBankCollection::clientUpdate(float dt) {
    if (bonusEndTime_ > Morvik::ServerTime::now()) {
        countdown_ -= dt;
        if (countdown_ < 0) {
            // Set to 1, not increased by 1, so a long frame is followed by one rewriting and not
            // by several to catch up.
            countdown_ = 1;
            writeBannerText_();
        }
    } else if (bonusEndTime_ > 0) {
        refresh();
    }
    GUIFrame::clientUpdate(dt);
}

void GUIBankCollection::onEvent(Evt evt, EventDispatcher* sender, EventData const& data) {
    if (evt == EvtUserChanged || evt == bcItemChanged || evt == bcItemRemoved) refresh();
    GUIFrame::onEvent(evt, sender, data);
}

// Handles pushes of the card's two buttons and leaves everything else to GUIFrame. The sender is
// checked for null first, as a null sender would otherwise equal the missing chest button of a
// discount card.
void GUIBankCollection::onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam param) {
    if (evt == EvtWidgetPush && sender && sender == exchangeButton_.get()) {
        // complete_ is the value from the last refresh, not a new check of the player's items.
        Modules::Collections::exchangeCollection(collectionId_, complete_);
        return;
    }
    if (evt == EvtWidgetPush && eventId == kChestTag && sender && sender == chestButton_.get()) {
        // Without a bonus item the push is still consumed, but nothing opens.
        if (bonusItemTplId_ != 0)
            if (auto root = GUIRoot::current())
                root->openItemInfo({{"itemTplId", bonusItemTplId_}});
        return;
    }
    GUIFrame::onWidgetAction(sender, eventId, evt, param);
}

// ---- GUIBankCollections ----

GUIBankCollections::GUIBankCollections(int width) : width_(width) {}

void GUIBankCollections::init_construct() {
    GUIFrame::init_construct();
    int const space = bcXy(8);
    setLayout(LayoutRow, space);
    // Width and margins are set before getClientWidth() is read for the cards below. For example,
    // a client width of 801 and a space of 8 give 400 + 4 = 404 per card, which a discount card
    // may exceed to fit its banner.
    setWidth(width_);
    setIsAutoHeight(true);
    setClientMargin(bcXy(40), bcXy(20), bcXy(40), bcXy(20));
    // Half the row plus half a space, each half truncated, as the cards
    // have always been laid out.
    int const cardWidth = getClientWidth() / 2 + space / 2;
    World const& world = World::sharedInstance();
    PaymentSettings const& settings = world.getPaymentSettings();
    // The discount card gets item id 0 and the bonus card gets discount 0; that zero is what makes
    // the second one a chest card.
    if (auto const* discount = world.getCollectionById(settings.get<"discountCollection">()))
        addWidget(GUIBankCollection::bankCollection(*discount,
                                                    settings.get<"discountDescription">(),
                                                    settings.get<"discountValue">(), 0, cardWidth),
                  0, 0);
    if (auto const* bonus = world.getCollectionById(settings.get<"bonusCollection">()))
        addWidget(GUIBankCollection::bankCollection(*bonus, settings.get<"bonusDescription">(), 0,
                                                    settings.get<"bonusItemTplId">(), cardWidth),
                  0, 0);
}

// ---- GUICollectionsPage ----

GUICollectionsPage::GUICollectionsPage(std::shared_ptr<GUILabel> titleLabel)
    : GUIPropertyPage("static/data/gui/bank/icon_bank3.png", Morvik::translate("Коллекции")),
      titleLabel_(std::move(titleLabel)) {}

void GUICollectionsPage::onLoad() {
    // The label comes from the page's creator and may be null; the page then loads without setting
    // a title.
    if (titleLabel_) titleLabel_->setString(Morvik::translate("Коллекции"));
    setLayout(LayoutColumn, 0);
    setLayoutAnchor(AnchorCenterX | AnchorCenterY);
    auto list = GUIListPanel::listPanel(true, false);
    // Sized before getListClientWidth() is read, since the row of cards takes its width from the
    // list.
    list->setWidthAndHeight(getClientWidth(), getClientHeight());
    addWidget(list);
    list->addListItem(GUIBankCollections::bankCollections(list->getListClientWidth()));
}

void GUICollectionsPage::onUnload() {
    // The list is kept in no field, and onLoad builds a new one each time; without this, a second
    // load would add another list beside the first.
    removeAllWidgets();
}
