// The browser build in headless Chromium, used as a learner would: real mouse and keyboard input
// through the main menu, the course table (a wheel notch, a note by double-click, another by
// Enter), the manual, the about text and a two-question quiz (a right answer, a wrong one) to its
// end message, then QUITTER. At each step it reads Chromium's accessibility tree, which a screen
// reader gets, and checks the windows' roles, the controls' names and descriptions, the focus, the
// grids' cells with their headers, the verdict and the alerts; it clicks each control where that
// tree says it stands. It walks the page light at its own size, dark, and zoomed twice; then
// checks that the page stored nothing and asked nothing of the network once loaded. Then it plays
// the program with the keyboard alone, following the focus as a screen reader does.
// Usage: node walk.mjs [--folder DIR | --url URL] [--shots DIR]
//   [--variants light,dark,zoom,keyboard]
//   --folder serves DIR on 127.0.0.1 (default build-web/site); --url opens URL as it is (a
//   file:// page); --shots saves each main window's picture there, named as the README's.
import path from "node:path";
import { mkdir } from "node:fs/promises";
import { fileURLToPath } from "node:url";
import { parseArgs } from "node:util";
import {
  serveFolder,
  launchChromium,
  watchRequests,
  storedByPage,
  accessibilityTree,
} from "./walk-page.mjs";
import * as expected from "./walk-expected.mjs";

const top = path.resolve(fileURLToPath(new URL("../..", import.meta.url)));
const { values: options } = parseArgs({
  options: {
    folder: { type: "string", default: path.join(top, "build-web/site") },
    url: { type: "string" },
    shots: { type: "string" },
    variants: { type: "string", default: "light,dark,zoom,keyboard" },
  },
});

// The roles a form of the page may take for a screen reader: a window, a modal dialog, a box.
const windowRoles = new Set(["dialog", "alertdialog", "window", "region", "group", "application"]);
// How long the page may take to answer one action, and to start.
const answerMs = 5000;
const startMs = 30000;

class WalkFailure extends Error {}

/// One walk of the page in one browser context.
class Walk {
  constructor(page, cdp, variant, requests) {
    this.page = page;
    this.cdp = cdp;
    this.variant = variant;
    this.requests = requests;
    // The requests made until the page had loaded, its font included.
    this.loadedMark = undefined;
    this.stepName = "";
  }

  step(name) {
    this.stepName = name;
    console.log(`[${this.variant.name}] ${name}`);
  }

  fail(message) {
    throw new WalkFailure(`[${this.variant.name}] ${this.stepName}: ${message}`);
  }

  tree() {
    return accessibilityTree(this.cdp);
  }

  /// Reads the tree until `check(tree)` gives something other than undefined without throwing,
  /// and gives that; fails with the last reason and the tree's outline after `ms`.
  async until(what, check, ms = answerMs) {
    const deadline = Date.now() + ms;
    let reason = "";
    for (;;) {
      const tree = await this.tree();
      try {
        const result = await check(tree);
        if (result !== undefined && result !== false) return result;
        reason = "";
      } catch (error) {
        if (!(error instanceof Error) || error instanceof WalkFailure) throw error;
        reason = error.message;
      }
      if (Date.now() > deadline) {
        this.fail(
          `${what}${reason ? ` (${reason})` : ""}; a screen reader gets:\n` +
            tree.outline().join("\n"),
        );
      }
      await new Promise((resolve) => setTimeout(resolve, 50));
    }
  }

  /// The windows a screen reader finds in the page, each the node and its title.
  windows(tree) {
    return [...tree.nodes()].filter((node) => windowRoles.has(node.role) && node.name !== "");
  }

  /// The one window titled `title` (a string or RegExp).
  windowOf(tree, title) {
    const found = this.windows(tree).filter((node) =>
      title instanceof RegExp ? title.test(node.name) : node.name === title,
    );
    if (found.length !== 1) {
      throw new Error(
        `${found.length} windows titled ${title}; the windows: ` +
          (this.windows(tree).map((node) => `${node.role} "${node.name}"`).join(", ") || "none"),
      );
    }
    return found[0];
  }

  /// Waits for the window titled `title` and gives it.
  async waitWindow(title, ms = answerMs) {
    return this.until(`no window titled ${title}`, (tree) => this.windowOf(tree, title), ms);
  }

  /// Waits until no window titled `title` is left for a screen reader.
  async waitHidden(title) {
    await this.until(`the window titled ${title} is still there`, (tree) =>
      this.windows(tree).every((node) =>
        title instanceof RegExp ? !title.test(node.name) : node.name !== title,
      ),
    );
  }

  /// Checks that the windows shown are those titled `titles`, and no other.
  expectOnlyWindows(tree, ...titles) {
    const shown = this.windows(tree).map((node) => node.name);
    const unexpected = shown.filter(
      (name) => !titles.some((t) => (t instanceof RegExp ? t.test(name) : t === name)),
    );
    if (unexpected.length || shown.length !== titles.length) {
      this.fail(`the windows shown are ${JSON.stringify(shown)}, not only ${titles.join(", ")}`);
    }
  }

