// GUIProfAlt: construction, opening, its sections, events and the action
// button. refresh is in GUIProfAltRefresh.cpp, the container of several
// points in GUIProfAltFrame.cpp. GL thread only.
#include "gui/windows/professions/GUIProfAlt.h"

#include "app/bus/EventRead.h"
#include "app/bus/Model.h"
#include "app/platform/XY.h"
#include "app/text/Format.h"
#include "app/text/Translate.h"
#include "app/text/Utils.h"
#include "app/timer/ServerTime.h"
#include "gui/controls/GUIFrameButton.h"
#include "gui/controls/GUILabel.h"
#include "gui/controls/GUILazySprite.h"
#include "gui/controls/GUISprite.h"
#include "gui/core/Defaults.h"
#include "gui/core/Tileset.h"
#include "gui/richtext/GUICustomRichTextView.h"
#include "gui/windows/WindowsScreenPort.h"
#include "messages/records/FarmRecords.h"
#include "messages/records/ItemTplRecords.h"
#include "network/commands/FarmingCommands.h"
#include "network/commands/GameCommands.h"
#include "templates/BotTpl.h"
#include "user/UserFarmPointVO.h"
#include "user/UserVO.h"
#include "world/World.h"

#include <algorithm>

namespace {

// Fills and drives a popup about one farm point. openWithFarmPointId stores the id, starts
// listening and calls refresh, whose result decides whether the window opens. The init methods
// each build one section on createFrame, and clear removes them all. Farm point events for the
// stored id call refresh again, while clientUpdate runs the countdowns. A press of the button goes
// through onWidgetAction, partly on to autoAction; the reply to a watering is matched by
// requestSeq_ and comes back as a farm point change.
constexpr Evt EvtFarmPointChanged = static_cast<Evt>(141);
constexpr Evt EvtFarmPointArrived = static_cast<Evt>(142);
constexpr Evt EvtWaterReply = static_cast<Evt>(210);
constexpr char kSectionSkin[] = "static/data/gui/panels/ListFrame";
constexpr char kAltFont[] = "static/data/font/normal.fnt";
constexpr char kAltBoldFont[] = "static/data/font/normal_bold.fnt";
constexpr char kButtonSkin[] =
    "static/data/gui/tilesets/general/buttons/btn_light_green_shadow_h34_";

int altXY(float length) {
    // The scaled length is cut to a whole number, not rounded.
    return int(XY(length));
}

// The text with its countdown: "text 1 ч. 5 мин.".
std::string withTimeLeft(std::string const& text, int seconds) {
    return text + " " + Utils::secondsToStr(seconds, false, 2);
}

// The whole seconds to an end time of the server's clock, as the countdowns
// show them at their start.
int secondsLeft(int endTime) {
    // The fraction is cut off and a past time gives 0: an end of 1000 at server time 994.6 gives
    // 5, and at 1003 gives 0.
    return std::max(0, int(double(endTime) - Morvik::ServerTime::now()));
}

} // namespace

GUIProfAlt::GUIProfAlt() : GUIWindow2("profAlt", Plain) {}

GUIProfAlt::~GUIProfAlt() {
    if (icon_) icon_->removeEventListener(EvtSpriteImageSet, this);
    auto const& model = Model::sharedInstance();
    model->removeEventListener(EvtFarmPointChanged, this);
    model->removeEventListener(EvtFarmPointArrived, this);
    // onClose leaves this listener on so that a reply can arrive after closing; if none came, it
    // is removed here.
    model->removeEventListener(EvtWaterReply, this);
}

void GUIProfAlt::init_construct() {
    GUIWindow2::init_construct();
    setWidthAndHeight(altXY(FIXED_WIDTH), 0);
    setLayout(LayoutColumn, 0);
    setLayoutAnchor(AnchorLeft | AnchorBottom);
    setIsAutoHeight(true);
    setIsCloseButton(false);
    icon_ = GUILazySprite::lazySprite("", 0);
    // The icon stays hidden until its picture is set; EvtSpriteImageSet then leads to maskIcon_,
    // which shows it.
    icon_->setIsHidden(true);
    icon_->setIsPined(true);
    icon_->addEventListener(EvtSpriteImageSet, this);
    addWidget(icon_, 3);
    avatarCircle_ = GUISprite::spriteWithName("static/data/gui/toppanel/avatarCircle.png");
    avatarCircle_->setIsPined(true);
    addWidget(avatarCircle_, 2);
}

// ---- Opening ----

