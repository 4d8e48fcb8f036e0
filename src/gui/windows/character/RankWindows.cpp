// The three rank-up windows: honour rank, title and reputation step.
// GL thread only.
#include "gui/windows/character/Rank2Window.h"
#include "gui/windows/character/RankWindow.h"
#include "gui/windows/character/ReputationRankWindow.h"

#include "app/text/Format.h"
#include "app/text/Markup.h"
#include "app/text/Translate.h"
#include "gui/controls/GUILabel.h"
#include "gui/controls/GUILazySprite.h"
#include "gui/core/Defaults.h"
#include "gui/richtext/GUICustomRichTextView.h"
#include "messages/records/ItemTplRecords.h"
#include "messages/records/ReputationRecords.h"
#include "templates/PresentationTemplates.h"
#include "templates/ProfessionTemplates.h"
#include "templates/ProgressionTemplates.h"
#include "world/Locale.h"
#include "world/World.h"

namespace Modules::Upgrade {

namespace {

// The step's name on one line, or wrapped and centred when the row is
// narrower than that line.
WindowBase::ContentFactory titleLabel(std::string const& title) {
    return [title](bool& autoWidth, int width) -> std::shared_ptr<GUIWidget> {
        autoWidth = true;
        auto label = GUILabel::labelWithString(title, Gui::Default::Font::largeFont(), 0, 0, false);
        if (width < label->getWidth()) {
            autoWidth = false;
            label =
                GUILabel::labelWithString(title, Gui::Default::Font::largeFont(), width, 1, false);
        }
        label->setColor(kStepTextColor);
        return label;
    };
}

WindowBase::IconFactory bigIcon(std::string const& picture) {
    return
        [picture]() -> std::shared_ptr<GUIWidget> { return GUILazySprite::lazySprite(picture, 0); };
}

} // namespace

namespace Rank {

Window::Window() : WindowBase(Morvik::Locale::localizedResource("gui/rankUp.png")) {}

void Window::onUserHonorRank(int rankId) {
    ::Rank const* rank = World::sharedInstance().getRankById(rankId);
    if (!rank) return;
    std::string const& title = rank->get<"title">();
    resetWidgets(title, rank->get<"infoUrl">(), titleLabel(title), bigIcon(rank->get<"bigIcon">()),
                 Morvik::translate("Звание не даёт доступ к новым предметам"),
                 rank->get<"items">());
    open();
}

} // namespace Rank

namespace Rank2 {

Window::Window() : WindowBase(Morvik::Locale::localizedResource("gui/titleUp.png")) {}

void Window::onUserRank2(int rank2Id) {
    World const& world = World::sharedInstance();
    ::Rank2 const* rank2 = world.getRank2ById(rank2Id);
    Url const* page = world.getUrlByName("ranks2");
    if (!rank2 || !page) return;
    std::string const& title = rank2->get<"title">();
    resetWidgets(title, page->get<"url">(), titleLabel(title), bigIcon(rank2->get<"bigIcon">()),
                 Morvik::translate("Титул не дает доступ к новым предметам"),
                 rank2->get<"items">());
    open();
}

void Window::onOpen() {
    GUIWindow2::onOpen();
}

} // namespace Rank2

namespace ReputationRank {

Window::Window() : WindowBase(Morvik::Locale::localizedResource("gui/repUp.png")) {}

std::string Window::announcementText(std::string const& step, std::string const& reputation,
                                     std::string const& color) {
    std::string const stepTag = "{sys " + Utils::escapeMarkup(step) + ", " + color + "}";
    std::string const repTag = "{sys " + Utils::escapeMarkup(reputation) + ", " + color + "}";
    return Morvik::format(Morvik::translate("Вы заслужили %s в репутации %s"), stepTag, repTag);
}

void Window::onUserRepRank(int repRankId) {
    World const& world = World::sharedInstance();
    ::ReputationRank const* step = world.getReputationRankById(repRankId);
    if (!step) return;
    Reputation const* reputation = world.getReputationById(step->get<"reputationId">());
    Quality const* quality = world.getQualityById(step->get<"quality">());
    if (!reputation || !quality) return;
    std::string const text = announcementText(step->get<"title">(), reputation->get<"title">(),
                                              quality->getColor().format(HtmlColor::Hash));
    ContentFactory const content = [text](bool& autoWidth,
                                          int width) -> std::shared_ptr<GUIWidget> {
        autoWidth = true;
        TextDecoration decoration;
        decoration.setFontFace(Gui::Default::Font::largeFont());
        decoration.color = kStepTextColor;
        auto view = GUICustomRichTextView::customRichText({0, 0});
        view->setIsAutoWidth(true);
        view->pushDecoration(decoration);
        view->setText(text, 0, false);
        if (width < view->getWidth()) {
            autoWidth = false;
            decoration.align = 2;
            view = GUICustomRichTextView::customRichText({float(width), 0});
            view->pushDecoration(decoration);
            view->setText(text, 0, false);
        }
        return view;
    };
    resetWidgets(Morvik::translate("Репутация"), reputation->get<"infoUrl">(), content, {},
                 Morvik::translate("Ступень не даёт доступ к новым предметам"),
                 step->get<"items">());
    open();
}

} // namespace ReputationRank

} // namespace Modules::Upgrade
