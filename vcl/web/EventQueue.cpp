// The one event loop of the page. The listeners (PageEvents.js) never call into C++: they queue a
// record and wake the loop, which handles it here, so that modal loops nest as on the desktop.
#include "vcl/web/EventQueue.h"

#include "vcl/web/Element.h"

#include <emscripten.h>
#include <emscripten/val.h>

#include <map>
#include <utility>

using emscripten::val;

namespace webbackend {

namespace {

bool endRequested = false;
bool startingUp = false;
int nextTaskId = 1;
std::map<int, std::function<void()>> laterTasks;

// clang-format off
/// Resolves as soon as an event waits; at once when one does already.
EM_ASYNC_JS(void, WaitForPageEvent, (), {
    await Module.vclEvents.next();
});

// The message posted from the frame's callback comes once that frame is painted. A hidden page
// draws no frames.
EM_ASYNC_JS(void, AwaitDrawnFrameOfPage, (), {
    if (document.hidden) {
        return;
    }
    await new Promise(function(resolve) {
        requestAnimationFrame(function() {
            var channel = new MessageChannel();
            channel.port1.onmessage = function() { resolve(); };
            channel.port2.postMessage(0);
        });
    });
});

EM_JS(void, QueueTimer, (int taskId, int milliseconds), {
    setTimeout(function() { Module.vclEvents.push({type: "task", task: taskId}); }, milliseconds);
});
// After the frame, once the page has nothing else to do: the frame is painted and its input
// handled first (a page without idle callbacks takes the first turn after the frame).
EM_JS(void, QueueWhenIdle, (int taskId), {
    requestAnimationFrame(function() {
        var push = function() { Module.vclEvents.push({type: "task", task: taskId}); };
        if (typeof requestIdleCallback === "function") {
            requestIdleCallback(push, {timeout: 500});
        } else {
            setTimeout(push, 0);
        }
    });
});
// clang-format on

val Queue() {
    return val::module_property("vclEvents");
}

PageEvent Read(const val& record) {
    PageEvent event;
    event.type = record["type"].as<std::string>();
    const auto number = [&](const char* name) {
        const val value = record[name];
        return value.isNumber() ? value.as<double>() : 0.0;
    };
    const auto flag = [&](const char* name) { return record[name].isTrue(); };
    if (record["key"].isString()) {
        event.key = record["key"].as<std::string>();
    }
    event.shift = flag("shift");
    event.ctrl = flag("ctrl");
    event.alt = flag("alt");
    event.x = number("x");
    event.y = number("y");
    event.deltaY = number("deltaY");
    event.deltaMode = static_cast<int>(number("deltaMode"));
    event.time = number("time");
    event.col = record["col"].isNumber() ? record["col"].as<int>() : -1;
    event.row = record["row"].isNumber() ? record["row"].as<int>() : -1;
    event.detail = static_cast<int>(number("detail"));
    return event;
}

/// Gives the event to its target, then to each element above it until one takes it.
void Dispatch(const val& record) {
    if (record["type"].as<std::string>() == "task") {
        const auto found = laterTasks.find(record["task"].as<int>());
        if (found != laterTasks.end()) {
            const std::function<void()> task = std::move(found->second);
            laterTasks.erase(found);
            task();
        }
        return;
    }
    const PageEvent event = Read(record);
    for (Element* element = Element::Of(record["target"].as<int>()); element != nullptr;
         element = element->Parent()) {
        if (element->OnEvent && element->OnEvent(event)) {
            return;
        }
    }
}

/// Handles one waiting event; false when none waits.
bool HandleOne() {
    const val record = Queue().call<val>("take");
    if (record.isNull() || record.isUndefined()) {
        return false;
    }
    Dispatch(record);
    return true;
}

}  // namespace

void BeginStartUp() {
    startingUp = true;
}

bool StartingUp() {
    return startingUp;
}

bool RunEventsUntil(const std::function<bool()>& done) {
    startingUp = false;
    while (!endRequested && !done()) {
        if (!HandleOne()) {
            WaitForPageEvent();
        }
    }
    return endRequested;
}

void HandleWaitingEvents() {
    startingUp = false;
    while (HandleOne()) {
    }
}

void DiscardWaitingInput() {
    Queue().call<void>("dropInput");
}

void RequestProgramEnd() {
    endRequested = true;
    // The loop waiting for an event hears of it at once.
    Queue().call<void>("push", val::object());  // a "wake", for no element
}

void ClearProgramEnd() {
    endRequested = false;
}

void AwaitDrawnFrame() {
    AwaitDrawnFrameOfPage();
}

void RunLater(int milliseconds, std::function<void()> task) {
    const int taskId = nextTaskId++;
    laterTasks.emplace(taskId, std::move(task));
    QueueTimer(taskId, milliseconds);
}

void RunWhenIdle(std::function<void()> task) {
    const int taskId = nextTaskId++;
    laterTasks.emplace(taskId, std::move(task));
    QueueWhenIdle(taskId);
}

}  // namespace webbackend
