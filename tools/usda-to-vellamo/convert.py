#!/usr/bin/env python3
"""Builds Vellamo's default nutrient database (37-column CSV) from USDA Standard Reference data.

Inputs, both from Debian packages (the USDA data is in the public domain):
  usda_sr24.jar  from package cronometer: one XML file per food (SR24)
  FOOD_DES.txt   from package gourmand: SR21 food descriptions with food-group codes
Usage: convert.py USDA_SR24_JAR FOOD_DES_TXT OUTPUT_CSV
"""
import csv
import decimal
import io
import os
import re
import sys
import xml.etree.ElementTree as ET
import zipfile

GROUPS = {
    "01": "Dairy and Egg Products",
    "02": "Spices and Herbs",
    "03": "Baby Foods",
    "04": "Fats and Oils",
    "05": "Poultry Products",
    "06": "Soups, Sauces, and Gravies",
    "07": "Sausages and Luncheon Meats",
    "08": "Breakfast Cereals",
    "09": "Fruits and Fruit Juices",
    "10": "Pork Products",
    "11": "Vegetables and Vegetable Products",
    "12": "Nut and Seed Products",
    "13": "Beef Products",
    "14": "Beverages",
    "15": "Finfish and Shellfish Products",
    "16": "Legumes and Legume Products",
    "17": "Lamb, Veal, and Game Products",
    "18": "Baked Products",
    "19": "Sweets",
    "20": "Cereal Grains and Pasta",
    "21": "Fast Foods",
    "22": "Meals, Entrees, and Side Dishes",
    "25": "Snacks",
    "35": "American Indian/Alaska Native Foods",
    "36": "Restaurant Foods",
}
# Number ranges of later releases that belong to an older group.
LATER_NUMBERS = {"23": "13", "27": "06"}

# Vellamo's nutrient columns 5..16 and the names the SR24 files give them.
NUTRIENTS = ["Energy", "Protein", "Fat", "Saturated", "Monounsaturated", "Polyunsaturated",
             "Carbs", "Sugars", "Alcohol", "Cholesterol", "Fiber", "Sodium"]
MAX_SERVINGS = 10

# Words that open a measure's description, by what they measure.
SIZES = ("extra small", "small", "medium", "large", "extra large", "jumbo")
WHOLE = ("fruit", "each", "whole")
SERVINGS = ("serving", "nlea serving")
VOLUMES = ("cup", "tbsp", "tablespoon", "tsp", "teaspoon", "fl oz", "fluid ounce", "ml", "liter",
           "quart", "pint", "gallon", "dash", "cubic inch")
WEIGHTS = ("oz", "lb", "pound", "g")
CONTAINERS = ("can", "bottle", "jigger")
BULK = ("package", "jar", "box", "bag", "loaf", "roast", "head", "bunch", "recipe", "melon", "envelope",
        "container", "cake", "pizza", "turkey", "chicken", "duck", "goose", "capon", "bird", "rack", "ribs",
        "unit", "crust", "carton", "tub") + CONTAINERS
DRINK_GROUPS = ("Beverages",)
DRINK_WORDS = ("juice", "milk", "drink", "nectar", "beverage", "water")
GRAIN_GROUPS = ("Breakfast Cereals", "Cereal Grains and Pasta")
PRODUCE_GROUPS = ("Fruits and Fruit Juices", "Vegetables and Vegetable Products")
LEGUME_GROUPS = ("Legumes and Legume Products",)
FISH_GROUPS = ("Finfish and Shellfish Products",)
# Foods of these groups are eaten by the cup or the portion, not by a berry, leaf or shrimp.
HANDFUL_GROUPS = PRODUCE_GROUPS + LEGUME_GROUPS + FISH_GROUPS
# Fruits eaten by the piece however small they are.
BY_THE_PIECE = ("dates", "olives", "raisins", "dried")
COOKED = ("cooked", "boiled", "canned")
# Below this a measure is a fragment (a leaf, a kernel, a crumb), not what a person eats at a time.
MIN_PIECE_G = 5.0
# Below this a piece of a food eaten by the handful is one berry, leaf or shrimp.
MIN_HANDFUL_PIECE_G = 20.0
# Above this a whole fruit or vegetable is eaten in part: a cucumber, a mango.
MAX_WHOLE_PRODUCE_G = 250.0
# Cups that are not how the food is eaten.
NOT_EATEN_BY_THE_CUP = ("pureed", "mashed", "juice")
# Above this a measure of a food is a whole roast, bird or package, not one portion; drinks excepted.
MAX_PORTION_G = 400.0
# No default may outweigh the smallest whole item by more than this.
MAX_OVER_WHOLE = 2.5
# What a food gets first when none of its measures is one portion.
HUNDRED_GRAMS = (100.0, "g", 100.0)


