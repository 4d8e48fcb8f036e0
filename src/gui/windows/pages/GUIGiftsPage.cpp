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

constexpr Evt EvtGiftAdded = static_cast<Evt>(223);
constexpr Evt EvtGiftDropped = static_cast<Evt>(224);
constexpr Evt EvtGiftsUserInfo = static_cast<Evt>(225);

// Finds one filter in many texts in time linear in each text's length.
class FilterMatch {
public:
    explicit FilterMatch(std::string const& filter)
        : filter_(filter), searcher_(filter_.begin(), filter_.end()) {}
    bool in(std::string const& text) const {
        return std::search(text.begin(), text.end(), searcher_) != text.end();
    }

private:
    std::string filter_;
    std::boyer_moore_searcher<std::string::const_iterator> searcher_;
};

bool passes(FilterMatch const& match, GiftTpl const& tpl, BaseUserGift const& gift) {
    if (match.in(Utils::to_upper_copy(tpl.get<"title">()))) return true;
    auto const& author = gift.get<"author">();
    if (!author.empty() && match.in(Utils::to_upper_copy(author))) return true;
    auto const& note = gift.get<"note">();
    if (!note.empty() && match.in(Utils::to_upper_copy(note))) return true;
    return match.in(Utils::to_upper_copy(tpl.get<"description">()));
}

} // namespace

// ---- Order ----

bool GUIGiftsPage::userGiftsSortOnQuality(SortItem const& a, SortItem const& b) {
    if (!a.tpl || !b.tpl) return false;
    int const qa = a.tpl->get<"quality">(), qb = b.tpl->get<"quality">();
    if (qa != qb) return qa > qb;
    return giftsSortOnReal(a, b);
}

bool GUIGiftsPage::giftsSortOnReal(SortItem const& a, SortItem const& b) {
    if (!a.tpl || !b.tpl) return false;
    // Real before game before any other kind: ranks keep the order strict.
    if (a.moneyRank != b.moneyRank) return a.moneyRank < b.moneyRank;
    return giftsSortOnPrice(a, b);
}

bool GUIGiftsPage::giftsSortOnPrice(SortItem const& a, SortItem const& b) {
    if (!a.tpl || !b.tpl) return false;
    int const pa = a.tpl->get<"price">(), pb = b.tpl->get<"price">();
    if (pa != pb) return pa > pb;
    return giftsSortOnAZ(a, b);
}

bool GUIGiftsPage::giftsSortOnAZ(SortItem const& a, SortItem const& b) {
    if (!a.tpl || !b.tpl) return false;
    // char_traits<char> compares as unsigned bytes; a prefix is smaller.
    int const c = a.tpl->get<"title">().compare(b.tpl->get<"title">());
    if (c != 0) return c < 0;
    return giftsSortOnTime(a, b);
}

bool GUIGiftsPage::giftsSortOnTime(SortItem const& a, SortItem const& b) {
    if (!a.tpl || !b.tpl) return false;
    return a.gift->get<"createTime">() > b.gift->get<"createTime">();
}

