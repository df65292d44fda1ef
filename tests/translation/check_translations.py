#!/usr/bin/env python3
"""Every translation that ships is whole and keeps what the program needs.

    check_translations.py FRESH.ts TRANSLATION.ts...

FRESH.ts holds the texts gathered from the code now: each translation has
exactly these messages, every one translated (no unfinished, vanished or
obsolete ones), with the same placeholders (%1...%9, as often), one
accelerator where the source has one and none where it has none.
"""
import re
import sys
import xml.etree.ElementTree as ET


def messages(path):
    found = {}
    for context in ET.parse(path).getroot().iter("context"):
        name = context.findtext("name")
        for m in context.iter("message"):
            found[(name, m.findtext("source") or "")] = m.find("translation")
    return found


def accelerators(text):
    return len(re.findall(r"&(?!&)", text.replace("&&", "")))


def placeholders(text):
    return sorted(re.findall(r"%[1-9]", text))


failures = []
fresh = set(messages(sys.argv[1]))
for path in sys.argv[2:]:
    found = messages(path)
    for key in sorted(fresh - set(found)):
        failures.append(f"{path}: not translated yet: {key}")
    for key, translation in sorted(found.items()):
        context, source = key
        kind = translation.get("type") if translation is not None else "missing"
        text = (translation.text or "") if translation is not None else ""
        where = f"{path}: [{context}] {source[:50]!r}"
        if key not in fresh:
            if kind not in ("vanished", "obsolete"):
                failures.append(f"{where}: no longer in the code")
            else:
                failures.append(f"{where}: a {kind} message is left in the file")
            continue
        if kind or not text.strip():
            failures.append(f"{where}: {kind or 'empty'}")
            continue
        if placeholders(text) != placeholders(source):
            failures.append(f"{where}: placeholders {placeholders(text)} instead of {placeholders(source)}")
        if accelerators(source) != accelerators(text):
            failures.append(f"{where}: {accelerators(text)} accelerators instead of {accelerators(source)}")
for f in failures:
    print("FAILED:", f)
sys.exit(1 if failures else 0)
