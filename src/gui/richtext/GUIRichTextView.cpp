// The rich-text view: blocks, words, lines, HTML-like tags, colour words,
// links and active areas. GL thread only.
#include "gui/richtext/GUIRichTextView.h"

#include "app/bus/EventRead.h"
#include "app/platform/MorvikPlatforms.h"
#include "app/text/Format.h"
#include "app/text/HtmlColor.h"
#include "app/text/Markup.h"
#include "app/text/TextViews.h"
#include "app/text/Translate.h"
#include "app/text/Utils.h"
#include "gui/controls/GUILabel.h"
#include "gui/core/Defaults.h"
#include "gui/richtext/ChatTags.h"
#include "network/game/MorvikServer.h"
#include "network/shards/Shards.h"
#include "platform/text/BitmapFont.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <unordered_map>
#include <utility>

namespace {

// A tag's inner text may hold tags again; past this depth the rest is text,
// so a title holding its own tag ends.
constexpr int kMaxDepth = 8;

bool startsWith(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

// The host of "http://host/...", "https://host?..." or a bare "host/...",
// lower-cased; empty for a text that is only a scheme.
std::string hostOf(std::string_view address) {
    std::size_t from = 0;
    if (startsWith(address, "http://"))
        from = 7;
    else if (startsWith(address, "https://"))
        from = 8;
    std::size_t const end = address.find_first_of("/?#", std::min(from, address.size()));
    return Utils::strlwr(
        std::string(address.substr(from, end == std::string_view::npos ? end : end - from)));
}

// A text that is one block of words: no tag, smile or HTML-like tag opens
// in it, it starts no colour word and names no address (a caption, a name).
bool isPlain(std::string_view text) {
    if (startsWith(text, "*#")) return false;
    // One pass: a search per opener or for the address would read the text
    // again for each.
    for (std::size_t at = 0; at < text.size(); ++at) {
        char const c = text[at];
        if (c == '{' || c == '<' || c == '(') return false;
        if (c == 'h' && text.substr(at, 4) == "http") return false;
    }
    return true;
}

// The room a blank takes between the words of a line in that font, as a
// label of one blank measures it. Every line of every text asks: a bitmap
// font's answer is kept while the same font object draws at the same scale
// (a font read again, or another scale, measures afresh); TrueType labels
// are measured each time.
int blankAdvance(std::string const& font) {
    auto measure = [&] {
        return GUILabel::labelWithString(" ", font, 0, 0, false)->getAdvanceWidth();
    };
    if (MorvikPlatforms::useTtfFonts()) return measure();
    struct Kept {
        std::weak_ptr<engine::BitmapFont> font;
        float scale = 0;
        int advance = 0;
    };
    static auto* const kept = new std::unordered_map<std::string, Kept>();
    std::shared_ptr<engine::BitmapFont> const bitmap = engine::BitmapFont::forFile(font);
    float const scale = FontConfig::infoOf(font).size;
    Kept& entry = (*kept)[font];
    if (!bitmap || entry.font.lock() != bitmap || entry.scale != scale)
        entry = {bitmap, scale, measure()};
    return entry.advance;
}

} // namespace

RichTextWidgets concatArray(RichTextWidgets a, RichTextWidgets b) {
    if (!a) return b;
    if (!b) return a;
    // A list nobody else holds grows in place: gathering the widgets of a
    // text block by block then costs their number, not its square.
    if (a.use_count() == 1) {
        a->insert(a->end(), b->begin(), b->end());
        return a;
    }
    auto joined = std::make_shared<std::vector<std::shared_ptr<GUIWidget>>>();
    joined->reserve(a->size() + b->size());
    joined->insert(joined->end(), a->begin(), a->end());
    joined->insert(joined->end(), b->begin(), b->end());
    return joined;
}

// ---- RichTextActiveArea ------------------------------------------------------

RichTextActiveArea::RichTextActiveArea(int left_, int bottom_, int width_, int height_,
                                       EventData data_)
    : data(std::move(data_)), left(left_), bottom(bottom_), width(width_), height(height_) {}

RichTextActiveArea::RichTextActiveArea(std::shared_ptr<GUIWidget> widget_, EventData data_)
    : widget(std::move(widget_)), data(std::move(data_)) {
    updateWithFrameLayout(nullptr);
    if (data.count("altdata") == 0 || !widget) return;
    widget->setIsAltEnabled(true);
    widget->setAltData(getEventData<EventData>(data, "altdata", {}));
    widget->setIsTransparent(false);
}

void RichTextActiveArea::updateWithFrameLayout(GUIWidget* from) {
    GUIWidget const* w = from ? from : widget.get();
    if (!w) return;
    left = w->getLeft();
    bottom = w->getBottom();
    width = w->getWidth();
    height = w->getHeight();
    if (GUIFrame const* line = w->getParentFrame()) {
        left += line->getLeft();
        bottom += line->getBottom();
    }
}

bool RichTextActiveArea::hitTest(engine::Point const& point) {
    updateWithFrameLayout(nullptr);
    return float(left) <= point.x && point.x <= float(left + width) && float(bottom) <= point.y &&
           point.y <= float(bottom + height);
}

// ---- Construction ------------------------------------------------------------

GUIRichTextView::GUIRichTextView(engine::Size const& size, engine::Point const& position)
    : GUIFrame(size) {
    setPosition(int(position.x), int(position.y), AnchorLeft | AnchorBottom);
    construct_();
}

GUIRichTextView::GUIRichTextView() {
    construct_();
}

GUIRichTextView::~GUIRichTextView() = default;

void GUIRichTextView::construct_() {
    setIsAutoWidth(false);
    if (getHeight() == 0) setIsAutoHeight(true);
    setLayout(LayoutColumn, 0);
    decorations_.emplace_back();
}

std::shared_ptr<GUIRichTextView> GUIRichTextView::richTextView(std::string const& text) {
    auto view = Morvik::create<GUIRichTextView>();
    view->setText(text, 0, false);
    return view;
}

// ---- Text and layout ---------------------------------------------------------

void GUIRichTextView::setText(std::string const& text, int lineSpacing, bool force) {
    if (!force && text == text_) return;
    text_ = text;
    std::string withBreaks;
    bool const breaks = text.find('\n') != std::string::npos;
    if (breaks)
        withBreaks = Utils::replaceString(Utils::replaceString(text, "\r\n", "\n"), "\n", "<br />");
    std::string const& working = breaks ? withBreaks : text_;
    // Colour words and "<b>" style what follows them in this text only; plain
    // words (the captions of most buttons) change no decoration.
    bool const plain = isPlain(working);
    std::optional<std::deque<TextDecoration>> before;
    if (!plain) before = decorations_;
    int const anchor = getDecoration().alignAsLayoutAnchor();
    setLayoutAnchor(anchor);

    auto content = GUIFrame::frame();
    content->setLayout(LayoutNone);
    content->setWidthAndHeight(getWidth(), getHeight());
    content->setIsAutoHeight(getIsAutoHeight());
    content->setIsAutoWidth(getIsAutoWidth());
    content->setLayoutAnchor(anchor);
    currentLine_.reset();
    activeAreas_.clear();

    building_ = true;
    // What processBlocks does with plain words, without asking again.
    if (plain)
        processText(content.get(), working);
    else
        processBlocks(content.get(), working);
    building_ = false;
    layOutLine_();
    placeLines_();
    if (before) decorations_ = std::move(*before);

    content->setLayout(LayoutColumn, lineSpacing);
    for (RichTextActiveArea& area : activeAreas_) area.updateWithFrameLayout(nullptr);
    setLayout(LayoutNone);
    if (contentFrame_) removeWidget(contentFrame_, false);
    contentFrame_ = std::move(content);
    addWidget(contentFrame_, 0, 0);
    setLayout(LayoutColumn, 0);
}

void GUIRichTextView::setWidth(int width) {
    width = std::max(width, 0);
    if (width == getWidth()) return;
    if (contentFrame_) {
        for (auto const& child : contentFrame_->getWidgets())
            if (auto* line = dynamic_cast<GUIFrame*>(child.get())) {
                line->setIsAutoWidth(false);
                line->setWidth(width);
            }
        if (!contentFrame_->getIsAutoWidth()) contentFrame_->setWidth(width);
    }
    for (RichTextActiveArea& area : activeAreas_) area.updateWithFrameLayout(nullptr);
    GUIFrame::setWidth(width);
}

void GUIRichTextView::updateLines() {
    for (auto const& child : getWidgets()) {
        auto* frame = dynamic_cast<GUIFrame*>(child.get());
        if (!frame) continue;
        frame->setIsAutoWidth(getIsAutoWidth());
        if (!getIsAutoWidth()) frame->setWidthAndHeight(getWidth(), frame->getHeight());
    }
}

// ---- Decorations -------------------------------------------------------------

void GUIRichTextView::pushDecoration(TextDecoration const& decoration) {
    decorations_.push_back(decoration);
}

void GUIRichTextView::popDecoration() {
    if (decorations_.size() > 1) decorations_.pop_back();
}

// ---- Blocks ------------------------------------------------------------------

void GUIRichTextView::getTextToBlocks(std::vector<std::string>& out, std::string const& text) {
    // Where each closer last occurs: an opener past it has no closer, so
    // a text of lone openers is read once, not once per opener.
    std::size_t const lastBrace = text.rfind('}');
    std::size_t const lastAngle = text.rfind('>');
    std::size_t const lastParen = text.rfind(')');
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t const opener = text.find_first_of("{<(", at);
        if (opener == std::string::npos) {
            out.push_back(text.substr(at));
            return;
        }
        if (opener > at) out.push_back(text.substr(at, opener - at));
        char const open = text[opener];
        char const close = open == '{' ? '}' : open == '<' ? '>' : ')';
        std::size_t const last = open == '{' ? lastBrace : open == '<' ? lastAngle : lastParen;
        std::size_t const closer = last == std::string::npos || last < opener
                                       ? std::string::npos
                                       : text.find(close, opener);
        if (closer == std::string::npos) {
            out.push_back(text.substr(opener, 1));
            at = opener + 1;
        } else {
            out.push_back(text.substr(opener, closer - opener + 1));
            at = closer + 1;
        }
    }
}

