// Runs one GoogleTest executable of the browser build in headless Chromium, as ctest runs the
// others: serves the build folder on 127.0.0.1, opens the program's page with the tests' script in
// place of the program's, relays what the tests print, gives the page the user's input it asks for
// through the browser's own input events, and exits with the tests' status; a crash of the page,
// or a page that has not finished within the deadline, fails.
//
//   node run-tests.mjs [--deadline=SECONDS] [--root=DIR] [--page=FILE] [--scale=RATIO]
//       path/to/tests.js [GoogleTest arguments...]
//
// --root is the folder served (the tests' own by default), --page the page the tests run in (the
// program's index.html, with its style sheet and font; by default a bare page), --scale the
// screen's pixels per CSS pixel (1 by default), as on a screen of a higher density.
import { readFileSync } from "node:fs";
import { createServer } from "node:http";
import { basename, dirname, extname, join, normalize, relative, resolve, sep } from "node:path";
import { fileURLToPath } from "node:url";

import { decodePng } from "./png.mjs";
import { contentTypes, launchChromium } from "./walk-page.mjs";

const here = dirname(fileURLToPath(import.meta.url));

function usage(message) {
    console.error(`run-tests.mjs: ${message}`);
    console.error("usage: node run-tests.mjs [--deadline=SECONDS] path/to/tests.js [GoogleTest arguments...]");
    process.exit(2);
}

const options = { deadline: "600", root: null, page: join(here, "bare-page.html"), scale: "1" };
const argv = process.argv.slice(2);
while (argv.length > 0 && argv[0].startsWith("--")) {
    const [name, value] = argv.shift().slice(2).split(/=(.*)/s);
    if (!(name in options) || value === undefined) {
        usage(`no option --${name}`);
    }
    options[name] = value;
}
const deadlineSeconds = Number(options.deadline);
if (!(deadlineSeconds > 0)) {
    usage("the deadline is a number of seconds");
}
const scale = Number(options.scale);
if (!(scale > 0)) {
    usage("the scale is a number of screen pixels per CSS pixel");
}
if (argv.length === 0 || extname(argv[0]) !== ".js") {
    usage("name the tests' .js file");
}
const script = resolve(argv.shift());
const testArguments = argv;
const root = resolve(options.root ?? dirname(script));
if (!script.startsWith(root + sep)) {
    usage(`${script} is not in the folder served, ${root}`);
}

/// Debian's Chromium, or the one VERBES_CHROMIUM names; never one downloaded.
/// `pageFile` with the tests' script, after what tells it its arguments and where its output and
/// its end go, in place of the page's own script.
function testPage(pageFile) {
    const page = readFileSync(pageFile, "utf8");
    const scriptElement = /<script src="[^"]*"><\/script>/;
    if (!scriptElement.test(page)) {
        usage(`${pageFile} starts no script`);
    }
    const scriptPath = relative(root, script).split(sep).join("/");
    // The program's WebAssembly, which the page fetches ahead, is not the tests'.
    const fetchedAhead = /<link rel="preload"[^>]*as="fetch"[^>]*>\n?/g;
    return page
        .replace(fetchedAhead, "")
        .replace(
            scriptElement,
            `<script src="/${testPreludePath}"></script>\n<script src="/${scriptPath}"></script>`,
        );
}

const testPreludePath = "__tests__/prelude.js";

/// Serves `root` and, beside the page, the page with the tests' script.
function serve() {
    const page = testPage(options.page);
    // Beside the page, so that its own links hold; a page from outside the folder at its top.
    const pageFolder = relative(root, dirname(resolve(options.page))).split(sep).join("/");
    const pagePath = pageFolder === "" || pageFolder.startsWith("..") ? "/__tests__.html" : `/${pageFolder}/__tests__.html`;
    const prelude = readFileSync(join(here, "test-prelude.js"));
    const server = createServer((request, response) => {
        const path = decodeURIComponent(new URL(request.url, "http://127.0.0.1").pathname);
        if (path === `/${testPreludePath}`) {
            response.writeHead(200, { "Content-Type": contentTypes[".js"], "Cache-Control": "no-store" });
            response.end(prelude);
            return;
        }
        if (path === pagePath) {
            response.writeHead(200, { "Content-Type": contentTypes[".html"], "Cache-Control": "no-store" });
            response.end(page);
            return;
        }
        const file = normalize(join(root, path));
        if (!file.startsWith(root + sep)) {
            response.writeHead(403).end();
            return;
        }
        try {
            const body = readFileSync(file);
            response.writeHead(200, {
                "Content-Type": contentTypes[extname(file)] ?? "application/octet-stream",
                "Cache-Control": "no-store",
            });
            response.end(body);
        } catch {
            response.writeHead(404).end();
        }
    });
    return new Promise((started) => server.listen(0, "127.0.0.1", () => started({ server, pagePath })));
}

