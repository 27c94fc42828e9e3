#!/usr/bin/python3
"""Builds the user guide Doc.pdf from the Markdown chapters of docs/.

The chapters are read in file-name order. Two kinds of fenced block are filled in by the
program itself, so the guide always shows what Quilo really types:

    ```letters            one row of the letter table per line: English spellings
    k kh g gh             separated by blanks; each cell shows a spelling and its
    ```                   Bangla from `quilo-cli translit`

    ```typing LAYOUT      one example per line, in the KEYS notation of quilo-cli;
    ami banglay gan gai   Bangla typing is switched on first, and the table shows the
    ```                   keys and the text that `quilo-cli type --layout LAYOUT` gives

"{{version}}" anywhere in the text becomes the program's version. The HTML is laid out by
WeasyPrint, whose text shaping (HarfBuzz) places conjuncts and vowel signs correctly.
"""
import argparse
import html
import pathlib
import re
import subprocess
import sys

import markdown
from weasyprint import HTML

BLOCK = re.compile(r"^```(letters|typing[^\n]*)\n(.*?)^```\n", re.M | re.S)


def run_cli(cli, args):
    result = subprocess.run([cli, *args], capture_output=True, text=True, encoding="utf-8")
    if result.returncode != 0:
        sys.exit(f"make_doc: quilo-cli {' '.join(args)} failed: {result.stderr}")
    return result.stdout


def keys_shown(keys):
    """The KEYS notation as a reader types it: {SPACE} is a blank, {LBRACE} a brace."""
    return keys.replace("{SPACE}", " ").replace("{LBRACE}", "{")


def letters_table(cli, data, body):
    rows = [line.split() for line in body.splitlines() if line.strip()]
    spellings = [word for row in rows for word in row]
    bangla = iter(run_cli(cli, ["translit", "--data", data, *spellings]).splitlines())
    width = max(len(row) for row in rows)
    out = ['<table class="letters">']
    for row in rows:
        cells = "".join(
            f'<td><code>{html.escape(word)}</code> <span lang="bn">{html.escape(next(bangla))}</span></td>'
            for word in row)
        out.append(f"<tr>{cells}{'<td></td>' * (width - len(row))}</tr>")
    out.append("</table>")
    return "\n".join(out) + "\n"


def typing_table(cli, data, layout, body):
    out = ['<table class="typing"><thead><tr><th>You type</th><th>You get</th></tr></thead><tbody>']
    for keys in (line for line in body.splitlines() if line.strip()):
        text = run_cli(cli, ["type", "--data", data, "--layout", layout, "{F10}" + keys]).rstrip("\n")
        out.append(f'<tr><td><code>{html.escape(keys_shown(keys))}</code></td>'
                   f'<td lang="bn">{html.escape(text)}</td></tr>')
    out.append("</tbody></table>")
    return "\n".join(out) + "\n"


def fill_blocks(text, cli, data):
    def fill(match):
        kind, body = match.group(1), match.group(2)
        if kind == "letters":
            return letters_table(cli, data, body)
        layout = kind[len("typing"):].strip()
        if not layout:
            sys.exit("make_doc: a typing block names no layout")
        return typing_table(cli, data, layout, body)
    return BLOCK.sub(fill, text)


def require_bangla_font():
    """Without a Bangla font the PDF would show boxes; stop rather than ship that."""
    families = subprocess.run(["fc-list", ":lang=bn", "family"], capture_output=True, text=True).stdout
    if "Noto Sans Bengali" not in families:
        sys.exit("make_doc: the font Noto Sans Bengali is missing (Debian package fonts-noto-core)")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--docs", required=True, help="folder of the chapters, style.css and pictures/")
    parser.add_argument("--cli", required=True, help="quilo-cli")
    parser.add_argument("--data", required=True, help="the data folder quilo-cli reads")
    parser.add_argument("--version", required=True)
    parser.add_argument("--html", required=True, help="the HTML written on the way")
    parser.add_argument("--out", required=True, help="the PDF")
    args = parser.parse_args()

    require_bangla_font()
    docs = pathlib.Path(args.docs)
    chapters = sorted(docs.glob("[0-9]*.md"))
    source = "\n\n".join(path.read_text(encoding="utf-8") for path in chapters)
    source = fill_blocks(source.replace("{{version}}", args.version), args.cli, args.data)
    body = markdown.markdown(source, extensions=["tables", "attr_list", "toc"],
                             extension_configs={"toc": {"toc_depth": "2"}})
    page = (f'<!DOCTYPE html>\n<html lang="en"><head><meta charset="utf-8">'
            f"<title>Quilo {args.version} user guide</title></head>\n<body>\n{body}\n</body></html>\n")
    pathlib.Path(args.html).write_text(page, encoding="utf-8")
    HTML(string=page, base_url=str(docs.resolve()) + "/").write_pdf(
        args.out, stylesheets=[str(docs / "style.css")])


if __name__ == "__main__":
    main()
