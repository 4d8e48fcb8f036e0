/*
 * Builds the whole row once in init_construct from the row's own copy of the item, and afterwards
 * changes only the count and the contents of the button frame. The drop mode is worked out first,
 * because it decides what goes into that frame. Leader rows fill it through buildLeaderButtons_,
 * both at first and on every refresh, while voting rows start with buttons and lose them in
 * setVotedState. The public updaters use widgets that init_construct makes, so none of them may
 * run before it.
 */
#include "gui/windows/profiles/GUIPartyItem.h"

#include "app/platform/XY.h"
#include "app/text/Translate.h"
#include "gui/controls/GUILabel.h"
#include "gui/core/Defaults.h"
#include "gui/core/Tileset.h"
#include "gui/toolkit/DefaultButtons.h"
#include "gui/windows/WindowsScreenPort.h"
#include "gui/windows/inventory/GUIItemCell.h"
#include "gui/windows/profiles/GUILootPopup.h"
#include "gui/windows/profiles/PartyLoot.h"
#include "messages/records/ItemTplRecords.h"
#include "network/commands/GameCommands.h"
#include "templates/ItemClassRecords.h"
#include "user/UserVO.h"
#include "world/World.h"

namespace {

// Scales a layout length and cuts the fraction off: if XY yields 12.9, the result is 12.
int rowXY(float length) {
    return int(XY(length));
}

} // namespace

GUIPartyItem::GUIPartyItem(PartyItem item, engine::Size const& size)
    : item_(std::move(item)), size_(size) {}

GUIPartyItem::~GUIPartyItem() = default;

void GUIPartyItem::init_construct() {
    GUIFrame::init_construct();
    mode_ = Gui::PartyLoot::placeMode(item_);
    auto const& places = item_.getPlace();
    // Only the first place entry supplies the count; an item with no place shows 0.
    int const count = places.empty() ? 0 : places.begin()->second;

    ItemTpl const* tpl = item_.getArticle();
    cell_ = GUIItemCell::itemCell("static/data/gui/userInfo/cellSmall.png", "attack",
                                  GUICell::defaultOverlayImageFileName());
    // Without a template the cell gets id 0, so the row is still built.
    cell_->setCell(tpl ? tpl->get<"id">() : 0, 0);
    cell_->setQuantity(count);

    auto texts = GUIFrame::frame();
    texts->setLayout(LayoutColumn, rowXY(6));
    texts->setLayoutAnchor(AnchorLeft | AnchorCenterY);
    texts->setIsAutoWidth(true);
    texts->setIsAutoHeight(true);

    // A template or quality missing from the game data leaves the title
    // empty or in the standard colour.
    title_ = GUILabel::labelWithString(tpl ? tpl->get<"title">() : std::string(),
                                       "static/data/font/normal_bold.fnt", 0, 0, false);
    title_->setColor(Gui::Default::Color("standart"));
    if (tpl)
        if (Quality const* quality = World::sharedInstance().getQualityById(tpl->get<"quality">()))
            title_->setColor(quality->getColor());

    buttons_ = GUIFrame::frame();
    buttons_->setLayout(LayoutRow, rowXY(10));
    buttons_->setLayoutAnchor(AnchorLeft | AnchorCenterY);
    buttons_->setIsAutoWidth(true);
    buttons_->setIsAutoHeight(true);
    if (mode_ == Gui::PartyLoot::DropLeader) {
        buildLeaderButtons_();
    } else if (mode_ == Gui::PartyLoot::DropVoting) {
        // The press handler captures copies of the id and the vote, not the row, so it does not
        // depend on the row's lifetime.
        std::string const itemId = item_.getId();
        for (Gui::PartyLoot::VoteText const& entry : Gui::PartyLoot::kVotes) {
            int const vote = entry.vote;
            buttons_->addWidget(Gui::Default::Button::createHugeGuiButtonFrame(
                Morvik::translate(std::string(entry.text)),
                [itemId, vote] { Morvik::Network::Default::Request::voteForItem(itemId, vote); }));
        }
        // An item that already carries a vote loses the buttons just added; with vote 0 the call
        // returns at once and they stay.
        setVotedState(item_.getVote());
    }

    // The column stacks upward: the title stands above the buttons.
    texts->addWidget(buttons_);
    texts->addWidget(title_);
    addWidget(cell_);
    addWidget(texts);

    if (auto skin = Tileset::tilesetWithPattern(
            0, "static/data/gui/tilesets/general/frames/panel_yellow_", 8))
        addTileset(skin);
    setLayout(LayoutRow, rowXY(20));
    setLayoutAnchor(AnchorLeft | AnchorCenterY);
    setClientMargin(rowXY(20), rowXY(10), rowXY(10), rowXY(10));
    // Only the width comes from the given size. The height is fixed at 166 units, and LootPage
    // sizes its list from the same figure, so change both together.
    setWidthAndHeight(int(size_.width), rowXY(166));
}

