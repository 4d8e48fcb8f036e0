// Sends the in-game log by e-mail where the device has a mail composer; the
// log window calls it when the player sends the log. Main (GL) thread.
#pragma once

#include <string>

class PlatformMailSender {
public:
    PlatformMailSender() = delete;

    // The recipient's address first, then the other four texts as the log
    // window fills them. There is no mail composer here: it does nothing.
    static void sendMail(std::string const& recipient, std::string const& subject,
                         std::string const& body, std::string const& attachmentName,
                         std::string const& attachment);
};
