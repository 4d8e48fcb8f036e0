// The fourteen pages of the login screen, made once by the controller
// (Modules::Login::Frame) with Morvik::create(controller) and shown one at a
// time in its page area. Placeholders for the pages still to come (the others
// have headers of their own, named after the page): each shows its title,
// builds none of its widgets yet and records, in order, every call the
// controller makes on it (getCalls), so the controller's navigation can be
// followed. GL thread.
#pragma once

#include "amf/AmfLongMap.h"
#include "modules/login/PageBase.h"
#include "network/account/AccountRecords.h"

#include <string>
#include <vector>

namespace Modules::Login {
class Frame;
}

namespace Modules::Login::Page {

namespace Detail {
// A page that shows its title and keeps the calls made on it.
class PlaceholderPage : public PageBase {
public:
    PlaceholderPage(Modules::Login::Detail::FrameBase* frameBase, std::string title);
    void init_construct() override;

    std::vector<std::string> const& getCalls() const { return calls_; }

protected:
    void record_(std::string call) { calls_.push_back(std::move(call)); }

private:
    std::vector<std::string> calls_;
};
} // namespace Detail

namespace GetReset {
class Frame : public Detail::PlaceholderPage {
public:
    static std::string getTitleText();
    explicit Frame(Modules::Login::Frame* controller);

    // The address typed in; "" while the page has no field.
    std::string const& getEmail() const { return email_; }

private:
    std::string email_;
};
} // namespace GetReset

namespace ConfirmReset {
class Frame : public Detail::PlaceholderPage {
public:
    static std::string getTitleText();
    explicit Frame(Modules::Login::Frame* controller);
};
} // namespace ConfirmReset

namespace Manage {
class Frame : public Detail::PlaceholderPage {
public:
    static std::string getTitleText();
    explicit Frame(Modules::Login::Frame* controller);
};
} // namespace Manage

namespace GameSettings {
class Frame : public Detail::PlaceholderPage {
public:
    static std::string getTitleText();
    explicit Frame(Modules::Login::Frame* controller);
};
} // namespace GameSettings

namespace Merge {
class Frame : public Detail::PlaceholderPage {
public:
    static std::string getTitleText();
    explicit Frame(Modules::Login::Frame* controller);

    void updateWidgets(std::string const& email, std::string const& otherEmail,
                       std::string const& otherPassword,
                       AmfLongMap<Morvik::Login::User> const& otherUsers);
};
} // namespace Merge

} // namespace Modules::Login::Page
