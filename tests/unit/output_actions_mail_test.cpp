/*
 * Checks how the mail step turns its Key=Value text lines into a message plan (recipients,
 * subject, body and numbered attachments) and which send flags it uses. The lookup test shows that
 * keys match regardless of case, that the first matching line wins, and that lines without '=' are
 * skipped. PlanMailMessage handles a lower-case attachment key the same way.
 */
#include <gtest/gtest.h>

#include "output/core/mail_fields.h"

TEST(MailFields, PreviewMailHasNoRecipientOneAttachmentAndTheSubject) {
    // An empty To= value gives no recipient at all, not one with an empty address. The
    // attachment's file name is the text after the last backslash.
    const MailFields fields = {"To=", "Subject=www.valdrem.example", "Body=",
                               "Attachment0=C:\\Users\\u\\My Pictures\\Pixmoor\\12.png"};
    const MailMessagePlan plan = PlanMailMessage(fields);
    EXPECT_TRUE(plan.recipients.empty());
    EXPECT_EQ(plan.subject, "www.valdrem.example");
    EXPECT_EQ(plan.body, "");
    ASSERT_EQ(plan.attachments.size(), 1u);
    EXPECT_EQ(plan.attachments[0].path, "C:\\Users\\u\\My Pictures\\Pixmoor\\12.png");
    EXPECT_EQ(plan.attachments[0].fileName, "12.png");
}

TEST(MailFields, RecipientGetsTheSmtpAddress) {
    // The recipient's name is the bare value, and its address is the same value with an SMTP:
    // prefix.
    const MailMessagePlan plan = PlanMailMessage({"To=ann@example.org", "Body=hello=world"});
    ASSERT_EQ(plan.recipients.size(), 1u);
    EXPECT_EQ(plan.recipients[0].name, "ann@example.org");
    EXPECT_EQ(plan.recipients[0].address, "SMTP:ann@example.org");
    EXPECT_EQ(plan.body, "hello=world");  // only the first '=' separates
    EXPECT_EQ(plan.subject, "");
}

TEST(MailFields, AttachmentsStopAtTheFirstMissingOrEmptyNumber) {
    struct Row { const char* name; MailFields fields; size_t expected; };
    // Attachments are looked up by exact name as Attachment0, Attachment1 and so on. The count is
    // how many consecutive numbers from 0 have a non-empty value, wherever those lines sit in the
    // list.
    const Row rows[] = {
        {"none", {"Subject=s"}, 0},
        {"numbering starts at 0", {"Attachment1=C:\\b.png"}, 0},
        {"consecutive", {"Attachment0=C:\\a.png", "Attachment1=C:\\b.png", "Attachment2=C:\\c.png"}, 3},
        {"gap ends the list", {"Attachment0=C:\\a.png", "Attachment2=C:\\c.png"}, 1},
        {"empty value ends the list", {"Attachment0=C:\\a.png", "Attachment1=", "Attachment2=C:\\c.png"}, 1},
        {"leading zeros are another name", {"Attachment0=C:\\a.png", "Attachment01=C:\\b.png"}, 1},
        {"order of lines does not matter", {"Attachment1=C:\\b.png", "Attachment0=C:\\a.png"}, 2},
    };
    for (const Row& r : rows) EXPECT_EQ(PlanMailMessage(r.fields).attachments.size(), r.expected) << r.name;
}

TEST(MailFields, LookupIgnoresCaseTakesTheFirstLineAndSkipsLinesWithoutEquals) {
    // The first line has no '=' and is skipped rather than read as an empty Subject. Of the two
    // Subject lines, the first wins even though its key is upper case.
    const MailFields fields = {"subject", "SUBJECT=first", "Subject=second", "attachment0=D:\\x\\y.bmp"};
    EXPECT_EQ(MailFieldValue(fields, "Subject"), "first");
    EXPECT_EQ(MailFieldValue(fields, "Missing"), "");
    const MailMessagePlan plan = PlanMailMessage(fields);
    ASSERT_EQ(plan.attachments.size(), 1u);
    EXPECT_EQ(plan.attachments[0].fileName, "y.bmp");
}

TEST(MailFields, FlagsAddTheDialogOnlyWithAnOwner) {
    // With an owner the value is 11, which is 3 with the bit of value 8 added. The other bits are
    // unchanged.
    EXPECT_EQ(MailSendFlags(false), 3u);
    EXPECT_EQ(MailSendFlags(true), 11u);
}
