#pragma once
// The mail action's fields ("To", "Subject", "Body", "Attachment0", "Attachment1", ...) and
// how they map onto one Simple MAPI message. No Windows calls: the Win32 side only copies the
// plan into MapiMessage, MapiRecipDesc and MapiFileDesc.
#include <string>
#include <vector>

// Fields as "Name=Value" lines. Names compare without regard to letter case; the first line
// with a name wins; the value is everything after the first '='.
using MailFields = std::vector<std::string>;

// The value of a field, or "" when it is missing.
std::string MailFieldValue(const MailFields& fields, const std::string& name);

struct MailRecipientPlan {
    std::string name;     // the "To" value
    std::string address;  // "SMTP:" + the "To" value
};

struct MailAttachmentPlan {
    std::string path;      // the full path as given
    std::string fileName;  // the file-name part of the path
};

struct MailMessagePlan {
    std::vector<MailRecipientPlan> recipients;  // none or one (MAPI_TO)
    std::string subject;                        // "" means: no subject passed
    std::string body;                           // "" means: no note text passed
    std::vector<MailAttachmentPlan> attachments;
};

// Maps the fields: one recipient when "To" is not empty; attachments from "Attachment0"
// upwards, stopping at the first one that is missing or empty.
MailMessagePlan PlanMailMessage(const MailFields& fields);

// MAPISendMail flags: MAPI_LOGON_UI | MAPI_NEW_SESSION, plus MAPI_DIALOG when the compose
// window has an owner window (3 or 11).
unsigned long MailSendFlags(bool hasOwnerWindow);
