/*
 * Turns the mail action's Name=Value lines into a plan for one MAPI message, without any Windows
 * calls. MailFieldValue looks a field up by name without regard to case, PlanMailMessage builds
 * the recipient, attachments, subject and body from those lookups, and MailSendFlags picks the
 * send flags.
 */
#include "output/core/mail_fields.h"

#include <cctype>

#include "settings/core/paths.h"

namespace {

bool SameName(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    // Compares by ASCII tolower; the cast to unsigned char keeps bytes above 127 from reaching
    // tolower as negative values.
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

constexpr unsigned long kLogonUi = 0x1;     // MAPI_LOGON_UI
constexpr unsigned long kNewSession = 0x2;  // MAPI_NEW_SESSION
constexpr unsigned long kDialog = 0x8;      // MAPI_DIALOG

}  // namespace

std::string MailFieldValue(const MailFields& fields, const std::string& name) {
    for (const std::string& line : fields) {
        const size_t eq = line.find('=');
        if (eq == std::string::npos) continue;
        // Returns at the first matching line, so a later duplicate name is ignored; lines without
        // '=' are skipped.
        if (SameName(line.substr(0, eq), name)) return line.substr(eq + 1);
    }
    return "";
}

MailMessagePlan PlanMailMessage(const MailFields& fields) {
    MailMessagePlan plan;
    const std::string to = MailFieldValue(fields, "To");
    if (!to.empty()) plan.recipients.push_back({to, "SMTP:" + to});
    // Looks up Attachment0, Attachment1, and so on; a gap ends the scan, so Attachment0 and
    // Attachment2 give only one attachment.
    for (int i = 0;; ++i) {
        const std::string path = MailFieldValue(fields, "Attachment" + std::to_string(i));
        if (path.empty()) break;
        plan.attachments.push_back({path, FileNamePart(path)});
    }
    plan.subject = MailFieldValue(fields, "Subject");
    plan.body = MailFieldValue(fields, "Body");
    return plan;
}

unsigned long MailSendFlags(bool hasOwnerWindow) {
    // 0x1 | 0x2 = 3; with an owner window, 0x8 is added to give 11.
    return kLogonUi | kNewSession | (hasOwnerWindow ? kDialog : 0);
}