std::vector<GUIGiftsPage::SortItem>
GUIGiftsPage::sortedGifts(std::map<int, BaseUserGift> const& gifts) {
    World const& world = World::sharedInstance();
    int const real = world.getEnum("moneyType", "real");
    int const game = world.getEnum("moneyType", "game");
    std::vector<SortItem> items;
    items.reserve(gifts.size());
    // Gifts without a template are never shown: left out before the sort,
    // which keeps the order strict.
    for (auto const& [id, gift] : gifts) {
        GiftTpl const* tpl = world.getGiftTplById(gift.get<"giftTplId">());
        if (!tpl) continue;
        int const money = tpl->get<"moneyType">();
        items.push_back({&gift, tpl, money == real ? 0 : money == game ? 1 : 2});
    }
    std::stable_sort(items.begin(), items.end(), &GUIGiftsPage::userGiftsSortOnQuality);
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
    removeAllWidgets();
    cells_.clear();
    UserVO const& user = World::sharedInstance().user();
    auto const& gifts = otherPlayer_ ? user.getExtUser().get<"gifts">() : user.getGifts();
    if (gifts.empty()) {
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
        // The first entry of each template, for the stackable kinds to join.
        std::map<int, std::size_t> firstOfTemplate;
        for (SortItem const& item : sortedGifts(gifts)) {
            int const tplId = item.gift->get<"giftTplId">();
            if (item.tpl->get<"stacked">()) {
                auto taken = firstOfTemplate.find(tplId);
                if (taken != firstOfTemplate.end()) {
                    ++entries[taken->second].count;
                    continue;
                }
            }
            firstOfTemplate.emplace(tplId, entries.size());
            entries.push_back({item, 1});
        }

        setLayout(LayoutNone, 0);
        auto list = GUIListPanel::listPanel(false, false);
        list->setWidthAndHeight(getClientWidth(), getClientHeight());
        list->setPosition(getClientLeft(), getClientBottom(), AnchorLeft | AnchorBottom);
        list->setListMargin(int(XY(20)), int(XY(8)), int(XY(20)), int(XY(8)));
        list->setListSpace(int(XY(20)));
        auto cellsFrame = GUIFrame::frame(list->getListClientWidth(), 0);
        cellsFrame->setIsAutoHeight(true);
        cellsFrame->setLayoutAnchor(AnchorLeft | AnchorTop);

        std::optional<FilterMatch> match;
        if (!filter_.empty()) match.emplace(filter_);
        double const now = Morvik::Network::Default::getTime();
        for (Entry const& entry : entries) {
            GiftTpl const& tpl = *entry.item.tpl;
            BaseUserGift const& gift = *entry.item.gift;
            if (match && !passes(*match, tpl, gift)) continue;
            auto cell = GUISimpleCell::simpleCell("static/data/gui/cellFrameBig.png", 1, 2,
                                                  GUISimpleCell::defaultOverlayImageFileName());
            cell->setIcon(tpl.get<"picture">());
            cell->setDelegate(this, 0);
            if (entry.count > 1) cell->setCount(entry.count, false);
            auto const& author = gift.get<"author">();
            EventData data{{"icon", tpl.get<"picture">()},
                           {"title", tpl.get<"title">()},
                           {"quality", tpl.get<"quality">()},
                           {"author", author.empty() ? Morvik::translate("скрыт") : author},
                           {"description", tpl.get<"description">()},
                           {"note", gift.get<"note">()}};
            double const expire = gift.get<"expireTime">();
            if (expire > now) {
                double const left = std::floor(expire - now);
                data["expireTime"] = Utils::secondsToStr(Utils::toIntClamped(left), false, 2);
            }
            if (tpl.get<"price">() > 0) {
                data["price"] = tpl.get<"price">();
                data["moneyType"] = tpl.get<"moneyType">();
            }
            if (!otherPlayer_) {
                if (!tpl.get<"denyDrop">()) data["dropGift"] = gift.get<"id">();
                if (!author.empty() &&
                    (!tpl.get<"personal">() || user.checkGiftAvailable(tpl.get<"id">())))
                    data["replyGift"] = author;
            }
            cell->setCustomData(data);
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
    for (Evt evt : {EvtGiftAdded, EvtGiftDropped, EvtGiftsUserInfo})
        Model::sharedInstance()->removeEventListener(evt, this);
}

void GUIGiftsPage::onEvent(Evt evt, EventDispatcher* sender, EventData const& data) {
    if (evt == EvtGiftAdded || evt == EvtGiftDropped || evt == EvtGiftsUserInfo) refresh();
    GUIPropertyPage::onEvent(evt, sender, data);
}

void GUIGiftsPage::onWidgetAction(GUIWidget* widget, int tag, int evt, WidgetParam param) {
    if (evt == EvtWidgetPush)
        if (auto* cell = dynamic_cast<GUISimpleCell*>(widget))
            WindowsScreenPort::currentOrNone()->openCustomInfo(cell->getCustomData());
    GUIPropertyPage::onWidgetAction(widget, tag, evt, param);
}
