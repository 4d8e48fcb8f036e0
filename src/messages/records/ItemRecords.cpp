#include "messages/records/ItemRecords.h"

#include "messages/RecordLookups.h"
#include "messages/records/ItemTplRecords.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>

ItemData::ItemData(ItemData const&) = default;
ItemData::ItemData(ItemData&&) noexcept = default;
ItemData& ItemData::operator=(ItemData const&) = default;
ItemData& ItemData::operator=(ItemData&&) noexcept = default;
ItemData::~ItemData() = default;

ItemData::ItemData(core::Amf const& amf) {
    readProps_(amf);
    refreshArticle();
    // A "tradable" key decides even when null; only its absence falls back.
    if (core::Amf const* tradable = Morvik::MakeAmf::Detail::findKey(amf, "tradable"))
        Tradable_ = static_cast<bool>(*tradable);
    else if (ItemTpl const* article = getArticle())
        Tradable_ = article->get<41>();
    else
        Tradable_ = false;
}

ItemData::ItemData(std::shared_ptr<ItemInfo> const& info) {
    if (!info) return;
    Id_ = info->get<0>();
    updateWithItemInfo(info);
}

ItemTpl const* ItemData::getArticle() const {
    return articleId_ ? Morvik::Messages::Detail::findItemTpl(*articleId_) : nullptr;
}

void ItemData::setArticle(ItemTpl const* article) {
    articleId_ = article != nullptr ? boost::optional<int>(article->get<0>()) : boost::none;
}

void ItemData::refreshArticle() {
    ItemTpl const* article = Morvik::Messages::Detail::findItemTpl(ItemTplId_);
    articleId_ = article != nullptr ? boost::optional<int>(ItemTplId_) : boost::none;
}

void ItemData::updateWithItemInfo(std::shared_ptr<ItemInfo> const& info) {
    if (!info) return;
    ItemInfo const& event = *info;
    setItemTplId(event.get<1>());
    refreshArticle();
    setSlot(event.get<2>());
    setPlace(event.get<3>());
    setCreateTime(event.get<4>());
    setExpireTime(event.get<5>());
    setDurability(event.get<6>());
    setCharge(event.get<12>());
    setBroken(event.get<7>());
    setBindOnEquip(event.get<8>());
    if (auto const& tradable = event.get<14>())
        setTradable(*tradable);
    else if (ItemTpl const* article = getArticle())
        setTradable(article->get<41>());
    setClanItem(event.get<10>());
    setEnchantsInfo(event.get<11>());
    if (auto const& target = event.get<13>()) setTarget(*target);
}

void ItemData::clear() {
    Id_.clear();
    ItemTplId_ = 0;
    Slot_ = 0;
    Durability_ = 0;
    ClanItem_ = 0;
    Charge_ = 0;
    CreateTime_ = 0.0;
    ExpireTime_ = 0.0;
    Broken_ = false;
    BindOnEquip_ = false;
    Tradable_ = false;
    SkipSpellCountChange_ = false;
    // The map only: the stockable flag stays.
    Place_.clear();
    EnchantsInfo_ = EnchantsInfo();
    Target_ = ItemTarget();
    articleId_ = boost::none;
}

int ItemData::getPlaceCount(std::string const& place) const {
    auto it = Place_.find(place);
    return it == Place_.end() ? 0 : it->second;
}

void ItemData::setPlaceCount(std::string const& place, int count) {
    Place_[place] = count;
}

void ItemData::changePlaceCount(std::string const& place, int delta) {
    auto it = Place_.find(place);
    if (it == Place_.end()) return;
    // Counts come from the server: saturate rather than overflow.
    std::int64_t const sum = std::int64_t(it->second) + delta;
    it->second = static_cast<int>(std::clamp<std::int64_t>(sum, INT_MIN, INT_MAX));
}

std::string ItemData::getMyPlace() const {
    for (auto const& [place, count] : Place_)
        if (count > 0) return place;
    return std::string();
}

int ItemData::getArticleMaxDurability() const {
    ItemTpl const* article = getArticle();
    if (article == nullptr) return 0;
    float m = static_cast<float>(article->get<17>());
    if (Broken_) {
        double const scaled = double(m) * Morvik::Messages::Detail::getBrokenItemMult();
        // A factor from the data may be anything: keep the result a number
        // that an int can hold.
        if (!std::isfinite(scaled)) return 0;
        m = static_cast<float>(std::clamp(scaled, double(INT_MIN), double(INT_MAX)));
    }
    double const rounded = std::floor(double(m) + 0.5);
    return static_cast<int>(std::clamp(rounded, double(INT_MIN), double(INT_MAX)));
}
