/*
 * Offers a paid move to another area, or an attack on the given user when the target is the area
 * the player is already in. openWithAreaId rebuilds the widgets, works out cost and path, and
 * decides which button shows and whether the dialog opens at all. The pay button leads to
 * teleportToArea, which checks the conditions again at the moment of the press and then sends a
 * request, opens the item purchase or shows an alert. Cost, path, nick and target are fixed at
 * opening and reused by the press.
 */
#include "area/dialogs/GUITeleportDialog.h"

#include "app/bus/Model.h"
#include "app/platform/XY.h"
#include "app/screen/GUIAlertButtonWithTag.h"
#include "app/text/Format.h"
#include "app/text/Translate.h"
#include "app/text/Utils.h"
#include "battle/FightModel.h"
#include "gui/controls/GUIFrameButton.h"
#include "gui/controls/GUILabel.h"
#include "gui/controls/GUILazySprite.h"
#include "gui/controls/GUISprite.h"
#include "gui/core/Defaults.h"
#include "gui/core/Tileset.h"
#include "gui/main/MainGUI.h"
#include "gui/richtext/GUICustomRichTextView.h"
#include "gui/toolkit/DefaultButtons.h"
#include "gui/toolkit/GUIPopup.h"
#include "messages/BaseUser.h"
#include "messages/records/ItemRecords.h"
#include "network/commands/GameCommands.h"
#include "templates/AreaTemplates.h"
#include "templates/ClanTemplates.h"
#include "templates/FeatureSettings.h"
#include "templates/Settings.h"
#include "user/Bag.h"
#include "user/ClanVO.h"
#include "user/UserVO.h"
#include "world/World.h"

namespace {

constexpr char kButtons[] = "static/data/gui/tilesets/general/buttons/";
// Inclusive: a player of level 4 may attack, one of level 3 may not.
constexpr int kMinAttackLevel = 4;
// Tells the bank button of the money alert from the plain closing button, whose tag is 0.
constexpr int kBankTag = -63;

} // namespace

GUITeleportDialog::GUITeleportDialog() = default;

GUITeleportDialog::~GUITeleportDialog() = default;

void GUITeleportDialog::init_construct() {
    GUIFrame::init_construct();
    setModuleName("teleportDialog");
    setLayout(LayoutColumn, xy(10));
    setLayoutAnchor(AnchorCenterX | AnchorBottom);
    setIsMoveTopSelected(true);
}

// Finding the item is not enough: it must have a count above zero in the "bag" place, so one that
// lies only elsewhere does not count.
bool GUITeleportDialog::hasTeleportItem() {
    World& world = World::sharedInstance();
    int const tplId = world.getSettings().get<"teleportItemTplId">();
    ItemData const* item = world.user().getBag().getItemByArticleId(tplId, "");
    return item && item->getPlaceCount("bag") > 0;
}

// The skill is a percentage of the base cost: 50 turns a cost of 30 into 15, and 150 turns 20 into
// 30. A value below 1 means that no multiplier applies and the cost stays as it is, not that the
// move is free.
int GUITeleportDialog::scaledCost(int cost) {
    int const mult = World::sharedInstance().user().getSkill("teleportCostMult");
    if (mult < 1) return cost;
    return Utils::toIntClamped(static_cast<float>(mult / 100.0 * cost));
}

void GUITeleportDialog::clear() {
    removeAllWidgets();
    background_.reset();
    payButton_.reset();
    attackButton_.reset();
    attackHint_.reset();
    costText_.reset();
    picture_.reset();
    title_.reset();
}

