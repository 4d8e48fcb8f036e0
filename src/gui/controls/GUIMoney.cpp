// The money display and entry. GL thread only.
#include "gui/controls/GUIMoney.h"

#include "app/bus/EventRead.h"
#include "app/bus/Model.h"
#include "app/platform/XY.h"
#include "app/text/Format.h"
#include "app/text/Translate.h"
#include "app/text/Utils.h"
#include "gui/controls/PlayerPurse.h"
#include "gui/core/GUIRoot.h"

#include <algorithm>
#include <cmath>

namespace {

// Indexed by Part, so the order here must follow that enum.
constexpr char const* kIconNames[4] = {"Gold", "Silver", "Bronze", "Real"};

// For the silver part with big set, the file name is moneySilverBig.png; without it,
// moneySilver.png.
std::string iconName(int part, bool big) {
    return std::string("static/data/gui/icons/money/money") + kIconNames[part] +
           (big ? "Big" : "") + ".png";
}

// Indexed by Part like kIconNames. The spacers in init_construct() repeat the silver and bronze
// colours, so change them together.
constexpr engine::Color3B kColors[4] = {
    {255, 255, 0}, {220, 220, 220}, {255, 190, 100}, {90, 180, 255}};

} // namespace

// Holds the row's layout for a batch of changes to the parts and lays the
// row out once when the outermost batch ends.
class GUIMoney::HeldLayout {
public:
    // Remembers whether a batch was already open. A nested holder then restores true and leaves
    // the layout to the outer one.
    explicit HeldLayout(GUIMoney& money) : money_(money), outer_(money.layoutHeld_) {
        money.layoutHeld_ = true;
    }
    ~HeldLayout() {
        // The flag must be restored before updateLayout(), because layoutRow() does nothing while
        // it is set.
        money_.layoutHeld_ = outer_;
        if (!outer_) money_.updateLayout();
    }
    // A copy would restore the flag and lay out the row a second time from its own destructor.
    HeldLayout(HeldLayout const&) = delete;
    HeldLayout& operator=(HeldLayout const&) = delete;

private:
    GUIMoney& money_;
    bool const outer_;
};

std::shared_ptr<GUIMoney> GUIMoney::createMoneyWithSize(bool big, bool editable,
                                                        std::function<void()> onChange) {
    TextDecoration decoration;
    decoration.setFontFace(big ? "static/data/font/large.fnt" : "static/data/font/normal.fnt");
    decoration.setOutlined(true);
    return Morvik::create<GUIMoney>(big, editable, decoration, std::move(onChange));
}

std::shared_ptr<GUIMoney> GUIMoney::createMoneyWithDecoration(bool big,
                                                              TextDecoration const& decoration) {
    return Morvik::create<GUIMoney>(big, false, decoration, std::function<void()>());
}

GUIMoney::GUIMoney(bool big, bool editable, TextDecoration decoration,
                   std::function<void()> onChange)
    : big_(big), editable_(editable), decoration_(std::move(decoration)),
      onChange_(std::move(onChange)) {}

// The listeners are registered with this object's plain pointer, so they must not outlive it.
GUIMoney::~GUIMoney() {
    stopListening_();
}

void GUIMoney::init_construct() {
    GUIFrame::init_construct();
    // Lives until the end of the function, so the row is laid out once, after all the parts are
    // added and the layout is set.
    HeldLayout const held(*this);
    std::string const& font = decoration_.fontFace;
    auto addField = [&](Part part, char const* start) {
        icons_[part] = GUISprite::spriteWithName(iconName(part, big_));
        addWidget(icons_[part]);
        fields_[part] = GUIInputNumber::inputNumber(start, font, kColors[part], editable_);
        fields_[part]->setIsAutosize(true);
        // All fields share the id 0; onWidgetAction() tells them apart by pointer through
        // partOf_().
        fields_[part]->setDelegate(this, 0);
        addWidget(fields_[part]);
    };
    auto addSpacer = [&](int index, engine::Color3B const& color) {
        spacers_[index] = GUILabel::labelWithString(" ", font, 0, 0, false);
        // The blank is the gap itself.
        spacers_[index]->setMeasuresTrailingBlanks(true);
        spacers_[index]->setColor(color);
        addWidget(spacers_[index]);
    };
    // The order of these calls is the order along the row. Spacer 0 stands before silver and
    // spacer 1 before bronze.
    addField(Real, "000.00");
    addField(Gold, "0000");
    addSpacer(0, {220, 220, 220});
    addField(Silver, "00");
    addSpacer(1, {255, 190, 100});
    addField(Bronze, "00");
    // The row starts in money mode; setReal() swaps the visible parts.
    icons_[Real]->setIsVisible(false);
    fields_[Real]->setIsVisible(false);
    setLayout(LayoutRow, int(XY(2)));
    setLayoutAnchor(AnchorCenterX | AnchorCenterY);
    setIsAutoWidth(true);
    setIsAutoHeight(true);
}

