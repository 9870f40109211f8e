// The browser build's figures, printed as rows of bench.sh's table: the time from opening the
// page to its main menu drawn, against the bare page (BarePage.cpp), both served alike and opened
// in turns in the same Chromium, each time in a new context (no cache, no storage); then the
// learner's actions in the real page, each timed inside the page from the browser's input event
// until the page has handled it and laid out what changed.
// Usage: node page-bench.mjs PROGRAM_FOLDER BARE_FOLDER RUNS
import { readFile, readdir } from "node:fs/promises";
import path from "node:path";
import { gzipSync } from "node:zlib";
import { serveFolder, launchChromium } from "../../tests/web/walk-page.mjs";
import { verbs, notes } from "../../tests/web/walk-expected.mjs";

const [programFolder, bareFolder, runsText] = process.argv.slice(2);
const runs = Number(runsText ?? 20);
const startUpRatioLimit = 1.3;
const actionLimitMs = 2;
const firstShowingLimitMs = 16;
// Well under a megabyte, compressed.
const sizeLimitBytes = 1e6;

// In the page before its own scripts: resolves `__menuDrawn` with the time since the navigation
// began at which Chromium painted QUITTER's text in its loaded font. That is the paint's own time
// (Element Timing), not a message after the frame, which a page busy after its first frame (as
// the program is, making its other windows) would hold back.
const drawnProbe = () => {
  globalThis.__menuDrawn = new Promise((resolve) => {
    const painted = () =>
      new Promise((paint) =>
        new PerformanceObserver((entries, self) => {
          self.disconnect();
          paint(entries.getEntries()[0].renderTime);
        }).observe({ type: "element", buffered: true }),
      );
    // Mutations are observed before the page renders: QUITTER is marked before it is painted.
    const observer = new MutationObserver(() => {
      const quitter = [...document.querySelectorAll("button")].find(
        (button) => button.textContent.trim() === "QUITTER",
      );
      if (!quitter || quitter.getClientRects().length === 0) return;
      observer.disconnect();
      quitter.setAttribute("elementtiming", "menu-drawn");
      if (document.fonts.check(getComputedStyle(quitter).font)) {
        painted().then(resolve);
      } else {
        // Laid out before its font came: drawn in it in the frame after it comes.
        document.fonts.ready.then(() => requestAnimationFrame(() => resolve(performance.now())));
      }
    });
    observer.observe(document, { childList: true, subtree: true, attributes: true });
  });
};

// In the page before its own scripts: the time of an action, from the first input event the page
// sees after `__actionStart()` (its listeners on the window, at the capture phase, run before any
// of the page's) until the last change the page made to its document, laid out.
const actionProbe = () => {
  let started = null;
  let firstInput = null;
  let lastChange = null;
  for (const type of ["mousedown", "mouseup", "click", "dblclick", "keydown", "keyup", "wheel"]) {
    addEventListener(
      type,
      (event) => {
        if (started && firstInput === null && event.isTrusted) firstInput = performance.now();
      },
      true,
    );
  }
  new MutationObserver(() => {
    if (firstInput === null) return;
    document.body.getBoundingClientRect();
    lastChange = performance.now();
  }).observe(document, { subtree: true, childList: true, attributes: true, characterData: true });
  globalThis.__actionStart = () => {
    started = true;
    firstInput = null;
    lastChange = null;
  };
  // The action's time once nothing has changed for `quietMs`, or null when it changed nothing.
  globalThis.__actionTime = async (quietMs) => {
    let seen;
    do {
      seen = lastChange;
      await new Promise((resolve) => setTimeout(resolve, quietMs));
    } while (seen !== lastChange);
    started = false;
    return lastChange === null ? null : lastChange - firstInput;
  };
};

async function timeToMenu(browser, url) {
  const context = await browser.newContext();
  const page = await context.newPage();
  await page.addInitScript(drawnProbe);
  await page.goto(url);
  const drawn = await page.evaluate(() => globalThis.__menuDrawn);
  await context.close();
  return drawn;
}

const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = Math.floor(sorted.length / 2);
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
};

// The mean of the middle half: Chromium gives a paint's time to 4 ms, which a median keeps, while
// the mean of the times about it, its outliers left out, resolves finer.
const middleMean = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  const quarter = Math.floor(sorted.length / 4);
  const middle = sorted.slice(quarter, sorted.length - quarter);
  return middle.reduce((sum, value) => sum + value, 0) / middle.length;
};

const row = (figure, program, bare, ratio, target) =>
  console.log(
    `| ${figure.padEnd(40)} | ${program.padStart(11)} | ${bare.padStart(11)} | ` +
      `${ratio.padStart(5)} | ${target.padEnd(16)} |`,
  );

/// Input that the page gets as the browser's own events, each press and release sent at once, as
/// a hand gives them, so that no wait of the driver's falls inside a timed action.
class Input {
  constructor(page, cdp) {
    this.page = page;
    this.cdp = cdp;
  }

