// The farm page's info panels and the farm item packer. GL thread only.
#include "gui/windows/professions/FarmInfo.h"

#include "app/platform/XY.h"
#include "app/screen/ScreenPort.h"
#include "app/text/Format.h"
#include "app/text/Translate.h"
#include "app/thread/Dispatcher.h"
#include "gui/controls/GUILabel.h"
#include "gui/controls/GUIListPanel.h"
#include "gui/controls/GUIMoney.h"
#include "gui/core/Defaults.h"
#include "gui/richtext/GUICustomRichTextView.h"
#include "gui/toolkit/DefaultButtons.h"
#include "gui/windows/WindowsScreenPort.h"
#include "messages/records/FarmRecords.h"
#include "messages/records/ItemTplRecords.h"
#include "messages/records/ReputationRecords.h"
#include "network/commands/GameCommands.h"
#include "templates/AchievementTemplates.h"
#include "templates/ProfessionTemplates.h"
#include "templates/Settings.h"
#include "user/UserVO.h"
#include "world/World.h"

#include <algorithm>
#include <set>

namespace Gui::Professions::Farm {

namespace {

// Colour of the cost text while the change is free or the player can pay for it.
constexpr engine::Color3B kCostColor{112, 78, 39};

// Layout sizes are whole numbers, so the scaled length is cut toward zero: 20.7 becomes 20.
int farmXY(float length) {
    return int(XY(length));
}

// The records of one farm table of each quality, in ascending id.
template <class Record> using ByQuality = std::unordered_map<int, std::vector<Record const*>>;

// The index holds pointers into the table, so the table must outlive it and must not drop records
// meanwhile. The loop binds by reference for the same reason: a copy would leave pointers to a
// dead local.
template <class Table> auto byQuality(Table const& table) {
    ByQuality<typename Table::mapped_type> out;
    for (auto const& [id, record] : table) out[record.template get<"quality">()].push_back(&record);
    return out;
}

} // namespace

// Lets OtherProfessionInfo get from a reputation back to its profession. Null entries are skipped.
ProfByReputationId profsByReputationId(ProfPtrs const& profs) {
    ProfByReputationId out;
    for (Prof const* prof : profs)
        if (prof) out[prof->get<"reputationId">()] = prof;
    return out;
}

namespace Detail {

// Follows profession, collection and target item in turn. A gap at any step ends in null, so
// callers must test the result before adding it.
std::shared_ptr<GUIFrame> collectionButton(Prof const* prof) {
    World& world = World::sharedInstance();
    Template::Collection const* collection =
        prof ? world.getCollectionById(prof->get<"collectionId">()) : nullptr;
    ItemTpl const* target = collection ? world.getItemTplById(collection->get<"targetItem">()) : nullptr;
    if (!target) return nullptr;
    int const id = collection->get<"id">();
    // The callback keeps only the collection's id, so it holds no template pointer. Opening the
    // window is posted to the dispatcher instead of being done inside the click handler.
    return Gui::Default::Button::createHugeGuiButtonFrame(target->get<"title">(), [id] {
        Morvik::Thread::Dispatcher::getInstance().postTaskFromMainThread([id] {
            WindowsScreenPort::currentOrNone()->showCollectionWindowUsingCollectionId(id);
        });
    });
}

} // namespace Detail

// ---- ActiveProfessionInfo ----------------------------------------------------

ActiveProfessionInfo::ActiveProfessionInfo(ProfPtrs const& farmProfs, int width, int height,
                                           bool isShowTitlePanel, std::string emptyText,
                                           DescriptionProvider descriptionProvider,
                                           ButtonsProvider buttonsProvider)
    : Info(
          width, height, isShowTitlePanel, std::move(emptyText), std::move(descriptionProvider),
          std::move(buttonsProvider),
          [this](ReputationRank const* rank) { return getItemTplPtrsRange(rank); },
          [this](Info&) { return std::make_shared<ItemPacker>(*this); }) {
    // Runs in the body because the maps it fills are members of this class, and they do not exist
    // until the base constructor has finished. The two callbacks given to the base read those same
    // maps, so they give useful results only after this call.
    initializeData_(farmProfs);
}

ActiveProfessionInfo::~ActiveProfessionInfo() = default;

// Returns a reference, so both branches need storage that lasts: the static empty list for a null
// rank, or the map's own entry. A rank without an entry gets an empty one, and adding it leaves
// references to other entries valid, as unordered_map guarantees.
std::vector<int> const& ActiveProfessionInfo::getItemTplPtrsRange(ReputationRank const* rank) {
    static std::vector<int> const none;
    return rank ? itemTplIdsByRankId_[rank->get<"id">()] : none;
}

// Works in three steps: collect the farms of each reputation, put the ranks of all the reputations
// in one order, then let each rank pick the records that match both its quality and one of its
// reputation's farms. The result is a list of item ids for each rank, plus two caption tables
// shared by all ranks.
void ActiveProfessionInfo::initializeData_(ProfPtrs const& farmProfs) {
    World& world = World::sharedInstance();
    std::unordered_map<int, std::vector<int>> farmsByReputationId;
    // A set, so that a reputation shared by two professions has its ranks collected once.
    std::set<int> reputationIds;
    for (Prof const* prof : farmProfs) {
        if (!prof) continue;
        int const reputationId = prof->get<"reputationId">();
        if (world.getReputationById(reputationId)) reputationIds.insert(reputationId);
        // Professions with the same reputation add to one farm list, so its ranks cover the farms
        // of them all.
        auto& farms = farmsByReputationId[reputationId];
        for (auto const& [id, farm] : world.getFarms())
            if (farm.get<"profId">() == prof->get<"id">()) farms.push_back(farm.get<"id">());
    }
    // The ranks of those reputations, in ascending id: the caption met last
    // over the whole walk is the one an item keeps.
    std::vector<ReputationRank const*> ranks;
    for (int reputationId : reputationIds)
        for (ReputationRank const* rank : world.getReputationRanks().getRankPtrsByRepId(reputationId))
            ranks.push_back(rank);
    // Ranks come in grouped by reputation. With ranks 10 and 30 for one and 20 for another, the
    // walk becomes 10, 20, 30, and this order decides which caption wins.
    std::sort(ranks.begin(), ranks.end(), [](ReputationRank const* a, ReputationRank const* b) {
        return a->get<"id">() < b->get<"id">();
    });

    // Each table indexed once by quality, so a rank visits only its own records.
    auto const tools = byQuality(world.getFarmTools());
    auto const seeds = byQuality(world.getFarmSeeds());
    auto const nets = byQuality(world.getFarmNets());
    auto const improves = byQuality(world.getFarmImproves());
    auto const resources = byQuality(world.getFarmResources());

    for (ReputationRank const* rank : ranks) {
        // Created before any test, so a rank that matches nothing still has an entry, an empty
        // one.
        std::vector<int>& entry = itemTplIdsByRankId_[rank->get<"id">()];
        auto farmsIt = farmsByReputationId.find(rank->get<"reputationId">());
        if (farmsIt == farmsByReputationId.end()) continue;
        std::vector<int> const& farms = farmsIt->second;
        int const quality = rank->get<"quality">();
        // Adds the matching records of one table to the rank's list and writes their captions.
        // Example: for quality 2 and farms 3 and 5, a record of quality 2 with farm 5 is taken,
        // one with farm 8 is passed over, and records of other qualities are never visited. It is
        // generic because each table has its own record type.
        auto pass = [&](auto const& index, auto caption, auto& table, bool meatOnly) {
            auto it = index.find(quality);
            if (it == index.end()) return;
            for (auto const* record : it->second) {
                int const farmId = record->template get<"farmId">();
                if (std::find(farms.begin(), farms.end(), farmId) == farms.end()) continue;
                // Only records that have a "farmResourceTypeId" compile this test. For the other
                // record types it vanishes, and meatOnly has no effect.
                if constexpr (requires { record->template get<"farmResourceTypeId">(); })
                    if (meatOnly && record->template get<"farmResourceTypeId">() != "meat")
                        continue;
                ItemTpl const* tpl = world.getItemTplById(record->template get<"itemTplId">());
                ::Farm const* farm = world.getFarmById(farmId);
                // A record of a farm the tables lack has no caption to list under.
                if (!tpl || !farm) continue;
                // Overwrites an earlier caption, so the order of the passes counts too: an item
                // that is both a tool and a resource at this rank ends with the resources caption.
                table[tpl->get<"id">()] = caption(*farm);
                entry.push_back(tpl->get<"id">());
            }
        };
        pass(tools, [](::Farm const& f) { return f.get<"toolsCaption">(); }, captionByItemTplId_,
             false);
        pass(seeds, [](::Farm const& f) { return f.get<"seedsCaption">(); }, captionByItemTplId_,
             false);
        pass(nets, [](::Farm const& f) { return f.get<"netsCaption">(); }, captionByItemTplId_,
             false);
        pass(improves, [](::Farm const& f) { return f.get<"improvesCaption">(); },
             captionByItemTplId_, false);
        pass(resources, [](::Farm const& f) { return f.get<"resourcesCaption">(); },
             captionByItemTplId_, false);
        // A second pass over the same resources, writing to a separate table. Meat items thus keep
        // their ordinary caption and gain a second one, which ItemPacker uses to list them again.
        pass(resources, [](::Farm const& f) { return f.get<"onlyMeatCaption">(); },
             meatCaptionByItemTplId_, true);
        // An id can be pushed several times: a meat resource comes from both resource passes, and
        // two farms can give the same item. Equal ids must be adjacent for unique to drop them, so
        // 12, 7, 12 is sorted to 7, 12, 12 and then cut to 7, 12.
        std::sort(entry.begin(), entry.end());
        entry.erase(std::unique(entry.begin(), entry.end()), entry.end());
    }
}

// ---- ItemPacker --------------------------------------------------------------

ItemPacker::ItemPacker(ActiveProfessionInfo& info) : info_(info) {
    // The packers keep callbacks that capture this, so the object must stay where it was built:
    // the packers of a copy would still call the first one. The panel behind info_ must outlive
    // the packer as well.
    auto draw = [this](std::string const& caption, std::vector<int> const& ids) {
        return info_.setupReputationRankItemFrame(caption, ids);
    };
    // Each id listed by initializeData_ has a caption here, meat included, since meat also went
    // through the ordinary resources pass. For any other id the lookup would add an empty caption
    // to the panel's table.
    captionPacker_.setKeyFunction([this](int id) { return info_.getCaptionByItemTplId()[id]; });
    captionPacker_.setPackFunction(draw);
    // Relies on apply passing only ids found in the meat table. Otherwise this lookup would add
    // them to it, and the count test in apply would take them for meat from then on.
    meatPacker_.setKeyFunction([this](int id) { return info_.getMeatCaptionByItemTplId()[id]; });
    meatPacker_.setPackFunction(draw);
}

// Example: for ids 3, 7, 9 with only 7 in the meat table, the first packer gets all three and the
// second gets 7 alone, so 7 is listed twice on purpose.
bool ItemPacker::apply(std::vector<int> const& itemTplIds) {
    bool const some = captionPacker_(itemTplIds);
    std::vector<int> meat;
    auto const& meatCaptions = info_.getMeatCaptionByItemTplId();
    for (int id : itemTplIds)
        if (meatCaptions.count(id)) meat.push_back(id);
    // Kept apart from the return expression, because there a true result from the first packer
    // would skip the meat packer.
    bool const more = !meat.empty() && meatPacker_(meat);
    return some || more;
}

// ---- OtherProfessionInfo -----------------------------------------------------

OtherProfessionInfo::OtherProfessionInfo(ProfPtrs const& farmProfs, int width, int height)
    : profByReputationId_(profsByReputationId(farmProfs)), width_(width), height_(height) {}

OtherProfessionInfo::~OtherProfessionInfo() = default;

// Builds the fixed skeleton: a scrolling list with one column holding the cost, the activate
// button, the collection button and the description, in that order. setReputation uses these
// frames without testing them, so it may be called only after this.
void OtherProfessionInfo::init_construct() {
    GUIFrame::init_construct();
    setLayout(LayoutColumn, 0);
    setLayoutAnchor(AnchorTop | AnchorLeft);
    setWidthAndHeight(width_, height_);
    auto list = GUIListPanel::listPanel(false, false);
    list->setWidthAndHeight(width_, height_);
    addWidget(list);
    auto content = GUIFrame::frame();
    content->setWidth(getClientWidth());
    content->setLayout(LayoutColumn, farmXY(20));
    content->setLayoutAnchor(AnchorTop | AnchorLeft);
    content->setIsAutoHeight(true);
    content->setClientMargin(farmXY(40), farmXY(20), farmXY(40), farmXY(20));
    list->addListItem(content);
    // Read after the width and the margins are set, because the text and the three frames below
    // all take this width.
    int const width = content->getClientWidth();
    descriptionView_ = GUICustomRichTextView::customRichText(engine::Size(float(width), 0));
    TextDecoration decoration;
    decoration.setFontFace(Gui::Default::Font::normalFont());
    decoration.color = Gui::Default::Color("standart");
    descriptionView_->pushDecoration(decoration);
    // The height follows the content because setReputation empties and refills these frames for
    // each reputation.
    auto buttonFrame = [width] {
        auto frame = GUIFrame::frame();
        frame->setWidth(width);
        frame->setLayout(LayoutColumn, 0);
        frame->setLayoutAnchor(AnchorTop | AnchorCenterX);
        frame->setIsAutoHeight(true);
        return frame;
    };
    collectionButtonFrame_ = buttonFrame();
    activateButtonFrame_ = buttonFrame();
    costFrame_ = GUIFrame::frame();
    costFrame_->setWidth(width);
    costFrame_->setLayout(LayoutRow, 0);
    costFrame_->setLayoutAnchor(AnchorCenterX | AnchorCenterY);
    costFrame_->setIsAutoHeight(true);
    content->addWidget(costFrame_);
    content->addWidget(activateButtonFrame_);
    content->addWidget(collectionButtonFrame_);
    content->addWidget(descriptionView_);
}

// Refills the whole panel for one reputation. A null reputation, or one that belongs to none of
// the farm professions, leaves the description and all the frames empty. The pointer is stored,
// not copied, so the record must stay alive while it is shown.
void OtherProfessionInfo::setReputation(Reputation const* reputation) {
    reputation_ = reputation;
    auto it = reputation ? profByReputationId_.find(reputation->get<"id">())
                         : profByReputationId_.end();
    Prof const* prof = it == profByReputationId_.end() ? nullptr : it->second;
    descriptionView_->setText(prof ? prof->get<"description">() : std::string(), 0, false);

    // Emptied even when no new button follows, or the previous profession's collection would stay
    // on show.
    collectionButtonFrame_->removeAllWidgets();
    if (auto button = Detail::collectionButton(prof)) collectionButtonFrame_->addWidget(button);

    // Both frames are cleared before the early return, so that no button for the previous
    // profession remains.
    activateButtonFrame_->removeAllWidgets();
    costFrame_->removeAllWidgets();
    if (!prof) return;
    int const profId = prof->get<"id">();
    // The click only sends a request with the id captured here. Nothing on the panel or in the
    // user's data changes at this point.
    auto activate = Gui::Default::Button::createHugeGuiButtonFrame(
        Morvik::translate("Сделать активной"),
        [profId] { Morvik::Network::Default::Request::changeActiveFarmProf(profId); });
    // Automatic width is switched off first so that the fixed width holds whatever the length of
    // the title.
    activate->setIsAutoWidth(false);
    activate->setWidth(farmXY(400));
    activateButtonFrame_->addWidget(activate);

    World& world = World::sharedInstance();
    int const freeLeft =
        world.getSettings().get<"freeProfChangeCnt">() - world.user().getProfChangeCnt();
    // With 3 free changes allowed and 2 used, 1 is left: the count is shown and the button keeps
    // its plain request. With 3 used, or more, the price applies.
    if (freeLeft >= 1) {
        auto label = GUILabel::labelWithString(
            Morvik::format(Morvik::translate("Количество бесплатных смен профессий: %s"), freeLeft),
            Gui::Default::Font::normalFont(), costFrame_->getClientWidth(), 0, false);
        label->setColor(kCostColor);
        costFrame_->addWidget(label);
        return;
    }
    double const price = world.getSettings().get<"profChangePrice">();
    // The comparison is strict, so a player with exactly the price can pay: 500 against 500 keeps
    // the request on the button.
    bool const unaffordable = price > double(world.user().getMoney());
    auto label = GUILabel::labelWithString(Morvik::translate("Стоимость смены профессии") + ": ",
                                           Gui::Default::Font::normalFont(), 0, 0, true);
    label->setColor(unaffordable ? Gui::Default::Color("brown") : kCostColor);
    costFrame_->addWidget(label);
    auto money = GUIMoney::createMoneyWithSize(false, false, nullptr);
    money->setMoney(int(price), true);
    money->setIsAutosize(true);
    costFrame_->addWidget(money);
    // The look follows what the player can pay; the server decides the change.
    if (unaffordable)
        activate->setAction([] {
            // This action takes the place of the request set above, so a click without enough
            // money shows the alert and sends nothing. The choice was made from the money held
            // when setReputation ran, and only another call to it makes the choice again.
            std::list<GUIAlertButtonWithTag> buttons;
            buttons.emplace_back(Morvik::translate("Банк"), "Green", -63);
            if (auto screen = ScreenPort::current())
                screen->showAlert(Morvik::translate("Информация"),
                                  Morvik::translate("У вас недостаточно денег для смены профессии. "
                                                    "Воспользуйтесь банком для пополнения своего "
                                                    "счета."),
                                  buttons, false, true, {});
        });
}

} // namespace Gui::Professions::Farm
