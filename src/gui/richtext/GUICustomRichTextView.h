// GUICustomRichTextView: the rich-text view the game's windows use. It reads
// the game's tags in braces ("{money 5}", "{item 12,abc}", "{user Bob}"):
// a name (case of A to Z ignored) and arguments parted by commas, or one
// argument when the rest holds a "<", and hands them to the handler of the
// name in the tag table. An empty or unknown name, or a handler that
// declines, shows the tag literally: "{", its inner text as mark-up, "}".
// Handlers place what they make with addWidget, addSprite, addVisible or
// processBlocks and leave clickable areas; a tap on one (the view's own push,
// action 309) becomes EvtRichTextArea on Model with the area's data and
// "item", the widget under it.
//
// Tag arguments arrive as written: outside text placed into mark-up keeps
// its entities (RichText::escape), so a nick drawn with processBlocks shows
// as text, and only what a handler uses as data (a nick, an id, an address)
// is decoded. GL thread only.
#pragma once

#include "gui/richtext/GUIRichTextView.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

// A tapped active area of a rich text, on Model: the area's data and "item"
// (the widget under it, a shared GUIWidget pointer). The main GUI acts on its
// "tag".
constexpr Evt EvtRichTextArea = static_cast<Evt>(352);

// The tag table, in the order names are compared: T(name, handler) for a
// tag with a handler of its own, I(name, lookup) for an icon tag, drawn by
// processIconMacros with the picture name its lookup gives for an id.
// clang-format off
#define MORVIK_RICH_TEXT_TAGS(T, I)                                                                \
    T("module",       processModuleTag)                                                            \
    T("selfnick",     processSelfNick)                                                             \
    T("achiev",       processAchievTag)                                                            \
    T("badge",        processBadgeTag)                                                             \
    T("img",          processImgTag)                                                               \
    T("item",         processItemTag)                                                              \
    T("questitem",    processItemQuestTag)                                                         \
    T("itemicon",     processItemIconTag)                                                          \
    T("itempic",      processItemPicTag)                                                           \
    T("clear",        processClearTag)                                                             \
    T("aucitem",      processAucItemTag)                                                           \
    T("useritem",     processUserItemTag)                                                          \
    T("obj",          processObjTag)                                                               \
    T("bank",         processBankTag)                                                              \
    T("level",        processLevelTag)                                                             \
    T("money",        processMoneyTag)                                                             \
    T("real",         processRealTag)                                                              \
    T("exp",          processExpTag)                                                               \
    T("expnorm",      processExpNormTag)                                                           \
    T("honor",        processHonorTag)                                                             \
    T("honornorm",    processHonorNormTag)                                                         \
    T("honor2",       processHonor2Tag)                                                            \
    T("honor2norm",   processHonor2NormTag)                                                        \
    I("repicon",      reputationIcon)                                                              \
    I("rankicon",     rankIcon)                                                                    \
    I("rank2icon",    rank2Icon)                                                                   \
    T("ship",         processShipTag)                                                              \
    I("queueicon",    queueIcon)                                                                   \
    T("rep",          processRepTag)                                                               \
    T("reprank",      processRepRankTag)                                                           \
    T("rank",         processRankTag)                                                              \
    T("rank2",        processRank2Tag)                                                             \
    T("sys",          processSysTag)                                                               \
    T("event",        processEventTag)                                                             \
    T("invis",        processInvisTag)                                                             \
    T("botinfo",      processBotInfoTag)                                                           \
    T("bot",          processBotTag)                                                               \
    T("fight",        processFightTag)                                                             \
    T("userinfo",     processUserInfoTag)                                                          \
    T("usermenu",     processUserMenuTag)                                                          \
    T("user",         processUserTag)                                                              \
    T("users",        processUsersTag)                                                             \
    T("privateuser",  processPrivateUserTag)                                                       \
    T("privateusers", processPrivateUsersTag)                                                      \
    T("info",         processInfoTag)                                                              \
    T("link",         processLinkTag)                                                              \
    T("period",       processPeriodTag)                                                            \
    T("party",        processPartyTag)                                                             \
    T("clan",         processClanTag)                                                              \
    T("collection",   processCollectionTag)
// clang-format on