  /// Where the `role` named `name` stands (in the window titled `window`, when given): its middle.
  /// Found by playwright's reading of the page's roles, so that Chromium's accessibility stays
  /// off, as for a learner without a screen reader.
  async middle(role, name, window) {
    const within = window
      ? this.page.getByRole("region", { name: window, exact: true })
      : this.page;
    const box = await within.getByRole(role, { name, exact: true }).first().boundingBox();
    if (!box) throw new Error(`no ${role} "${name}" shown on the page`);
    return { x: box.x + box.width / 2, y: box.y + box.height / 2 };
  }

  async clickAt({ x, y }, clickCount = 1) {
    const mouse = (type, buttons) =>
      this.cdp.send("Input.dispatchMouseEvent", {
        type,
        x,
        y,
        button: "left",
        buttons,
        clickCount,
      });
    await this.cdp.send("Input.dispatchMouseEvent", { type: "mouseMoved", x, y });
    await Promise.all([mouse("mousePressed", 1), mouse("mouseReleased", 0)]);
  }

  async click(role, name, clickCount) {
    await this.clickAt(await this.middle(role, name), clickCount);
  }

  /// Closes the information window with its FERMER.
  async closeInformation() {
    await this.clickAt(await this.middle("button", "FERMER", "Information"));
    await this.page
      .getByRole("region", { name: "Information", exact: true })
      .waitFor({ state: "detached" });
  }

  async key(key) {
    const keys = {
      Enter: { code: "Enter", windowsVirtualKeyCode: 13, text: "\r" },
      Escape: { code: "Escape", windowsVirtualKeyCode: 27 },
      ArrowDown: { code: "ArrowDown", windowsVirtualKeyCode: 40 },
    };
    const { text, ...rest } = keys[key];
    const down = { type: text ? "keyDown" : "rawKeyDown", key, text, ...rest };
    await Promise.all([
      this.cdp.send("Input.dispatchKeyEvent", down),
      this.cdp.send("Input.dispatchKeyEvent", { type: "keyUp", key, ...rest }),
    ]);
  }
}

/// A new page of the program, its main menu up, with the action probe in it.
async function programPage(browser, url) {
  const context = await browser.newContext();
  const page = await context.newPage();
  await page.addInitScript(drawnProbe);
  await page.addInitScript(actionProbe);
  await page.goto(url);
  await page.evaluate(() => globalThis.__menuDrawn);
  const cdp = await context.newCDPSession(page);
  return { context, page, input: new Input(page, cdp), cdp };
}

/// How long the page may take to settle after an action: nothing changed for this long.
const quietMs = 60;

/// Times `act` `repetitions` times, each after `prepare` (untimed); the times in ms.
async function timed(page, repetitions, prepare, act) {
  const times = [];
  for (let i = 0; i < repetitions; ++i) {
    await prepare(i);
    await page.evaluate((ms) => globalThis.__actionTime(ms), quietMs);
    await page.evaluate(() => globalThis.__actionStart());
    await act(i);
    const time = await page.evaluate((ms) => globalThis.__actionTime(ms), quietMs);
    if (time === null) throw new Error("an action changed nothing on the page");
    times.push(time);
  }
  return times;
}

/// The meaning the quiz asks, as its question row's header shows it once the question is up.
async function askedMeaning(page) {
  await page.getByRole("button", { name: "VALIDER", exact: true }).waitFor();
  const grid = page.getByRole("grid", { name: "Quizz : question", exact: true });
  return (await grid.getByRole("rowheader").first().textContent()).trim();
}

/// A quiz of every verb at level 3, its first question waiting for the answer.
async function startWholeQuiz({ page, input }) {
  await input.click("button", "QUIZZ");
  await page.getByRole("dialog").waitFor();
  await input.click("radio", "Niveau 3");
  await input.clickAt(await input.middle("textbox", "Questions"));
  await page.keyboard.press("Control+a");
  await page.keyboard.type("209");
  await page.keyboard.press("Enter");
  await page.getByRole("button", { name: "DEBUT", exact: true }).waitFor();
  await input.click("button", "DEBUT");
}

/// Types the asked verb's forms, or a wrong infinitive, Tab between the cells.
async function typeAnswer(session, right) {
  const { page } = session;
  const meaning = await askedMeaning(page);
  const forms = verbs.find((verb) => verb.meaning === meaning).forms;
  for (const [column, form] of forms.entries()) {
    const typed = right || column > 0 ? form : "x";
    if (typed) await page.keyboard.type(typed);
    if (column < forms.length - 1) await page.keyboard.press("Tab");
  }
}

const repetitions = 9;