void GUITeleportDialog::setupWidgets() {
    clear();
    background_ = GUIBatchSprite::batchSprite("static/data/gui/map/back_teleport.png", 1);
    background_->setIsPined(true);
    addWidget(background_);
    // The dialog takes its size from the background picture. This has to come before w is read
    // below, since the buttons, picture and title are centred on half of that width.
    setWidthAndHeight(background_->getWidth(), background_->getHeight());
    background_->setPosition(0, 0, AnchorDefault);
    int const w = getWidth();

    auto content = GUIFrame::frame(xy(400), 0);
    content->setLayout(LayoutColumn, 0);
    content->setLayoutAnchor(AnchorCenterX | AnchorCenterY);
    content->setIsAutoHeight(true);
    // Empty for now; updateRtText fills it once the cost is known, so its size has to follow the
    // text.
    costText_ = GUICustomRichTextView::customRichText(engine::Size(0, 0));
    costText_->setIsAutoWidth(true);
    costText_->setIsAutoHeight(true);
    TextDecoration decoration = costText_->getDecoration();
    decoration.fontFace = "static/data/font/normal.fnt";
    decoration.color = Gui::Default::Color("standart");
    costText_->pushDecoration(decoration);
    content->addWidget(costText_);
    namespace B = Gui::Default::Button;
    // The lambda holds content by value, so the frame with the cost text lives as long as the
    // button keeps its setup function. That frame takes the place of an ordinary button caption.
    auto pay = Morvik::create<B::Detail::SkinnedButton>(
        B::Detail::Action{}, std::string(kButtons) + "btn_light_yellow_shadow_h44_",
        B::Detail::PressedLook(std::string(kButtons) + "btn_light_yellow_pressed_h44_"),
        [content](GUIFrame* frame) {
            B::Detail::setupButtonFrameSetupWidgets(frame, content, {}, 0, 0, 0, 0);
        });
    pay->setDelegate(this, 0);
    pay->setIsPined(true);
    pay->setPosition(w / 2, xy(14), AnchorCenterX | AnchorBottom);
    payButton_ = pay;
    addWidget(payButton_);

    attackButton_ = makeFrameButton(Morvik::translate("Напасть"), "Red");
    attackButton_->setDelegate(this, 0);
    attackButton_->setIsPined(true);
    attackButton_->setPosition(w / 2, xy(8), AnchorCenterX | AnchorBottom);
    addWidget(attackButton_);

    attackHint_ = GUILabel::labelWithString(Morvik::translate("Можно напасть"),
                                            "static/data/font/normal_bold.fnt", 0, 0, true);
    attackHint_->setColor(Gui::Default::Color("green"));
    attackHint_->setIsPined(true);
    auto red = Tileset::tilesetWithPattern(0, std::string(kButtons) + "btn_light_red_shadow_h34_");
    // Sits above the attack button by adding the height of the red button skin to the button's own
    // offset: 8 and a skin of 40 give 48. If the skin is not found, the hint falls back to the
    // button's offset.
    attackHint_->setPosition(w / 2, xy(8) + (red ? red->getTilesetHeight() : 0),
                             AnchorCenterX | AnchorBottom);
    addWidget(attackHint_);

    picture_ = GUILazySprite::lazySprite("", 0);
    picture_->setIsPined(true);
    picture_->setWidthAndHeight(xy(460), xy(200));
    picture_->setPosition(w / 2, xy(18) + xy(102), AnchorCenterX | AnchorBottom);
    addWidget(picture_);

    title_ = GUILabel::labelWithString("", "static/data/font/normal.fnt", getClientWidth() - xy(32),
                                       1, true);
    title_->setColor({64, 32, 0});
    title_->setIsPined(true);
    title_->setPosition(w / 2, xy(18) + xy(288), AnchorCenterX | AnchorBottom);
    addWidget(title_);
}

void GUITeleportDialog::updateRtText() {
    if (!costText_) return;
    // The pattern is ours; the translations and the amount are arguments.
    costText_->setText(
        Utils::to_upper_copy(Morvik::format("%1% {MONEY %2%}\n%3%", Morvik::translate("Заплатить"),
                                            cost_, Morvik::translate("за перемещение"))),
        0, false);
}

// An empty nick means that no other player is involved. Equal current and target areas can only
// offer the attack, different ones only the paid move, so the two buttons, which share a place,
// never show together.
void GUITeleportDialog::openWithAreaId(int areaId, int farmPointId, BaseUser const& user,
                                       bool asPopup, bool) {
    World& world = World::sharedInstance();
    UserVO const& player = world.user();
    setupWidgets();
    asPopup_ = asPopup;
    forCompanion_ = !user.getNick().empty();
    kind_ = player.getKind();
    currentAreaId_ = player.getAreaId();
    targetAreaId_ = areaId;
    farmPointId_ = farmPointId;
    cost_ = 0;
    title_->setString("");
    path_.clear();
    Area const* area = world.getAreaById(areaId);
    // An unknown area ends here, before open(), with a cost of 0 and an empty path.
    if (!area) return;
    title_->setString(area->get<"title">());
    picture_->loadImage(area->get<"pictureMapMobile">(), 0);
    // path_ goes in freshly cleared and is later sent along with the request, so cost and path
    // come from the same calculation.
    cost_ = scaledCost(world.costAmountPath(currentAreaId_, targetAreaId_, kind_, path_));
    updateRtText();
    attackButton_->setIsVisible(false);
    attackHint_->setIsVisible(false);
    payButton_->setIsVisible(false);

    // Every condition must hold: a named user, the same area, a sufficient level, no fight in
    // progress, and a target who is in neither the player's party nor the player's clan.
    bool const canAttack = !user.getNick().empty() && currentAreaId_ == targetAreaId_ &&
                           player.getLevel() >= kMinAttackLevel &&
                           !FightModel::shared()->inFight() && !player.isPartyMember(&user) &&
                           !player.isClanMember(&user);
    attackButton_->setIsVisible(canAttack);
    attackHint_->setIsVisible(canAttack);
    // In the same area with nobody to attack there is nothing to offer, so the dialog is not
    // opened.
    if (!canAttack && currentAreaId_ == targetAreaId_) return;
    nick_ = user.getNick();
    auto gui = world.gui();
    if (gui) setPosition(gui->getWidth() / 2, gui->getHeight() / 2, AnchorCenterX | AnchorCenterY);
    if (currentAreaId_ != targetAreaId_) {
        int const clanHall = world.getClanSettings().get<"clanHallAreaTplId">();
        // Matters only when the target is the clan hall. It stays false for a player without a
        // clan and when the required clan level record is not found.
        bool gate = false;
        if (player.getClan().getId() != 0)
            if (ClanLevel const* needed = world.getClanLevelById(
                    world.getClanSettings().get<"minClanLevelWhenClanHallEnables">()))
                gate = player.getLevel() >= needed->get<"level">();
        // A cost of 0 hides the button while the dialog still opens with picture and title. With a
        // cost of 20 an ordinary area shows it regardless of the gate, the clan hall only with the
        // gate open.
        payButton_->setIsVisible(cost_ > 0 && (targetAreaId_ != clanHall || gate));
    }
    open();
}