  /// Where `node` stands in the page's viewport, in CSS pixels: { x, y, width, height }.
  async boxOf(node) {
    const { quads } = await this.cdp.send("DOM.getContentQuads", { backendNodeId: node.backendId });
    if (!quads.length) this.fail(`${node.role} "${node.name}" stands nowhere on the page`);
    const [x1, y1, , , x3, y3] = quads[0];
    return { x: x1, y: y1, width: x3 - x1, height: y3 - y1 };
  }

  /// What `read` gives, called in the page on the element behind `node` with `argument`.
  async readElement(node, read, argument) {
    const { object } = await this.cdp.send("DOM.resolveNode", { backendNodeId: node.backendId });
    const { result } = await this.cdp.send("Runtime.callFunctionOn", {
      objectId: object.objectId,
      functionDeclaration: read.toString(),
      arguments: [{ value: argument }],
      returnByValue: true,
    });
    return result.value;
  }

  async middleOf(node) {
    const box = await this.boxOf(node);
    return { x: box.x + box.width / 2, y: box.y + box.height / 2 };
  }

  /// A click of the mouse on `node`'s middle, where the accessibility tree says it stands.
  async click(node, clickCount = 1) {
    const { x, y } = await this.middleOf(node);
    if (clickCount === 2) await this.page.mouse.dblclick(x, y);
    else await this.page.mouse.click(x, y);
  }

  async press(...keys) {
    for (const key of keys) await this.page.keyboard.press(key);
  }

  /// The node a screen reader is on: the focused one, or its active descendant.
  focusOf(tree) {
    const focused = tree.focused();
    if (!focused) throw new Error("nothing has the focus");
    const active = focused.raw.properties?.find((p) => p.name === "activedescendant");
    const activeId = active?.value.relatedNodes?.[0]?.backendDOMNodeId;
    return [...tree.nodes()].find((node) => activeId && node.backendId === activeId) ?? focused;
  }

  /// Waits until the focus is on a `role` named `name` (and described `description`, when
  /// given), and gives it.
  async expectFocus(role, name, description) {
    return this.until(`the focus is not on the ${role} "${name}"`, (tree) => {
      const node = this.focusOf(tree);
      const said = `${node.role} "${node.name}" described "${node.description}"`;
      if (node.role !== role || node.name !== name) throw new Error(`the focus is on ${said}`);
      if (description !== undefined && node.description !== description) {
        throw new Error(`the focus is on ${said}, not described "${description}"`);
      }
      return node;
    });
  }

  /// The page's picture of `node` (a window, with a few pixels round it), saved as `name`.
  async shot(name, node) {
    if (!this.variant.shots || (this.variant.only && !this.variant.only.includes(name))) return;
    const box = node ? await this.boxOf(node) : undefined;
    const margin = 2;
    await this.page.screenshot({
      path: path.join(this.variant.shots, `${name}${this.variant.suffix}.png`),
      clip: box && {
        x: Math.max(0, box.x - margin),
        y: Math.max(0, box.y - margin),
        width: box.width + 2 * margin,
        height: box.height + 2 * margin,
      },
    });
  }

  /// The text shown at `point` of the page, as the eye reads it there.
  async textAt({ x, y }) {
    return this.page.evaluate(
      ([px, py]) => document.elementFromPoint(px, py)?.textContent?.trim() ?? "",
      [x, y],
    );
  }
}

