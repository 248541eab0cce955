#!/usr/bin/env python3
"""Checks every value of VellamoNutrients.csv against the USDA source, computed again apart from convert.py.

The rules are written here by SR nutrient number; cronometer's own table of its nutrients
(nutrients.xml in cronometer.jar, package cronometer) tells which name of the SR24 files carries
which number, so a name convert.py took for the wrong nutrient shows as a mismatch.
Usage: check_nutrients.py USDA_SR24_JAR CRONOMETER_JAR VELLAMO_CSV
(reads VellamoNutrients.csv beside VELLAMO_CSV)
"""
import csv
import os
import re
import sys
import xml.etree.ElementTree as ET
import zipfile

# key: (how, SR numbers, unit of the file). "as given": the one number's amount; "sum": the
# amount the files give for exactly these numbers together; "rae" and "iu/40" as in the README.
RULES = [
    ("calcium", "as given", "301", "mg"),
    ("copper", "as given", "312", "mg"),
    ("fluoride", "as given", "313", "µg"),
    ("iron", "as given", "303", "mg"),
    ("magnesium", "as given", "304", "mg"),
    ("manganese", "as given", "315", "mg"),
    ("phosphorus", "as given", "305", "mg"),
    ("potassium", "as given", "306", "mg"),
    ("selenium", "as given", "317", "µg"),
    ("zinc", "as given", "309", "mg"),
    ("vitamin-a", "rae", "319 321 322 334 318", "µg"),
    ("vitamin-c", "as given", "401", "mg"),
    ("vitamin-d", "iu/40", "324", "IU"),
    ("vitamin-e", "as given", "323", "mg"),
    ("vitamin-k", "as given", "430", "µg"),
    ("thiamine", "as given", "404", "mg"),
    ("riboflavin", "as given", "405", "mg"),
    ("niacin", "as given", "406", "mg"),
    ("pantothenic-acid", "as given", "410", "mg"),
    ("vitamin-b6", "as given", "415", "mg"),
    ("vitamin-b12", "as given", "418", "µg"),
    ("folate", "as given", "417", "µg"),
    ("choline", "as given", "421", "mg"),
    ("omega-3", "sum", "621 629 631 851 852", "g"),
    ("omega-6", "sum", "672 675 685 853 855", "g"),
    ("trans-fat", "as given", "605", "g"),
    ("caffeine", "as given", "262", "mg"),
    ("water", "as given", "255", "g"),
]
# How far a written value may be from the exact one: half the step it is rounded to (and for any
# value, what the source's floating point may be off by).
TOLERANCE = {"vitamin-a": 0.05, "omega-3": 0.0005, "omega-6": 0.0005}
# A number as the file writes it: a point, no exponent, no sign, no trailing zeros.
NUMBER = re.compile(r"^(0|[1-9][0-9]*)(\.[0-9]*[1-9])?$")


def names_by_number(cronometer_jar):
    """SR number (or the numbers of a sum, joined by spaces) -> (name in the SR24 files, unit)."""
    with zipfile.ZipFile(cronometer_jar) as jar:
        table = ET.fromstring(jar.read("nutrients.xml"))
    names = {}
    for n in table.iter("nutrient"):
        if n.get("usda"):
            numbers = " ".join(sorted(n.get("usda").split(",")))
            names[numbers] = (n.get("name"), n.get("unit").replace("\u00b5", "µ"))
    return names


def expected(rule, food, names):
    """The amount the rule gives for a food (nutrient name -> float), or None when unknown."""
    key, how, numbers, _ = rule
    if how in ("as given", "sum", "iu/40"):
        name = names[" ".join(sorted(numbers.split()))][0]
        if name not in food:
            return None
        return food[name] / 40.0 if how == "iu/40" else food[name]
    retinol, beta, alpha, crypto, iu = (names[n][0] for n in numbers.split())
    if not any(p in food for p in (retinol, beta, alpha, crypto)):
        return 0.0 if food.get(iu) == 0 else None
    return food.get(retinol, 0) + food.get(beta, 0) / 12 + (food.get(alpha, 0) + food.get(crypto, 0)) / 24


def main(sr24_jar, cronometer_jar, vellamo_csv):
    names = names_by_number(cronometer_jar)
    problems = []
    for key, how, numbers, unit in RULES:
        for n in ([numbers] if how == "sum" else numbers.split()):
            found = names.get(" ".join(sorted(n.split())))
            want = "IU" if n in ("318", "324") else unit if how != "rae" else "µg"
            if not found or found[1] != want:
                problems.append("%s: SR %s is %s, not a nutrient in %s" % (key, n, found, want))
    with open(vellamo_csv, encoding="utf-8", newline="") as f:
        ids = [row[0] for row in csv.reader(f)][1:]
    base, ext = os.path.splitext(vellamo_csv)
    path = base + "Nutrients" + ext
    with open(path, "rb") as f:
        raw = f.read()
    if b"\r" in raw or not raw.endswith(b"\n"):
        problems.append("%s: lines must end in LF alone" % path)
    rows = list(csv.reader(raw.decode("utf-8").splitlines()))
    if rows[0] != ["id"] + [r[0] for r in RULES]:
        problems.append("header: %s" % rows[0])
    written = {}
    for row in rows[1:]:
        if len(row) != len(RULES) + 1 or row[0] in written or row[0] not in ids:
            problems.append("line of %s: bad length, repeated or not a food of the database" % row[0])
        elif not any(row[1:]):
            problems.append("line of %s: no value" % row[0])
        written[row[0]] = row
    checked = empty = 0
    known = {r[0]: 0 for r in RULES}
    with zipfile.ZipFile(sr24_jar) as jar:
        for line in jar.read("usda_sr24/foods.index").decode("latin-1").splitlines():
            uid = line.split("|", 1)[0].strip()
            if not uid:
                continue
            food = {n.get("name"): float(n.get("amount"))
                    for n in ET.fromstring(jar.read("usda_sr24/%s.xml" % uid)).findall("nutrient")}
            fid = str(int(uid))
            row = written.get(fid, [fid] + [""] * len(RULES))
            for i, rule in enumerate(RULES):
                want, text = expected(rule, food, names), row[i + 1]
                checked += 1
                if want is None and text == "":
                    empty += 1
                    continue
                known[rule[0]] += want is not None
                if want is None or text == "" or not NUMBER.match(text) or \
                        abs(float(text) - want) > TOLERANCE.get(rule[0], 0) + 1e-9 * max(1, want):
                    problems.append("%s %s: file %r, source %r" % (fid, rule[0], text, want))
    print("%s: %d bytes, %d foods of %d with a value; %d amounts checked, %d known, %d unknown; %d mismatches"
          % (path, len(raw), len(rows) - 1, len(ids), checked, checked - empty, empty, len(problems)))
    print("known per nutrient: " + ", ".join("%s %d" % (k, n) for k, n in known.items()))
    for p in problems[:20]:
        print("  ", p)
    return 1 if problems else 0


if __name__ == "__main__":
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    sys.exit(main(*sys.argv[1:]))
