// GUIClanEmblem and GUIClanChatData. GL thread only.
#include "gui/windows/clan/GUIClanEmblem.h"

#include "app/platform/XY.h"
#include "app/text/Translate.h"
#include "gui/controls/GUILabel.h"
#include "gui/controls/GUILazySprite.h"
#include "gui/windows/clan/ClanKit.h"
#include "gui/windows/clan/TableRow.h"
#include "templates/ClanTemplates.h"
#include "world/World.h"

namespace {

// The short form of a record with the seven keys of a clan summary.
template <class Record> ClanChatData summaryOf(Record const& clan) {
    // The fields are set by index and read elsewhere by name, so the numbers must follow the order
    // of ClanChatData's fields.
    ClanChatData data;
    data.set<0>(clan.template get<"id">());
    data.set<1>(clan.template get<"title">());
    data.set<2>(clan.template get<"level">());
    data.set<3>(clan.template get<"kind">());
    data.set<4>(clan.template get<"icon">());
    data.set<5>(clan.template get<"clanAllianceId">());
    data.set<6>(clan.template get<"emblemId">());
    return data;
}

// This type offers getters instead of named fields, so it needs its own overload. Field 4, the
// icon above, keeps its default; the widgets here find their pictures through the emblem id in
// field 6.
ClanChatData summaryOf(ClanType const& clan) {
    ClanChatData data;
    data.set<0>(clan.getId());
    data.set<1>(clan.getTitle());
    data.set<2>(clan.getLevel());
    data.set<3>(clan.getKind());
    data.set<5>(clan.getClanAllianceId());
    data.set<6>(clan.getEmblemId());
    return data;
}

// The result may be null and belongs to the world's data, so callers test it and don't keep it.
ClanEmblem const* emblemOf(ClanChatData const& clan) {
    return World::sharedInstance().getClanEmblemById(clan.get<"emblemId">());
}

} // namespace

// ---- GUIClanEmblem ----

GUIClanEmblem::GUIClanEmblem(ClanChatData const& clan, bool column)
    : clan_(clan), column_(column) {}
// The record is turned into the short form at once, so init_construct has a single kind of data to
// work with, whichever constructor was used.
GUIClanEmblem::GUIClanEmblem(Alliancer const& clan, bool column)
    : clan_(summaryOf(clan)), column_(column) {}
GUIClanEmblem::GUIClanEmblem(ClanType const& clan, bool column)
    : clan_(summaryOf(clan)), column_(column) {}

GUIClanEmblem::~GUIClanEmblem() = default;

// Lays the emblem out in one of two forms. The column has the title, wrapped to a fixed width, and
// then the picture; the row has the picture and beside it the empire's name with the title.
void GUIClanEmblem::init_construct() {
    GUIFrame::init_construct();
    setIsAutoWidth(true);
    setIsAutoHeight(true);
    setLayout(column_ ? LayoutColumn : LayoutRow, int(XY(10)));
    setLayoutAnchor(AnchorCenterX | AnchorCenterY);
    int const kind = clan_.get<"kind">();
    engine::Color3B const colour = Gui::Clan::factionColor(kind);
    std::shared_ptr<GUIWidget> picture;
    if (auto const* emblem = emblemOf(clan_))
        picture = GUILazySprite::lazySprite(emblem->get<"picture">(), 0);
    std::string const& title = clan_.get<"title">();
    // Starts empty because the two forms set the title differently: the column with alignment and
    // a width, the row as plain text.
    auto label = GUILabel::labelWithString("", Gui::Clan::kNormalFont, 0, 0, false);
    if (column_) {
        label->setStringWithAlign(title, int(XY(140)), 1, true);
        addWidget(label);
        addWidget(picture);
    } else {
        label->setString(title);
        // The empire's name follows from the clan's kind, as does the colour, so the two can't
        // disagree.
        auto empire = GUILabel::labelWithString(
            Morvik::translate(Gui::Clan::isFirstFaction(kind) ? "Империя Садар" : "Империя Валор"),
            Gui::Clan::kNormalFont, 0, 0, false);
        empire->setColor(colour);
        auto texts = GUIFrame::frameAuto();
        texts->setLayout(LayoutColumn, int(XY(10)));
        texts->setLayoutAnchor(AnchorLeft | AnchorTop);
        texts->addWidget(empire);
        texts->addWidget(label);
        addWidget(picture);
        addWidget(texts);
    }
    // Done after the branches because both forms colour the title the same way.
    label->setColor(colour);
    label->setString(title);
}

// ---- GUIClanChatData ----

GUIClanChatData::GUIClanChatData(ClanChatData const& clan, int width, std::string font)
    : GUIFrame(width, 0), clan_(clan), font_(std::move(font)) {}

GUIClanChatData::~GUIClanChatData() = default;

// A width of 0 makes the row as wide as its content; another width is kept and limits the title.
// The order is icon, title, level.
void GUIClanChatData::init_construct() {
    GUIFrame::init_construct();
    int const width = getWidth();
    if (width == 0) setIsAutoWidth(true);
    setIsAutoHeight(true);
    setLayout(LayoutRow, int(XY(10)));
    setLayoutAnchor(AnchorLeft | AnchorCenterY);
    // A clan whose emblem isn't found gets no icon, and the row begins with its title.
    if (auto const* emblem = emblemOf(clan_))
        addWidget(GUILazySprite::lazySprite(emblem->get<"icon">(), 0));
    std::string const& title = clan_.get<"title">();
    // In a row of fixed width XY(100) is held back for the icon, the level and the gaps: with a
    // width of 300 and XY(100) equal to 100, the title gets 200. A fixed width should therefore be
    // larger than XY(100).
    auto label = width != 0
                     ? GUILabel::labelWithString(title, font_, int(float(width) - XY(100)), 0, true)
                     : GUILabel::labelWithString(title, font_, 0, 0, false);
    label->setColor(Gui::Clan::factionColor(clan_.get<"kind">()));
    addWidget(label);
    addWidget(LevelIndicator::create(clan_.get<"level">()));
}
