// The value, rank and reputation tags: money, real money, experience and the
// two honours by their display widgets (the norm tags scaled by the player's
// level), a level as a link to its page, the titles of ranks and
// reputations, and the icons of records. GL thread only.
#include "gui/richtext/GUICustomRichTextView.h"
#include "gui/richtext/TagArgs.h"

#include "app/text/Format.h"
#include "app/text/Translate.h"
#include "app/text/Utils.h"
#include "gui/controls/GUIBadge.h"
#include "gui/controls/GUIMoney.h"
#include "gui/core/Defaults.h"
#include "messages/records/ItemTplRecords.h"
#include "messages/records/ReputationRecords.h"
#include "templates/ProfessionTemplates.h"
#include "templates/ProgressionTemplates.h"
#include "user/UserVO.h"
#include "world/World.h"

namespace {

// Tags without an argument and tags whose argument has no leading digits both count as 0, so the
// plain amount tags show 0 instead of declining. Text after the digits is ignored: "12abc" gives
// 12.
int amountOf(GUICustomRichTextView::TagArgs const& args) {
    return args.empty() ? 0 : RichText::readInt(args[0]);
}

// The factor times the norm of the player's level; none without the
// player's level record.
template <class Norm>
bool normed(GUICustomRichTextView::TagArgs const& args, Norm norm, int& value) {
    // The caller's lambda picks which norm of the level record is used, so experience and both
    // honours share this code. On false, `value` is left as it was, and the callers then decline
    // before adding a widget.
    World& world = World::sharedInstance();
    Level const* level = world.getLevelByLevel(world.user().getLevel());
    if (!level) return false;
    // A missing factor counts as 0, so the tag shows 0 and is still handled.
    float const factor = args.empty() ? 0.0f : RichText::readFloat(args[0]);
    // The product is made in double and only then cut to an int, so a large factor stops at the
    // int range instead of overflowing. A factor of 0.5 and a norm of 301 make 150.5, which
    // becomes 150.
    value = Utils::toIntClamped(double(factor) * norm(*level));
    return true;
}

// Money tags show in the outlined white of a default decoration, whatever
// the text around them is drawn in.
TextDecoration moneyLook() {
    TextDecoration look;
    look.setOutlined(true);
    return look;
}

} // namespace

// Returning true marks the tag as handled; false would leave it to show literally. This handler
// has no failing case, as a bad amount simply reads as 0.
bool GUICustomRichTextView::processMoneyTag(GUIFrame* frame, RichTextWidgets, TagArgs const& args) {
    auto money = GUIMoney::createMoneyWithDecoration(false, moneyLook());
    money->setMoney(amountOf(args), true);
    addWidget(frame, money);
    return true;
}

// Differs from the money tag only in the setter: the amount goes to setReal, in the same outlined
// look.
bool GUICustomRichTextView::processRealTag(GUIFrame* frame, RichTextWidgets, TagArgs const& args) {
    auto money = GUIMoney::createMoneyWithDecoration(false, moneyLook());
    money->setReal(amountOf(args));
    addWidget(frame, money);
    return true;
}

namespace {

// `look` is a copy, so making it bold does not touch the view's own decoration. Only the bold font
// face goes on to the widget; the colour of the surrounding text is not passed.
std::shared_ptr<GUIExp> expWidget(TextDecoration look, int value) {
    auto exp = GUIExp::createExp(true, look.setBold(true).fontFace);
    exp->setExp(value);
    return exp;
}

// Unlike the experience widget, this one receives the whole bold decoration, colour included.
// `second` chooses between the two honours, and the four honour handlers differ only in it and in
// where the value comes from.
std::shared_ptr<GUIHonor> honorWidget(TextDecoration look, bool second, int value) {
    auto honor = GUIHonor::createHonor(true, second, look.setBold(true));
    honor->setHonor(value);
    return honor;
}

} // namespace

bool GUICustomRichTextView::processExpTag(GUIFrame* frame, RichTextWidgets, TagArgs const& args) {
    addWidget(frame, expWidget(getDecoration(), amountOf(args)));
    return true;
}

bool GUICustomRichTextView::processExpNormTag(GUIFrame* frame, RichTextWidgets,
                                              TagArgs const& args) {
    int value = 0;
    // The argument here is a factor, not an amount: "0.5" with an expNorm of 2000 shows 1000.
    // Without a level record for the player the tag declines, with nothing yet added to the frame.
    if (!normed(
            args, [](Level const& l) { return l.get<"expNorm">(); }, value))
        return false;
    addWidget(frame, expWidget(getDecoration(), value));
    return true;
}

bool GUICustomRichTextView::processHonorTag(GUIFrame* frame, RichTextWidgets, TagArgs const& args) {
    addWidget(frame, honorWidget(getDecoration(), false, amountOf(args)));
    return true;
}

bool GUICustomRichTextView::processHonorNormTag(GUIFrame* frame, RichTextWidgets,
                                                TagArgs const& args) {
    int value = 0;
    // Same rule as the experience norm, with honorNorm as the multiplier; it must fail before
    // addWidget, or a literal tag would stand beside a widget.
    if (!normed(
            args, [](Level const& l) { return l.get<"honorNorm">(); }, value))
        return false;
    addWidget(frame, honorWidget(getDecoration(), false, value));
    return true;
}

