// The page under Debian's Chromium, for the real-page walk, the page benchmark and the window
// tests' runner: the folder
// served on 127.0.0.1, the browser started with nothing of its own to fetch, each request the page
// makes noted, and Chromium's accessibility tree read as a screen reader gets it.
import { createServer } from "node:http";
import { readFile, stat } from "node:fs/promises";
import path from "node:path";
import { execFileSync } from "node:child_process";
import { chromium } from "playwright-core";

/// What each file of the page is, as a server says it.
export const contentTypes = {
  ".html": "text/html; charset=utf-8",
  ".js": "text/javascript; charset=utf-8",
  ".mjs": "text/javascript; charset=utf-8",
  ".wasm": "application/wasm",
  ".css": "text/css; charset=utf-8",
  ".woff2": "font/woff2",
  ".woff": "font/woff",
  ".ttf": "font/ttf",
  ".png": "image/png",
  ".svg": "image/svg+xml",
  ".ico": "image/x-icon",
  ".json": "application/json",
};

/// Serves `folder` as a plain static server would, on 127.0.0.1 at a free port; resolves to
/// { url, close }, url ending in "/".
export async function serveFolder(folder) {
  const root = path.resolve(folder);
  const server = createServer(async (request, response) => {
    const wanted = decodeURIComponent(new URL(request.url, "http://127.0.0.1").pathname);
    let file = path.join(root, wanted);
    if (!file.startsWith(root)) {
      response.writeHead(403).end();
      return;
    }
    try {
      if ((await stat(file)).isDirectory()) file = path.join(file, "index.html");
      const body = await readFile(file);
      response.writeHead(200, {
        "Content-Type": contentTypes[path.extname(file)] ?? "application/octet-stream",
        "Content-Length": body.length,
      });
      response.end(body);
    } catch {
      response.writeHead(404).end();
    }
  });
  await new Promise((resolve) => server.listen(0, "127.0.0.1", resolve));
  const { port } = server.address();
  return {
    url: `http://127.0.0.1:${port}/`,
    close: () => new Promise((resolve) => server.close(resolve)),
  };
}

/// Debian's Chromium: $VERBES_CHROMIUM, else the first of its names on PATH.
export function chromiumPath() {
  if (process.env.VERBES_CHROMIUM) return process.env.VERBES_CHROMIUM;
  for (const name of ["chromium", "chromium-browser"]) {
    try {
      return execFileSync("sh", ["-c", `command -v ${name}`], { encoding: "utf8" }).trim();
    } catch {
      // not this name
    }
  }
  throw new Error("no Chromium on PATH: scripts/install-dependencies.sh --web installs it");
}

/// Chromium headless, asked to fetch nothing of its own, with `moreArgs` besides; playwright gives
/// it a new empty profile, and each `newContext()` its own empty storage and cache.
export function launchChromium(moreArgs = []) {
  return chromium.launch({
    executablePath: chromiumPath(),
    headless: true,
    args: [
      "--disable-background-networking",
      "--disable-component-update",
      "--disable-sync",
      "--no-first-run",
      "--disable-gpu",
      "--disable-quic",
      ...moreArgs,
    ],
  });
}

/// Notes every request `page` makes, and where it goes; `since(mark)` gives those made after a
/// mark taken with `mark()`.
export function watchRequests(page) {
  const requests = [];
  page.on("request", (request) => requests.push(request.url()));
  return {
    all: () => [...requests],
    mark: () => requests.length,
    since: (mark) => requests.slice(mark),
  };
}

/// What the page keeps in any storage of its origin: cookies, local and session storage,
/// IndexedDB databases, Cache Storage; empty lists when it keeps nothing.
export async function storedByPage(page) {
  const inPage = await page.evaluate(async () => {
    const keys = (storage) => {
      try {
        return Array.from({ length: storage.length }, (_, i) => storage.key(i));
      } catch {
        return [];
      }
    };
    let databases = [];
    try {
      databases = (await indexedDB.databases()).map((database) => database.name);
    } catch {
      // an opaque origin (file://) has no IndexedDB
    }
    let caches = [];
    try {
      caches = await globalThis.caches.keys();
    } catch {
      // no Cache Storage outside a secure context
    }
    let cookies = [];
    try {
      cookies = document.cookie ? document.cookie.split("; ") : [];
    } catch {
      // an opaque origin has no cookies
    }
    return {
      localStorage: keys(globalThis.localStorage),
      sessionStorage: keys(globalThis.sessionStorage),
      indexedDB: databases,
      cacheStorage: caches,
      cookies,
    };
  });
  return inPage;
}