// The checks form one chain in which the first obstacle wins, so a player who lacks both item and
// money is led to the item first. Most obstacles leave a message for the alert below; the missing
// item opens its own purchase dialog instead and leaves the message empty.
void GUITeleportDialog::teleportToArea() {
    World& world = World::sharedInstance();
    UserVO const& player = world.user();
    auto gui = world.gui();
    int const minLevel = world.getSettings().get<"minTeleportLevel">();
    std::string message;
    bool bank = false;
    namespace R = Morvik::Network::Default::Request;
    if (gui && gui->isFightMode()) {
        message = Morvik::translate("Перемещение в режиме боя невозможно");
    } else if (player.getLevel() < minLevel) {
        // A translation is no format pattern: only its "%s" takes the level.
        message = Morvik::translate("Перемещение доступно с %s уровня");
        // With a minimum of 10 the "%s" becomes "10". A translation without the placeholder is
        // shown unchanged.
        if (auto at = message.find("%s"); at != std::string::npos)
            message.replace(at, 2, std::to_string(minLevel));
    } else if (cost_ == 0) {
        message = Morvik::translate("Перемещение невозможно");
    } else if (!hasTeleportItem()) {
        if (gui) gui->openTeleportItemBuyDialog(targetAreaId_, true, false, false, false);
    } else if (player.getMoney() < cost_) {
        message = Morvik::translate("Недостаточно денег для перемещения. Воспользуйтесь банком "
                                    "для пополнения своего счета.");
        bank = true;
    } else if (farmPointId_ != 0) {
        // A stored farm point turns the same payment and path into a request to defend that point
        // instead of a plain teleport.
        R::defendFarmPoint(farmPointId_, cost_, path_);
    } else {
        R::teleport(targetAreaId_, cost_, path_);
    }

    bool const holdsItem = hasTeleportItem();
    // With the item in the bag the map closes even if an alert follows, for example for lack of
    // money. Without it the map stays open.
    if (holdsItem) scheduleCloseModule("map");
    if (!message.empty()) {
        if (gui)
            gui->showAlert(
                Morvik::translate("Сообщение"), message,
                {bank ? GUIAlertButtonWithTag(Morvik::translate("Банк"), "Green", kBankTag)
                      : GUIAlertButtonWithTag(Morvik::translate("Закрыть"), "Green", 0)},
                false, true, {});
    } else if (holdsItem) {
        // Reached only with the item held and no message, which means a request has gone out;
        // after a refusal the task windows stay.
        scheduleCloseModule("taskWindow");
        scheduleCloseModule("taskslog");
    }
    // The dialog goes away whatever the outcome. As a popup it is closed through the popup event,
    // otherwise as a module under its own name.
    if (asPopup_)
        Model::sharedInstance()->scheduleEvent(static_cast<Evt>(Gui::kEvtClosePopups),
                                               {{"types", std::list<int>{4, 5}}});
    else
        scheduleCloseModule(getModuleName());
}

void GUITeleportDialog::onClose() {
    GUIFrame::onClose();
    clear();
}

void GUITeleportDialog::onWidgetAction(GUIWidget* sender, int, int evt, WidgetParam) {
    if (evt != EvtWidgetPush || !sender) return;
    if (attackButton_ && sender == attackButton_.get()) {
        // Uses the nick stored at opening. The request goes out before the dialog and the map are
        // scheduled to close.
        Morvik::Network::Default::Request::assault(nick_);
        scheduleCloseModule(getModuleName());
        scheduleCloseModule("map");
    } else if (payButton_ && sender == payButton_.get()) {
        // Closing is left to teleportToArea, which schedules it on all of its paths.
        teleportToArea();
    }
}