void GUIProfAlt::openWithFarmPointId(int farmPointId, engine::Point const& screenPoint) {
    inAltFrame_ = false;
    auto const screen = WindowsScreenPort::current();
    if (!screen) return;
    engine::Point const at = screen->convertToGuiSpace(screenPoint);
    setIsAutoHeight(true);
    // Forgets a watering reply still awaited for an earlier point. onEvent applies a matching
    // reply to the current farmPointId_, so an old number would mark the wrong point as watered.
    requestSeq_ = -1;
    farmPointId_ = farmPointId;
    listen_(true);
    engine::Rect const client = screen->getGuiClientRect();
    // The anchor is chosen so that the window extends from the tapped point towards the middle of
    // the screen. In a client area 1000 wide starting at 0, x = 700 anchors the right edge and x =
    // 300 the left; exactly 500 counts as left. The vertical choice works the same way, with the
    // exact middle counting as top.
    int const horizontal =
        at.x > client.getMinX() + client.size.width / 2 ? AnchorRight : AnchorLeft;
    int const vertical =
        at.y < client.getMinY() + client.size.height / 2 ? AnchorBottom : AnchorTop;
    setPosition(int(at.x), int(at.y), horizontal | vertical);
    // When refresh returns false, a closed window gives its listeners back, while one already open
    // keeps them and can still follow its point.
    if (refresh())
        open();
    else if (!isOpen())
        listen_(false);
}

// Covers only the two farm point events. The watering reply has its own listener, added by
// autoAction and removed when the reply is handled.
void GUIProfAlt::listen_(bool on) {
    auto const& model = Model::sharedInstance();
    if (on) {
        model->addEventListener(EvtFarmPointArrived, this);
        model->addEventListener(EvtFarmPointChanged, this);
    } else {
        model->removeEventListener(EvtFarmPointArrived, this);
        model->removeEventListener(EvtFarmPointChanged, this);
    }
    listening_ = on;
}

// ---- Sections ----

std::string GUIProfAlt::qualityColor_(int qualityId) {
    Quality const* quality = World::sharedInstance().getQualityById(qualityId);
    // An unknown quality gives an empty string, which initItemsFrame takes as the sign to skip the
    // entry.
    return quality ? quality->getColor().format(HtmlColor::Hash) : std::string();
}

std::shared_ptr<GUIFrame> GUIProfAlt::createFrame() {
    auto frame = GUIFrame::frame(getClientWidth(), 0);
    frame->setIsAutoHeight(true);
    frame->addTileset(Tileset::tilesetWithPattern(0, kSectionSkin, 8));
    int const m = altXY(16);
    frame->setClientMargin(m, m, m, m);
    frame->setLayout(LayoutColumn, 0);
    // Each section goes in at index 0, ahead of those already there, so the order in which the
    // init methods are called decides the order of the sections.
    addWidget(frame, 0, 0);
    return frame;
}

std::shared_ptr<GUICustomRichTextView> GUIProfAlt::richText_(GUIFrame& frame) {
    auto view = GUICustomRichTextView::customRichText({float(frame.getClientWidth()), 0});
    // Only the colour of the view's own decoration is changed. It is pushed before the view is
    // returned, so the text the caller sets uses it.
    TextDecoration decoration = view->getDecoration();
    decoration.color = Gui::Default::Color("standart");
    view->pushDecoration(decoration);
    frame.addWidget(view, 0);
    return view;
}

void GUIProfAlt::initCaption(std::string const& icon, std::string const& title,
                             std::string const& caption, int countdownEnd) {
    if (icon_) {
        // Undoes the flip that maskIcon_ applied for the previous picture.
        icon_->setSpriteFlipY(false);
        if (!icon_->loadImage(icon, 0)) icon_->setIsHidden(true);
    }
    captionFrame_ = createFrame();
    captionFrame_->setLayoutAnchor(AnchorCenterX | AnchorCenterY);
    int const m = altXY(16);
    // Replaces the even margin from createFrame to leave room for the icon and ring, which
    // placeIcon_ centres 32 from the edge. The label width must be read after this, or the text
    // would be measured too wide.
    captionFrame_->setClientMargin(altXY(90), m, m, m);
    int const width = captionFrame_->getClientWidth();
    captionLabel_ = GUILabel::labelWithString(caption, kAltFont, width, 1, false);
    captionLabel_->setColor(Gui::Default::Color("standart"));
    captionLabel_->setOpacity(204);
    captionFrame_->addWidget(captionLabel_, 0);
    if (countdownEnd > 0) {
        captionTimer_.init(countdownEnd);
        // The timer holds the label weakly, so it neither keeps a removed label alive nor writes
        // to it. The plain caption is captured by value, so each tick appends the time to the
        // original text and not to the last countdown.
        std::weak_ptr<GUILabel> label = captionLabel_;
        captionTimer_.setOnTimerFunction([label, caption](int seconds) {
            if (auto shown = label.lock()) shown->setString(withTimeLeft(caption, seconds));
        });
        // Shows the remaining time at once instead of waiting for the first tick.
        captionLabel_->setString(withTimeLeft(caption, secondsLeft(countdownEnd)));
    }
    titleLabel_ = GUILabel::labelWithString(title, kAltBoldFont, width, 1, false);
    titleLabel_->setColor(Gui::Default::Color("standart"));
    captionFrame_->addWidget(titleLabel_, 0);
}