/// Carries out the user's input the page asks for, one step after the other, each through
/// Chromium's own input events.
async function giveInput(page, steps) {
    for (const step of steps) {
        switch (step.do) {
            case "move":
                await page.mouse.move(step.x, step.y, { steps: step.steps ?? 1 });
                break;
            case "down":
                await page.mouse.down({ clickCount: step.clickCount ?? 1 });
                break;
            case "up":
                await page.mouse.up({ clickCount: step.clickCount ?? 1 });
                break;
            case "wheel":
                await page.mouse.wheel(0, step.deltaY);
                break;
            case "press":
                await page.keyboard.press(step.key);
                break;
            case "type":
                await page.keyboard.type(step.text);
                break;
            case "clipboard":
                await page.evaluate((text) => navigator.clipboard.writeText(text), step.text);
                break;
            case "frame":
                // What waits for the next frame (a scroll's event) has come.
                await page.evaluate(
                    () => new Promise((drawn) => requestAnimationFrame(() => requestAnimationFrame(drawn))),
                );
                break;
            default:
                throw new Error(`no such input step: ${JSON.stringify(step)}`);
        }
    }
}

const { server, pagePath } = await serve();
// A new, empty profile of its own, which playwright makes and removes; an element's role and name
// in the accessibility tree, for the tests to read.
const browser = await launchChromium(["--enable-blink-features=ComputedAccessibilityInfo"]);

let status = 1;
try {
    const context = await browser.newContext({
        viewport: { width: 1280, height: 1024 },
        deviceScaleFactor: scale,
    });
    const { port } = server.address();
    const origin = `http://127.0.0.1:${port}`;
    await context.grantPermissions(["clipboard-read", "clipboard-write"], { origin });
    const page = await context.newPage();

    // What the tests were doing last, for a page that stops answering.
    let lastTest = "starting the page";
    let lastInput = null;
    let finish;
    const finished = new Promise((resolveFinish) => {
        finish = resolveFinish;
    });

    page.on("console", (message) => {
        const text = message.text();
        if (text.startsWith("[ RUN      ] ")) {
            lastTest = text.slice("[ RUN      ] ".length);
            lastInput = null;
        }
        (message.type() === "error" || message.type() === "warning" ? process.stderr : process.stdout)
            .write(`${text}\n`);
    });
    page.on("pageerror", (error) => finish({ crash: `the page threw: ${error.stack ?? error}` }));
    page.on("crash", () => finish({ crash: "the page crashed" }));
    await page.exposeFunction("verbesTestsDone", (code) => finish({ code }));
    await page.exposeFunction("verbesTestsAborted", (what) => finish({ crash: `the tests aborted: ${what}` }));
    await page.exposeFunction("verbesUserInput", async (steps) => {
        lastInput = steps;
        await giveInput(page, steps);
        lastInput = null;
    });
    // The viewport resized, as a user resizes the browser's window.
    await page.exposeFunction("verbesViewportSize", (size) => page.setViewportSize(size));
    // A picture of a rectangle of the viewport, as drawn on the screen.
    await page.exposeFunction("verbesPicture", async (clip) =>
        decodePng(await page.screenshot({ clip, scale: "device", animations: "disabled", caret: "hide" })),
    );

    const query = new URLSearchParams();
    for (const argument of testArguments) {
        query.append("arg", argument);
    }
    await page.goto(`${origin}${pagePath}?${query}`);

    let timer;
    const deadline = new Promise((expire) => {
        timer = setTimeout(() => expire({ deadline: true }), deadlineSeconds * 1000);
    });
    const outcome = await Promise.race([finished, deadline]);
    clearTimeout(timer);
    if (outcome.deadline) {
        const doing = lastInput ? `, giving it ${JSON.stringify(lastInput)}` : "";
        console.error(`${basename(script)}: not finished after ${deadlineSeconds} s, in ${lastTest}${doing}`);
        const shown = await page.evaluate(() =>
            [...document.querySelectorAll(".vcl-form:not([hidden]) .vcl-caption")].map((caption) => caption.textContent),
        );
        console.error(`${basename(script)}: the windows shown then: ${JSON.stringify(shown)}`);
    } else if (outcome.crash) {
        console.error(`${basename(script)}: ${outcome.crash}, in ${lastTest}`);
    } else {
        status = outcome.code;
    }
} catch (error) {
    console.error(`${basename(script)}: ${error.message}`);
} finally {
    await browser.close();
    server.close();
}
process.exit(status);