/// The walk through the whole program; its checks stop at the first that fails.
async function walkProgram(walk) {
  const { page } = walk;
  let tree;

  walk.step("the main menu shows alone, with its five buttons and the focus on QUITTER");
  const menuWindow = await walk.waitWindow(expected.titles.menu, startMs);
  await page.evaluate(async () => {
    if (document.readyState !== "complete") {
      await new Promise((resolve) => addEventListener("load", resolve, { once: true }));
    }
    await document.fonts.ready;
  });
  walk.loadedMark = walk.requests.mark();
  tree = await walk.tree();
  walk.expectOnlyWindows(tree, expected.titles.menu);
  const menuButtons = Object.fromEntries(
    expected.menu.buttons.map((name) => [name, tree.find("button", name, menuWindow)]),
  );
  await walk.expectFocus("button", expected.menu.focus);
  await checkSizes(walk, menuWindow, menuButtons.QUITTER);
  await checkFont(walk, menuButtons.QUITTER);
  if (walk.variant.colorScheme === "dark") await checkDarkColours(walk, menuButtons.COURS);
  await walk.shot("main-menu", menuWindow);

  walk.step("COURS, clicked, shows the course table: its size, its first row with its headers");
  await walk.click(menuButtons.COURS);
  let tableWindow = await walk.waitWindow(expected.titles.table);
  tree = await walk.tree();
  const grid = tree.find("grid", expected.courseTable.name, tableWindow);
  await checkGridSize(walk, tree, grid, expected.courseTable.rows, expected.courseTable.columns);
  const header = tree.rows(grid)[0].map((cell) => cell.name);
  if (JSON.stringify(header) !== JSON.stringify(expected.courseTable.columnTitles)) {
    walk.fail(`the course table's titles read ${JSON.stringify(header)}`);
  }
  const first = expected.courseTable.firstRow;
  const meaningCell = tree.cell(grid, 1, 0);
  const infinitiveCell = tree.cell(grid, 1, 1);
  if (meaningCell.name !== first.meaning || infinitiveCell.name !== first.forms[0]) {
    walk.fail(`row 1 reads "${meaningCell.name}", "${infinitiveCell.name}"`);
  }
  if (infinitiveCell.columnHeader !== expected.courseTable.columnTitles[1]) {
    walk.fail(`the infinitive of row 1 is read under "${infinitiveCell.columnHeader}"`);
  }
  await walk.shot("course-table", tableWindow);

  walk.step("a wheel notch down scrolls the table by one row");
  const topRowPoint = async () => {
    const box = await walk.boxOf(tree.cell(grid, 0, 0).node);
    return { x: box.x + box.width / 2, y: box.y + box.height * 1.5 };
  };
  const before = await walk.textAt(await topRowPoint());
  if (before !== first.meaning) walk.fail(`the top row reads "${before}" before the wheel`);
  const gridMiddle = await walk.middleOf(grid);
  await page.mouse.move(gridMiddle.x, gridMiddle.y);
  // Chromium makes a wheel's notch 100 CSS pixels; the input takes the screen's pixels.
  await page.mouse.wheel(0, expected.wheelNotchPixels * walk.variant.scale);
  const topAfterNotch = await walk.until("the wheel did not scroll one row", async () => {
    const shown = await walk.textAt(await topRowPoint());
    if (shown === before) return undefined;
    if (shown !== expected.courseTable.topAfterOneNotch) {
      throw new WalkFailure(`one notch left "${shown}" at the top`);
    }
    return shown;
  });
  console.log(`  top row: ${topAfterNotch}`);

  walk.step("a double-click on the row of \"aller\" shows its note, bold title first");
  const noteRow = expected.courseTable.doubleClicked;
  tree = await walk.tree();
  const alleRowCell = tree.cell(tree.find("grid", expected.courseTable.name), noteRow, 1);
  await walk.click(alleRowCell.node, 2);
  let informationWindow = await walk.waitWindow(expected.titles.information);
  await expectInformation(walk, expected.courseTable.noteTitle(noteRow),
    expected.courseTable.noteLine[noteRow]);
  // The window shown takes the focus, on the first of its tab order.
  await walk.expectFocus("button", expected.information.fermer);
  await walk.shot("note", informationWindow);

  walk.step("Escape closes the note; the table keeps its top row");
  await walk.press("Escape");
  await walk.waitHidden(expected.titles.information);
  const kept = await walk.textAt(await topRowPoint());
  if (kept !== expected.courseTable.topAfterOneNotch) {
    walk.fail(`after the note, the top row reads "${kept}"`);
  }

  walk.step("Down then Enter shows the note of the row below");
  await walk.press("ArrowDown", "Enter");
  await walk.waitWindow(expected.titles.information);
  await expectInformation(walk, expected.courseTable.noteTitle(noteRow + 1));
  await walk.press("Escape");
  await walk.waitHidden(expected.titles.information);

  walk.step("a wheel notch up scrolls the table back to its first row");
  await page.mouse.move(gridMiddle.x, gridMiddle.y);
  await page.mouse.wheel(0, -expected.wheelNotchPixels * walk.variant.scale);
  await walk.until("the wheel did not scroll back", async () => {
    const shown = await walk.textAt(await topRowPoint());
    if (shown === expected.courseTable.topAfterOneNotch) return undefined;
    if (shown !== first.meaning) throw new WalkFailure(`a notch up left "${shown}" at the top`);
    return true;
  });

  walk.step("FERMER closes the course table: the main menu is alone");
  tree = await walk.tree();
  tableWindow = walk.windowOf(tree, expected.titles.table);
  await walk.click(tree.find("button", expected.courseTable.fermer, tableWindow));
  await walk.waitHidden(expected.titles.table);
  walk.expectOnlyWindows(await walk.tree(), expected.titles.menu);

  walk.step("MANUEL shows the manual; FERMER closes it");
  await walk.click(menuButtons.MANUEL);
  informationWindow = await walk.waitWindow(expected.titles.information);
  await expectInformation(walk, expected.information.manual);
  tree = await walk.tree();
  await walk.click(tree.find("button", expected.information.fermer, informationWindow));
  await walk.waitHidden(expected.titles.information);

  walk.step("INFO shows the about text; the close box of its title bar hides it");
  await walk.click(menuButtons.INFO);
  informationWindow = await walk.waitWindow(expected.titles.information);
  await expectInformation(walk, expected.information.about);
  // The close box is the mouse's: a screen reader hears FERMER alone, so it is found as seen.
  const closeBox = await walk.readElement(
    informationWindow,
    function (selector) {
      const box = this.querySelector(selector)?.getBoundingClientRect();
      return box && { x: box.x + box.width / 2, y: box.y + box.height / 2 };
    },
    expected.closeBox,
  );
  if (!closeBox) walk.fail("the information window has no close box");
  await page.mouse.click(closeBox.x, closeBox.y);
  await walk.waitHidden(expected.titles.information);
  walk.expectOnlyWindows(await walk.tree(), expected.titles.menu);

  walk.step("QUIZZ shows the parameters as a modal dialog over an inert main menu");
  await walk.click(menuButtons.QUIZZ);
  const dialogWindow = await walk.waitWindow(expected.titles.dialog);
  tree = await walk.tree();
  if (dialogWindow.role !== "dialog" || dialogWindow.properties.modal !== true) {
    walk.fail(`the parameters are a ${dialogWindow.role}, modal: ${dialogWindow.properties.modal}`);
  }
  const reachable = tree.findAll("button", "COURS").filter((node) => node.properties.focusable);
  if (reachable.length) walk.fail("COURS is still there to press behind the dialog");
  const level = tree.find("radio", expected.dialog.checkedLevel, dialogWindow);
  if (level.properties.checked !== "true") walk.fail(`"${level.name}" is not checked`);
  for (const name of expected.dialog.levels) tree.find("radio", name, dialogWindow);
  const count = tree.find("textbox", expected.dialog.count, dialogWindow);
  if (count.value !== expected.dialog.presetCount) walk.fail(`the count reads "${count.value}"`);
  await walk.click(count);
  await walk.expectFocus("textbox", expected.dialog.count);
  await walk.press("Control+a");
  await page.keyboard.type(expected.dialog.questions);
  await walk.until("the count did not take the number typed", (t) =>
    walk.focusOf(t).value === expected.dialog.questions,
  );
  await walk.shot("dialog", dialogWindow);

  walk.step("Enter on the keypad confirms: the quiz shows DEBUT, which has the focus");
  await walk.press("NumpadEnter");
  await walk.waitHidden(expected.titles.dialog);
  let quizWindow = await walk.waitWindow(expected.titles.quiz);
  await walk.expectFocus("button", expected.quiz.start);

  walk.step("DEBUT asks a verb: the first cell tells its meaning, under its headers");
  tree = await walk.tree();
  await walk.click(tree.find("button", expected.quiz.start, quizWindow));
  let asked = await expectQuestion(walk);

  walk.step("the right forms, typed and validated with VALIDER, are judged CORRECT");
  await typeForms(walk, asked.forms);
  tree = await walk.tree();
  quizWindow = walk.windowOf(tree, expected.titles.quiz);
  await walk.shot("question", quizWindow);
  await walk.click(tree.find("button", expected.quiz.validate, quizWindow));
  await expectVerdict(walk, expected.quiz.right, expected.quiz.rightSentence(1, 1), 1, 1);
  await walk.shot("right-answer", quizWindow);

  walk.step("Enter on SUIVANT asks another verb; a wrong answer, by Enter, shows the right forms");
  await walk.press("Enter");
  asked = await expectQuestion(walk);
  await page.keyboard.type(expected.quiz.wrongInfinitive);
  await walk.press("Enter");
  const shownForms = await expectAnswer(walk, asked);
  await expectVerdict(
    walk,
    expected.quiz.wrong,
    expected.quiz.wrongSentence(shownForms, expected.quiz.wrongInfinitive, 1, 2),
    1,
    2,
  );
  await walk.shot("wrong-answer", quizWindow);

  walk.step("the last SUIVANT closes the quiz and tells the score in an alert");
  await walk.press("Enter");
  await walk.waitHidden(expected.titles.quiz);
  const endWindow = await walk.waitWindow(expected.titles.end);
  tree = await walk.tree();
  if (endWindow.role !== "alertdialog") walk.fail(`the end message is a ${endWindow.role}`);
  const endText = expected.quiz.endText(1, 2);
  if (!tree.text(endWindow).includes(endText)) {
    walk.fail(`the end message reads "${tree.text(endWindow)}"`);
  }
  // An alert dialog is said with its description as it takes the focus; a live region, as
  // soon as it shows.
  const alerts = [...tree.nodes()].filter(
    (node) =>
      (node.role === "alert" || node.properties.live === "assertive") &&
      tree.text(node).includes(endText),
  );
  if (!endWindow.description.includes(endText) && !alerts.length) {
    walk.fail(`no alert says "${endText}": ${tree.outline(endWindow).join("\n")}`);
  }
  await walk.expectFocus("button", expected.quiz.endOk);
  await walk.shot("end-message", endWindow);

  walk.step("Enter closes the end message: the main menu is alone, the focus on QUIZZ");
  await walk.press("Enter");
  await walk.waitHidden(expected.titles.end);
  walk.expectOnlyWindows(await walk.tree(), expected.titles.menu);
  await walk.expectFocus("button", expected.quiz.focusAfterEnd);

  walk.step("QUITTER ends the program: no window is left");
  tree = await walk.tree();
  await walk.click(tree.find("button", "QUITTER", walk.windowOf(tree, expected.titles.menu)));
  await walk.until("a window is still shown after QUITTER", (t) => walk.windows(t).length === 0);
  tree = await walk.tree();
  const said = tree.findAll("status").map((node) => tree.text(node));
  if (!said.some((text) => expected.ended.test(text))) {
    walk.fail(`after QUITTER, the page's status says ${JSON.stringify(said)}`);
  }
}