/// Chromium's accessibility tree of `page`, as a screen reader gets it: the nodes that are not
/// ignored, each { role, name, description, value, properties, children, parent, backendId }.
export async function accessibilityTree(cdp) {
  const { nodes } = await cdp.send("Accessibility.getFullAXTree");
  const byId = new Map();
  for (const raw of nodes) {
    byId.set(raw.nodeId, {
      raw,
      role: raw.role?.value ?? "",
      name: raw.name?.value ?? "",
      description: raw.description?.value ?? "",
      value: raw.value?.value ?? "",
      ignored: raw.ignored,
      properties: Object.fromEntries((raw.properties ?? []).map((p) => [p.name, p.value.value])),
      backendId: raw.backendDOMNodeId,
      children: [],
      parent: null,
    });
  }
  // Ignored nodes are skipped: their children hang from the nearest kept ancestor.
  const keptChildren = (node) =>
    (node.raw.childIds ?? []).flatMap((id) => {
      const child = byId.get(id);
      if (!child) return [];
      return child.ignored ? keptChildren(child) : [child];
    });
  for (const node of byId.values()) {
    if (node.ignored) continue;
    node.children = keptChildren(node);
    for (const child of node.children) child.parent = node;
  }
  const root = [...byId.values()].find((node) => !node.ignored && !node.raw.parentId) ??
    [...byId.values()].find((node) => node.role === "RootWebArea");
  return new AccessibleTree(root);
}

/// Texts that are no node of their own for a screen reader.
const textRoles = new Set(["StaticText", "InlineTextBox", "LineBreak"]);

export class AccessibleTree {
  constructor(root) {
    this.root = root;
  }

  /// Every node under `from` (itself included), depth first, in the reading order.
  *nodes(from = this.root) {
    yield from;
    for (const child of from.children) yield* this.nodes(child);
  }

  /// The nodes of `role` (and `name`, a string or RegExp, when given) under `from`.
  findAll(role, name, from = this.root) {
    return [...this.nodes(from)].filter(
      (node) => node.role === role && (name === undefined || matches(node.name, name)),
    );
  }

  /// The one node of `role` named `name` under `from`; throws, with what is there, when there
  /// is none or more than one.
  find(role, name, from = this.root) {
    const found = this.findAll(role, name, from);
    if (found.length !== 1) {
      const named = this.findAll(role, undefined, from).map((node) => JSON.stringify(node.name));
      throw new Error(
        `${found.length} ${role} named ${name} for a screen reader; the ${role}s: ` +
          (named.join(", ") || "none"),
      );
    }
    return found[0];
  }

  /// The node that has the focus.
  focused() {
    return [...this.nodes()].find((node) => node.properties.focused === true && node !== this.root);
  }

  /// The text a node reads out: its own texts, gathered as a reader gathers a live region's.
  text(node) {
    if (textRoles.has(node.role)) return node.role === "InlineTextBox" ? "" : node.name;
    return node.children.map((child) => this.text(child)).join("");
  }

  /// A grid's rows, each its cells { role, name, text, node }, as a screen reader's table reads
  /// them: a cell's text is its editor's when it has one, else the text it holds, else its name.
  rows(grid) {
    return this.findAll("row", undefined, grid).map((row) =>
      row.children
        .filter((cell) => ["gridcell", "cell", "columnheader", "rowheader"].includes(cell.role))
        .map((cell) => {
          const editor = this.findAll("textbox", undefined, cell)[0];
          const text = editor ? editor.value : this.text(cell) || cell.name;
          return { role: cell.role, name: cell.name, text, node: cell };
        }),
    );
  }

  /// The cell at (`row`, `column`) of a grid, counted from 0 over every row, headers included,
  /// with the headers a screen reader reads with it: the columnheader above it and the rowheader
  /// of its row.
  cell(grid, row, column) {
    const rows = this.rows(grid);
    const cell = rows[row]?.[column];
    if (!cell) {
      throw new Error(`no cell ${row},${column} in the grid "${grid.name}" (${rows.length} rows)`);
    }
    const headerRow = rows.find((cells) => cells.some((c) => c.role === "columnheader"));
    return {
      ...cell,
      columnHeader: headerRow?.[column]?.role === "columnheader" ? headerRow[column].name : "",
      rowHeader: rows[row].find((c) => c.role === "rowheader")?.name ?? "",
    };
  }

  /// An outline of the tree under `from`, a node a line, for a failure's message.
  outline(from = this.root, depth = 0) {
    if (textRoles.has(from.role)) return [];
    const line = `${"  ".repeat(depth)}${from.role} ${JSON.stringify(from.name)}` +
      (from.description ? ` (${JSON.stringify(from.description)})` : "") +
      (from.value ? ` = ${JSON.stringify(from.value)}` : "");
    return [line, ...from.children.flatMap((child) => this.outline(child, depth + 1))];
  }
}

function matches(text, wanted) {
  return wanted instanceof RegExp ? wanted.test(text) : text === wanted;
}
