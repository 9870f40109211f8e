// An accessibility client that listens beside a program, as a screen reader does: the WinEvents
// of the program's windows, out of context, and for each the object it names, read through
// Active Accessibility, written as a line of what a reader would say.
// Usage: a11y_client.exe <log> [<program's file name>]
//   The log (a Windows path) gets "listening" once the client hears, then a line an event; only
//   the windows of processes whose executable has that file name are heard when it is given.
#include "FocusContext.h"
#include "HeardLog.h"
#include "HeardObject.h"

#include <windows.h>

#include <objbase.h>
#include <oleacc.h>

#include <array>
#include <cwctype>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace {

/// The events a reader acts on, and the word the log gives each; dialogs and alerts are read
/// with the static texts inside them.
struct HeardEvent {
    DWORD event;
    const char* word;
    bool withText;
};
constexpr std::array heardEvents = {
    HeardEvent{EVENT_OBJECT_FOCUS, "focus", false},
    HeardEvent{EVENT_OBJECT_NAMECHANGE, "name", false},
    HeardEvent{EVENT_OBJECT_VALUECHANGE, "value", false},
    HeardEvent{EVENT_OBJECT_DESCRIPTIONCHANGE, "description", false},
    HeardEvent{EVENT_SYSTEM_ALERT, "alert", true},
    HeardEvent{EVENT_SYSTEM_DIALOGSTART, "dialog", true},
    HeardEvent{EVENT_SYSTEM_FOREGROUND, "foreground", true},
};

std::optional<HeardEvent> Heard(DWORD event) {
    for (const HeardEvent& each : heardEvents) {
        if (each.event == event) {
            return each;
        }
    }
    return std::nullopt;
}

std::unique_ptr<HeardLog> heardLog;
std::wstring heardProgram;

std::wstring Lower(std::wstring text) {
    for (wchar_t& each : text) {
        each = static_cast<wchar_t>(std::towlower(each));
    }
    return text;
}

/// Whether `window` belongs to the program listened to, by its process's executable.
bool OfTheProgram(HWND window) {
    if (heardProgram.empty()) {
        return true;
    }
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    static std::unordered_map<DWORD, bool> known;
    if (const auto found = known.find(process); found != known.end()) {
        return found->second;
    }
    bool ours = false;
    if (HANDLE handle = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, process)) {
        std::array<wchar_t, MAX_PATH> path{};
        DWORD size = path.size();
        if (QueryFullProcessImageNameW(handle, 0, path.data(), &size) != FALSE) {
            const std::wstring_view full(path.data(), size);
            const std::wstring file(full.substr(full.find_last_of(L"\\/") + 1));
            ours = Lower(file) == heardProgram;
        }
        CloseHandle(handle);
    }
    // A process id may be taken again by another process: the program started anew.
    if (ours) {
        known[process] = ours;
    }
    return ours;
}

/// An event heard, waiting to be read.
struct PendingEvent {
    HeardEvent heard;
    HWND window;
    LONG objectId;
    LONG childId;
};

/// Reads the object of an event and writes what a reader says of it.
void Read(const PendingEvent& pending) {
    IAccessible* object = nullptr;
    VARIANT child;
    VariantInit(&child);
    if (FAILED(AccessibleObjectFromEvent(pending.window, static_cast<DWORD>(pending.objectId),
                                         static_cast<DWORD>(pending.childId), &object, &child)) ||
        object == nullptr) {
        heardLog->Write(std::string(pending.heard.word) + " | unreadable");
        return;
    }
    const HeardObject heardObject = Hear(*object, child, pending.heard.withText);
    std::string word = pending.heard.word;
    if (pending.heard.event == EVENT_OBJECT_FOCUS) {
        // Out of context, the focus may have moved on before its event is read: a reader then
        // says nothing of the object, and the log tells it apart.
        if (!heardObject.focused) {
            word = "unfocused";
        } else {
            static FocusContext context;
            for (const std::string& line : context.Before(pending.window, heardObject)) {
                heardLog->Write(line);
            }
        }
    }
    heardLog->Write(Spoken(word, heardObject));
    VariantClear(&child);
    object->Release();
}

void CALLBACK OnEvent(HWINEVENTHOOK, DWORD event, HWND window, LONG objectId, LONG childId, DWORD,
                      DWORD) {
    const std::optional<HeardEvent> heard = Heard(event);
    if (!heard || window == nullptr || objectId == OBJID_CARET || objectId == OBJID_CURSOR ||
        !OfTheProgram(window)) {
        return;
    }
    // A call to the program waits in COM's own message loop, which hands over the events that
    // come meanwhile: as a reader does, they are queued and read after the one being read, in the
    // order they came.
    static std::deque<PendingEvent> pending;
    static bool reading = false;
    pending.push_back(PendingEvent{*heard, window, objectId, childId});
    if (reading) {
        return;
    }
    reading = true;
    while (!pending.empty()) {
        const PendingEvent next = pending.front();
        pending.pop_front();
        Read(next);
    }
    reading = false;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc < 2) {
        std::fputs("usage: a11y_client.exe <log> [<program's file name>]\n", stderr);
        return 2;
    }
    heardLog = std::make_unique<HeardLog>(argv[1]);
    if (!heardLog->Open()) {
        std::fputs("the log cannot be written\n", stderr);
        return 1;
    }
    if (argc > 2) {
        heardProgram = Lower(argv[2]);
    }
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    // A hook an event: the range between them holds the frequent ones no reader speaks (the
    // caret's and each object's moves).
    std::vector<HWINEVENTHOOK> hooks;
    for (const HeardEvent& each : heardEvents) {
        hooks.push_back(SetWinEventHook(each.event, each.event, nullptr, OnEvent, 0, 0,
                                        WINEVENT_OUTOFCONTEXT | WINEVENT_SKIPOWNPROCESS));
        if (hooks.back() == nullptr) {
            heardLog->Write(std::string("no hook for ") + each.word);
            return 1;
        }
    }
    heardLog->Write("listening");
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    for (const HWINEVENTHOOK hook : hooks) {
        UnhookWinEvent(hook);
    }
    CoUninitialize();
    return 0;
}