/// The same program with the keyboard alone, as a learner who hears it plays it: each key's
/// effect checked by what takes the focus, along the windows' stated tab orders.
async function walkByKeyboard(walk) {
  const { page } = walk;
  const tabThrough = async (stops) => {
    for (const [role, name] of stops) {
      await walk.press("Tab");
      await walk.expectFocus(role, name);
    }
  };

  walk.step("the main menu has the focus on QUITTER; Tab goes round its stated order");
  await walk.waitWindow(expected.titles.menu, startMs);
  await walk.expectFocus("button", expected.menu.focus);
  const [firstStop, ...otherStops] = expected.menu.tabOrder;
  await tabThrough([...otherStops, firstStop].map((name) => ["button", name]));

  walk.step("Tab and Enter on COURS: the course table's focus is on its first row; Down moves it");
  await tabThrough([["button", "COURS"]]);
  await walk.press("Enter");
  await walk.waitWindow(expected.titles.table);
  await walk.expectFocus("gridcell", expected.courseTable.firstRow.meaning);
  await walk.press("ArrowDown");
  await walk.expectFocus("gridcell", expected.verbs[1].meaning);
  await walk.press("ArrowDown");
  await walk.expectFocus("gridcell", expected.verbs[2].meaning);

  walk.step("Enter on the row: the note opens on FERMER, which says what it holds; Tab reaches it");
  const row = expected.courseTable.doubleClicked;
  await walk.press("Enter");
  await walk.waitWindow(expected.titles.information);
  const noteTitle = expected.courseTable.noteTitle(row);
  await walk.expectFocus("button", expected.information.fermer, noteTitle);
  await walk.press("Tab");
  const text = await walk.expectFocus("textbox", expected.information.name);
  if (!text.value.split("\n").includes(expected.courseTable.noteLine[row])) {
    walk.fail(`the note reads "${text.value}"`);
  }

  walk.step("Escape closes the note, then the table: the main menu has the focus on COURS");
  await walk.press("Escape");
  await walk.waitHidden(expected.titles.information);
  await walk.expectFocus("gridcell", expected.verbs[row - 1].meaning);
  await walk.press("Escape");
  await walk.waitHidden(expected.titles.table);
  await walk.expectFocus("button", "COURS");

  walk.step("Tab and Enter on QUIZZ: the dialog has the focus on OK; Tab goes along its order");
  await tabThrough([["button", "QUIZZ"]]);
  await walk.press("Enter");
  await walk.waitWindow(expected.titles.dialog);
  await walk.expectFocus("button", expected.dialog.ok);
  await tabThrough(expected.dialog.tabOrder);
  await page.keyboard.type(expected.dialog.keyboardQuestions);
  await walk.until("the count did not take the number typed over it", (tree) =>
    walk.focusOf(tree).value === expected.dialog.keyboardQuestions,
  );

  walk.step("Enter starts the quiz on DEBUT; Enter asks a verb; the right forms, Enter: CORRECT");
  await walk.press("Enter");
  await walk.waitHidden(expected.titles.dialog);
  await walk.waitWindow(expected.titles.quiz);
  await walk.expectFocus("button", expected.quiz.start);
  await walk.press("Enter");
  let asked = await expectQuestion(walk);
  await typeForms(walk, asked.forms);
  await walk.press("Enter");
  await expectVerdict(walk, expected.quiz.right, expected.quiz.rightSentence(1, 1), 1, 1);

  walk.step("Enter asks a second verb; a wrong answer and Enter: SUIVANT says the right forms");
  await walk.press("Enter");
  asked = await expectQuestion(walk);
  await page.keyboard.type(expected.quiz.wrongInfinitive);
  await walk.press("Enter");
  const forms = await expectAnswer(walk, asked);
  const wrong = expected.quiz.wrongSentence(forms, expected.quiz.wrongInfinitive, 1, 2);
  await expectVerdict(walk, expected.quiz.wrong, wrong, 1, 2);

  walk.step("Enter asks a third verb; the right forms and Enter: CORRECT, 2 sur 3");
  await walk.press("Enter");
  asked = await expectQuestion(walk);
  await typeForms(walk, asked.forms);
  await walk.press("Enter");
  await expectVerdict(walk, expected.quiz.right, expected.quiz.rightSentence(2, 3), 2, 3);

  walk.step("Enter ends the quiz: the end message tells the score and has the focus on OK");
  await walk.press("Enter");
  const end = await walk.waitWindow(expected.titles.end);
  if (!end.description.includes(expected.quiz.endText(2, 3))) {
    walk.fail(`the end message is said "${end.name}", "${end.description}"`);
  }
  await walk.expectFocus("button", expected.quiz.endOk);

  walk.step("Enter: the main menu has the focus on QUIZZ; Shift+Tab twice and Enter on QUITTER");
  await walk.press("Enter");
  await walk.waitHidden(expected.titles.end);
  await walk.expectFocus("button", expected.quiz.focusAfterEnd);
  await walk.press("Shift+Tab");
  await walk.expectFocus("button", "COURS");
  await walk.press("Shift+Tab");
  await walk.expectFocus("button", "QUITTER");
  await walk.press("Enter");
  await walk.until("a window is still shown after QUITTER", (t) => walk.windows(t).length === 0);
}