bool GUICustomRichTextView::processHonor2Tag(GUIFrame* frame, RichTextWidgets,
                                             TagArgs const& args) {
    addWidget(frame, honorWidget(getDecoration(), true, amountOf(args)));
    return true;
}

bool GUICustomRichTextView::processHonor2NormTag(GUIFrame* frame, RichTextWidgets,
                                                 TagArgs const& args) {
    int value = 0;
    // Takes honor2Norm and must stay paired with the `true` passed to honorWidget below, or the
    // second honour's value would appear in the first honour's widget.
    if (!normed(
            args, [](Level const& l) { return l.get<"honor2Norm">(); }, value))
        return false;
    addWidget(frame, honorWidget(getDecoration(), true, value));
    return true;
}

bool GUICustomRichTextView::processLevelTag(GUIFrame* frame, RichTextWidgets, TagArgs const& args) {
    int const n = amountOf(args);
    // `level` may be null for a number outside the table, so it is tested before the link is read.
    // A tag without an argument asks for level 0.
    Level const* level = World::sharedInstance().getLevelByLevel(n);
    // A level without a record still shows; its tap opens no page.
    std::string const url = level ? level->get<"link">() : std::string();
    // The pattern is translated first and the number put in afterwards, so a single translation
    // entry serves every level.
    title_(frame, Morvik::format(Morvik::translate("%d уровень"), n),
           fresh_(engine::Color3B{166, 166, 166}), {{"tag", std::string("link")}, {"url", url}});
    return true;
}

bool GUICustomRichTextView::processRankTag(GUIFrame* frame, RichTextWidgets, TagArgs const& args) {
    // The strict reader takes the whole argument or nothing: "5a" gives 0 here, while readInt
    // would give 5 and pick a wrong rank.
    int const id = RichText::readIntStrict(RichText::argAt(args, 0));
    if (Rank const* rank = World::sharedInstance().getRankById(id))
        drawIn_(frame, rank->get<"title">(), fresh_(engine::Color3B{0, 0, 0}));
    // An id without a record draws nothing but still counts as handled, so the tag vanishes
    // instead of showing literally.
    return true;
}

bool GUICustomRichTextView::processRank2Tag(GUIFrame* frame, RichTextWidgets, TagArgs const& args) {
    // Same steps as the rank tag, but the id is looked up among the Rank2 records, so the two ids
    // are not interchangeable.
    int const id = RichText::readIntStrict(RichText::argAt(args, 0));
    if (Rank2 const* rank = World::sharedInstance().getRank2ById(id))
        drawIn_(frame, rank->get<"title">(), fresh_(engine::Color3B{0, 0, 0}));
    return true;
}

bool GUICustomRichTextView::processRepRankTag(GUIFrame* frame, RichTextWidgets,
                                              TagArgs const& args) {
    if (args.empty()) return true;
    World const& world = World::sharedInstance();
    ReputationRank const* rank = world.getReputationRankById(RichText::readIntStrict(args[0]));
    // The colour comes from a second record: the rank names a quality, and the quality gives the
    // colour. If either is absent, `quality` is null and nothing is drawn.
    Quality const* quality = rank ? world.getQualityById(rank->get<"quality">()) : nullptr;
    if (quality) drawIn_(frame, rank->get<"title">(), fresh_(quality->getColor()));
    return true;
}

bool GUICustomRichTextView::processRepTag(GUIFrame* frame, RichTextWidgets, TagArgs const& args) {
    if (args.empty()) return true;
    World const& world = World::sharedInstance();
    Reputation const* reputation = world.getReputationById(RichText::readIntStrict(args[0]));
    if (!reputation) return true;
    // One argument means the reputation alone, in the standard colour; with two, the second is a
    // rank id that adds the rank's title and decides the colour. Further arguments are ignored.
    if (args.size() == 1) {
        drawIn_(frame, reputation->get<"title">(), fresh_(Gui::Default::Color("standart")));
        return true;
    }
    ReputationRank const* rank = world.getReputationRankById(RichText::readIntStrict(args[1]));
    Quality const* quality = rank ? world.getQualityById(rank->get<"quality">()) : nullptr;
    // With two arguments an unknown rank or quality drops the whole text, the known reputation
    // title included. `rank` is not null past this line, because `quality` is found only through
    // it.
    if (!quality) return true;
    // Titles "A" and "B" are drawn as "A(B)", without a space, all in the colour of the rank's
    // quality.
    drawIn_(frame, reputation->get<"title">() + "(" + rank->get<"title">() + ")",
            fresh_(quality->getColor()));
    return true;
}

bool GUICustomRichTextView::processIconMacros(GUIFrame* frame, RichTextWidgets, TagArgs const& args,
                                              IconLookup lookup) {
    // The lookup turns a record number into a picture name, so one body can serve different kinds
    // of record. An empty name means there is no picture, and the tag declines.
    std::string const name = lookup(amountOf(args));
    if (name.empty()) return false;
    addSprite(frame, name);
    return true;
}
