/*
 * Lets the player pick a faction and a gender from pairs of pictures and passes both to the
 * controller. Each picture is a SelectableFrame that holds a plain and a highlighted sprite and
 * shows one of them. A press reaches the page through weak pointers, and selectKindFrame() or
 * selectGenderFrame() records the choice and tells the row. setupWidgets() builds the page and
 * ends by choosing a random pair, so okButtonAction() has a full choice from the start.
 */
#include "modules/login/KindSelectPage.h"

#include "app/platform/XY.h"
#include "app/text/Translate.h"
#include "gui/controls/GUILabel.h"
#include "gui/controls/GUILazySprite.h"
#include "gui/controls/GUISprite.h"
#include "gui/core/Defaults.h"
#include "modules/login/LoginFrame.h"
#include "modules/login/PageKit.h"

#include <cstdlib>
#include <map>

namespace Modules::Login::Page::KindSelect {

namespace {

// Returns a reference, so the table must outlive the call; the callers pass static ones. A value
// that is not in the table gives a shared empty string instead of an exception.
template <class T> std::string const& pictureOf(std::map<T, std::string> const& table, T value) {
    static std::string const none;
    auto it = table.find(value);
    return it == table.end() ? none : it->second;
}

// The caption under a picture, centred on the frame's middle plus `dx`.
void addCaption(GUIFrame* frame, std::string const& text, float dx, float bottom) {
    auto label = GUILabel::labelWithString(text, Gui::Default::Font::loginSmall(), 0, 0, false);
    label->setColor(Gui::Default::Color("sandyBrown"));
    // Pinned, so the frame's column of sprites does not place it and setPosition() below does.
    label->setIsPined(true);
    frame->addWidget(label);
    // Only `dx` is in design units and goes through xy(); the frame's width is already a real
    // size. If xy(4) gave 2, a frame 200 wide would have its caption centred at 102.
    label->setPosition(xy(dx) + frame->getWidth() / 2, xy(bottom), AnchorCenterX | AnchorBottom);
}

// Common beginnings of the file names; the tables below add the state, as in "logo_sadar_" +
// "unselected.png".
std::string const kSadar = "static/data/gui/login/logo_sadar_";
std::string const kValor = "static/data/gui/login/logo_valor_";
std::string const kMan = "static/data/gui/login/logo_man_";
std::string const kWoman = "static/data/gui/login/logo_woman_";

} // namespace

std::shared_ptr<GUIFrame> Detail::createLeftRightArrowFrame(std::string const& caption) {
    auto frame = GUIFrame::frame();
    frame->setLayout(GUIFrame::LayoutColumn, 0);
    frame->setLayoutAnchor(AnchorCenterX | AnchorCenterY);
    auto arrow = GUISprite::spriteWithName("static/data/gui/login/left_right_arrow.png");
    // Pinned so that the column centres the caption alone and the two overlap instead of stacking.
    arrow->setIsPined(true);
    // The frame takes the arrow's size before the label is made, because the label wraps to the
    // frame's client width.
    frame->setWidthAndHeight(arrow->getWidth(), arrow->getHeight());
    auto label = GUILabel::labelWithString(caption, Gui::Default::Font::normalBold(),
                                           frame->getClientWidth(), 1, false);
    label->setColor(Gui::Default::Color("title"));
    label->setLineSpacing(-10);
    frame->addWidget(label, 2);
    frame->addWidget(arrow, 1);
    return frame;
}

// ---- SelectableFrame ----

template <class T>
SelectableFrame<T>::SelectableFrame(T value, PictureName unselected, PictureName selected)
    : value_(value), unselected_(unselected), selected_(selected) {}

// The file names are asked for here and not in the constructor, through the two functions it was
// given. Both sprites are made at once, so a change of selection only switches visibility.
template <class T> void SelectableFrame<T>::init_construct() {
    Gui::Button::ActionAdapter::Widget<GUIFrame>::init_construct();
    setLayout(LayoutColumn, 0);
    setLayoutAnchor(AnchorTop | AnchorLeft);
    setIsAutoWidth(true);
    setIsAutoHeight(true);
    unselectedSprite_ = GUILazySprite::lazySprite(unselected_(value_), 0);
    selectedSprite_ = GUILazySprite::lazySprite(selected_(value_), 0);
    addWidget(unselectedSprite_);
    addWidget(selectedSprite_);
    updateSelection();
}

template <class T> void SelectableFrame<T>::setIsSelected(bool selected) {
    // The base stores the state first, since updateSelection() reads it back through
    // getIsSelected().
    Gui::Button::ActionAdapter::Widget<GUIFrame>::setIsSelected(selected);
    updateSelection();
}

template <class T> void SelectableFrame<T>::updateSelection() {
    bool const selected = getIsSelected();
    // The checks allow a selection before init_construct() has made the sprites; it then ends with
    // updateSelection() and catches up.
    if (unselectedSprite_) unselectedSprite_->setIsVisible(!selected);
    if (selectedSprite_) selectedSprite_->setIsVisible(selected);
}

// The template's members are defined in this source file, so other files can link only against the
// types instantiated here. A further value type needs its own line.
template class SelectableFrame<Kind>;
template class SelectableFrame<Gender>;

KindFrame::KindFrame(Kind kind)
    : SelectableFrame(kind, &getUnselectedSpriteFileName, &getSelectedSpriteFileName) {}

void KindFrame::init_construct() {
    // The base adds the sprites first, because the caption is placed once, from the width the
    // frame has at that moment.
    SelectableFrame::init_construct();
    addCaption(this, kindShortText(value_), 4, 84);
}

std::string const& KindFrame::getUnselectedSpriteFileName(Kind kind) {
    // Built at the first call and kept, which is what allows returning a reference into it. A new
    // faction needs an entry here and in the selected table, or its picture name is empty.
    static std::map<Kind, std::string> const table{{Kind::Sadar, kSadar + "unselected.png"},
                                                   {Kind::Valor, kValor + "unselected.png"}};
    return pictureOf(table, kind);
}

std::string const& KindFrame::getSelectedSpriteFileName(Kind kind) {
    static std::map<Kind, std::string> const table{{Kind::Sadar, kSadar + "selected.png"},
                                                   {Kind::Valor, kValor + "selected.png"}};
    return pictureOf(table, kind);
}

GenderFrame::GenderFrame(Gender gender)
    : SelectableFrame(gender, &getUnselectedSpriteFileName, &getSelectedSpriteFileName) {}

void GenderFrame::init_construct() {
    SelectableFrame::init_construct();
    addCaption(this, genderText2(value_), 2, 90);
}

std::string const& GenderFrame::getUnselectedSpriteFileName(Gender gender) {
    // Must cover the same genders as the selected table below, as each frame asks both for its own
    // value.
    static std::map<Gender, std::string> const table{{Gender::Male, kMan + "unselected.png"},
                                                     {Gender::Female, kWoman + "unselected.png"}};
    return pictureOf(table, gender);
}

std::string const& GenderFrame::getSelectedSpriteFileName(Gender gender) {
    static std::map<Gender, std::string> const table{{Gender::Male, kMan + "selected.png"},
                                                     {Gender::Female, kWoman + "selected.png"}};
    return pictureOf(table, gender);
}

// ---- The page ----

std::string Frame::getTitleText() {
    return Morvik::translate("Выберите фракцию и пол");
}

void Frame::setupWidgets() {
    setLayout(LayoutColumn, xy(20));
    setLayoutAnchor(AnchorTop | AnchorCenterX);
    int const width = getClientWidth();
    // A full-width block that grows with its content. A negative bottom margin, as both callers
    // pass, lets the next block move closer.
    auto section = [width](int spacing, int bottomMargin) {
        auto frame = GUIFrame::frame();
        frame->setLayout(LayoutColumn, spacing);
        frame->setLayoutAnchor(AnchorTop | AnchorCenterX);
        frame->setIsAutoHeight(true);
        frame->setWidth(width);
        frame->setClientMargin(0, bottomMargin, 0, 0);
        return frame;
    };
    // Unlike a section, a row is only as wide as its content, so its middle is the middle between
    // the pictures.
    auto row = [] {
        auto frame = GUIFrame::frame();
        frame->setLayout(LayoutRow, 0);
        frame->setLayoutAnchor(AnchorTop | AnchorCenterX);
        frame->setIsAutoWidth(true);
        frame->setIsAutoHeight(true);
        return frame;
    };
    // The pictures stand `spacing` apart with the arrow centred between them.
    auto addArrow = [](GUIFrame* into, std::string const& caption, int spacing) {
        auto arrow = Detail::createLeftRightArrowFrame(caption);
        // Pinned before it is added, so the row never counts it as a third picture beside the
        // other two.
        arrow->setIsPined(true);
        into->addWidget(arrow);
        // The spacing widens the row, so it has to be set before the middle is computed; the other
        // way round the arrow would sit off centre.
        into->setLayout(into->getLayout(), spacing);
        arrow->setPosition(into->getClientWidth() / 2, into->getClientHeight() / 2,
                           AnchorCenterX | AnchorCenterY);
    };
    std::weak_ptr<GUIWidget> weakSelf = this_widget();

    kindSection_ = section(xy(-40), xy(-20));
    kindRow_ = row();
    std::shared_ptr<KindFrame> kinds[2];
    for (Kind kind : {Kind::Sadar, Kind::Valor}) {
        auto frame = Morvik::create<KindFrame>(kind);
        // The value minus 1 is the index, so the two factions must be numbered 1 and 2; any other
        // value would write outside the array.
        kinds[static_cast<int>(kind) - 1] = frame;
        // The action is stored in the frame itself, so a strong pointer to that frame would keep
        // it alive for ever.
        std::weak_ptr<KindFrame> weakFrame = frame;
        frame->setAction([weakSelf, weakFrame] {
            auto page = std::dynamic_pointer_cast<Frame>(weakSelf.lock());
            // Both have to be alive: the page to record the choice, the frame to be the choice. If
            // either is gone, the press does nothing.
            if (auto chosen = weakFrame.lock(); page && chosen) page->selectKindFrame(chosen);
        });
        kindRow_->addWidget(frame);
    }
    addArrow(kindRow_.get(), Morvik::translate("Выберите\nфракцию"), xy(360));
    kindSection_->addWidget(kindRow_);

    genderRow_ = row();
    std::shared_ptr<GenderFrame> genders[2];
    for (Gender gender : {Gender::Male, Gender::Female}) {
        auto frame = Morvik::create<GenderFrame>(gender);
        // The same indexing as for the factions, so the genders too must be numbered 1 and 2.
        genders[static_cast<int>(gender) - 1] = frame;
        std::weak_ptr<GenderFrame> weakFrame = frame;
        frame->setAction([weakSelf, weakFrame] {
            auto page = std::dynamic_pointer_cast<Frame>(weakSelf.lock());
            if (auto chosen = weakFrame.lock(); page && chosen) page->selectGenderFrame(chosen);
        });
        genderRow_->addWidget(frame);
    }
    addArrow(genderRow_.get(), Morvik::translate("Выберите пол\nперсонажа"), xy(260));
    genderSection_ = section(0, xy(-40));
    genderSection_->addWidget(genderRow_);

    spacerFrame_ = GUIFrame::frame();
    auto onPage = [weakSelf](auto step) { return Page::Detail::onPage<Frame>(weakSelf, step); };
    auto [bar, back, next] = Page::Detail::createButtonsFrame(
        width,
        std::make_tuple(Morvik::translate("Назад"), onPage([](Frame& page) {
                            if (auto* base = page.getLoginFrameBase()) base->setToPreviousPage();
                        }),
                        false),
        std::make_tuple(Morvik::translate("Далее"),
                        onPage([](Frame& page) { page.okButtonAction(); }), false),
        false);
    auto separatorA = Page::Detail::createSeparator(width);
    auto separatorB = Page::Detail::createSeparator(width);
    // Listed from the bottom of the page up: the buttons come first and the factions, at the top,
    // last.
    Page::Detail::addBottomUp(
        *this, {bar, separatorA, spacerFrame_, genderSection_, separatorB, kindSection_});

    // What gives way on a short page, in this order: the line between factions and genders, the
    // line above the buttons, then xy(30) at both the top and the bottom of the faction row. The
    // separators are captured by value, as no member holds them.
    Page::Detail::fitSpacerWithFallbacks(
        spacerFrame_.get(), {[this, separatorB] { removeWidget(separatorB); },
                             [this, separatorA] { removeWidget(separatorA); },
                             [this] { kindRow_->setClientMargin(0, xy(-30), 0, xy(-30)); }});

    // The defaults: gender first, then faction, each its own draw.
    int const gender = std::rand() % 2;
    // The remainder is 0 or 1 and serves directly as the array index. The draw is repeated
    // whenever the page is set up, and an earlier choice is not restored.
    int const kind = std::rand() % 2;
    selectGenderFrame(genders[gender]);
    selectKindFrame(kinds[kind]);
}

void Frame::selectKindFrame(std::shared_ptr<KindFrame> const& frame) {
    if (!frame) return;
    // Kept for okButtonAction(); the row is told as well, so that its selected widget and the
    // recorded choice stay the same.
    selectedKind_ = frame;
    kindRow_->selectWidget(frame.get());
}

// Used for a press and for the random default alike, so both leave the page in the same state.
// Null leaves the current choice as it was.
void Frame::selectGenderFrame(std::shared_ptr<GenderFrame> const& frame) {
    if (!frame) return;
    selectedGender_ = frame;
    genderRow_->selectWidget(frame.get());
}

void Frame::okButtonAction() {
    auto* base = getLoginFrameBase();
    // Nothing is passed on unless both choices exist, so the controller never gets a faction
    // without a gender.
    if (!base || !selectedKind_ || !selectedGender_) return;
    base->setRegistrationKind(selectedKind_->getKind());
    base->setRegistrationGender(selectedGender_->getGender());
    // Comes last, so the controller already holds both values when the next page is set.
    base->setToCreateUserPage();
}

} // namespace Modules::Login::Page::KindSelect