/// Checks the grid's size as a screen reader gets it: its rows (counted, or, when only the rows
/// in view are in the tree, as the grid tells them) and the cells of its rows.
async function checkGridSize(walk, tree, grid, rows, columns) {
  const shownRows = tree.rows(grid);
  const [rowCount, colCount] = await walk.readElement(grid, function () {
    return [this.getAttribute("aria-rowcount"), this.getAttribute("aria-colcount")];
  });
  const rowsTold = rowCount ? Number(rowCount) : shownRows.length;
  const columnsTold = colCount ? Number(colCount) : Math.max(...shownRows.map((r) => r.length));
  if (rowsTold !== rows || columnsTold !== columns) {
    walk.fail(`"${grid.name}" is ${rowsTold} rows of ${columnsTold}, not ${rows} of ${columns}`);
  }
  const uneven = shownRows
    .map((cells, row) => ({ row, cells: cells.length }))
    .filter(({ cells }) => cells !== columns);
  if (uneven.length) {
    const first = uneven[0];
    const last = uneven[uneven.length - 1];
    walk.fail(
      `a screen reader gets ${uneven.length} rows of "${grid.name}" without their ${columns} ` +
        `cells, from row ${first.row} (${first.cells} cells) to row ${last.row} (${last.cells})`,
    );
  }
}

