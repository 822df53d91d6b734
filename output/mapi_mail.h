#pragma once
// The mail action: a new message in the user's mail program through Simple MAPI.
#include <windows.h>

#include "output/core/mail_fields.h"

// Hands the fields to MAPISendMail of the system's MAPI32.DLL (flags 11 with an owner window,
// 3 without) and returns its result. The library is loaded on first use, and only when the
// system reports Simple MAPI as installed; when it cannot be had nothing is shown and the
// result is 1. A fault inside the mail library (an exception it does not handle itself)
// shows an empty warning box over `owner` and gives MAPI_E_FAILURE.
ULONG SendMapiMail(HWND owner, const MailFields& fields);

// True when WIN.INI's [Mail] MAPI entry says Simple MAPI is installed.
bool SimpleMapiInstalled();
