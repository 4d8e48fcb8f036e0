#include "modules/login/CreateUserPage.h"

#include "app/platform/XY.h"
#include "app/text/Translate.h"
#include "gui/controls/GUILabel.h"
#include "gui/controls/GUITextEdit.h"
#include "gui/core/Defaults.h"
#include "gui/toolkit/DefaultButtons.h"
#include "modules/login/LoginFrame.h"
#include "modules/login/PageKit.h"
#include "network/shards/Shards.h"

namespace Modules::Login::Page::CreateUser {

namespace {

// Shard and player names come from the service: plain labels, no mark-up.
std::shared_ptr<GUILabel> largeLabel(std::string const& text, engine::Color3B const& colour) {
    auto label = GUILabel::labelWithString(text, Gui::Default::Font::largeFont(), 0, 0, false);
    label->setColor(colour);
    return label;
}

std::shared_ptr<GUIFrame> lineFrame(int width) {
    auto line = GUIFrame::frame();
    line->setLayout(GUIFrame::LayoutRow, 0);
    line->setLayoutAnchor(AnchorCenterY | AnchorLeft);
    line->setIsAutoHeight(true);
    line->setWidth(width);
    return line;
}

} // namespace

std::string Frame::getTitleText() {
    return Morvik::translate("Новый персонаж");
}

Frame::Frame(Modules::Login::Frame* controller) : PageBase(controller, getTitleText()) {}

Frame::~Frame() = default;

std::string Frame::getShardNickText() const {
    auto* label = dynamic_cast<GUILabel*>(shardNickLabel_.get());
    return label ? label->getString() : std::string();
}

void Frame::updateWidgets() {
    removeAllWidgets(false);
    nickTextEdit_.reset();
    spacerFrame_.reset();
    setLayout(LayoutColumn, xy(20));
    setLayoutAnchor(AnchorTop | AnchorLeft);
    auto* base = getLoginFrameBase();
    if (!base) return;
    int const width = getClientWidth();
    engine::Color3B const standart = Gui::Default::Color("standart");

    auto shardLine = lineFrame(width);
    std::string nick;
    auto const& shards = Morvik::Shard::Default::getDescriptions().getDescriptions();
    if (auto it = shards.find(base->getRegistrationShardCode()); it != shards.end())
        nick = it->second.get<Morvik::Shard::Description::Nick>();
    auto shardNick = largeLabel(nick, standart);
    shardNickLabel_ = shardNick;
    auto spacer = GUIFrame::frame();
    shardLine->addWidget(largeLabel(Morvik::translate("Текущий сервер") + ": ", standart));
    shardLine->addWidget(shardNick);
    shardLine->addWidget(spacer);
    shardLine->addWidget(Gui::Default::Button::Detail::createButtonFrame(
        "static/data/gui/tilesets/general/buttons/btn_light_yellow_shadow_h34_",
        "static/data/gui/tilesets/general/buttons/btn_light_yellow_pressed_h34_", xy(200), xy(20),
        0, xy(20), 0, Morvik::translate("Изменить"), Gui::Default::Font::normalFont(),
        Gui::Default::Color("title"), [base] { base->setToShardsPage(); }));
    Gui::Layout::setWidgetWidthToMax(spacer.get());

    auto kindAndGender = createKindAndGenderFrame(width);
    auto nickLine = Page::Detail::setupNickInputFrame(nickTextEdit_, width,
                                                      Page::Detail::getDefaultInputFrameWidth());
    spacerFrame_ = GUIFrame::frame();
    std::weak_ptr<GUIWidget> weakSelf = this_widget();
    auto [bar, back, next] = Page::Detail::createButtonsFrame(
        width, Page::Detail::backButton(base),
        std::make_tuple(Morvik::translate("Далее"),
                        Page::Detail::onPage<Frame>(weakSelf, &Frame::okButtonAction), false),
        false);
    Page::Detail::addBottomUp(*this, {bar, Page::Detail::createSeparator(width), spacerFrame_,
                                      nickLine, Page::Detail::createSeparator(width), kindAndGender,
                                      Page::Detail::createSeparator(width), shardLine});
    Gui::Layout::setWidgetHeightToMax(spacerFrame_.get());
}

std::shared_ptr<GUIFrame> Frame::createKindAndGenderFrame(int width) {
    auto line = lineFrame(width);
    auto* base = getLoginFrameBase();
    Kind const kind = base ? base->getRegistrationKind() : Kind{};
    Gender const gender = base ? base->getRegistrationGender() : Gender{};
    engine::Color3B const standart = Gui::Default::Color("standart");
    auto spacer = GUIFrame::frame();
    line->addWidget(largeLabel(Morvik::translate("Вы выбрали расу") + ": ", standart));
    line->addWidget(largeLabel(kindShortText(kind), kindColor(kind)));
    line->addWidget(spacer);
    line->addWidget(largeLabel(Morvik::translate("Пол персонажа") + ": ", standart));
    line->addWidget(largeLabel(genderText(gender, ""), standart));
    Gui::Layout::setWidgetWidthToMax(spacer.get());
    return line;
}

void Frame::okButtonAction() {
    auto* base = getLoginFrameBase();
    if (!base || !nickTextEdit_) return;
    base->setRegistrationNick(nickTextEdit_->getString());
    base->actionCreateUser(base->getRegistrationNick(), base->getRegistrationKind(),
                           base->getRegistrationGender(), base->getRegistrationShardCode());
}

void Frame::onResize() {
    PageBase::onResize();
    if (spacerFrame_) Gui::Layout::setWidgetHeightToMax(spacerFrame_.get());
}

} // namespace Modules::Login::Page::CreateUser