/// Checks the information window's text as a screen reader reads it: it begins with `first`
/// (a string or RegExp for its first line) and holds `line` when given; the first line is bold.
async function expectInformation(walk, first, line) {
  await walk.until(`the information does not begin with ${first}`, (tree) => {
    const window = walk.windowOf(tree, expected.titles.information);
    const box = tree.find("textbox", expected.information.name, window);
    const text = box.value || tree.text(box);
    const [firstLine] = text.split("\n");
    const begins = first instanceof RegExp ? first.test(firstLine) : firstLine === first;
    if (!begins) throw new Error(`it reads "${text.slice(0, 120)}"`);
    if (line && !text.split("\n").includes(line)) throw new Error(`no line "${line}" in "${text}"`);
    return true;
  });
  // The FERMER button says what the window holds.
  const tree = await walk.tree();
  const window = walk.windowOf(tree, expected.titles.information);
  const fermer = tree.find("button", expected.information.fermer, window);
  const expectedStart = first instanceof RegExp ? "" : first;
  if (!fermer.description.startsWith(expectedStart)) {
    walk.fail(`FERMER is described "${fermer.description}"`);
  }
}

/// After DEBUT or SUIVANT: the focus on the infinitive's cell, described by the meaning asked,
/// which the question grid shows as its row's header; gives the verbs of that meaning.
async function expectQuestion(walk) {
  const cell = await walk.until("no question cell took the focus", (tree) => {
    const node = walk.focusOf(tree);
    if (node.role !== "textbox" || node.name !== expected.quiz.columnTitles[1]) {
      throw new Error(`the focus is on ${node.role} "${node.name}"`);
    }
    if (!node.description.startsWith("Verbe à traduire : ")) {
      throw new Error(`it is described "${node.description}"`);
    }
    return node;
  });
  const meaning = cell.description.replace(/^Verbe à traduire : (.*)\. Entrer le verbe$/, "$1");
  if (cell.description !== expected.quiz.meaningDescription(meaning)) {
    walk.fail(`the first cell is described "${cell.description}"`);
  }
  const records = expected.verbsMeaning(meaning);
  if (!records.length) walk.fail(`the quiz asks "${meaning}", a meaning of no verb`);
  const tree = await walk.tree();
  const window = walk.windowOf(tree, expected.titles.quiz);
  const grid = tree.find("grid", expected.quiz.question, window);
  const infinitive = tree.cell(grid, 1, 1);
  const infinitiveTitle = expected.quiz.columnTitles[1];
  if (infinitive.rowHeader !== meaning || infinitive.columnHeader !== infinitiveTitle) {
    walk.fail(
      `the infinitive's cell is read in row "${infinitive.rowHeader}", ` +
        `column "${infinitive.columnHeader}"`,
    );
  }
  tree.find("button", expected.quiz.validate, window);
  console.log(`  asked: ${meaning}`);
  return { meaning, forms: records[0].forms };
}