// Splits an amount counted in bronze, with 100 bronze to a silver and 100 silver to a gold: 123456
// becomes 12 gold, 34 silver and 56 bronze. Every part's visibility is set again, which undoes an
// earlier setReal() or minimizeWidth().
void GUIMoney::setMoney(int amount, bool compact) {
    HeldLayout const held(*this);
    isReal_ = false;
    int const gold = amount / 10000, silver = amount / 100 % 100, bronze = amount % 100;
    // minimizeWidth() may have turned these into dots.
    spacers_[0]->setString(" ");
    spacers_[1]->setString(" ");
    fields_[Gold]->setValue(Utils::itoa(gold));
    fields_[Silver]->setValue(Utils::itoa(silver));
    fields_[Bronze]->setValue(Utils::itoa(bronze));
    fields_[Real]->setValue("0");
    // Compact drops the zero parts: 50000 shows only 5 gold, and 10005 shows 1 gold and 5 bronze.
    // An amount of 0 keeps the bronze, so a zero is still shown.
    bool const showBronze = !compact || bronze != 0 || (silver == 0 && gold == 0);
    bool const showSilver = !compact || silver != 0;
    bool const showGold = !compact || gold != 0;
    fields_[Gold]->setIsVisible(showGold);
    icons_[Gold]->setIsVisible(showGold);
    fields_[Silver]->setIsVisible(showSilver);
    icons_[Silver]->setIsVisible(showSilver);
    fields_[Bronze]->setIsVisible(showBronze);
    icons_[Bronze]->setIsVisible(showBronze);
    spacers_[0]->setIsVisible(showSilver);
    spacers_[1]->setIsVisible(showBronze);
    icons_[Real]->setIsVisible(false);
    fields_[Real]->setIsVisible(false);
    // Comes last so that it overrides showBronze. The field keeps its value and only its display
    // goes.
    if (hideBronze) {
        fields_[Bronze]->setIsVisible(false);
        icons_[Bronze]->setIsVisible(false);
        spacers_[1]->setIsVisible(false);
    }
}

// The amount is in hundredths. With maxHeroMoney_ set, the purse is the cap and maxAmount_ is not
// looked at; without a purse the cap is 0. A maxAmount_ of 0 or less means no cap.
void GUIMoney::setReal(int amount) {
    if (maxHeroMoney_) {
        auto purse = PlayerPurse::current();
        amount = std::min(amount, purse ? purse->getReal() : 0);
    } else if (maxAmount_ > 0 && maxAmount_ < amount) {
        amount = maxAmount_;
    }
    HeldLayout const held(*this);
    isReal_ = true;
    int const v = std::max(amount, 0);
    int const whole = v / 100, cents = v % 100;
    std::string text;
    // Trailing zeros are dropped and a leading zero is kept: 500 gives 5, 505 gives 5.05, 525
    // gives 5.25 and 550 gives 5.5.
    if (cents == 0)
        text = Morvik::format("%i", whole);
    else if (cents <= 9)
        text = Morvik::format("%i.0%i", whole, cents);
    else if (cents % 10 != 0)
        text = Morvik::format("%i.%i", whole, cents);
    else
        text = Morvik::format("%i.%i", whole, cents / 10);
    fields_[Real]->setValue(text);
    // The money fields are zeroed as well as hidden, so no old sum stays behind for getMoney() to
    // add up.
    for (Part part : {Gold, Silver, Bronze}) {
        fields_[part]->setValue("0");
        fields_[part]->setIsVisible(false);
        icons_[part]->setIsVisible(false);
    }
    spacers_[0]->setIsVisible(false);
    spacers_[1]->setIsVisible(false);
    icons_[Real]->setIsVisible(true);
    fields_[Real]->setIsVisible(true);
}

int GUIMoney::getMoney() const {
    return fields_[Bronze]->getIntValue() + fields_[Silver]->getIntValue() * 100 +
           fields_[Gold]->getIntValue() * 10000;
}

// Rounds instead of truncating: 19.99 held as a float is slightly less than that, and cutting its
// product with 100 would give 1998, not 1999.
int GUIMoney::getReal() const {
    return int(std::lround(double(fields_[Real]->getFloatValue()) * 100.0));
}

// Keeps only the icon of the highest visible part and joins the numbers with dots, so 12 gold, 34
// silver, 56 bronze reads 12.34.56 beside the gold icon. It works from the visibility setMoney()
// left, so call it afterwards, and again after each new amount.
void GUIMoney::minimizeWidth() {
    if (isReal_) return;
    HeldLayout const held(*this);
    if (icons_[Gold]->getIsVisible()) {
        spacers_[0]->setString(".");
        icons_[Silver]->setIsVisible(false);
        spacers_[1]->setString(".");
        icons_[Bronze]->setIsVisible(false);
    } else if (icons_[Silver]->getIsVisible()) {
        spacers_[1]->setString(".");
        icons_[Bronze]->setIsVisible(false);
    }
}

