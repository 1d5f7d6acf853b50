#!/usr/bin/env python3
"""Builds the help document data/zorvelhelp.rtf from its source rtf/tools/zorvelhelp.txt.

The output is RTF as a word processor saves it: \\ansicpg1251 with a font table and a colour
table, a style sheet, Cyrillic text as \\'hh escapes of windows-1251 (characters outside
that code page as \\uN with a '?' fallback), bullet lists with a list table and \\listtext,
CR LF line ends.

Source format, one block per paragraph, blocks separated by blank lines:
  !! text       document title          !: text   subtitle
  # text        heading                 ## text   subheading
  = text        formula line, centred   - text    bullet item (one line each)
  1. text       numbered step (one line each)
  anything else: body text; lines of one block are joined with spaces.
Inline: **bold**, _{subscript}, ^{superscript}.

Usage: rtf/tools/make_help_rtf.py rtf/tools/zorvelhelp.txt data/zorvelhelp.rtf
"""

import re
import sys

BODY = r"\f1\fs18"  # Arial 9 pt: the viewer is narrow


def escape_text(text):
    out = []
    for ch in text:
        code = ord(ch)
        if ch in "\\{}":
            out.append("\\" + ch)
        elif 0x20 <= code < 0x7F:
            out.append(ch)
        else:
            try:
                byte = ch.encode("cp1251")
                out.append("\\'%02x" % byte[0])
            except UnicodeEncodeError:
                value = code if code < 0x8000 else code - 0x10000
                out.append("\\u%d\\'3f" % value)
    return "".join(out)


INLINE = re.compile(r"\*\*(.+?)\*\*|_\{(.+?)\}|\^\{(.+?)\}")


def inline(text):
    out = []
    pos = 0
    for m in INLINE.finditer(text):
        out.append(escape_text(text[pos:m.start()]))
        if m.group(1) is not None:
            out.append("{\\b " + inline(m.group(1)) + "}")
        elif m.group(2) is not None:
            out.append("{\\sub " + escape_text(m.group(2)) + "}")
        else:
            out.append("{\\super " + escape_text(m.group(3)) + "}")
        pos = m.end()
    out.append(escape_text(text[pos:]))
    return "".join(out)


def paragraph(props, text, style=r"\s0"):
    return "\\pard\\plain %s%s %s\\par" % (style, props, text)


def blocks(lines):
    block = []
    for line in lines:
        line = line.rstrip("\n")
        if not line.strip():
            if block:
                yield block
                block = []
            continue
        if line.startswith(("- ", "1. ", "2. ", "3. ", "4. ", "5. ", "6. ", "7. ", "8. ", "9. ")) \
                or line.startswith(("#", "=", "!")):
            if block:
                yield block
            yield [line]
            block = []
            continue
        block.append(line)
    if block:
        yield block


def convert(source):
    out = []
    for block in blocks(source):
        first = block[0]
        if first.startswith("!! "):
            out.append(paragraph(r"\qc\sb120\sa60\f1\fs36\b\cf2", inline(first[3:])))
        elif first.startswith("!: "):
            out.append(paragraph(r"\qc\sa240\f1\fs20\i\cf3", inline(first[3:])))
        elif first.startswith("## "):
            out.append(paragraph(r"\keepn\sb180\sa60\f1\fs20\b\cf2", inline(first[3:]), r"\s2"))
        elif first.startswith("# "):
            out.append(paragraph(r"\keepn\sb300\sa80\f1\fs24\b\cf2", inline(first[2:]), r"\s1"))
        elif first.startswith("= "):
            out.append(paragraph(r"\qc\sb60\sa120\f1\fs20\i", inline(first[2:])))
        elif first.startswith("- "):
            out.append("{\\listtext\\pard\\plain \\f2\\fs18 \\'b7\\tab}"
                       + paragraph(r"\fi-284\li284\sa40\ls1" + BODY, inline(first[2:])))
        elif re.match(r"\d\. ", first):
            number, text = first.split(" ", 1)
            out.append(paragraph(r"\fi-284\li284\sa40" + BODY,
                                 escape_text(number) + "\\tab " + inline(text)))
        else:
            out.append(paragraph(r"\sa100" + BODY, inline(" ".join(block))))
    return out


HEADER = [
    r"{\rtf1\ansi\ansicpg1251\deff0\deflang1049\deflangfe1049",
    r"{\fonttbl{\f0\froman\fcharset204\fprq2{\*\panose 02020603050405020304}Times New Roman;}"
    r"{\f1\fswiss\fcharset204\fprq2{\*\panose 020b0604020202020204}Arial;}"
    r"{\f2\froman\fcharset2\fprq2{\*\panose 05050102010706020507}Symbol;}}",
    r"{\colortbl;\red0\green0\blue0;\red0\green51\blue153;\red89\green89\blue89;}",
    r"{\stylesheet{\ql \li0\ri0\widctlpar\f1\fs18\lang1049 \snext0 Normal;}"
    r"{\s1\ql \li0\ri0\sb300\sa80\keepn\widctlpar\b\f1\fs24\cf2 \sbasedon0 \snext0 heading 1;}"
    r"{\s2\ql \li0\ri0\sb180\sa60\keepn\widctlpar\b\f1\fs20\cf2 \sbasedon0 \snext0 heading 2;}}",
    r"{\*\listtable{\list\listtemplateid1\listsimple{\listlevel\levelnfc23\levelnfcn23\leveljc0"
    r"\leveljcn0\levelfollow0\levelstartat1\levelspace0\levelindent0{\leveltext\'01\u-3913 ?;}"
    r"{\levelnumbers;}\f2\fbias0 \fi-284\li284\lin284 }{\listname ;}\listid1}}",
    r"{\*\listoverridetable{\listoverride\listid1\listoverridecount0\ls1}}",
    r"{\info{\title " + escape_text("Zorvel: помощь по работе с программой") + r"}"
    r"{\author Zorvel}{\creatim\yr2004\mo1\dy21\hr12\min0}}",
    r"\paperw11906\paperh16838\margl1134\margr850\margt1134\margb1134\deftab284"
    r"\widowctrl\ftnbj\aenddoc\formshade\viewkind1\viewscale100\fet0\sectd\sbknone\linex0\endnhere",
]


def wrap(line, width=200):
    """Breaks a long RTF line before escapes; line ends are ignored by RTF readers."""
    pieces = []
    while len(line) > width:
        cut = line.rfind("\\'", 0, width)
        if cut <= 0:
            break
        pieces.append(line[:cut])
        line = line[cut:]
    pieces.append(line)
    return pieces


def main():
    with open(sys.argv[1], encoding="utf-8") as f:
        body = convert(f)
    lines = HEADER + body + ["}"]
    wrapped = [piece for line in lines for piece in wrap(line)]
    with open(sys.argv[2], "wb") as f:
        f.write(("\r\n".join(wrapped) + "\r\n").encode("ascii"))


if __name__ == "__main__":
    main()