/// Types the five forms, Tab from one cell to the next; a form the verb lacks is left as the
/// cell shows it (" N/A").
async function typeForms(walk, forms) {
  for (const [column, form] of forms.entries()) {
    if (form) await walk.page.keyboard.type(form);
    if (column < forms.length - 1) {
      await walk.press("Tab");
      await walk.expectFocus("textbox", expected.quiz.columnTitles[column + 2]);
    }
  }
}

/// The verdict shown, SUIVANT focused and saying `sentence`, the score fields reading `correct`
/// and `asked`.
async function expectVerdict(walk, verdict, sentence, correct, asked) {
  await walk.expectFocus("button", expected.quiz.next, sentence);
  const tree = await walk.tree();
  const window = walk.windowOf(tree, expected.titles.quiz);
  const texts = [...tree.nodes(window)].filter((n) => n.role === "StaticText").map((n) => n.name);
  if (!texts.includes(verdict) && !texts.includes(verdict.trim())) {
    walk.fail(`no verdict "${verdict}" among the texts ${JSON.stringify(texts)}`);
  }
  for (const [name, value] of [
    [expected.quiz.score, String(correct)],
    [expected.quiz.asked, String(asked)],
  ]) {
    const field = tree.find("textbox", name, window);
    if (field.value !== value) walk.fail(`"${name}" reads "${field.value}", not "${value}"`);
  }
  if (tree.findAll("button", expected.quiz.validate, window).length) {
    walk.fail("VALIDER is still there beside SUIVANT");
  }
}

/// After a wrong answer, the answer grid shows the meaning and the forms of a verb of that
/// meaning; gives the forms shown.
async function expectAnswer(walk, asked) {
  return walk.until("the answer grid shows no right forms", (tree) => {
    const window = walk.windowOf(tree, expected.titles.quiz);
    const grid = tree.find("grid", expected.quiz.answer, window);
    const cells = tree.rows(grid)[0] ?? [];
    const [meaning, ...forms] = cells.map((cell) => cell.text);
    if (meaning !== asked.meaning) throw new Error(`the answer grid reads "${meaning}"`);
    const record = expected
      .verbsMeaning(asked.meaning)
      .find((verb) => JSON.stringify(verb.forms) === JSON.stringify(forms));
    if (!record) {
      throw new Error(`the answer grid shows ${JSON.stringify(forms)}, no verb of "${meaning}"`);
    }
    const formCell = tree.cell(grid, 0, 1);
    if (formCell.columnHeader && formCell.columnHeader !== expected.quiz.columnTitles[1]) {
      throw new Error(`its infinitive is read under "${formCell.columnHeader}"`);
    }
    return forms;
  });
}

/// The window and QUITTER at their stated sizes, in CSS pixels, at every zoom; at the zoomed
/// walk, the page's picture has twice the pixels.
async function checkSizes(walk, window, quitter) {
  const box = await walk.boxOf(quitter);
  const { width, height } = expected.menu.quitter;
  if (Math.round(box.width) !== width || Math.round(box.height) !== height) {
    walk.fail(`QUITTER is ${box.width} × ${box.height} CSS pixels, not ${width} × ${height}`);
  }
  const ratio = await walk.page.evaluate(() => devicePixelRatio);
  if (ratio !== walk.variant.scale) walk.fail(`the page draws at ${ratio} pixels a CSS pixel`);
  const windowBox = await walk.boxOf(window);
  const stated = expected.menu.size;
  if (windowBox.width < stated.width || windowBox.height < stated.height) {
    walk.fail(`the main menu is ${windowBox.width} × ${windowBox.height}, smaller than stated`);
  }
}