void GUIMoney::setIsAutosize(bool on) {
    HeldLayout const held(*this);
    autosize_ = on;
    for (auto const& field : fields_) field->setIsAutosize(on);
}

// A pass skipped here is not queued; the outermost HeldLayout makes up for it when it ends.
void GUIMoney::layoutRow(int space) {
    if (!layoutHeld_) GUIFrame::layoutRow(space);
}

// Empty means the part is not shown; a visible zero still gives its text.
std::string GUIMoney::getPartText(Part part) const {
    auto const& field = fields_[part];
    return getIsVisible() && field && field->getIsVisible() ? field->getValue() : std::string();
}

// The limit is in whole units of the part, not in the total: a purse of 123456 gives 12 for gold,
// and a maxAmount_ of 1250 gives 12 for real. With maxHeroMoney_ set and no purse, gold and real
// get 0.
int GUIMoney::getLimit(Part part) const {
    auto purse = maxHeroMoney_ ? PlayerPurse::current() : nullptr;
    switch (part) {
    case Gold:
        return maxHeroMoney_ ? (purse ? purse->getMoney() : 0) / 10000 : 200000;
    case Silver:
    case Bronze:
        return 99;
    case Real:
        if (maxHeroMoney_) return (purse ? purse->getReal() : 0) / 100;
        return maxAmount_ > 0 ? maxAmount_ / 100 : 200000;
    }
    return 0;
}

// The null test keeps a null sender from matching a field that is not yet made. The loop relies on
// the Part values running without gaps from Gold to Real.
int GUIMoney::partOf_(GUIWidget const* widget) const {
    for (int part = Gold; part <= Real; ++part)
        if (widget && fields_[part].get() == widget) return part;
    return -1;
}

// Also runs when nothing is registered, for instance on the first push or in the destructor.
void GUIMoney::stopListening_() {
    Model::sharedInstance()->removeEventListener(EvtNumpadResult, this);
    Model::sharedInstance()->removeEventListener(EvtNumpadEnd, this);
}

void GUIMoney::onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam param) {
    int const part = partOf_(sender);
    if (!editable_ || part < 0) {
        GUIFrame::onWidgetAction(sender, eventId, evt, param);
        return;
    }
    GUIInputNumber* field = fields_[part].get();
    int const limit = getLimit(Part(part));
    if (evt == EvtWidgetPush) {
        // The numpad's result event does not say which field it is for, so onEvent() relies on
        // this.
        edited_ = field;
        engine::Point center = field->getGUICenter();
        center.x += numpadOffset_.x;
        center.y += numpadOffset_.y;
        // Ends any earlier session first, so that a repeated push does not register twice and, if
        // no pad opens below, an older pad's result cannot land in this field.
        stopListening_();
        // A limit computed as 0 allows only 0, and the pad reads 0 as no
        // maximum: no pad then.
        if (limit == 0) return;
        // Real is edited in whole units, matching its limit: 12.5 opens the pad with 12.
        int const value = part == Real ? int(field->getFloatValue()) : field->getIntValue();
        if (auto root = GUIRoot::current())
            root->showNumpad(part == Real ? "real" : "money", Morvik::translate("Укажите сумму"),
                             iconName(part, true), value, limit, center);
        Model::sharedInstance()->addEventListener(EvtNumpadResult, this);
        Model::sharedInstance()->addEventListener(EvtNumpadEnd, this);
    } else if (evt == EvtWidgetWheel) {
        // A value already above the limit is not cut down; the wheel can then only lower it.
        // onChange_ runs even when the value stays put at an end.
        int v = field->getIntValue();
        // A limit computed as 0 (a player holding less than one whole unit)
        // allows only 0: the wheel does not step up.
        if (param.value > 0 && v < limit) ++v;
        if (param.value < 0 && v > 0) --v;
        field->setValue(Utils::itoa(v));
        updateLayout();
        if (onChange_) onChange_();
    }
}

// A result does not end the session: the field can take several until EvtNumpadEnd removes the
// listeners.
void GUIMoney::onEvent(Evt evt, EventDispatcher* sender, EventData const& data) {
    if (evt == EvtNumpadResult) {
        if (edited_) {
            // A result without an int "value" is dropped, not thrown in the
            // frame's event drain.
            if (int const* value = findEventData<int>(data, "value")) {
                edited_->setValue(Utils::itoa(*value));
                updateLayout();
                if (onChange_) onChange_();
            }
        }
        return;
    }
    if (evt == EvtNumpadEnd) {
        stopListening_();
        return;
    }
    GUIFrame::onEvent(evt, sender, data);
}

// Stops listening at close, since the object itself may live on while someone still holds it.
void GUIMoney::onClose() {
    stopListening_();
    GUIFrame::onClose();
}