// With a bot the list is made of that bot's farm entries, one for each matching template and known
// quality, and the yields are ignored. Without a bot it lists the yields.
void GUIProfAlt::initItemsFrame(std::string const& caption, Yields const& yields,
                                BotTpl const* bot) {
    World& world = World::sharedInstance();
    itemsFrame_ = createFrame();
    std::string text = Morvik::format("<b>%s:</b> ", RichText::escape(caption));
    itemsText_ = richText_(*itemsFrame_);
    if (bot) {
        for (auto const& [id, farmBot] : world.getFarmBots()) {
            if (farmBot.get<"botTplId">() != bot->get<"id">()) continue;
            std::string const color = qualityColor_(farmBot.get<"quality">());
            if (color.empty()) continue;
            text += Morvik::format("{sys %s [%ld], %s}", RichText::escape(bot->get<"title">()),
                                   long(bot->get<"level">()), color);
            itemsText_->setText(text, 0, false);
        }
        return;
    }
    bool any = false;
    for (auto const& [qualityId, title] : yields) {
        std::string const color = qualityColor_(qualityId);
        if (color.empty()) continue;
        text += Morvik::format("{sys %s, %s}", RichText::escape(title), color) + ", ";
        any = true;
    }
    // Cuts the ", " left after the last entry, so "a, b, " becomes "a, b". With no entries the
    // same cut would take the end of the closing bold tag, hence the test.
    if (any) text.resize(text.size() - 2);
    itemsText_->setText(text, 0, false);
}

void GUIProfAlt::initDescriptionFrame(std::string const& text) {
    descriptionFrame_ = createFrame();
    descriptionText_ = richText_(*descriptionFrame_);
    descriptionText_->setText(text, 0, false);
}

void GUIProfAlt::initQuantityFrame(std::string const& text) {
    quantityFrame_ = createFrame();
    quantityText_ = richText_(*quantityFrame_);
    quantityText_->setText(text, 0, false);
}

void GUIProfAlt::initTextFrame(std::string const& text, bool bold, engine::Color3B const& color,
                               int countdownEnd) {
    textFrame_ = createFrame();
    textFrame_->setLayoutAnchor(bold ? AnchorCenterX | AnchorCenterY : AnchorLeft | AnchorCenterY);
    textLabel_ = GUILabel::labelWithString(text, bold ? kAltBoldFont : kAltFont,
                                           textFrame_->getClientWidth(), 0, false);
    textLabel_->setColor(color);
    textFrame_->addWidget(textLabel_, 0);
    // An end time of 0 means a text without countdown; otherwise the label gets its first value
    // here and later ones from the timer.
    if (countdownEnd != 0) {
        textTimer_.init(countdownEnd);
        std::weak_ptr<GUILabel> label = textLabel_;
        textTimer_.setOnTimerFunction([label, text](int seconds) {
            if (auto shown = label.lock()) shown->setString(withTimeLeft(text, seconds));
        });
        textLabel_->setString(withTimeLeft(text, secondsLeft(countdownEnd)));
    }
}

void GUIProfAlt::initImproveFrame(std::string const& text, int countdownEnd) {
    improveFrame_ = createFrame();
    improveFrame_->setLayoutAnchor(AnchorLeft | AnchorCenterY);
    improveText_ = richText_(*improveFrame_);
    if (countdownEnd == 0) return;
    improveTimer_.init(countdownEnd);
    std::weak_ptr<GUICustomRichTextView> view = improveText_;
    // The first display and the ticks share this function, so both put the time in brackets after
    // the same text.
    auto show = [text](GUICustomRichTextView& shown, int seconds) {
        shown.setText(text + " (" + Utils::secondsToStr(seconds, false, 2) + ")", 0, false);
    };
    improveTimer_.setOnTimerFunction([view, show](int seconds) {
        if (auto shown = view.lock()) show(*shown, seconds);
    });
    show(*improveText_, secondsLeft(countdownEnd));
}