bool GUIRichTextView::isTag(std::string const& block) {
    return block.size() >= 2 && block.front() == '{' && block.back() == '}';
}

bool GUIRichTextView::isHtmlTag(std::string const& block) {
    return block.size() >= 2 && block.front() == '<' && block.back() == '>';
}

bool GUIRichTextView::isSmile(std::string const& block) {
    return block.size() >= 2 && block.front() == '(' && block.back() == ')';
}

bool GUIRichTextView::isColorTag(std::string const& block) {
    return block.size() >= 2 && block[0] == '*' && block[1] == '#';
}

// Only addresses on the session's information site become links, and only
// when that site is one of the game's hosts: a word naming the site further
// on ("https://other.example/?info.example") stays text.
bool GUIRichTextView::isInternalLink(std::string const& block) {
    if (block.size() <= 6) return false;
    if (block.find("http://") == std::string::npos && block.find("https://") == std::string::npos)
        return false;
    SessionDescriptor const* session = MorvikServer::shared()->getSession();
    if (!session) return false;
    std::string site = session->get<SessionDescriptor::InfoDomain>();
    Utils::trim(site);
    std::string const siteHost = hostOf(site);
    if (siteHost.empty() || !Morvik::Shard::isGameHost(siteHost)) return false;
    for (std::string_view const word : Utils::pieces(block, ' '))
        if ((startsWith(word, "http://") || startsWith(word, "https://")) &&
            hostOf(word) == siteHost)
            return true;
    return false;
}

