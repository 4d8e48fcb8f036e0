// Smiles: a code in parentheses that the smile table knows becomes its
// picture, up to the view's limit per text; in chat messages each one can be
// tapped (the code goes into the chat input) and carries its hint. GL thread
// only.
#include "gui/richtext/GUICustomRichTextView.h"

#include "app/platform/XY.h"
#include "gui/controls/GUILazySprite.h"
#include "templates/ChatTemplates.h"
#include "world/World.h"

RichTextWidgets GUICustomRichTextView::processSmile(GUIFrame* frame, std::string const& inner) {
    // Past the limit every block in parentheses vanishes, known or not.
    if (maxSmiles_ != 0 && smileCount_ >= maxSmiles_) return nullptr;
    Smile const* smile = World::sharedInstance().getSmileByName("(" + inner + ")");
    if (!smile) {
        RichTextWidgets made = processText(frame, "(");
        made = concatArray(made, processBlocks(frame, inner));
        return concatArray(made, processText(frame, ")"));
    }
    auto box = GUIFrame::frame();
    box->setLayout(LayoutRow, 0);
    box->setLayoutAnchor(AnchorCenterX | AnchorCenterY);
    box->setIsAutoWidth(true);
    box->setIsAutoHeight(true);
    int const side = int(XY(4));
    box->setClientMargin(side, 0, side, 0);
    box->addWidget(GUILazySprite::lazySprite(smile->get<"pictureMobile">(), 0), 0, 0);
    addVisible(frame, box);
    if (dispatchSmileEvent_) {
        EventData hint{{"type", std::string("text")},
                       {"text", "<b>" + smile->get<"title">() + "</b>\n" + smile->get<"code">()},
                       {"allowSmiles", false}};
        addActiveArea(RichTextActiveArea(
            box, {{"tag", std::string("smile")}, {"code", inner}, {"altdata", hint}}));
    }
    ++smileCount_;
    return std::make_shared<std::vector<std::shared_ptr<GUIWidget>>>(1, box);
}