/// The control's text in the shipped face, loaded from the page's own files.
async function checkFont(walk, control) {
  const font = await walk.readElement(
    control,
    function (family) {
      const style = getComputedStyle(this);
      const face = [...document.fonts].find((f) => f.family.replace(/"/g, "") === family);
      return { family: style.fontFamily, size: style.fontSize, loaded: face?.status ?? "none" };
    },
    expected.font.family,
  );
  if (!font.family.includes(expected.font.family) || font.size !== expected.font.size) {
    walk.fail(`QUITTER is drawn in ${font.family} ${font.size}`);
  }
  if (font.loaded !== "loaded") walk.fail(`the page's "${expected.font.family}" is ${font.loaded}`);
}

/// Under a dark colour scheme, the main menu's background is dark and its buttons' texts stand
/// out from their faces.
async function checkDarkColours(walk, button) {
  // A colour is the first one not transparent from the element up.
  const colours = await walk.readElement(button, function () {
    const background = (element) => {
      for (let e = element; e; e = e.parentElement) {
        const colour = getComputedStyle(e).backgroundColor;
        if (!/rgba\(.*, 0\)$/.test(colour) && colour !== "transparent") return colour;
      }
      return getComputedStyle(document.documentElement).backgroundColor;
    };
    return { text: getComputedStyle(this).color, face: background(this) };
  });
  const luminance = (css) => {
    const [r, g, b] = css.match(/[\d.]+/g).slice(0, 3).map((v) => {
      const c = Number(v) / 255;
      return c <= 0.03928 ? c / 12.92 : ((c + 0.055) / 1.055) ** 2.4;
    });
    return 0.2126 * r + 0.7152 * g + 0.0722 * b;
  };
  const contrast = (a, b) => {
    const [light, darkOne] = [luminance(a), luminance(b)].sort((x, y) => y - x);
    return (light + 0.05) / (darkOne + 0.05);
  };
  if (luminance(colours.face) > expected.dark.backgroundLuminance) {
    walk.fail(`under a dark scheme, a button's face is ${colours.face}`);
  }
  if (contrast(colours.text, colours.face) < expected.dark.contrast) {
    walk.fail(`under a dark scheme, a button reads ${colours.text} on ${colours.face}`);
  }
}

// The walks: light at the page's own size, pictures of every main window; dark, pictures of the
// main menu and the wrong answer; zoomed.
const variants = {
  light: { name: "light", colorScheme: "light", scale: 1, suffix: "" },
  dark: {
    name: "dark",
    colorScheme: "dark",
    scale: 1,
    suffix: "-dark",
    only: ["main-menu", "wrong-answer"],
  },
  zoom: { name: `zoom ${expected.zoom}`, colorScheme: "light", scale: expected.zoom, only: [] },
  keyboard: { name: "keyboard", colorScheme: "light", scale: 1, only: [], keyboard: true },
};

async function runVariant(browser, url, variant) {
  const context = await browser.newContext({
    colorScheme: variant.colorScheme,
    deviceScaleFactor: variant.scale,
    viewport: { width: 1280, height: 960 },
    locale: "fr-FR",
  });
  const page = await context.newPage();
  const requests = watchRequests(page);
  const errors = [];
  page.on("pageerror", (error) => errors.push(error.message));
  page.on("console", (message) => {
    if (message.type() === "error") errors.push(message.text());
  });
  // The clock stands still at a set second, so the quiz asks the same verbs at each walk.
  await page.clock.setFixedTime(new Date("2026-09-01T10:00:07"));
  const cdp = await context.newCDPSession(page);
  await cdp.send("Accessibility.enable");
  await cdp.send("DOM.enable");
  const walk = new Walk(page, cdp, variant, requests);
  try {
    await page.goto(url);
    await (variant.keyboard ? walkByKeyboard(walk) : walkProgram(walk));
    walk.step("nothing is stored, nothing is asked of the network after the load");
    const stored = await storedByPage(page);
    const kept = Object.entries(stored).filter(([, items]) => items.length);
    if (kept.length) walk.fail(`the page stored ${JSON.stringify(Object.fromEntries(kept))}`);
    const origin = new URL(url).origin;
    const elsewhere = requests.all().filter((address) => {
      const { protocol, origin: from } = new URL(address);
      return !["data:", "blob:"].includes(protocol) && from !== origin && protocol !== "file:";
    });
    if (elsewhere.length) walk.fail(`the page asked ${elsewhere.join(", ")}`);
    // A page opened from the disk is whole: it asks for no file beside itself.
    const besideItself = requests
      .all()
      .filter((address) => address.startsWith("file:") && address !== url);
    if (besideItself.length) walk.fail(`the page from the disk asked ${besideItself.join(", ")}`);
    if (walk.loadedMark !== undefined && requests.since(walk.loadedMark).length) {
      walk.fail(`after the load, the page asked ${requests.since(walk.loadedMark).join(", ")}`);
    }
    if (errors.length) walk.fail(`the page reported errors: ${errors.join("; ")}`);
  } finally {
    await context.close();
  }
  return walk;
}

const browser = await launchChromium();
let server;
let failed = false;
try {
  let url = options.url;
  if (!url) {
    server = await serveFolder(options.folder);
    url = server.url;
  }
  for (const name of options.variants.split(",")) {
    const variant = { ...variants[name] };
    if (!variants[name]) throw new Error(`no walk "${name}": light, dark or zoom`);
    if (options.shots) {
      variant.shots = options.shots;
      await mkdir(variant.shots, { recursive: true });
    }
    // Each walk is taken whatever the one before found; a fault of the walk itself ends them.
    try {
      await runVariant(browser, url, variant);
    } catch (error) {
      if (!(error instanceof WalkFailure)) throw error;
      failed = true;
      console.error(`FAILED ${error.message}`);
    }
  }
} catch (error) {
  failed = true;
  console.error(error instanceof WalkFailure ? `FAILED ${error.message}` : error);
} finally {
  await browser.close();
  await server?.close();
}
process.exitCode = failed ? 1 : 0;