RichTextWidgets GUIRichTextView::processBlocks(GUIFrame* frame, std::string const& text) {
    if (depth_ >= kMaxDepth || isPlain(text)) return processText(frame, text);
    std::vector<std::string> blocks;
    getTextToBlocks(blocks, text);
    ++depth_;
    struct Leave {
        int& depth;
        ~Leave() { --depth; }
    } const leave{depth_};
    // Neighbouring blocks that are text (a lone opener among them) are laid
    // out by one processText, joined by a blank: it cuts the same words,
    // while a block of its own each would cost a list of widgets apiece (a
    // text of lone openers is all such blocks). Text changes no decoration,
    // so the blocks between are judged as they would be one by one.
    RichTextWidgets made;
    std::string run;
    auto const flush = [&] {
        if (run.empty()) return;
        made = concatArray(std::move(made), processText(frame, run));
        run.clear();
    };
    for (std::string const& block : blocks) {
        if (isTextBlock_(block)) {
            if (!run.empty()) run += ' ';
            run += block;
            continue;
        }
        flush();
        made = concatArray(std::move(made), processBlock(frame, block));
    }
    flush();
    return made;
}

bool GUIRichTextView::isTextBlock_(std::string const& block) const {
    return !isTag(block) && !isHtmlTag(block) && !(getDecoration().allowSmiles && isSmile(block)) &&
           !isInternalLink(block) && !isColorTag(block);
}