def number(text):
    value = float(text)
    return ("%.6f" % value).rstrip("0").rstrip(".") or "0"


def group_codes(food_des_path):
    codes = {}
    with open(food_des_path, encoding="latin-1") as f:
        for line in f:
            fields = line.rstrip("\r\n").split("^")
            if len(fields) > 1:
                codes[fields[0].strip("~")] = fields[1].strip("~")[:2]
    return codes


def opens_with(unit, words):
    """The word of words that unit begins with, as a whole word, or None."""
    for w in sorted(words, key=len, reverse=True):
        if unit == w or any(unit.startswith(w + c) for c in " ,("):
            return w
    return None


def singular(word):
    word = word.lower()
    for end, repl in (("oes", "o"), ("ies", "y"), ("s", "")):
        if word.endswith(end):
            return word[: -len(end)] + repl
    return word


def is_drink(name, group):
    # "Soymilk" and "Buttermilk" are drinks, "Watermelon" is not.
    head = re.findall(r"[a-z]+", name.split(",")[0].lower())
    return group in DRINK_GROUPS or any(h.endswith(w) for h in head for w in DRINK_WORDS)


def terms(name):
    return [t.strip().lower() for t in name.split(",")]


def by_the_handful(name, group, measures):
    """A fruit, vegetable, cooked legume or fish: eaten by the cup or portion, not by the piece.

    Dried fruits, dates, olives and raisins are eaten by the piece.
    """
    if group not in HANDFUL_GROUPS or is_drink(name, group):
        return False
    words = terms(name)
    if any(w.split(" ")[0] in BY_THE_PIECE for w in words) or "sauce" in words[0]:
        return False
    if group in LEGUME_GROUPS and not any(w in words for w in COOKED):
        return False  # tofu, peanuts, meatless slices: by the piece
    return True


def by_the_cup(name, group, measures):
    """A fruit or vegetable eaten by the cup: one without a tablespoon or teaspoon measure, which
    makes it a seasoning or topping (garlic, parsley)."""
    return group in PRODUCE_GROUPS and by_the_handful(name, group, measures) and not any(
        opens_with(u.lower(), ("tbsp", "tablespoon", "tsp", "teaspoon")) for _, u, _ in measures)


def portion_class(measure, name, group, handful, cup_first):
    """How well a measure serves as one portion: 0 is best, None is never a portion.

    handful: the food is eaten by the cup or portion (by_the_handful); cup_first: by the cup
    (by_the_cup).
    """
    amount, unit, grams = measure
    unit = unit.lower()
    drink = is_drink(name, group)
    if grams > MAX_PORTION_G and not drink:
        return None
    if drink:
        if opens_with(unit, SERVINGS + CONTAINERS):
            return 0
        if opens_with(unit, ("cup",)):
            return 1
        if opens_with(unit, SIZES + WHOLE):
            return None  # "1 fruit yields" of a juice
    least = MIN_HANDFUL_PIECE_G if handful else MIN_PIECE_G
    cup = opens_with(unit, ("cup",)) and not any(w in unit for w in NOT_EATEN_BY_THE_CUP)
    if handful and group in FISH_GROUPS and opens_with(unit, ("oz",)) and amount == 3:
        return -1  # three ounces of fish or shrimp, not one shrimp
    food_item = singular(name.split(",")[0].split(" ")[0])
    if opens_with(unit, SIZES + WHOLE + (food_item,)):
        if handful and amount > 1:
            return 3.5 if grams >= least else None  # "10 watermelon balls" is a count
        return 0 if grams >= MIN_PIECE_G else None  # default_first weighs whole items of produce
    if cup_first and cup:
        return 0.5
    if opens_with(unit, SERVINGS):
        return 1 if grams >= MIN_PIECE_G else None
    if group in GRAIN_GROUPS and opens_with(unit, ("cup",)):
        return 2
    if handful and group in LEGUME_GROUPS and cup and any(w in terms(name) for w in COOKED):
        return 2
    words = terms(name)
    if words[0] == "cheese" and "grated" not in name.lower() and "shredded" not in name.lower() and amount == 1:
        if opens_with(unit, ("slice",)) and grams >= MIN_HANDFUL_PIECE_G:
            return 2.5  # a slice or an ounce, not six slices
        if opens_with(unit, ("oz",)):
            return 2.6
    individual = "individual" in unit
    if individual or not opens_with(unit, VOLUMES + WEIGHTS + BULK):
        if grams < least:
            return None
        return 3 if amount <= 1 else 3.5  # "5 crackers (1 serving)" after "1 slice"
    spices = group == "Spices and Herbs"
    if opens_with(unit, ("tbsp", "tablespoon")):
        return 5 if spices else 4
    if opens_with(unit, ("tsp", "teaspoon")):
        return 4 if spices else 5
    if opens_with(unit, ("oz",)):
        return 6 if amount == 3 else 7
    if opens_with(unit, ("fl oz", "fluid ounce", "cup")):
        return 8
    return 9


