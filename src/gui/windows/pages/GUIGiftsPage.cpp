// GUIGiftsPage. GL thread only.
#include "gui/windows/pages/GUIGiftsPage.h"

#include "app/bus/Model.h"
#include "app/platform/XY.h"
#include "app/text/Translate.h"
#include "app/text/Utils.h"
#include "gui/controls/GUILabel.h"
#include "gui/controls/GUIListPanel.h"
#include "gui/core/Defaults.h"
#include "gui/windows/WindowsScreenPort.h"
#include "gui/windows/inventory/GUISimpleCell.h"
#include "gui/windows/pages/GUIUserInfoInterface.h"
#include "messages/records/PlayerRecords.h"
#include "network/commands/GameCommands.h"
#include "user/UserVO.h"
#include "world/World.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>

namespace {

// Turns a user's gifts into picture cells, rebuilding the whole page on load, on a changed filter
// and on the gift events. sortedGifts pairs each gift with its template and puts the pairs in
// order; refresh then merges the stackable ones, tests the filter and stores in each cell the
// details that a push later hands to the window screen. The pairs hold bare pointers to the gifts
// and templates, so they must not outlive either. Listeners are added on load and removed on
// unload under the same condition.
constexpr Evt EvtGiftAdded = static_cast<Evt>(223);
constexpr Evt EvtGiftDropped = static_cast<Evt>(224);
constexpr Evt EvtGiftsUserInfo = static_cast<Evt>(225);

// Finds one filter in many texts in time linear in each text's length.
class FilterMatch {
public:
    // The searcher takes its iterators from the member and not from the argument, so the caller's
    // string may go away afterwards.
    explicit FilterMatch(std::string const& filter)
        : filter_(filter), searcher_(filter_.begin(), filter_.end()) {}
    bool in(std::string const& text) const {
        return std::search(text.begin(), text.end(), searcher_) != text.end();
    }

private:
    // Must be declared before searcher_: members are initialised in order of declaration, and
    // searcher_ needs this string to exist. A copied object would have a searcher still pointing
    // into the source's string, so refresh makes the match in place and passes it by reference.
    std::string filter_;
    std::boyer_moore_searcher<std::string::const_iterator> searcher_;
};

// Tries the title, author, note and description in turn and stops at the first hit. The texts are
// upper-cased but the filter is used as given, so its letters have to arrive in upper case to
// match.
bool passes(FilterMatch const& match, GiftTpl const& tpl, BaseUserGift const& gift) {
    if (match.in(Utils::to_upper_copy(tpl.get<"title">()))) return true;
    auto const& author = gift.get<"author">();
    if (!author.empty() && match.in(Utils::to_upper_copy(author))) return true;
    auto const& note = gift.get<"note">();
    if (!note.empty() && match.in(Utils::to_upper_copy(note))) return true;
    return match.in(Utils::to_upper_copy(tpl.get<"description">()));
}

// The page's order from one stage on, each stage falling through to the
// next on a tie: quality (best first), money (real before game before any
// other kind: ranks keep the order strict), price (dearest first), title
// (char_traits<char> compares as unsigned bytes; a prefix is smaller), age
// (newest first). `Keys` reads a gift's fields as the stages ask for them.
enum class Stage { Quality, Real, Price, AZ, Time };

// Enters the chain at the given stage and skips the ones before it. From Quality, a real-money
// gift of price 5 goes before a game-money gift of price 500 of equal quality, because money is
// compared before price. Two gifts equal in every stage give false both ways, as a sort requires.
template <class Keys> bool goesBefore(Stage from, Keys const& a, Keys const& b) {
    switch (from) {
    case Stage::Quality:
        if (int const qa = a.quality(), qb = b.quality(); qa != qb) return qa > qb;
        [[fallthrough]];
    case Stage::Real:
        if (int const ra = a.moneyRank(), rb = b.moneyRank(); ra != rb) return ra < rb;
        [[fallthrough]];
    case Stage::Price:
        if (int const pa = a.price(), pb = b.price(); pa != pb) return pa > pb;
        [[fallthrough]];
    case Stage::AZ:
        if (int const c = a.title().compare(b.title()); c != 0) return c < 0;
        [[fallthrough]];
    case Stage::Time:
        return a.createTime() > b.createTime();
    }
    // Reached only with a value outside the enumerators, since every case returns or falls through
    // to one that does.
    return false;
}

// A gift's fields read from its records at each comparison.
struct ReadKeys {
    // A reference, so these keys are meant to last for one comparison only.
    GUIGiftsPage::SortItem const& item;
    int quality() const { return item.tpl->get<"quality">(); }
    int moneyRank() const { return item.moneyRank; }
    int price() const { return item.tpl->get<"price">(); }
    std::string const& title() const { return item.tpl->get<"title">(); }
    double createTime() const { return item.gift->get<"createTime">(); }
};

// An item without a template ties with every other one. Such ties do not carry over (A may go
// before B while both tie with the empty item), so a list to be sorted must not contain one. With
// both templates set, the gifts must be set too, as the last stage reads them.
bool goesBefore(Stage from, GUIGiftsPage::SortItem const& a, GUIGiftsPage::SortItem const& b) {
    if (!a.tpl || !b.tpl) return false;
    return goesBefore(from, ReadKeys{a}, ReadKeys{b});
}

// A gift's fields read once, for a whole sort.
struct HeldKeys {
    GUIGiftsPage::SortItem item;
    int quality_, price_;
    // A pointer avoids copying the title and, unlike a reference, keeps the struct assignable,
    // which the sort needs to move elements about.
    std::string const* title_;
    double createTime_;

