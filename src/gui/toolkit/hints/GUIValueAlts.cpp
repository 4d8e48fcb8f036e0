// GUIHealAlt, GUIShipAlt, GUIInstAlt, GUIProfessionAlt. GL thread.
#include "gui/toolkit/hints/GUIValueAlts.h"

#include "amf/Amf.h"
#include "amf/AmfLongMap.h"
#include "app/bus/Model.h"
#include "app/platform/XY.h"
#include "app/text/Format.h"
#include "app/text/Translate.h"
#include "battle/FightModel.h"
#include "gui/controls/GUILabel.h"
#include "gui/controls/GUISeparator.h"
#include "gui/core/Defaults.h"
#include "gui/core/GUIRoot.h"
#include "gui/toolkit/hints/HintBlocks.h"
#include <algorithm>
#include <list>
#include <vector>

namespace {

// The dock model's events about one ship, each with its "shipId".
constexpr int kShipEvents[] = {235, 234, 242, 243, 237, 238};

// Starts with no text: the caption is filled once at construction, the health and mana lines by
// clientUpdate.
std::shared_ptr<GUILabel> titleLabel(std::string const& font, int width) {
    auto label = GUILabel::labelWithString("", font, width, 1, false);
    label->setColor(Gui::Default::Color("title"));
    return label;
}

} // namespace

// ---- Health ----

void GUIHealAlt::init_construct() {
    GUIBaseAlt::init_construct();
    // type_ chooses the caption below and, in every clientUpdate, where the values are read from.
    type_ = getEventData<std::string>(payload_, "type", {});
    setWidth(xy(480));
    setLayout(LayoutColumn, xy(8));
    setClientMargin(xy(16), xy(16), xy(16), xy(16));
    setIsAutoHeight(true);
    addTileset(Hints::skin(Hints::kHintSkin));

    int const width = getClientWidth();
    caption_ = titleLabel(Hints::kNormalFont, width);
    mana_ = titleLabel(Hints::kBoldFont, width);
    health_ = titleLabel(Hints::kBoldFont, width);
    // Hidden until clientUpdate finds a maximum of mana above zero.
    mana_->setIsVisible(false);
    // The column stacks from the bottom: health, mana, separator, caption.
    addWidget(caption_);
    addWidget(GUISeparator::createWithImage(Hints::kSeparator, width, false));
    addWidget(mana_);
    addWidget(health_);

    // A type outside these four leaves the caption empty. For a fighter the caption is the nick
    // from the payload, taken once.
    if (type_ == "userIcon")
        caption_->setString(Morvik::translate("Открыть окно Персонажа"));
    else if (type_ == "dragonIcon")
        caption_->setString(Morvik::translate("Открыть окно Дракона"));
    else if (type_ == "mountIcon")
        caption_->setString(Morvik::translate("Открыть окно Маунта"));
    else if (type_ == "fightUser")
        caption_->setString(getEventData<std::string>(payload_, "nick", {}));
    clientUpdate(0);
}

// Reads the values anew on each call. All four start at zero, so a missing battle, fighter or GUI
// root shows "0/0" and no mana line instead of the last known numbers.
void GUIHealAlt::clientUpdate(float dt) {
    int hp = 0, maxHp = 0, mp = 0, maxMp = 0;
    if (type_ == "fightUser") {
        auto const& model = FightModel::shared();
        // The fighter is looked up by id each time and not kept, so the hint holds on to no
        // fighter between frames.
        if (auto user = model ? model->getUsers().getUser(getEventData<int>(payload_, "persId", 0))
                              : nullptr) {
            hp = user->getHp();
            maxHp = user->getMaxHp();
            mp = user->getMp();
            maxMp = user->getMaxMp();
        }
    } else if (auto root = GUIRoot::current()) {
        // Only health is read for the portraits; maxMp stays 0, which keeps the mana line hidden
        // for them.
        GUIRoot::Health const health = root->getPortraitHealth(type_);
        hp = health.current;
        maxHp = health.maximum;
    }
    health_->setString(Morvik::translate("Здоровье") + ": " + Morvik::format("%i/%i", hp, maxHp));
    // The maximum decides, not the current value: a fighter at 0 of 50 still shows "0/50", while a
    // maximum of 0 hides the line.
    bool const hasMana = maxMp > 0;
    // Visibility is set only when it differs, so an unchanged state does not touch the widget on
    // every frame.
    if (mana_->getIsVisible() != hasMana) mana_->setIsVisible(hasMana);
    if (hasMana)
        mana_->setString(Morvik::translate("Мана") + ": " + Morvik::format("%i/%i", mp, maxMp));
    repositionByMousePosition(xy(20), xy(60), xy(20));
    GUIBaseAlt::clientUpdate(dt);
}

