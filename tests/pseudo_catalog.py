#!/usr/bin/env python3
"""Writes a message catalogue (.mo) that translates every text of a template (.pot) into the
same text in brackets, "[Save]" for "Save", plural forms included: a test run with it tells a
translated text from one that is not."""
import ast
import struct
import sys


def entries(pot):
    """(msgid, msgid_plural or None) of each entry, the header left out."""
    current, field = {}, None
    for line in open(pot, encoding="utf-8").read().splitlines() + [""]:
        line = line.strip()
        if line.startswith(("msgid ", "msgid_plural ", "msgstr")):
            field = line.split(" ", 1)[0]
            if field == "msgid" and "msgid" in current:
                yield current
                current = {}
            current[field] = ast.literal_eval(line.split(" ", 1)[1]) if " " in line else ""
        elif line.startswith('"') and field:
            current[field] += ast.literal_eval(line)
        elif not line and "msgid" in current:
            yield current
            current, field = {}, None


def main(pot, out):
    header = ("Content-Type: text/plain; charset=UTF-8\n"
              "Plural-Forms: nplurals=2; plural=(n != 1);\n")
    messages = {"": header}
    for entry in entries(pot):
        if not entry["msgid"]:
            continue
        if "msgid_plural" in entry:
            key = entry["msgid"] + "\0" + entry["msgid_plural"]
            messages[key] = "[%s]\0[%s]" % (entry["msgid"], entry["msgid_plural"])
        else:
            messages[entry["msgid"]] = "[%s]" % entry["msgid"]
    keys = sorted(messages, key=lambda k: k.encode("utf-8"))
    ids = [k.encode("utf-8") for k in keys]
    strs = [messages[k].encode("utf-8") for k in keys]
    count = len(keys)
    start = 7 * 4 + 2 * count * 8
    table_ids, table_strs, data = [], [], b""
    for blob, table in [(b, table_ids) for b in ids] + [(b, table_strs) for b in strs]:
        table.append((len(blob), start + len(data)))
        data += blob + b"\0"
    with open(out, "wb") as mo:
        mo.write(struct.pack("<7I", 0x950412DE, 0, count, 28, 28 + count * 8, 0, start))
        for length, offset in table_ids + table_strs:
            mo.write(struct.pack("<2I", length, offset))
        mo.write(data)


if __name__ == "__main__":
    main(*sys.argv[1:])