void GUIProfAlt::initAction(std::string const& text) {
    // Removes an earlier button section first, so the button can be replaced without rebuilding
    // the other sections.
    drop_(actionFrame_);
    actionFrame_ = createFrame();
    auto row = GUIFrame::frame();
    row->setLayout(LayoutRow, altXY(6));
    row->setLayoutAnchor(AnchorCenterX | AnchorCenterY);
    row->setIsAutoWidth(true);
    row->setIsAutoHeight(true);
    auto label = GUILabel::labelWithString(text, kAltFont, 0, 0, false);
    label->setColor(Gui::Default::Color("standart"));
    row->addWidget(label, 0);
    auto button = GUIFrameButton::buttonWithWidget(kButtonSkin, row);
    // The tag comes back as eventId in onWidgetAction, which ignores actions with another one.
    button->setDelegate(this, kActionTag);
    actionFrame_->addWidget(button, 0);
    actionButton_ = button;
}

// Takes the member by reference so that it ends up null along with the widget's removal; a section
// that was not built is skipped.
void GUIProfAlt::drop_(std::shared_ptr<GUIFrame>& frame) {
    if (!frame) return;
    removeWidget(frame);
    frame.reset();
}

// Besides the frames it resets the pointers to the labels and texts inside them. Otherwise those
// members would keep removed widgets alive, and the weak pointers in the timers would still find
// them.
void GUIProfAlt::clear() {
    drop_(actionFrame_);
    actionButton_.reset();
    drop_(textFrame_);
    textLabel_.reset();
    drop_(improveFrame_);
    improveText_.reset();
    drop_(captionFrame_);
    captionLabel_.reset();
    titleLabel_.reset();
    drop_(itemsFrame_);
    itemsText_.reset();
    drop_(descriptionFrame_);
    descriptionText_.reset();
    drop_(quantityFrame_);
    quantityText_.reset();
    textTimer_.stop();
    improveTimer_.stop();
    captionTimer_.stop();
    if (icon_) icon_->loadImage("", 0);
}

void GUIProfAlt::placeIcon_() {
    int const x = altXY(32);
    // Measured from the window's height, so this has to run again whenever the height changes. At
    // XY scale 1 a height of 400 puts both centres at y = 368.
    int const y = getHeight() - altXY(32);
    avatarCircle_->setPosition(x, y, AnchorCenterX | AnchorCenterY);
    icon_->setPosition(x, y, AnchorCenterX | AnchorCenterY);
}

// The icon drawn through the round mask into a texture of its own, scaled
// into the ring.
void GUIProfAlt::maskIcon_() {
    icon_->setIsHidden(false);
    auto mask = GUISprite::spriteWithName("static/data/gui/toppanel/avatarMaskSmall.png");
    // Both scales go back to 1 so that the widths compared next are those of the pictures
    // themselves. An icon 128 wide with a mask 64 wide then scales the mask by 2; a width of 0 is
    // left out to avoid dividing by it.
    mask->setSpriteScale(1);
    icon_->setSpriteScale(1);
    if (float const maskWidth = mask->getSpriteWidth(); maskWidth > 0)
        mask->setSpriteScale(icon_->getSpriteWidth() / maskWidth);
    // These blend factors multiply what is drawn by the alpha already in the target and discard
    // the target's colour, so the mask's alpha cuts the icon's shape. If merging gives no texture,
    // the icon keeps its own picture.
    if (auto merged = GUISprite::mergeSprites(mask.get(), icon_.get(), {GL_DST_ALPHA, GL_ZERO}))
        icon_->setSpriteWithTexture(merged, true);
    // The width is read after the texture may have been replaced: a ring 96 wide and an icon 128
    // wide give a scale of 0.75.
    if (float const iconWidth = icon_->getWidth(); iconWidth > 0)
        icon_->setSpriteScale(float(avatarCircle_->getWidth()) / iconWidth);
    icon_->setSpriteFlipY(true);
}

// ---- Events and actions ----

