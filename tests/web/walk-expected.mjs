// What the real-page walk expects to see and a screen reader to get, in one place: the windows'
// titles, the controls' accessible names, the texts shown and said, the sizes. The verbs are read
// from the shipped catalogue, as the program reads them.
import { readFileSync } from "node:fs";
import { fileURLToPath } from "node:url";

const cataloguePath = fileURLToPath(new URL("../../resources/catalogue.txt", import.meta.url));

/// The catalogue's entries: number to text.
const entries = new Map(
  readFileSync(cataloguePath, "utf8")
    .split("\n")
    .map((line) => line.match(/^(\d+)\t(.*)$/))
    .filter(Boolean)
    .map(([, number, text]) => [Number(number), text]),
);

/// The verb records 1 to 209, each { meaning, forms: [infinitive, 2 preterites, 2 participles] }.
export const verbs = [...entries]
  .filter(([number]) => number >= 1 && number <= 209)
  .map(([, text]) => {
    const [meaning, ...rest] = text.split(":");
    return { meaning, forms: rest.slice(0, 5), level: rest[5] };
  });

/// The notes, 401 to 609: note 400 + r goes with row r.
export const notes = new Map([...entries].filter(([number]) => number > 400 && number < 610));

export const columnTitles = entries.get(0).split(":");
const [, ...formTitles] = columnTitles.slice(0, 6);

/// The records of a meaning, the first one the quiz checks against.
export const verbsMeaning = (meaning) => verbs.filter((verb) => verb.meaning === meaning);

/// The class library upper-cases a to z alone.
const upperCased = (text) => text.replace(/[a-z]/g, (letter) => letter.toUpperCase());

export const titles = {
  menu: /^Verbes irréguliers - .+/,
  table: /^Tableau \(209 verbes irréguliers\) - La leçon de Orvane - Version [0-9.]+$/,
  information: "Information",
  dialog: "Paramètres du Quizz",
  quiz: /^Le Quizz de Orvane - Version [0-9.]+$/,
  end: "Verbes irréguliers anglais",
};

export const menu = {
  buttons: ["QUITTER", "COURS", "MANUEL", "INFO", "QUIZZ"],
  // The main menu's stated tab order, its first stop first.
  tabOrder: ["QUITTER", "COURS", "QUIZZ", "MANUEL", "INFO"],
  size: { width: 413, height: 166 },
  quitter: { width: 377, height: 33 },
  focus: "QUITTER",
};

export const courseTable = {
  name: "Tableau des verbes irréguliers",
  rows: 210,
  columns: 7,
  columnTitles,
  // Row 1's cells, the title row being row 0.
  firstRow: verbs[0],
  // The top row after one notch of the wheel down.
  topAfterOneNotch: verbs[1].meaning,
  // The row double-clicked, and the one below it, opened with Enter.
  doubleClicked: 3,
  noteTitle: (row) => `Informations sur le verbe ${upperCased(verbs[row - 1].meaning)}`,
  noteLine: { 3: "He went to bed around 9 PM." },
  fermer: "FERMER",
};

/// The title bar's close box, as the page's style names it.
export const closeBox = ".vcl-close";

export const information = {
  name: "Information",
  manual: "COURS permet d'apprendre les verbes irréguliers anglais",
  about: /^Tamsel Version [0-9.]+ est un utilitaire entièrement gratuit\.$/,
  fermer: "FERMER",
};

export const dialog = {
  count: "Questions",
  presetCount: "20",
  levels: ["Niveau 1", "Niveau 2", "Niveau 3"],
  checkedLevel: "Niveau 1",
  ok: "OK",
  // The stops that Tab reaches after OK, in the dialog's stated order.
  tabOrder: [
    ["button", "ANNULER"],
    ["radio", "Niveau 1"],
    ["radio", "Niveau 2"],
    ["radio", "Niveau 3"],
    ["textbox", "Questions"],
  ],
  // The walks' quizzes: typed after a click and Ctrl+A, and over the count Tab selects.
  questions: "2",
  keyboardQuestions: "3",
};

export const quiz = {
  question: "Quizz : question",
  answer: "Quizz : bonne réponse",
  columnTitles: columnTitles.slice(0, 6),
  start: "DEBUT",
  validate: "VALIDER",
  next: "SUIVANT",
  right: "CORRECT",
  wrong: " ERREUR",
  score: "Réponses correctes",
  asked: "Questions posées",
  // What the first typing cell tells of the verb asked.
  meaningDescription: (meaning) => `Verbe à traduire : ${meaning}. Entrer le verbe`,
  wrongInfinitive: "wrong",
  // What SUIVANT says after a right answer, and after one with only `typed` as its infinitive.
  rightSentence: (correct, asked) => `CORRECT, ${correct} sur ${asked}`,
  wrongSentence: (forms, typed, correct, asked) =>
    [
      `ERREUR, ${correct} sur ${asked}.`,
      `${formTitles[0]} : ${forms[0]} (et non ${typed}).`,
      ...forms
        .slice(1)
        .map((form, i) => (form ? `${formTitles[i + 1]} : ${form}.` : ""))
        .filter(Boolean),
    ].join(" "),
  endText: (correct, asked) => `Fin du QUIZZ : ${correct} sur ${asked}`,
  endOk: "OK",
  // Where the focus is back on the main menu once the end message is closed.
  focusAfterEnd: "QUIZZ",
};

/// What the page's status says once the program has ended.
export const ended = /^Le programme est terminé\./;

/// The font the page draws the forms in, shipped with it.
export const font = { family: "Liberation Sans", size: "11px" };

/// The dark page's colours: a background at most this light (0 black, 1 white), its texts at
/// least this far from it.
export const dark = { backgroundLuminance: 0.35, contrast: 4.5 };

/// What the page gets of one notch of a mouse's wheel, in CSS pixels.
export const wheelNotchPixels = 100;

/// The scale of the zoomed walk: the page's device pixels per CSS pixel.
export const zoom = 2;