RichTextWidgets GUIRichTextView::processBlock(GUIFrame* frame, std::string const& block) {
    if (isTag(block)) return processTag(frame, block.substr(1, block.size() - 2));
    if (isHtmlTag(block)) return processHtmlTag(frame, block.substr(1, block.size() - 2));
    if (getDecoration().allowSmiles && isSmile(block))
        return processSmile(frame, block.substr(1, block.size() - 2));
    if (isInternalLink(block)) return processInternalLink(frame, block);
    if (isColorTag(block)) return processColorTag(frame, block);
    return processText(frame, block);
}

// Words are runs of bytes above the blank; a "-" ends the word it stands in.
// Every byte of a multi-byte UTF-8 character is above the blank, so cutting
// the bytes gives the words the characters would.
RichTextWidgets GUIRichTextView::processText(GUIFrame* frame, std::string const& text) {
    RichTextWidgets made;
    std::size_t at = 0;
    while (at < text.size()) {
        if (static_cast<unsigned char>(text[at]) < 33) {
            ++at;
            continue;
        }
        std::size_t end = at;
        while (end < text.size() && static_cast<unsigned char>(text[end]) >= 33) {
            if (text[end++] == '-') break;
        }
        std::string word;
        RichText::appendDecodedEntities(std::string_view(text).substr(at, end - at), word);
        auto label = arialLabel(std::move(word));
        addVisible(frame, label);
        if (!made) made = std::make_shared<std::vector<std::shared_ptr<GUIWidget>>>();
        made->push_back(std::move(label));
        at = end;
    }
    return made;
}

RichTextWidgets GUIRichTextView::processHtmlTag(GUIFrame* frame, std::string const& inner) {
    std::vector<std::string> const words = Utils::split(inner, ' ');
    if (words.empty()) return processBlocks(frame, inner);
    std::string const name = Utils::strlwr(words.front());
    if (name == "b") {
        TextDecoration bold = getDecoration();
        pushDecoration(bold.setBold(true));
        return nullptr;
    }
    if (name == "/b" || name == "/font") {
        popDecoration();
        return nullptr;
    }
    if (name == "br" || name == "br/") {
        RichTextWidgets made;
        if (!currentLine_) {
            auto blank = GUILabel::labelWithString(" ", getDecoration().fontFace, 0, 0, false);
            addVisible(frame, blank);
            made = std::make_shared<std::vector<std::shared_ptr<GUIWidget>>>(1, std::move(blank));
        }
        layOutLine_();
        currentLine_.reset();
        return made;
    }
    if (name == "font") {
        for (std::string const& word : words) {
            if (word.find("color=") == std::string::npos) continue;
            std::vector<std::string> const parts = Utils::split(word, '=');
            if (parts.size() < 2) continue;
            std::string value = parts[1];
            TextDecoration coloured = getDecoration();
            coloured.color = HtmlColor(Utils::trim(value));
            pushDecoration(coloured);
        }
        return nullptr;
    }
    return processBlocks(frame, inner);
}