    // Reads through both pointers at once, so the gift and the template must not be null.
    explicit HeldKeys(GUIGiftsPage::SortItem const& of)
        : item(of), quality_(of.tpl->get<"quality">()), price_(of.tpl->get<"price">()),
          title_(&of.tpl->get<"title">()), createTime_(of.gift->get<"createTime">()) {}
    int quality() const { return quality_; }
    int moneyRank() const { return item.moneyRank; }
    int price() const { return price_; }
    std::string const& title() const { return *title_; }
    double createTime() const { return createTime_; }
};

} // namespace

// ---- Order ----

bool GUIGiftsPage::userGiftsSortOnQuality(SortItem const& a, SortItem const& b) {
    return goesBefore(Stage::Quality, a, b);
}

bool GUIGiftsPage::giftsSortOnReal(SortItem const& a, SortItem const& b) {
    return goesBefore(Stage::Real, a, b);
}

bool GUIGiftsPage::giftsSortOnPrice(SortItem const& a, SortItem const& b) {
    return goesBefore(Stage::Price, a, b);
}

bool GUIGiftsPage::giftsSortOnAZ(SortItem const& a, SortItem const& b) {
    return goesBefore(Stage::AZ, a, b);
}

bool GUIGiftsPage::giftsSortOnTime(SortItem const& a, SortItem const& b) {
    return goesBefore(Stage::Time, a, b);
}

std::vector<GUIGiftsPage::SortItem>
GUIGiftsPage::sortedGifts(std::map<int, BaseUserGift> const& gifts) {
    World const& world = World::sharedInstance();
    // Both money types are looked up once, before the loop that compares each gift with them.
    int const real = world.getEnum("moneyType", "real");
    int const game = world.getEnum("moneyType", "game");
    std::vector<HeldKeys> keyed;
    keyed.reserve(gifts.size());
    // Gifts without a template are never shown: left out before the sort,
    // which keeps the order strict.
    for (auto const& [id, gift] : gifts) {
        GiftTpl const* tpl = world.getGiftTplById(gift.get<"giftTplId">());
        if (!tpl) continue;
        int const money = tpl->get<"moneyType">();
        keyed.emplace_back(SortItem{&gift, tpl, money == real ? 0 : money == game ? 1 : 2});
    }
    // The same order as userGiftsSortOnQuality, each record read once.
    std::stable_sort(keyed.begin(), keyed.end(), [](HeldKeys const& a, HeldKeys const& b) {
        return goesBefore(Stage::Quality, a, b);
    });
    std::vector<SortItem> items;
    items.reserve(keyed.size());
    for (HeldKeys const& held : keyed) items.push_back(held.item);
    return items;
}

// ---- Page ----

