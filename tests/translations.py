#!/usr/bin/python3
"""The viewer's English is complete and up to date.

lupdate runs over the sources, as the target sichtwindow_lupdate runs it,
into a copy of the committed .ts: a sentence added or changed in the code
shows as a difference. Then every sentence
must have its English, with the same placeholders (%1 …) and, where the
German has an access key (&), one in the English too.

    translations.py CMAKE PROJECT_SCRIPT PROJECT LUPDATE TS OPTION…

PROJECT_SCRIPT turns the PROJECT that CMake wrote into lupdate's project file.
"""
import difflib
import json
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

cmake, project_script, project, lupdate, ts = sys.argv[1:6]
options = sys.argv[6:]

failures = []
with tempfile.TemporaryDirectory() as tmp:
    fresh = tmp + "/fresh.ts"
    shutil.copy(ts, fresh)
    subprocess.run([cmake, "-DIN_FILE=" + project, "-DOUT_FILE=" + tmp + "/project.json", "-P", project_script],
                   check=True)
    with open(tmp + "/project.json") as f:
        settings = json.load(f)
    settings["translations"] = [fresh]
    with open(tmp + "/project.json", "w") as f:
        json.dump(settings, f)
    subprocess.run([lupdate, "-project", tmp + "/project.json", *options], check=True, stdout=subprocess.DEVNULL)
    old, new = open(ts).read().splitlines(), open(fresh).read().splitlines()
    if old != new:
        failures.append("the .ts is not up to date with the sources "
                        "(build the target sichtwindow_lupdate):\n"
                        + "\n".join(difflib.unified_diff(old, new, "committed", "from the sources", lineterm="", n=1)))


def placeholders(text):
    return sorted(set(re.findall(r"%\d", text)))


def has_key(text):
    return re.search(r"&[^&\s]", text.replace("&&", "")) is not None


for context in ET.parse(ts).getroot().iter("context"):
    name = context.findtext("name")
    for message in context.iter("message"):
        source = message.findtext("source") or ""
        translation = message.find("translation")
        english = translation.text or ""
        where = f"{name}: {source!r}"
        if translation.get("type") in ("unfinished", "vanished", "obsolete") or not english:
            failures.append(f"{where} has no English")
            continue
        if placeholders(source) != placeholders(english):
            failures.append(f"{where}: {english!r} has other placeholders")
        if has_key(source) != has_key(english):
            failures.append(f"{where}: {english!r} has no access key, or one too many")

for failure in failures:
    print(failure)
sys.exit(1 if failures else 0)