void GUIProfAlt::onEvent(Evt evt, EventDispatcher* sender, EventData const& data) {
    auto const& model = Model::sharedInstance();
    if (evt == EvtSpriteImageSet && icon_ && sender == icon_.get()) {
        maskIcon_();
    } else if (sender == model.get() &&
               (evt == EvtFarmPointChanged || evt == EvtFarmPointArrived)) {
        // An event without an id reads as 0, and the last test keeps that from matching a window
        // that has no point yet.
        if (listening_ && getEventData<int>(data, "id", 0) == farmPointId_ && farmPointId_ != 0)
            refresh();
    } else if (sender == model.get() && evt == EvtWaterReply) {
        UserVO& user = World::sharedInstance().user();
        auto own = user.getUserFarmPointById(farmPointId_);
        // The test against -1 comes first because a reply without a number also reads as -1 and
        // would otherwise match when nothing is awaited. The player's point is looked up on
        // arrival, since it may no longer exist.
        if (requestSeq_ != -1 && getEventData<int>(data, "seq", -1) == requestSeq_ && own) {
            model->removeEventListener(EvtWaterReply, this);
            requestSeq_ = -1;
            own->setWatered(true);
            own->updateStatus();
            // The change is announced as an event and not by calling refresh, so other listeners
            // learn of it too; this window redraws only if it is still listening.
            model->scheduleEvent(EvtFarmPointChanged, {{"id", farmPointId_}});
        }
    }
    GUIWindow2::onEvent(evt, sender, data);
}

void GUIProfAlt::clientUpdate(float dt) {
    // A closed or hidden window does not spend time rewriting its countdowns.
    if (isOpen() && !getIsHidden()) {
        textTimer_.update();
        improveTimer_.update();
        captionTimer_.update();
    }
    GUIWindow2::clientUpdate(dt);
}

void GUIProfAlt::onClose() {
    GUIWindow2::onClose();
    setIsAutoHeight(false);
    clear();
    textTimer_.stop();
    improveTimer_.stop();
    captionTimer_.stop();
    // The watering listener is deliberately not touched: the button closes the window right after
    // sending, before the reply is handled.
    listen_(false);
}

void GUIProfAlt::onWidgetAction(GUIWidget* /*sender*/, int eventId, int evt,
                                WidgetParam /*param*/) {
    if (eventId != kActionTag || evt != EvtWidgetPush) return;
    World& world = World::sharedInstance();
    // The point and its farm are looked up afresh by id at each press; if the point is unknown,
    // farm_ becomes null too.
    farmPoint_ = world.getFarmPointById(farmPointId_);
    farm_ = farmPoint_ ? world.getFarmById(farmPoint_->get<"farmId">()) : nullptr;
    // For an empty point the button leads to another window, and only on farms that need a net:
    // the seed window if netItemId_ is set, else the net window.
    if (stateName_.empty() || stateName_ == "empty") {
        if (!farm_ || !farm_->get<"needNet">() || !farmPoint_) return;
        auto const screen = WindowsScreenPort::currentOrNone();
        if (!netItemId_.empty())
            screen->showFarmSeedWindow(*farmPoint_);
        else
            screen->showNetWindow(*farmPoint_);
        close();
        return;
    }
    // The window stays open when autoAction sent nothing.
    if (autoAction()) close();
}

bool GUIProfAlt::autoAction() {
    namespace Request = Morvik::Network::Default::Request;
    // Ready and dead points are both gathered, with the last argument false for ready and true for
    // dead. Neither waits for a reply here, so requestSeq_ is left alone.
    if (stateName_ == "ready") {
        gatherFarmPointCmd(farmPointId_, false);
        return true;
    }
    if (stateName_ == "dead") {
        Request::gatherFarmPoint(farmPointId_, true);
        return true;
    }
    if (stateName_ != "grow" || !canWater_) return false;
    auto own = World::sharedInstance().user().getUserFarmPointById(farmPointId_);
    // Watering is refused until the server clock reaches the watering time: with a time of 1000, a
    // press at 999.5 does nothing and one at 1000 is sent.
    if (!own || double(own->getWateringTime()) - Morvik::ServerTime::now() > 0) return false;
    // The number the send returns: a refused send (-1) leaves nothing to
    // wait for.
    int const seq = Request::waterFarmPoint(farmPointId_);
    if (seq == -1) return false;
    // The number and the listener are set only after a successful send, so a refused one leaves no
    // wait behind. onEvent compares this number with the reply's "seq".
    requestSeq_ = seq;
    Model::sharedInstance()->addEventListener(EvtWaterReply, this);
    return true;
}