GUIGiftsPage::GUIGiftsPage(GUIUserInfoInterface* host, std::shared_ptr<GUILabel> titleLabel,
                           bool otherPlayer)
    : GUIPropertyPage("static/data/gui/icons/tabGiftsBox.png", ""), host_(host),
      titleLabel_(std::move(titleLabel)), otherPlayer_(otherPlayer) {}

GUIGiftsPage::~GUIGiftsPage() = default;

void GUIGiftsPage::setFilter(std::string const& filter) {
    if (filter == filter_) return;
    filter_ = filter;
    refresh();
}

void GUIGiftsPage::refresh() {
    // The page is built from nothing each time; cells_ shares ownership of the old cells, so it
    // has to be emptied as well.
    removeAllWidgets();
    cells_.clear();
    UserVO const& user = World::sharedInstance().user();
    auto const& gifts = otherPlayer_ ? user.getExtUser().get<"gifts">() : user.getGifts();
    if (gifts.empty()) {
        // This message is for a user with no gifts at all. When a filter rejects every gift, the
        // page shows an empty list instead.
        setLayoutAnchor(AnchorCenterX | AnchorCenterY);
        setLayout(LayoutColumn, 0);
        auto label = GUILabel::labelWithString(
            Morvik::translate(otherPlayer_ ? "У игрока нет подарков" : "У Вас нет подарков"),
            "static/data/font/normal_bold.fnt", 0, 0, false);
        label->setColor(Gui::Default::Color("title"));
        addWidget(label);
    } else {
        struct Entry {
            SortItem item;
            int count;
        };
        std::vector<Entry> entries;
        // The first entry of each stackable template, for its others to join.
        std::map<int, std::size_t> firstOfTemplate;
        std::vector<SortItem> const sorted = sortedGifts(gifts);
        entries.reserve(sorted.size());
        for (SortItem const& item : sorted) {
            // Merges in sorted order. For templates 7 (stackable), 9 and 7 again, the first 7
            // becomes entry 0, the 9 entry 1, and the second 7 finds index 0 and raises its count
            // to 2. Gifts of one template tie on everything but age, so the entry that stands for
            // the stack, and gives the cell its author, note and expiry, is the newest.
            if (item.tpl->get<"stacked">()) {
                // entries.size() is the index the new entry gets from the push_back below, so
                // nothing may be added in between. An existing key leaves the map as it is and
                // yields the stored index.
                auto const [taken, first] =
                    firstOfTemplate.emplace(item.gift->get<"giftTplId">(), entries.size());
                if (!first) {
                    ++entries[taken->second].count;
                    continue;
                }
            }
            entries.push_back({item, 1});
        }

        // The list is placed by hand below, so a centred column left over from an empty page must
        // be switched off.
        setLayout(LayoutNone, 0);
        auto list = GUIListPanel::listPanel(false, false);
        list->setWidthAndHeight(getClientWidth(), getClientHeight());
        list->setPosition(getClientLeft(), getClientBottom(), AnchorLeft | AnchorBottom);
        list->setListMargin(int(XY(20)), int(XY(8)), int(XY(20)), int(XY(8)));
        list->setListSpace(int(XY(20)));
        auto cellsFrame = GUIFrame::frame(list->getListClientWidth(), 0);
        cellsFrame->setIsAutoHeight(true);
        cellsFrame->setLayoutAnchor(AnchorLeft | AnchorTop);

        // Prepared once for all cells; without a filter it stays empty and every entry passes.
        std::optional<FilterMatch> match;
        if (!filter_.empty()) match.emplace(filter_);
        // Read once, so that all expiry times of this build are measured from the same moment.
        double const now = Morvik::Network::Default::getTime();
        static std::string const background = "static/data/gui/cellFrameBig.png";
        std::string const hidden = Morvik::translate("скрыт");
        cells_.reserve(entries.size());
        for (Entry const& entry : entries) {
            GiftTpl const& tpl = *entry.item.tpl;
            BaseUserGift const& gift = *entry.item.gift;
            if (match && !passes(*match, tpl, gift)) continue;
            auto cell = GUISimpleCell::simpleCell(background, 1, 2,
                                                  GUISimpleCell::defaultOverlayImageFileName());
            cell->setIcon(tpl.get<"picture">());
            cell->setDelegate(this, 0);
            if (entry.count > 1) cell->setCount(entry.count, false);
            auto const& author = gift.get<"author">();
            // Made in place, its room for every key at once.
            EventData data;
            // Six keys always go in. The expiry, the price with its money type, the drop and the
            // reply may add five more, which makes 11.
            data.reserve(11);
            data.emplace("icon", tpl.get<"picture">());
            data.emplace("title", tpl.get<"title">());
            data.emplace("quality", tpl.get<"quality">());
            // An empty author is shown as a translated word; the reply below tests the author
            // itself, so that word never becomes an addressee.
            data.emplace("author", author.empty() ? hidden : author);
            data.emplace("description", tpl.get<"description">());
            data.emplace("note", gift.get<"note">());
            // A gift without a future expiry gets no such key. The rest is rounded down to whole
            // seconds, 90.7 to 90, and clamped to the range of int before it is formatted.
            double const expire = gift.get<"expireTime">();
            if (expire > now) {
                double const left = std::floor(expire - now);
                data.emplace("expireTime",
                             Utils::secondsToStr(Utils::toIntClamped(left), false, 2));
            }
            // A price of 0 leaves out both the price and its money type.
            if (int const price = tpl.get<"price">(); price > 0) {
                data.emplace("price", price);
                data.emplace("moneyType", tpl.get<"moneyType">());
            }
            // Dropping and replying are for the player's own gifts. A drop carries the gift's id,
            // a reply the author's name; a reply needs a known author and, for a personal gift,
            // that the gift is available to the player.
            if (!otherPlayer_) {
                if (!tpl.get<"denyDrop">()) data.emplace("dropGift", gift.get<"id">());
                if (!author.empty() &&
                    (!tpl.get<"personal">() || user.checkGiftAvailable(tpl.get<"id">())))
                    data.emplace("replyGift", author);
            }
            // The data is moved into the cell and must not be read after this.
            cell->setCustomData(std::move(data));
            // A block lays out its list from the top left, in the order added.
            cellsFrame->addWidget(cell);
            cells_.push_back(cell);
        }
        // Laid out once the cells are in: a block laid out as each came
        // would lay out every cell before it again.
        cellsFrame->setLayout(LayoutBlock, int(XY(8)));
        list->addListItem(cellsFrame);
        addWidget(list);
    }
    // The factories supply either a host or a title label and leave the other null, hence both
    // checks. The host is a plain pointer and has to outlive the page.
    if (host_) host_->setMode(ModeGifts, true, false);
    if (titleLabel_) titleLabel_->setString(Morvik::translate("Подарки"));
}