RichTextWidgets GUIRichTextView::processColorTag(GUIFrame* frame, std::string const& block) {
    TextDecoration coloured = getDecoration();
    coloured.color = HtmlColor(block.substr(1, 7));
    pushDecoration(coloured);
    if (block.size() >= 9) return processText(frame, block.substr(8));
    return nullptr;
}

RichTextWidgets GUIRichTextView::processInternalLink(GUIFrame* frame, std::string const& block) {
    std::vector<std::string> const pieces = Utils::split(block, ' ');
    if (pieces.size() == 1) {
        // The address is one argument of the tag whatever it holds.
        std::string const address = Utils::escapeMarkup(RichText::decodeEntities(block));
        return processTag(frame,
                          Morvik::format("link %s,%s", Morvik::translate("ссылка") + " ", address));
    }
    RichTextWidgets made;
    for (std::string const& piece : pieces)
        made = concatArray(std::move(made), processBlocks(frame, piece + " "));
    return made;
}

RichTextWidgets GUIRichTextView::processTag(GUIFrame*, std::string const&) {
    return nullptr;
}

RichTextWidgets GUIRichTextView::processSmile(GUIFrame*, std::string const&) {
    return nullptr;
}

void GUIRichTextView::addVisible(GUIFrame* frame, std::shared_ptr<GUIWidget> const& widget) {
    if (!currentLine_) {
        TextDecoration const& look = getDecoration();
        int const space = blankAdvance(look.fontFace);
        auto line = GUIFrame::frame();
        line->setLayoutAnchor(look.alignAsLayoutAnchor());
        line->setIsAutoHeight(true);
        line->setIsAutoWidth(frame->getIsAutoWidth());
        if (!frame->getIsAutoWidth()) line->setWidth(frame->getWidth());
        // While a text is built its lines are laid out once, when they end:
        // laying a line out again for every word would cost its words squared.
        line->setLayout(building_ ? LayoutNone : LayoutBlock, space);
        if (building_) {
            // Each line would go in front of those already there: placed
            // together at the end, the newest first, each goes last.
            int order = frame->getWidgetCount();
            if (!pendingLines_.empty() && pendingLines_.back().frame == frame)
                order = pendingLines_.back().order + 1;
            pendingLines_.push_back({frame, line, order});
        } else {
            frame->addWidget(line, 1, frame->getWidgetCount());
        }
        currentLine_ = std::move(line);
    }
    // Every child of a line came here with order 0: a word goes last.
    currentLine_->appendWidget(widget, 0, 0);
}

void GUIRichTextView::placeLines_() {
    std::vector<PendingLine> lines = std::move(pendingLines_);
    pendingLines_.clear();
    for (auto it = lines.rbegin(); it != lines.rend(); ++it) {
        // A frame that held children of lower keys before the text takes
        // each line by its key; the content frame starts empty.
        GUIFrame* frame = it->frame;
        if (frame->getWidgetCount() > 0 && frame->getWidgets().back()->getChildOrder() < it->order)
            frame->addWidget(it->line, 1, it->order);
        else
            frame->appendWidget(it->line, 1, it->order);
    }
}

void GUIRichTextView::layOutLine_() {
    if (currentLine_ && currentLine_->getLayout() == LayoutNone)
        currentLine_->setLayout(LayoutBlock, currentLine_->getLayoutSpace());
}

std::shared_ptr<GUILabel> GUIRichTextView::arialLabel(std::string text) {
    TextDecoration const& look = getDecoration();
    auto label = GUILabel::labelWithString(std::move(text), look.fontFace, 0, 0, false);
    label->setColor(look.color);
    return label;
}

// ---- Active areas ------------------------------------------------------------

void GUIRichTextView::addActiveArea(RichTextActiveArea const& area) {
    activeAreas_.push_back(area);
}

// Areas are measured in the content frame; the point is moved there first.
RichTextActiveArea* GUIRichTextView::hitTest(engine::Point const& point) {
    engine::Point inContent = point;
    if (contentFrame_) {
        inContent.x -= float(contentFrame_->getLeft());
        inContent.y -= float(contentFrame_->getBottom());
    }
    for (RichTextActiveArea& area : activeAreas_)
        if (area.hitTest(inContent)) return &area;
    return nullptr;
}
