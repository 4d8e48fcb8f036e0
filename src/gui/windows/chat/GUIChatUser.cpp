#include "gui/windows/chat/GUIChatUser.h"

#include "gui/core/Defaults.h"
#include "gui/richtext/GUICustomRichTextView.h"

GUIChatUser::GUIChatUser() = default;

GUIChatUser::~GUIChatUser() = default;

std::shared_ptr<GUIChatUser> GUIChatUser::chatUser(BaseUser const& user, Type type,
                                                   std::string const& font, int width,
                                                   bool fixedWidth) {
    auto line = Morvik::create<GUIChatUser>();
    line->user_ = user;
    line->type_ = type;
    line->font_ = font;
    line->width_ = width;
    line->fixedWidth_ = fixedWidth;
    line->refresh_();
    return line;
}

void GUIChatUser::refresh_() {
    removeAllWidgets(false);
    setLayout(LayoutRow, 0);
    setLayoutAnchor(AnchorCenterX | AnchorCenterY);
    setIsAutoWidth(!fixedWidth_);
    setIsAutoHeight(true);
    if (fixedWidth_) setWidth(width_);
    // A nick is the player's own text: it must not open a tag.
    nickLabel_ = GUICustomRichTextView::customRichText(engine::Size(float(width_), 0));
    TextDecoration decoration = nickLabel_->getDecoration();
    decoration.setFontFace(font_);
    decoration.color = Gui::Default::Color("standart");
    nickLabel_->pushDecoration(decoration);
    nickLabel_->setText(RichText::escape(user_.getNick()), 0, true);
    addWidget(nickLabel_);
}