void GUIGiftsPage::onLoad() {
    refresh();
    if (otherPlayer_) return;
    for (Evt evt : {EvtGiftAdded, EvtGiftDropped, EvtGiftsUserInfo})
        Model::sharedInstance()->addEventListener(evt, this);
}

void GUIGiftsPage::onUnload() {
    removeAllWidgets();
    cells_.clear();
    if (otherPlayer_) return;
    // Must name the same events as onLoad, or a listener would stay registered after the page is
    // unloaded.
    for (Evt evt : {EvtGiftAdded, EvtGiftDropped, EvtGiftsUserInfo})
        Model::sharedInstance()->removeEventListener(evt, this);
}

// The three gift events each cause a full rebuild, whatever their data; every event is then passed
// to the base page.
void GUIGiftsPage::onEvent(Evt evt, EventDispatcher* sender, EventData const& data) {
    if (evt == EvtGiftAdded || evt == EvtGiftDropped || evt == EvtGiftsUserInfo) refresh();
    GUIPropertyPage::onEvent(evt, sender, data);
}

// The cell already carries the details put in by refresh, so no gift is looked up here. The push
// goes on to the base page as well.
void GUIGiftsPage::onWidgetAction(GUIWidget* widget, int tag, int evt, WidgetParam param) {
    if (evt == EvtWidgetPush)
        if (auto* cell = dynamic_cast<GUISimpleCell*>(widget))
            WindowsScreenPort::currentOrNone()->openCustomInfo(cell->getCustomData());
    GUIPropertyPage::onWidgetAction(widget, tag, evt, param);
}