def best_of(allowed, measures):
    """The index of the best (class, index) of allowed, or None."""
    if not allowed:
        return None
    best = min(c for c, _ in allowed)
    chosen = [i for c, i in allowed if c == best]
    if best == 0 and len(chosen) > 1:
        # The middle size by weight: a large egg, a medium banana.
        return sorted(chosen, key=lambda i: measures[i][2])[len(chosen) // 2]
    return chosen[0]


def default_first(measures, name, group):
    """The measures with the one a person eats at a time first, the others in the USDA's order.

    measures: (amount, unit, grams). See the README for the rule.
    """
    handful = by_the_handful(name, group, measures)
    cup_first = by_the_cup(name, group, measures)
    ranked = [(portion_class(m, name, group, handful, cup_first), i) for i, m in enumerate(measures)]
    sized = not is_drink(name, group)
    wholes = [measures[i][2] for c, i in ranked if sized and c == 0 and measures[i][0] == 1]
    cap = MAX_OVER_WHOLE * min(wholes) if wholes else None
    allowed = [(c, i) for c, i in ranked if c is not None and (cap is None or measures[i][2] <= cap)]
    pick = best_of(allowed, measures)
    if pick is not None and handful and ranked[pick][0] == 0:
        # A berry or a mushroom is eaten by the handful, a cucumber or a mango in part: by the cup.
        grams = measures[pick][2]
        if grams < MIN_HANDFUL_PIECE_G or (group in PRODUCE_GROUPS and grams > MAX_WHOLE_PRODUCE_G):
            pick = best_of([(c, i) for c, i in ranked if c is not None and c != 0], measures)
    if pick is None:
        return [HUNDRED_GRAMS] + measures
    return [measures[pick]] + [m for i, m in enumerate(measures) if i != pick]


# The usual form: how a food's name says it is eaten, ranked after the form a person eats.
WITH_ADDITIONS, SUBSTITUTE, UNCOOKED, INTERMEDIATE, INFANT = (1, "with additions"), (1, "substitute"), \
    (2, "uncooked"), (2, "intermediate"), (3, "infant")
# The traditional foods of a few peoples, after the everyday ones.
TRADITIONAL_GROUP, TRADITIONAL = "American Indian/Alaska Native Foods", (1, "traditional")
OIL = (1, "oil")
# Words that say a food stands in for another: "Bacon, meatless" is not bacon.
SUBSTITUTE_WORDS = ("meatless", "imitation", "substitute", "analog")
# Groups whose foods are eaten cooked; raw, they are an ingredient.
COOKED_GROUPS = ("Cereal Grains and Pasta", "Legumes and Legume Products", "Beef Products", "Pork Products",
                 "Poultry Products", "Lamb, Veal, and Game Products", "Finfish and Shellfish Products",
                 "Sausages and Luncheon Meats")
# Foods of other groups eaten cooked, and foods of those groups eaten as they are sold.
COOKED_HEADS = ("potatoes", "potato", "sweet potato", "yam", "cassava")
AS_SOLD_HEADS = ("tofu", "peanuts", "peanut butter", "soymilk")
COOKING = ("cooked", "boiled", "roasted", "baked", "broiled", "braised", "fried", "pan-fried", "grilled",
           "stewed", "simmered", "steamed", "microwaved", "heated", "dry heat", "moist heat")
RAW = ("raw", "uncooked")
# A part of a name that says the food is made into something else before it is eaten.
MADE_INTO = ("dry", "dry mix", "mix", "dry form", "dry powder", "powder", "powdered", "unprepared", "condensed",
             "concentrate", "frozen concentrate", "liquid concentrate", "dehydrated", "dehydrated (low-moisture)")
DRY_AS_IS = ("Beverages", "Dairy and Egg Products")
TRIMMINGS = ("separable fat", "rendered fat")
PREPARED = ("prepared", "diluted", "reconstituted")
INFANT_WORDS = ("babyfood", "infant formula", "toddler")
# What a "with" adds that makes a food other than plain: "with salt", "prepared with whole milk".
FORTIFIED = ("vitamin", "vitamins", "minerals", "solids", "nutrients", "iron", "calcium", "ascorbic", "ara", "dha")
ADDITIONS = ("salt", "butter", "margarine", "oil", "fat", "sugar", "milk", "cream", "syrup")


def cooked_heads(foods):
    """The first terms of names the data has cooked: "Rice", "Fish", "Beef"."""
    heads = set()
    for name, _ in foods:
        words = terms(name)
        if any(any(t == c or t.startswith(c + " ") for c in COOKING) for t in words[1:]):
            heads.add(words[0])
    return heads


def usual_form(name, group, cooked):
    """None for the form a person eats; else (rank, form): a raw ingredient, a dry or concentrated
    form, an infant food, or one prepared with additions. cooked: cooked_heads of the data."""
    words = terms(name)
    rest = words[1:]
    lower = name.lower()
    if group == "Baby Foods" or any(w in lower for w in INFANT_WORDS):
        return INFANT
    if any(w in SUBSTITUTE_WORDS for w in re.findall(r"[a-z]+", lower)):
        return SUBSTITUTE
    if group == TRADITIONAL_GROUP:
        return TRADITIONAL
    if words[0] == "oil" or words[0].endswith(" oil"):
        return OIL  # "Oil, almond" and "Fish oil, salmon" come after almonds and salmon
    if any(t.startswith(f) for t in rest for f in TRIMMINGS):
        return INTERMEDIATE  # "Pork, bacon, rendered fat": fat cut off or rendered, not eaten as such
    # "Wine, dessert, dry" and dry cottage cheese are eaten as they are.
    made = [i for i, t in enumerate(rest) if t in MADE_INTO and not (t == "dry" and group in DRY_AS_IS)]
    # "dry mix, prepared" and "condensed, prepared with equal volume water" are what is eaten.
    if made and not any(t.split(" ")[0] in COOKING + PREPARED for t in rest[made[0]:]):
        return INTERMEDIATE
    eaten_cooked = (group in COOKED_GROUPS or words[0] in COOKED_HEADS) and words[0] not in AS_SOLD_HEADS
    if eaten_cooked and words[0] in cooked and any(t.split(" (")[0] in RAW for t in rest):
        return UNCOOKED
    if group == "Cereal Grains and Pasta" and not any(t.split(" ")[0] in COOKING + PREPARED for t in rest):
        return UNCOOKED  # flour, bran, a grain as sold: "Oats", "Rice flour, white"
    for t in rest:
        said = re.findall(r"[a-z]+", re.sub(r"\(.*?\)", "", t))
        if group in ("Fats and Oils",) or not said or said[0] not in ("with", "prepared", "cooked") or (
                "with" not in said):
            continue  # salted butter is plain butter; "made with" tells a recipe
        added = said[said.index("with") + 1:]
        if any(w in FORTIFIED for w in added):
            continue  # "with added vitamin D", "with added nonfat milk solids"
        if any(w in ADDITIONS for w in added):
            return WITH_ADDITIONS
    return None


def write_forms(foods, path):
    """The foods whose form is not the usual one: rank, form and name, by name."""
    cooked = cooked_heads(foods)
    rows = []
    for name, group in sorted(foods):
        form = usual_form(name, group, cooked)
        if form:
            rows.append([str(form[0]), form[1], name])
    with open(path, "w", encoding="utf-8", newline="") as out:
        writer = csv.writer(out, lineterminator="\n")
        writer.writerow(["rank", "form", "name"])
        writer.writerows(rows)
    print("%d foods not in their usual form written to %s" % (len(rows), path))


# The vitamins, minerals and other nutrients written to VellamoNutrients.csv, in the program's order.
MICRONUTRIENT_KEYS = ["calcium", "copper", "fluoride", "iron", "magnesium", "manganese", "phosphorus", "potassium",
                      "selenium", "zinc", "vitamin-a", "vitamin-c", "vitamin-d", "vitamin-e", "vitamin-k", "thiamine",
                      "riboflavin", "niacin", "pantothenic-acid", "vitamin-b6", "vitamin-b12", "folate", "choline",
                      "omega-3", "omega-6", "trans-fat", "caffeine", "water"]
# Keys whose value is the USDA's as it is, and the name the SR24 files give that nutrient (its SR
# number): the unit is the program's.
AS_GIVEN = {
    "calcium": "Calcium",  # 301, mg
    "copper": "Copper",  # 312, mg
    "fluoride": "Fluoride",  # 313, µg
    "iron": "Iron",  # 303, mg
    "magnesium": "Magnesium",  # 304, mg
    "manganese": "Manganese",  # 315, mg
    "phosphorus": "Phosphorus",  # 305, mg
    "potassium": "Potassium",  # 306, mg
    "selenium": "Selenium",  # 317, µg
    "zinc": "Zinc",  # 309, mg
    "vitamin-c": "Vitamin C",  # 401, mg
    "vitamin-e": "Vitamin E",  # 323 alpha-tocopherol, mg
    "vitamin-k": "Vitamin K",  # 430 phylloquinone, µg
    "thiamine": "B1 (Thiamine)",  # 404, mg
    "riboflavin": "B2 (Riboflavin)",  # 405, mg
    "niacin": "B3 (Niacin)",  # 406, mg
    "pantothenic-acid": "B5 (Pantothenic Acid)",  # 410, mg
    "vitamin-b6": "B6 (Pyridoxine)",  # 415, mg
    "vitamin-b12": "B12 (Cyanocobalamin)",  # 418, µg
    "folate": "Folate",  # 417 total folate, µg: the files have no DFE (435)
    "choline": "Choline",  # 421 total, mg
    "trans-fat": "Trans-Fats",  # 605, g
    "caffeine": "Caffeine",  # 262, mg
    "water": "Water",  # 255, g
}
# Sums of fatty acids the files already hold (see the README), in g, and the places the USDA gives
# them to.
FATTY_ACID_SUMS = {"omega-3": "Omega-3", "omega-6": "Omega-6"}
FATTY_ACID_PLACES = decimal.Decimal("0.001")
# Vitamin A in µg of retinol activity equivalents from its parts, in µg: retinol (319),
# beta-carotene (321), alpha-carotene (322) and beta-cryptoxanthin (334).
RAE_PARTS = (("Retinol", 1), ("Beta-carotene", 12), ("Alpha-carotene", 24), ("Beta-cryptoxanthin", 24))
RAE_PLACES = decimal.Decimal("0.1")
# Vitamin A in IU (318): where no part is given, 0 IU is 0 µg; other amounts cannot be told apart
# into retinol and carotenoids, which count differently, and stay unknown.
VITAMIN_A_IU = "Vitamin A"
# Vitamin D in IU (324), 40 IU to the µg; the files have no µg value (328).
VITAMIN_D_IU, IU_PER_UG = "Vitamin D", 40


def decimal_text(value):
    """A number with a point and no exponent, no trailing zeros: 24.0 is "24", 0.0050 is "0.005"."""
    value = value.normalize()
    return "0" if value.is_zero() else format(value, "f")


def micronutrients(values):
    """The 28 amounts per 100 g of a food, in MICRONUTRIENT_KEYS order: a text, "" when the USDA
    gives none. values: the food's nutrients by name, as the text of the SR24 files."""
    def given(name):
        return decimal.Decimal(values[name]) if values.get(name) else None

    out = []
    for key in MICRONUTRIENT_KEYS:
        amount = None
        if key in AS_GIVEN:
            amount = given(AS_GIVEN[key])
        elif key in FATTY_ACID_SUMS:
            total = given(FATTY_ACID_SUMS[key])  # a sum in floating point: 0.17700000000000002
            amount = None if total is None else total.quantize(FATTY_ACID_PLACES, decimal.ROUND_HALF_UP)
        elif key == "vitamin-a":
            parts = [given(name) / share for name, share in RAE_PARTS if given(name) is not None]
            if parts:
                amount = sum(parts).quantize(RAE_PLACES, decimal.ROUND_HALF_UP)
            elif given(VITAMIN_A_IU) is not None and given(VITAMIN_A_IU).is_zero():
                amount = decimal.Decimal(0)
        elif key == "vitamin-d":
            iu = given(VITAMIN_D_IU)
            amount = None if iu is None else iu / IU_PER_UG
        out.append("" if amount is None else decimal_text(amount))
    return out


def write_micronutrients(rows, path):
    """The foods with at least one known amount, in the order of the database: id and 28 amounts."""
    written = [r for r in rows if any(r[1:])]
    with open(path, "w", encoding="utf-8", newline="") as out:
        writer = csv.writer(out, lineterminator="\n")
        writer.writerow(["id"] + MICRONUTRIENT_KEYS)
        writer.writerows(written)
    print("%d foods with vitamins and minerals written to %s" % (len(written), path))


def subgroup(name):
    # The first term of the name: "Squash, summer, ..." files under "Squash".
    first = name.split(",")[0].strip()
    return re.sub(r"\s+", " ", first)[:60] or "Other"


def main(jar_path, food_des_path, out_path):
    codes = group_codes(food_des_path)
    rows = []
    micro = {}
    with zipfile.ZipFile(jar_path) as jar:
        index = jar.read("usda_sr24/foods.index").decode("latin-1").splitlines()
        for line in index:
            uid = line.split("|", 1)[0].strip()
            if not uid:
                continue
            food = ET.fromstring(jar.read("usda_sr24/%s.xml" % uid))
            name = food.get("name", "").strip()
            if not name:
                continue
            values = {n.get("name"): n.get("amount") for n in food.findall("nutrient")}
            code = codes.get(uid) or LATER_NUMBERS.get(uid[:2], uid[:2])
            group = GROUPS.get(code, "Other Foods")
            measures = []
            for m in food.findall("measure"):
                grams = float(m.get("grams", "0"))
                if grams > 0:
                    measures.append((float(m.get("amount", "1")), m.get("name", "").strip(), grams))
            servings = [("%s %s" % (number(a), u), number(g))
                        for a, u, g in default_first(measures, name, group)[:MAX_SERVINGS]]
            row = [str(int(uid)), group, subgroup(name), name]
            row += [number(values.get(n, "0") or "0") for n in NUTRIENTS]
            row.append("100")
            for i in range(MAX_SERVINGS):
                row += list(servings[i]) if i < len(servings) else ["", "0"]
            rows.append(row)
            micro[row[0]] = [row[0]] + micronutrients(values)
    rows.sort(key=lambda r: (r[1], r[2], r[3]))
    header = ["id", "group", "subgroup", "name", "energy_kcal", "protein_g", "fat_g", "saturates_g",
              "monounsaturates_g", "polyunsaturates_g", "carbohydrate_g", "sugar_g", "alcohol_g",
              "cholesterol_mg", "fiber_g", "sodium_mg", "reference_weight_g"]
    for i in range(1, MAX_SERVINGS + 1):
        header += ["serving_%d" % i, "serving_%d_g" % i]
    with open(out_path, "w", encoding="utf-8", newline="") as out:
        writer = csv.writer(out, lineterminator="\n")
        writer.writerow(header)
        writer.writerows(rows)
    print("%d foods written to %s" % (len(rows), out_path))
    write_forms([(r[3], r[1]) for r in rows], beside(out_path, "Forms"))
    write_micronutrients([micro[r[0]] for r in rows], beside(out_path, "Nutrients"))


def beside(csv_path, part):
    """A file beside the database: Vellamo.csv has VellamoForms.csv and VellamoNutrients.csv."""
    base, ext = os.path.splitext(csv_path)
    return base + part + ext


if __name__ == "__main__":
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    main(*sys.argv[1:])
