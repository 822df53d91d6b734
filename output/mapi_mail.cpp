#include "output/mapi_mail.h"

#include <intrin.h>
#include <mapi.h>

#include <string>
#include <vector>

namespace {

LPMAPISENDMAIL LoadMapiSendMail() {
    // Loaded once and kept: mail libraries do not like being unloaded while their compose
    // window may still be around.
    static LPMAPISENDMAIL send = nullptr;
    if (send) return send;
    if (!SimpleMapiInstalled()) return nullptr;
    HMODULE library = LoadLibraryA("MAPI32.DLL");
    if (!library) return nullptr;
    send = reinterpret_cast<LPMAPISENDMAIL>(reinterpret_cast<void*>(GetProcAddress(library, "MAPISendMail")));
    if (!send) FreeLibrary(library);
    return send;
}

// A structured-exception frame of our own around the foreign call: C++ here uses its own
// unwinder, so a fault in the mail library would otherwise end the program.
struct FaultFrame {
    FaultFrame* previous;
    void* handler;
    void* resume[5];  // __builtin_setjmp buffer
};

EXCEPTION_DISPOSITION __cdecl CatchFault(EXCEPTION_RECORD* record, void* establisher, CONTEXT*, void*) {
    if (record->ExceptionFlags & (EXCEPTION_UNWINDING | EXCEPTION_EXIT_UNWIND)) return ExceptionContinueSearch;
    auto* frame = static_cast<FaultFrame*>(establisher);
    RtlUnwind(frame, nullptr, record, nullptr);  // runs the mail library's own unwind handlers
    __builtin_longjmp(frame->resume, 1);
}

struct SendCall {
    LPMAPISENDMAIL send;
    HWND owner;
    MapiMessage* message;
    FLAGS flags;
    ULONG result;
};

// False when the call faulted.
__attribute__((noinline)) bool CallGuarded(SendCall* volatile call) {
    FaultFrame frame{};
    frame.handler = reinterpret_cast<void*>(&CatchFault);
    frame.previous = reinterpret_cast<FaultFrame*>(__readfsdword(0));
    if (__builtin_setjmp(frame.resume) == 0) {
        __writefsdword(0, reinterpret_cast<DWORD>(&frame));
        call->result = call->send(0, reinterpret_cast<ULONG_PTR>(call->owner), call->message, call->flags, 0);
        __writefsdword(0, reinterpret_cast<DWORD>(frame.previous));
        return true;
    }
    __writefsdword(0, reinterpret_cast<DWORD>(frame.previous));
    return false;
}

}  // namespace

bool SimpleMapiInstalled() { return GetProfileIntA("Mail", "MAPI", 0) != 0; }

ULONG SendMapiMail(HWND owner, const MailFields& fields) {
    LPMAPISENDMAIL send = LoadMapiSendMail();
    if (!send) return 1;

    // Writable copies that live until the call returns: MAPI takes LPSTR.
    const MailMessagePlan plan = PlanMailMessage(fields);
    std::vector<std::vector<char>> texts;
    auto text = [&texts](const std::string& s) -> LPSTR {
        texts.emplace_back(s.begin(), s.end());
        texts.back().push_back('\0');
        return texts.back().data();
    };
    texts.reserve(2 + 2 * plan.recipients.size() + 2 * plan.attachments.size());

    std::vector<MapiRecipDesc> recipients;
    for (const MailRecipientPlan& r : plan.recipients) {
        MapiRecipDesc d{};
        d.ulRecipClass = MAPI_TO;
        d.lpszName = text(r.name);
        d.lpszAddress = text(r.address);
        recipients.push_back(d);
    }
    std::vector<MapiFileDesc> files;
    for (const MailAttachmentPlan& a : plan.attachments) {
        MapiFileDesc d{};
        d.nPosition = static_cast<ULONG>(-1);
        d.lpszPathName = text(a.path);
        d.lpszFileName = text(a.fileName);
        files.push_back(d);
    }
    MapiMessage message{};
    if (!plan.subject.empty()) message.lpszSubject = text(plan.subject);
    if (!plan.body.empty()) message.lpszNoteText = text(plan.body);
    message.nRecipCount = static_cast<ULONG>(recipients.size());
    message.lpRecips = recipients.empty() ? nullptr : recipients.data();
    message.nFileCount = static_cast<ULONG>(files.size());
    message.lpFiles = files.empty() ? nullptr : files.data();

    SendCall call{send, owner, &message, MailSendFlags(owner != nullptr), 0};
    if (!CallGuarded(&call)) {
        MessageBoxA(owner, "", "", MB_ICONEXCLAMATION);
        return MAPI_E_FAILURE;
    }
    return call.result;
}