class GUICustomRichTextView : public GUIRichTextView {
public:
    using TagArgs = std::vector<std::string>;
    // The picture name of a record id; empty when there is no record.
    using IconLookup = std::string (*)(int id);
    // The item cell of "itemicon" and "itempic": a cell on the background
    // picture showing the template's picture, with its own touches and hint.
    // Cells belong to a higher layer, which installs the maker; without one
    // the tags draw nothing.
    using ItemCellMaker =
        std::function<std::shared_ptr<GUIWidget>(std::string const& background, int itemTplId)>;
    static void setItemCellMaker(ItemCellMaker maker);

    // The view is its own delegate: its pushes reach onWidgetAction.
    GUICustomRichTextView(engine::Size const& size, engine::Point const& position);
    GUICustomRichTextView();
    ~GUICustomRichTextView() override;
    static std::shared_ptr<GUICustomRichTextView> customRichText(engine::Size const& size);

    // Counts smiles from 0 again, also when the text is unchanged.
    void setText(std::string const& text, int lineSpacing, bool force) override;
    // Most smiles drawn per text; 0 for no limit.
    void setMaxSmiles(int count) { maxSmiles_ = count; }
    int getMaxSmiles() const { return maxSmiles_; }
    // Whether each drawn smile gets an active area (chat messages).
    void setDispatchSmileEvent(bool on) { dispatchSmileEvent_ = on; }
    bool getDispatchSmileEvent() const { return dispatchSmileEvent_; }
    int getSmileCount() const { return smileCount_; }

    // A known smile's picture, up to the limit; an unknown one as text.
    RichTextWidgets processSmile(GUIFrame* frame, std::string const& inner) override;
    // The dispatcher; handled tags add nothing to the returned list.
    RichTextWidgets processTag(GUIFrame* frame, std::string const& inner) override;
    // The tag's name (trimmed, A to Z lowered) and arguments.
    static void parseTag(std::string const& inner, std::string& name, TagArgs& args);

    using GUIFrame::addWidget;
    // addVisible, and a list of just the widget.
    RichTextWidgets addWidget(GUIFrame* frame, std::shared_ptr<GUIWidget> const& widget);
    // A picture loaded in the background, by image name or address.
    RichTextWidgets addSprite(GUIFrame* frame, std::string const& name);

    // A push on the view becomes EvtRichTextArea for the area under it.
    void onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam param) override;

    // ---- Tag handlers: false declines the tag, which then shows literally ----
#define MORVIK_RICH_TEXT_HANDLER(name, handler)                                                    \
    bool handler(GUIFrame* frame, RichTextWidgets widgets, TagArgs const& args);
#define MORVIK_RICH_TEXT_ICON(name, lookup)
    MORVIK_RICH_TEXT_TAGS(MORVIK_RICH_TEXT_HANDLER, MORVIK_RICH_TEXT_ICON)
#undef MORVIK_RICH_TEXT_HANDLER
#undef MORVIK_RICH_TEXT_ICON
    bool processIconMacros(GUIFrame* frame, RichTextWidgets widgets, TagArgs const& args,
                           IconLookup lookup);

private:
    RichTextWidgets literal_(GUIFrame* frame, std::string const& inner);
    // Bold in the top decoration's font, in the colour, the rest default.
    TextDecoration fresh_(engine::Color3B const& color) const;
    // The top decoration made bold, in the colour.
    TextDecoration boldCopy_(engine::Color3B const& color) const;
    // The text laid out in the decoration, which is popped again.
    RichTextWidgets drawIn_(GUIFrame* frame, std::string const& text,
                            TextDecoration const& decoration);
    // One area per widget, each with its own copy of the data.
    void addAreas_(RichTextWidgets const& widgets, EventData const& data);
    // drawIn_, then addAreas_.
    RichTextWidgets title_(GUIFrame* frame, std::string const& text,
                           TextDecoration const& decoration, EventData const& data);
    bool itemCell_(GUIFrame* frame, TagArgs const& args, std::string const& background);
    bool playerName_(GUIFrame* frame, TagArgs const& args, std::string const& tag, bool meToo);
    void playerList_(GUIFrame* frame, TagArgs const& args, bool isPrivate);

    int smileCount_ = 0;
    int maxSmiles_ = 3;
    bool dispatchSmileEvent_ = false;
};