/// The learner's actions, each its median over `repetitions`, with its limit.
async function actionTimes(browser, url) {
  const figures = [];
  const session = await programPage(browser, url);
  const { page, input } = session;
  try {
    await startWholeQuiz(session);
    for (const right of [true, false]) {
      figures.push([
        `VALIDER, a ${right ? "right" : "wrong"} answer`,
        await timed(
          page,
          repetitions,
          async () => {
            if (await page.getByRole("button", { name: "SUIVANT", exact: true }).count()) {
              await input.click("button", "SUIVANT");
            }
            await typeAnswer(session, right);
          },
          () => input.click("button", "VALIDER"),
        ),
        actionLimitMs,
      ]);
    }
    figures.push([
      "SUIVANT",
      await timed(
        page,
        repetitions,
        async () => {
          if (await page.getByRole("button", { name: "VALIDER", exact: true }).count()) {
            await typeAnswer(session, false);
            await input.click("button", "VALIDER");
          }
          await page.getByRole("button", { name: "SUIVANT", exact: true }).waitFor();
        },
        () => input.click("button", "SUIVANT"),
      ),
      actionLimitMs,
    ]);
  } finally {
    await session.context.close();
  }

  const menuSession = await programPage(browser, url);
  try {
    const { page: menuPage, input: menuInput } = menuSession;
    figures.push([
      "MANUEL",
      await timed(
        menuPage,
        repetitions,
        async (i) => {
          if (i > 0) await menuInput.closeInformation();
        },
        () => menuInput.click("button", "MANUEL"),
      ),
      actionLimitMs,
    ]);
    await menuInput.closeInformation();
    await menuInput.click("button", "COURS");
    // The row whose note is the longest, reached with the keys from the first.
    const row = rowWithTheLongestNote();
    await menuInput.click("gridcell", verbs[0].meaning);
    for (let r = 1; r < row; ++r) await menuInput.key("ArrowDown");
    const cell = await menuInput.middle("gridcell", verbs[row - 1].meaning);
    figures.push([
      "double-click on a course-table row",
      await timed(
        menuPage,
        repetitions,
        async (i) => {
          if (i > 0) await menuInput.closeInformation();
          // Far enough from the last click to be no double-click with it.
          await new Promise((resolve) => setTimeout(resolve, 600));
          await menuInput.clickAt(cell, 1);
        },
        () => menuInput.clickAt(cell, 2),
      ),
      actionLimitMs,
    ]);
  } finally {
    await menuSession.context.close();
  }

  const firstTimes = [];
  for (let i = 0; i < repetitions; ++i) {
    const fresh = await programPage(browser, url);
    try {
      firstTimes.push(
        ...(await timed(fresh.page, 1, async () => {}, () => fresh.input.click("button", "COURS"))),
      );
    } finally {
      await fresh.context.close();
    }
  }
  figures.push(["COURS, the first time", firstTimes, firstShowingLimitMs]);
  return figures;
}

/// The row of the course table whose note is the longest.
function rowWithTheLongestNote() {
  const noteLength = (row) => (notes.get(400 + row) ?? "").length;
  let longest = 1;
  for (let row = 1; row <= verbs.length; ++row) {
    if (noteLength(row) > noteLength(longest)) longest = row;
  }
  return longest;
}

/// The page's files, each compressed as a server would send them (gzip -9), in bytes.
async function compressedSize(folder) {
  let total = 0;
  for (const entry of await readdir(folder, { recursive: true, withFileTypes: true })) {
    if (!entry.isFile()) continue;
    const file = path.join(entry.parentPath ?? entry.path, entry.name);
    total += gzipSync(await readFile(file), { level: 9 }).length;
  }
  return total;
}

const program = await serveFolder(programFolder);
const bare = await serveFolder(bareFolder);
const browser = await launchChromium();
try {
  // A first load of each, untimed, so that neither pays alone for the browser's own first start.
  await timeToMenu(browser, program.url);
  await timeToMenu(browser, bare.url);
  const programTimes = [];
  const bareTimes = [];
  for (let run = 0; run < runs; ++run) {
    programTimes.push(await timeToMenu(browser, program.url));
    bareTimes.push(await timeToMenu(browser, bare.url));
  }
  const ratio = middleMean(programTimes) / middleMean(bareTimes);
  row(
    "start-up, Chromium: to the menu drawn",
    `${middleMean(programTimes).toFixed(1)} ms`,
    `${middleMean(bareTimes).toFixed(1)} ms`,
    ratio.toFixed(2),
    `at most ${startUpRatioLimit}: ${ratio <= startUpRatioLimit ? "ok" : "OVER"}`,
  );
  const size = await compressedSize(programFolder);
  row(
    "page: its files, gzip -9",
    `${(size / 1024).toFixed(0)} KiB`,
    `${((await compressedSize(bareFolder)) / 1024).toFixed(0)} KiB`,
    "",
    `under ${sizeLimitBytes / 1e6} MB: ${size < sizeLimitBytes ? "ok" : "OVER"}`,
  );
  for (const [figure, times, limit] of await actionTimes(browser, program.url)) {
    const time = median(times);
    row(
      `page: ${figure}`,
      time < 1 ? `${(time * 1000).toFixed(0)} us` : `${time.toFixed(3)} ms`,
      "",
      "",
      `under ${limit} ms: ${time < limit ? "ok" : "OVER"}`,
    );
  }
} finally {
  await browser.close();
  await program.close();
  await bare.close();
}
