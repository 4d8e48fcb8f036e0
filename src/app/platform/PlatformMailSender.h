// Sends the in-game log by e-mail where the device has a mail composer; the
// log window calls it when the player sends the log. Main (GL) thread.
#pragma once

#include <functional>
#include <string>

class PlatformMailSender {
public:
    PlatformMailSender() = delete;

    // The recipient's address first, then the other four texts as the log
    // window fills them. There is no mail composer here: the mail goes to
    // the composer set, else nowhere.
    static void sendMail(std::string const& recipient, std::string const& subject,
                         std::string const& body, std::string const& attachmentName,
                         std::string const& attachment);

    using Composer = std::function<void(std::string const& recipient, std::string const& subject,
                                        std::string const& body, std::string const& attachmentName,
                                        std::string const& attachment)>;
    // The composer the mails go to (an empty one drops them); gives back the
    // one it replaces.
    static Composer setComposer(Composer composer);
};
