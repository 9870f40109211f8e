// The page's side of the web backend's event loop: listeners that queue what happened, for the
// program's C++ loop to handle (vcl/web/EventQueue.cpp); they never call into the program. What
// must be decided while the browser's event is dispatched (whether its default action happens)
// is decided here from the page alone.
Module.vclEvents = (function () {
    var items = [];
    var waiter = null;
    return {
        push: function (record) {
            if (record.type === undefined) {
                record.type = "wake";
            }
            if (record.target === undefined) {
                record.target = 0;
            }
            items.push(record);
            if (waiter !== null) {
                var wake = waiter;
                waiter = null;
                wake();
            }
        },
        take: function () {
            return items.length > 0 ? items.shift() : null;
        },
        /// Forgets the user's input that waits, keeping the program's own tasks.
        dropInput: function () {
            items = items.filter(function (record) {
                return record.type === "task";
            });
        },
        /// Resolves once an event waits.
        next: function () {
            if (items.length > 0) {
                return Promise.resolve();
            }
            return new Promise(function (resolve) {
                waiter = resolve;
            });
        },
    };
})();

(function () {
    var navigation = ["ArrowUp", "ArrowDown", "ArrowLeft", "ArrowRight"];
    var gridKeys = navigation.concat(["PageUp", "PageDown", "Home", "End", " "]);

    function controlOf(node) {
        return node && node.closest ? node.closest("[data-vcl-id]") : null;
    }

    function formOf(node) {
        return node && node.closest ? node.closest(".vcl-form") : null;
    }

    function record(type, event) {
        var control = controlOf(event.target);
        var cell = event.target.closest ? event.target.closest("[data-row]") : null;
        var result = {
            type: type,
            target: control ? Number(control.getAttribute("data-vcl-id")) : 0,
            key: event.key,
            shift: event.shiftKey,
            ctrl: event.ctrlKey || event.metaKey,
            alt: event.altKey,
            time: event.timeStamp,
            col: cell ? Number(cell.getAttribute("data-col")) : -1,
            row: cell ? Number(cell.getAttribute("data-row")) : -1,
            detail: event.detail,
        };
        if (control && event.clientX !== undefined) {
            var box = control.getBoundingClientRect();
            result.x = event.clientX - box.left;
            result.y = event.clientY - box.top;
        }
        if (event.deltaY !== undefined) {
            result.deltaY = event.deltaY;
            result.deltaMode = event.deltaMode;
        }
        return result;
    }

    function queue(type, event) {
        if (formOf(event.target)) {
            Module.vclEvents.push(record(type, event));
        }
    }

    /// The keys the forms walk and press themselves, as the desktop backends do.
    function formTakesKey(event) {
        var target = event.target;
        if (event.key === "Tab" || event.key === "Enter" || event.key === "Escape") {
            return true;
        }
        if (target.type === "radio" && navigation.indexOf(event.key) >= 0) {
            return true;
        }
        return target.getAttribute("role") === "grid" && gridKeys.indexOf(event.key) >= 0;
    }

    document.addEventListener("keydown", function (event) {
        // A key that composes a character (a dead key's accent, an input method's word) is the
        // text box's alone.
        if (!formOf(event.target) || event.isComposing) {
            return;
        }
        if (formTakesKey(event)) {
            event.preventDefault();
        }
        queue("keydown", event);
    });
    // A printable key typed on a grid without editing searches its rows.
    document.addEventListener("keypress", function (event) {
        if (event.target.getAttribute && event.target.getAttribute("role") === "grid") {
            queue("keypress", event);
        }
    });
    document.addEventListener("click", function (event) {
        queue("click", event);
    });
    // The grid a press with the main button began in, and the last of its cells the pointer
    // reached since, while the button is held.
    var pressedGrid = null;
    var draggedOnto = null;
    document.addEventListener("mousedown", function (event) {
        var form = formOf(event.target);
        if (!form) {
            return;
        }
        pressedGrid = event.button === 0 ? event.target.closest("[role=grid]") : null;
        draggedOnto = null;
        Module.vclRaise(form);
        // A press on a form's face keeps the focus in the form, as a window's would.
        var focusable = event.target.closest("button, input, [tabindex]");
        // A press on a cell of a grid without editors is the grid's: the program focuses it,
        // or the window a double-click opens, so the browser moves no focus after it.
        if (focusable && focusable.getAttribute("role") === "grid" &&
            event.target.closest("[data-row]")) {
            event.preventDefault();
        } else if (!focusable) {
            event.preventDefault();
            var last = form.vclLastFocus;
            if (last && form.contains(last) && document.activeElement !== last) {
                last.focus();
            }
        }
        queue("mousedown", event);
    });
    // A drag across a grid's cells: each new cell reached with the button held, once.
    document.addEventListener("mousemove", function (event) {
        if (pressedGrid === null) {
            return;
        }
        if ((event.buttons & 1) === 0) {
            pressedGrid = null;
            return;
        }
        var cell = event.target.closest && event.target.closest("[data-row]");
        if (cell && cell !== draggedOnto && pressedGrid.contains(cell)) {
            draggedOnto = cell;
            queue("mousemove", event);
        }
    });
    document.addEventListener("mouseup", function () {
        pressedGrid = null;
    });
    document.addEventListener(
        "wheel",
        function (event) {
            if (event.target.closest && event.target.closest("[role=grid]")) {
                event.preventDefault();
                queue("wheel", event);
            }
        },
        {passive: false}
    );
    document.addEventListener("input", function (event) {
        queue("input", event);
    });
    // A read-only rich edit keeps its caret, for reading line by line, and takes no typing.
    document.addEventListener("beforeinput", function (event) {
        if (event.target.closest && event.target.closest("[aria-readonly=true]")) {
            event.preventDefault();
        }
    });
    document.addEventListener("focusin", function (event) {
        var form = formOf(event.target);
        if (form) {
            form.vclLastFocus = event.target;
            queue("focusin", event);
        }
    });
    document.addEventListener(
        "scroll",
        function (event) {
            queue("scroll", event);
        },
        true
    );

    var topmost = 0;
    /// Brings a form to the front of the others.
    Module.vclRaise = function (form) {
        if (form.style.zIndex !== String(topmost)) {
            form.style.zIndex = String(++topmost);
        }
    };

    // A form is moved by its title bar, as a window is.
    document.addEventListener("pointerdown", function (event) {
        var bar = event.target.closest && event.target.closest(".vcl-titlebar");
        if (!bar || event.target.closest("button") || event.button !== 0) {
            return;
        }
        var form = formOf(bar);
        var startX = event.clientX - form.offsetLeft;
        var startY = event.clientY - form.offsetTop;
        bar.setPointerCapture(event.pointerId);
        function move(moved) {
            form.style.left = Math.max(0, moved.clientX - startX) + "px";
            form.style.top = Math.max(0, moved.clientY - startY) + "px";
        }
        function end() {
            bar.removeEventListener("pointermove", move);
            bar.removeEventListener("pointerup", end);
        }
        bar.addEventListener("pointermove", move);
        bar.addEventListener("pointerup", end);
    });
})();

// A cell's tooltip is chosen as the pointer comes onto it (its whole text when cut).
document.addEventListener("mouseover", function (event) {
    var cell = event.target.closest && event.target.closest("[role=grid] [data-row]");
    if (cell && !cell.contains(event.relatedTarget)) {
        Module.vclEvents.push({
            type: "mouseover",
            target: Number(cell.closest("[data-vcl-id]").getAttribute("data-vcl-id")),
            col: Number(cell.getAttribute("data-col")),
            row: Number(cell.getAttribute("data-row")),
        });
    }
});

// Labels grow to their captions as they are made: the page's font is loaded before the program
// starts.
Module.preRun = (Module.preRun || []).concat(function () {
    if (!document.fonts) {
        return;
    }
    addRunDependency("vcl-font");
    Promise.all([
        document.fonts.load('11px "Liberation Sans"'),
        document.fonts.load('bold 11px "Liberation Sans"'),
    ]).finally(function () {
        removeRunDependency("vcl-font");
    });
});