// ---- Ship ----

void GUIShipAlt::init_construct() {
    GUIBaseAlt::init_construct();
    // Both ids are kept as members because onEvent needs them to fill the block again.
    shipTplId_ = getEventData<int>(payload_, "shipTplId", 0);
    shipId_ = getEventData<std::string>(payload_, "shipId", {});
    setWidth(xy(880));
    setLayout(LayoutColumn, xy(4));
    setIsAutoHeight(true);
    setClientMargin(xy(8), xy(8), xy(8), xy(8));
    addTileset(Hints::skin(Hints::kHintSkin));
    if (auto blocks = HintBlocks::current()) {
        block_ = blocks->shipInfoBlock(getClientWidth());
        // Without installed blocks, or when they make none, block_ stays null: the hint is an
        // empty frame and onEvent skips the refill.
        if (block_) {
            blocks->setShipData(*block_, shipTplId_, shipId_);
            addWidget(block_);
        }
    }
    // Listening starts once block_ is settled, so onEvent finds it either filled or null. The
    // codes are the same array that onEvent checks against.
    for (int evt : kShipEvents) Model::sharedInstance()->addEventListener(Evt(evt), this);
    clientUpdate(0);
}

// Refills the block only for one of the listed codes and only when the event's ship is this hint's
// ship. Whatever the outcome, the event is passed on to the base class.
void GUIShipAlt::onEvent(Evt evt, EventDispatcher* sender, EventData const& data) {
    int const code = static_cast<int>(evt);
    bool const shipEvent =
        std::find(std::begin(kShipEvents), std::end(kShipEvents), code) != std::end(kShipEvents);
    if (shipEvent && block_ && getEventData<std::string>(data, "shipId", {}) == shipId_)
        if (auto blocks = HintBlocks::current()) blocks->setShipData(*block_, shipTplId_, shipId_);
    GUIBaseAlt::onEvent(evt, sender, data);
}

void GUIShipAlt::clientUpdate(float dt) {
    repositionByMousePosition(xy(20), xy(60), xy(20));
    GUIBaseAlt::clientUpdate(dt);
}

// ---- Instances ----

void GUIInstAlt::init_construct() {
    GUIBaseAlt::init_construct();
    setLayout(LayoutColumn, xy(4));
    setIsAutoWidth(true);
    setIsAutoHeight(true);
    setClientMargin(xy(8), 0, xy(8), xy(16));
    addTileset(Hints::skin(Hints::kHintSkin));

    // An array keeps its order: index → id.
    std::vector<int> ids;
    // Only the ids are kept; the index serves to put them in order, and instAltFrame lists the
    // instances in that order.
    for (auto const& [index, id] :
         AmfLongMap<int>(getEventData<core::Amf>(payload_, "instIds", core::Amf())))
        ids.push_back(id);
    if (auto blocks = HintBlocks::current())
        if (auto frame = blocks->instAltFrame(ids)) addWidget(frame);
    auto title =
        GUILabel::labelWithString(Morvik::translate("Инстансы"), Hints::kBoldFont, 0, 0, false);
    title->setColor(Gui::Default::Color("title"));
    // The hint's width is automatic, so the separator gets a fixed width of its own. It and the
    // title are added even when there is no instance list.
    addWidget(GUISeparator::createWithImage(Hints::kSeparator, xy(200), false));
    addWidget(title);
    clientUpdate(0);
}

void GUIInstAlt::clientUpdate(float dt) {
    repositionByMousePosition(xy(20), xy(60), xy(20));
    GUIBaseAlt::clientUpdate(dt);
}

// ---- Professions ----

void GUIProfessionAlt::init_construct() {
    GUIBaseAlt::init_construct();
    setIsAutoHeight(true);
    // The location's farm objects hand their ids over as a list.
    auto ids = getEventData<std::vector<int>>(payload_, "farmPointIds", {});
    if (ids.empty()) {
        auto const listed = getEventData<std::list<int>>(payload_, "farmPointIds", {});
        ids.assign(listed.begin(), listed.end());
    }
    // Only the automatic height is set in this method; width, layout and panels are left to
    // createProfAltFrame, so without installed blocks the hint has no content.
    if (auto blocks = HintBlocks::current()) blocks->createProfAltFrame(*this, ids);
    clientUpdate(0);
}

void GUIProfessionAlt::clientUpdate(float dt) {
    repositionByMousePosition(xy(20), xy(60), xy(20));
    GUIBaseAlt::clientUpdate(dt);
}
