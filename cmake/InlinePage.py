#!/usr/bin/env python3
"""Makes one self-contained page from a served one, for opening from the disk.

Usage: InlinePage.py PAGE_FOLDER OUTPUT_HTML [NAME=FILE ...]
Reads PAGE_FOLDER/index.html and writes OUTPUT_HTML with each script, style sheet and icon it
names put inside it: scripts and style sheets as inline elements, every other file (the font, the
icon) as a data: address, in the style sheets' url() too. A NAME=FILE pair takes FILE for the
page's NAME (the script built with the WebAssembly inside it, say). Fails naming a file that the
page names and the folder lacks, or any address that is not the folder's own.
"""

import base64
import mimetypes
import pathlib
import re
import sys

MEDIA_TYPES = {
    ".woff2": "font/woff2",
    ".woff": "font/woff",
    ".ttf": "font/ttf",
    ".png": "image/png",
    ".svg": "image/svg+xml",
    ".ico": "image/x-icon",
    ".wasm": "application/wasm",
}


class Page:
    def __init__(self, folder, replacements):
        self.folder = folder
        self.replacements = replacements

    def file(self, name):
        """The file the page names `name`, which must be the folder's own."""
        if re.match(r"^[a-z][a-z0-9+.-]*:", name) or name.startswith("//"):
            raise SystemExit(f"the page names {name}, which is no file of its folder")
        name = name.split("?")[0].split("#")[0]
        path = self.replacements.get(name, self.folder / name)
        if not path.is_file():
            raise SystemExit(f"the page names {name}, which {self.folder} lacks")
        return path

    def data_address(self, name):
        path = self.file(name)
        media = MEDIA_TYPES.get(path.suffix) or mimetypes.guess_type(path.name)[0]
        encoded = base64.b64encode(path.read_bytes()).decode("ascii")
        return f"data:{media or 'application/octet-stream'};base64,{encoded}"

    def style_sheet(self, css):
        """`css` with each url() of a file as a data: address."""

        def inline(match):
            name = match.group(2)
            if name.startswith("data:"):
                return match.group(0)
            return f'url("{self.data_address(name)}")'

        return re.sub(r"url\(\s*(['\"]?)([^'\")]+)\1\s*\)", inline, css)

    def inlined(self, html):
        def script(match):
            text = self.file(match.group(2)).read_text(encoding="utf-8")
            # Nothing inside may end the element early.
            text = text.replace("</script", "<\\/script")
            return f"<script{match.group(1)}{match.group(3)}>{text}</script>"

        html = re.sub(
            r"<script([^>]*?)\ssrc=\"([^\"]+)\"([^>]*)>\s*</script>", script, html
        )

        def link(match):
            tag = match.group(0)
            href = re.search(r'href="([^"]+)"', tag).group(1)
            if re.search(r'rel="stylesheet"', tag):
                css = self.file(href).read_text(encoding="utf-8")
                return f"<style>{self.style_sheet(css)}</style>"
            if re.search(r'rel="preload"', tag):
                # What is inside the page needs no fetching ahead.
                return ""
            return tag.replace(href, self.data_address(href))

        html = re.sub(r"<link\b[^>]*>", link, html)
        html = re.sub(
            r"(<style[^>]*>)(.*?)(</style>)",
            lambda m: m.group(1) + self.style_sheet(m.group(2)) + m.group(3),
            html,
            flags=re.S,
        )
        return html


def main():
    folder = pathlib.Path(sys.argv[1])
    output = pathlib.Path(sys.argv[2])
    replacements = {}
    for pair in sys.argv[3:]:
        name, _, path = pair.partition("=")
        replacements[name] = pathlib.Path(path)
    page = Page(folder, replacements)
    html = (folder / "index.html").read_text(encoding="utf-8")
    output.write_text(page.inlined(html), encoding="utf-8")
    return 0


if __name__ == "__main__":
    sys.exit(main())