// Appends without clearing, so callers empty the button frame first.
void GUIPartyItem::addStateLabel_(std::string const& text) {
    auto label = GUILabel::labelWithString(text, "static/data/font/normal.fnt", 0, 0, false);
    label->setColor(Gui::Default::Color("standart"));
    buttons_->addWidget(label);
}

// An update without a vote leaves at the first line, so the buttons stay until a real vote
// arrives.
void GUIPartyItem::setVotedState(int vote) {
    if (vote == 0) return;
    buttons_->removeAllWidgets();
    recipientButton_.reset();
    addStateLabel_(Morvik::translate(std::string("Вы уже проголосовали")) + ": " +
                   Gui::PartyLoot::voteText(vote));
    updateLayout();
}

// Emptying the frame first lets this run repeatedly without stacking widgets, and the reset keeps
// getRecipientButton null for a member who is not the leader.
void GUIPartyItem::buildLeaderButtons_() {
    buttons_->removeAllWidgets();
    recipientButton_.reset();
    if (!World::sharedInstance().user().isMePartyLeader()) {
        addStateLabel_(
            Morvik::translate(std::string("Ожидайте, добычу распределяет лидер группы")));
        return;
    }
    // The row owns the button through buttons_, so a strong pointer in the handler would form a
    // cycle and keep the row alive. shared_from_this also needs an owning shared_ptr, which rules
    // out calling this from the constructor.
    std::weak_ptr<GUIPartyItem> self = std::dynamic_pointer_cast<GUIPartyItem>(shared_from_this());
    recipientButton_ = Gui::Default::Button::createHugeGuiButtonFrame(
        Morvik::translate(std::string("Выбрать получателя предмета")), [self] {
            if (auto row = self.lock()) row->chooseRecipient();
        });
    buttons_->addWidget(recipientButton_);
}

// Voting rows are skipped, so their buttons or voted label survive a change of leader.
void GUIPartyItem::refresh() {
    if (mode_ != Gui::PartyLoot::DropLeader) return;
    buildLeaderButtons_();
    updateLayout();
}

// The mode and title are not worked out again. An update with an empty place keeps the count shown
// before.
void GUIPartyItem::setItem(PartyItem const& item) {
    item_ = item;
    auto const& places = item_.getPlace();
    if (!places.empty()) cell_->setQuantity(places.begin()->second);
}

void GUIPartyItem::chooseRecipient() {
    auto const popup = WindowsScreenPort::currentOrNone()->getLootPopup();
    if (!popup) return;
    // The popup receives the row before it opens, so it already knows the item when open runs.
    popup->setPartyItem(std::dynamic_pointer_cast<GUIPartyItem>(shared_from_this()));
    // Open for another item, it is opened again: rebuilt and placed at this one.
    if (popup->isOpen()) popup->close();
    popup->open();
}
