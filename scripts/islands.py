#!/usr/bin/env python3
"""Writes the seven islands from one table: each island's eight buildings (content/generators.json), their
balance records (content/balance.json), their researches (content/research.json), the island layouts
(content/islands/level_0N.json), the mini-reward spots (content/minirewards.json) and the art (art/buildings,
art/icons/generators, art/island, art/decor).

The balance numbers per building slot stay the first island's (docs/economy.md); an island changes only the
cycle length (with production grown to match, so income per second is the same) and its name, looks and
layout. Run it from the repository root after changing the table: python3 scripts/islands.py
"""

import json
import math
import random
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
INK = "#4a2f1f"
STROKE = f'stroke="{INK}" stroke-width="4" stroke-linejoin="round" stroke-linecap="round"'

COINS = 638400000000002001
MATERIALS = [638400000000002011, 638400000000002012, 638400000000002013, 638400000000002014, 638400000000002015]

# Slot numbers of the first island: buy price, per cycle, cycle, upgrade base, growth.
SLOTS = [
    (10, 1, 1, 5, 1.07),
    (100, 6, 2, 50, 1.075),
    (1000, 40, 4, 500, 1.08),
    (10000, 300, 8, 5000, 1.085),
    (100000, 2000, 12, 50000, 1.09),
    (1000000, 14000, 20, 500000, 1.095),
    (10000000, 90000, 30, 5000000, 1.1),
    (100000000, 700000, 45, 50000000, 1.11),
]

# Each island: name, cycle factor, ground colours (sea, foam, sand, dark grass, grass), building palette
# (walls, roofs, accents), decorations (art, size, on grass or sand), and its eight buildings:
# (art key, title, description, shape, plant or detail).
ISLANDS = [
    {"name": "Palm Cove", "cycle": 1, "ground": None,
     "decor": [("decor/palm", 1.9, "grass"), ("decor/bush", 0.9, "grass"), ("decor/flowers", 0.7, "grass"),
               ("decor/palm", 1.7, "grass"), ("decor/rock", 0.8, "sand")],
     "buildings": None},
    {"name": "Coral Reach", "cycle": 1,
     "ground": ("#46c3d6", "#eefbf8", "#f6dccb", "#6fb98a", "#86cf9c"),
     "walls": ["#f1c6b4", "#e9a98f", "#f7e1d0"], "roofs": ["#e8637a", "#f08a5d", "#4fb3bf"],
     "accent": "#ff8fa3",
     "decor": [("decor/coral", 0.9, "sand"), ("decor/shell", 0.6, "sand"), ("decor/palm", 1.8, "grass"),
               ("decor/coral", 0.8, "grass"), ("decor/flowers", 0.7, "grass")],
     "buildings": [
         ("crab_traps", "Crab traps", "Cane baskets lowered at dusk and lifted full at dawn.", "dock", "basket"),
         ("coral_garden", "Coral garden", "Divers tend the reef and sell cuttings to the traders.", "field",
          "coral"),
         ("sponge_shed", "Sponge shed", "Sea sponges dried on racks until they are soft as clouds.", "hut",
          "round"),
         ("glass_boats", "Glass-bottom boats", "Visitors pay to watch the fish glide under their feet.",
          "dock", "boat"),
         ("shell_jeweller", "Shell jeweller", "Cowries and conches polished into necklaces.", "awning", ""),
         ("seaweed_farm", "Seaweed farm", "Long ropes of kelp, cut for soup and soap.", "field", "kelp"),
         ("reef_market", "Reef market", "Fishers from three islands trade under pink sails.", "awning", ""),
         ("coral_palace", "Coral palace", "A hall of pink stone where captains hold their feasts.", "dome",
          "")]},
    {"name": "Turtle Rock", "cycle": 1.25,
     "ground": ("#3fb2c4", "#e6f5f2", "#e6dcc3", "#7f9d6c", "#98b784"),
     "walls": ["#c9c2b6", "#b8a58c", "#d8d0c0"], "roofs": ["#6f8f5a", "#8a6b4a", "#5c8a8a"],
     "accent": "#7fb069",
     "decor": [("decor/boulder", 1.0, "grass"), ("decor/rock", 0.8, "sand"), ("decor/pine", 1.7, "grass"),
               ("decor/turtle", 0.7, "sand"), ("decor/bush", 0.9, "grass")],
     "buildings": [
         ("turtle_hatchery", "Turtle hatchery", "Nests guarded until every hatchling reaches the sea.",
          "field", "egg"),
         ("stone_quarry", "Stone quarry", "Grey granite cut from the great shell of the rock.", "pit", "stone"),
         ("goat_pasture", "Goat pasture", "Sure-footed goats, and the cheese they give.", "field", "hay"),
         ("windmill", "Windmill", "Sails that turn all day on the windy crest.", "mill", ""),
         ("rope_walk", "Rope walk", "Hemp twisted into rope a hundred paces long.", "hut", "long"),
         ("tide_mill", "Tide mill", "The sea turns the wheel twice a day, for free.", "mill", "wheel"),
         ("carvers_hall", "Carvers' hall", "Stone turtles carved for every harbour of the sea.", "hall", ""),
         ("rock_fort", "Rock fort", "The watch on the rock takes a toll from every passing ship.", "tower",
          "")]},
    {"name": "Mango Bay", "cycle": 1.25,
     "ground": ("#4cc0c8", "#effaf3", "#f5d597", "#4e9e40", "#66b852"),
     "walls": ["#f2c46d", "#e8a95b", "#f5dca0"], "roofs": ["#e0702f", "#c94f3d", "#7aa63a"],
     "accent": "#ffb03b",
     "decor": [("decor/mango_tree", 1.6, "grass"), ("decor/banana", 1.4, "grass"), ("decor/flowers", 0.7, "grass"),
               ("decor/bush", 0.9, "grass"), ("decor/shell", 0.6, "sand")],
     "buildings": [
         ("mango_orchard", "Mango orchard", "Golden mangoes picked warm from the branch.", "field", "tree"),
         ("juice_press", "Juice press", "Fresh juice, poured for anyone with a coin.", "awning", ""),
         ("bee_apiary", "Bee apiary", "Bees drowsy on mango blossom make the sweetest honey.", "field", "hive"),
         ("cocoa_house", "Cocoa house", "Beans spread on mats and turned under the sun.", "hut", "round"),
         ("sugar_mill", "Sugar mill", "Cane crushed and boiled into brown sugar.", "mill", "wheel"),
         ("chutney_kitchen", "Chutney kitchen", "Spiced mango in jars for the long voyages.", "hut", "chimney"),
         ("bay_market", "Bay market", "Sellers from every island meet under striped awnings.", "awning", ""),
         ("merchant_guild", "Merchant guild", "The trading house where the bay's fortunes are written.", "hall",
          "")]},
    {"name": "Storm Point", "cycle": 1.5,
     "ground": ("#3d8ca6", "#dcebef", "#d8d0b8", "#5f8a6a", "#77a07e"),
     "walls": ["#9fb0b8", "#c2b8a3", "#8c9ba5"], "roofs": ["#3f5f7a", "#5a6f80", "#8a5a3b"],
     "accent": "#f5d03b",
     "decor": [("decor/driftwood", 0.9, "sand"), ("decor/dune_grass", 0.8, "sand"), ("decor/pine", 1.6, "grass"),
               ("decor/boulder", 0.9, "grass"), ("decor/rock", 0.8, "sand")],
     "buildings": [
         ("driftwood_camp", "Driftwood camp", "The storms wash the timber up; the camp stacks it.", "hut", "long"),
         ("salt_pans", "Salt pans", "Spray dried into salt as white as the foam.", "pool", "salt"),
         ("smokehouse", "Smokehouse", "Fish smoked slowly over driftwood embers.", "hut", "chimney"),
         ("wind_forge", "Wind forge", "Bellows blown by the gale itself.", "tower", "fire"),
         ("sail_loft", "Sail loft", "Storm-proof canvas stitched by the mile.", "hall", ""),
         ("weather_station", "Weather station", "Sailors pay well to know tomorrow's wind.", "dome", "vane"),
         ("shipwright_dock", "Shipwright dock", "Hulls built to ride the highest waves.", "dock", "boat"),
         ("storm_beacon", "Storm beacon", "A flame no rain can put out, guiding every ship home.", "tower",
          "light")]},
    {"name": "Pearl Atoll", "cycle": 1.5,
     "ground": ("#5fd3dc", "#f6fdfb", "#fbf0d8", "#8cc47a", "#a6d88f"),
     "walls": ["#f4efe6", "#e6dcf0", "#d9eef2"], "roofs": ["#8fb8de", "#c7a6e0", "#f2b5c4"],
     "accent": "#b9a7ff",
     "decor": [("decor/shell", 0.6, "sand"), ("decor/palm", 1.8, "grass"), ("decor/lily", 0.7, "grass"),
               ("decor/coral", 0.8, "sand"), ("decor/flowers", 0.7, "grass")],
     "buildings": [
         ("oyster_beds", "Oyster beds", "Rows of oysters growing fat in the warm lagoon.", "pool", "oyster"),
         ("lagoon_ferry", "Lagoon ferry", "Flat boats carrying guests across the still water.", "dock", "boat"),
         ("pearl_sorter", "Pearl sorter", "Pearls graded by size, lustre and colour.", "awning", ""),
         ("shell_workshop", "Shell workshop", "Mother-of-pearl set into boxes and combs.", "hut", "round"),
         ("sand_spa", "Sand spa", "Warm sand baths for weary sea captains.", "pool", "steam"),
         ("pearl_bank", "Pearl bank", "Pearls lent out and paid back in more pearls.", "hall", ""),
         ("lagoon_villas", "Lagoon villas", "Houses on stilts above the clearest water.", "dock", "house"),
         ("pearl_palace", "Pearl palace", "The atoll's crown jewel, shimmering white at dusk.", "dome", "")]},
    {"name": "Volcano Crown", "cycle": 2,
     "ground": ("#3a9fb3", "#e4efee", "#cfb08e", "#5d7d3e", "#74944c"),
     "walls": ["#6b5a52", "#8a6f5f", "#5a4d48"], "roofs": ["#c2402f", "#e0702f", "#3b3333"],
     "accent": "#ff7a2f",
     "decor": [("decor/lava_rock", 0.9, "grass"), ("decor/fern", 1.0, "grass"), ("decor/boulder", 0.9, "sand"),
               ("decor/lava_rock", 0.7, "sand"), ("decor/palm", 1.7, "grass")],
     "buildings": [
         ("obsidian_pit", "Obsidian pit", "Black glass chipped from the old lava flows.", "pit", "obsidian"),
         ("hot_springs", "Hot springs", "Steaming pools that draw visitors from far away.", "pool", "steam"),
         ("ash_farm", "Ash farm", "The black soil grows pumpkins as big as barrels.", "field", "pumpkin"),
         ("lava_forge", "Lava forge", "Iron worked on the mountain's own heat.", "tower", "fire"),
         ("glassworks", "Glassworks", "Sand melted into bottles in the glowing vents.", "dome", "chimney"),
         ("fire_temple", "Fire temple", "Pilgrims climb with gifts for the mountain.", "hall", ""),
         ("crater_mine", "Crater mine", "Rubies dug from the crater's rim.", "pit", "ruby"),
         ("crown_citadel", "Crown citadel", "The fortress on the summit that looks over all seven islands.",
          "tower", "crown")]},
]


def generator_id(island, slot):
    return 638400000000003001 + slot if island == 0 else 638400000000003011 + 10 * (island - 1) + slot


def research_id(island, slot, kind):
    return 638400000000011201 + 16 * (island - 1) + 2 * slot + kind


def fmt(value):
    return f"{value:.1f}".rstrip("0").rstrip(".")


# ---------------------------------------------------------------- art


def shadow(rx):
    return f'  <ellipse cx="100" cy="184" rx="{rx}" ry="13" fill="#3b2a1a" fill-opacity="0.22"/>'


def rect(x, y, w, h, fill, rx=3):
    return f'  <rect x="{fmt(x)}" y="{fmt(y)}" width="{fmt(w)}" height="{fmt(h)}" rx="{rx}" fill="{fill}" {STROKE} />'


def poly(points, fill):
    text = " ".join(f"{fmt(x)},{fmt(y)}" for x, y in points)
    return f'  <polygon points="{text}" fill="{fill}" {STROKE} />'


def circle(x, y, r, fill):
    return f'  <circle cx="{fmt(x)}" cy="{fmt(y)}" r="{fmt(r)}" fill="{fill}" {STROKE}/>'


def ellipse(x, y, rx, ry, fill):
    return f'  <ellipse cx="{fmt(x)}" cy="{fmt(y)}" rx="{fmt(rx)}" ry="{fmt(ry)}" fill="{fill}" {STROKE}/>'


def line(x1, y1, x2, y2):
    return f'  <line x1="{fmt(x1)}" y1="{fmt(y1)}" x2="{fmt(x2)}" y2="{fmt(y2)}" {STROKE}/>'


def path(d, fill="none"):
    return f'  <path d="{d}" fill="{fill}" {STROKE} />'


def flag(x, top, colour):
    return [line(x, top + 34, x, top), poly([(x, top), (x + 22, top + 7), (x, top + 14)], colour)]


def deck():
    parts = [rect(22, 170, 160, 12, "#c98f5a")]
    parts += [line(x, 182, x, 192) for x in range(32, 180, 28)]
    return parts


def windows(xs, y, size=14):
    return [rect(x, y, size, size, "#ffe9a8", 2) for x in xs]


def shape_hut(stage, pal, detail):
    wall, roof, accent = pal
    w = [60, 84, 100][stage - 1] + (30 if detail == "long" else 0)
    h = [44, 58, 72][stage - 1]
    x = 100 - w / 2
    top = 176 - h - (8 if stage == 3 else 0)
    base = top + h
    parts = [rect(x, top, w, h, wall)]
    parts.append(rect(100 - w * 0.12, base - h * 0.62, w * 0.24, h * 0.62, "#6b4228", 8))
    if detail == "round":
        parts.append(path(f"M{fmt(x - 8)},{fmt(top + 2)} Q100,{fmt(top - h * 0.9)} {fmt(x + w + 8)},{fmt(top + 2)} Z",
                          roof))
    else:
        parts.append(poly([(x - 8, top + 2), (100, top - h * 0.6), (x + w + 8, top + 2)], roof))
    if stage >= 2:
        parts += windows([x + 10, x + w - 24], top + 14)
    if detail == "chimney":
        parts.append(rect(x + w - 26, top - h * 0.55, 14, h * 0.45, "#9c6a3f", 2))
        if stage >= 2:
            parts.append(path(f"M{fmt(x + w - 19)},{fmt(top - h * 0.6)} q-8,-10 0,-20 q8,-10 0,-20", "none"))
    if stage == 3:
        parts += flag(100, top - h * 0.6 - 30, accent)
    return parts


def shape_field(stage, pal, detail):
    wall, roof, accent = pal
    rows = stage + 1
    parts = [ellipse(100, 158, 50 + 14 * stage, 22 + 3 * stage, "#a87a4c")]
    colours = {"coral": "#ff8fa3", "kelp": "#3f9a4f", "egg": "#fff7e6", "hay": "#e8c05a", "tree": "#5cb85c",
               "hive": "#f2c46d", "pumpkin": "#f08a2f"}
    colour = colours.get(detail, accent)
    for row in range(rows):
        y = 148 + (row - (rows - 1) / 2) * 12
        count = 2 + stage
        span = 70 + 16 * stage
        for i in range(count):
            x = 100 - span / 2 + span * i / (count - 1)
            if detail == "tree":
                parts.append(line(x, y + 4, x, y - 12))
                parts.append(circle(x, y - 20, 11, colour))
                parts.append(f'  <circle cx="{fmt(x + 4)}" cy="{fmt(y - 18)}" r="3" fill="#ffb03b"/>')
            elif detail == "hive":
                parts.append(rect(x - 8, y - 14, 16, 18, colour, 4))
            elif detail == "coral":
                parts.append(path(f"M{fmt(x)},{fmt(y + 4)} L{fmt(x)},{fmt(y - 14)} M{fmt(x)},{fmt(y - 6)} "
                                  f"L{fmt(x - 7)},{fmt(y - 14)} M{fmt(x)},{fmt(y - 8)} L{fmt(x + 7)},{fmt(y - 16)}"))
                parts.append(f'  <circle cx="{fmt(x)}" cy="{fmt(y - 15)}" r="4" fill="{colour}"/>')
            elif detail == "kelp":
                parts.append(path(f"M{fmt(x)},{fmt(y + 4)} q-6,-8 0,-14 q6,-8 0,-14", "none"))
            else:
                parts.append(ellipse(x, y - 4, 8, 6 if detail != "hay" else 8, colour))
    if stage >= 2:
        parts += shape_shed(stage, wall, roof)
    if stage == 3:
        parts += flag(40, 92, accent)
    return parts


def shape_shed(stage, wall, roof):
    x = 138 if stage == 2 else 142
    return [rect(x, 122, 36, 30, wall), poly([(x - 5, 124), (x + 18, 104), (x + 41, 124)], roof)]


def shape_tower(stage, pal, detail):
    wall, roof, accent = pal
    w = [34, 42, 50][stage - 1]
    h = [70, 96, 120][stage - 1]
    top = 176 - h - (8 if stage == 3 else 0)
    parts = []
    if stage >= 2:
        parts.append(rect(100 - w / 2 - 24, top + h * 0.45, w + 48, h * 0.55, wall))
    parts.append(rect(100 - w / 2, top, w, h, wall))
    parts.append(rect(100 - 7, top + h - 22, 14, 22, "#6b4228", 6))
    parts += windows([100 - 6], top + 18, 12)
    if detail == "crown":
        parts.append(poly([(100 - w / 2 - 4, top), (100 - w / 2 - 4, top - 16), (100 - w / 4, top - 6), (100, top - 20),
                           (100 + w / 4, top - 6), (100 + w / 2 + 4, top - 16), (100 + w / 2 + 4, top)], "#f5d03b"))
    else:
        parts.append(poly([(100 - w / 2 - 6, top + 2), (100, top - 30), (100 + w / 2 + 6, top + 2)], roof))
    if detail in ("light", "fire"):
        parts.append(circle(100, top - 36 if detail == "light" else top + h * 0.55, 7, "#ffd34d"))
    if stage == 3:
        parts += flag(100, top - 66, accent)
    return parts


def shape_dome(stage, pal, detail):
    wall, roof, accent = pal
    w = [64, 84, 104][stage - 1]
    h = [34, 44, 54][stage - 1]
    top = 176 - h - (8 if stage == 3 else 0)
    parts = [rect(100 - w / 2, top, w, h, wall)]
    parts.append(path(f"M{fmt(100 - w / 2 + 4)},{fmt(top)} A{fmt(w / 2 - 4)},{fmt(w / 2 - 4)} 0 0 1 "
                      f"{fmt(100 + w / 2 - 4)},{fmt(top)} Z", roof))
    parts.append(rect(100 - 8, top + h - 26, 16, 26, "#6b4228", 8))
    if stage >= 2:
        parts += [rect(100 - w / 2 - 14, top + 10, 14, h - 10, wall), rect(100 + w / 2, top + 10, 14, h - 10, wall)]
        parts += windows([100 - w / 2 + 8, 100 + w / 2 - 22], top + 12, 12)
    if detail == "chimney":
        parts.append(rect(100 + w / 4, top - w / 2, 12, w / 2 - 6, "#5a4d48", 2))
    if detail == "vane":
        parts += [line(100, top - w / 2 + 4, 100, top - w / 2 - 18), line(90, top - w / 2 - 12, 110, top - w / 2 - 12)]
    if stage == 3:
        parts += flag(100, top - w / 2 - 30 if detail != "vane" else top - w / 2 - 52, accent)
    return parts


def shape_awning(stage, pal, detail):
    wall, roof, accent = pal
    w = [70, 94, 118][stage - 1]
    top = 118 - 10 * stage
    parts = [rect(100 - w / 2, 150, w, 26, wall)]
    parts += [line(100 - w / 2 + 6, 150, 100 - w / 2 + 6, top + 20), line(100 + w / 2 - 6, 150, 100 + w / 2 - 6, top + 20)]
    stripes = 3 + stage
    step = (w + 12) / stripes
    for i in range(stripes):
        x = 100 - w / 2 - 6 + i * step
        parts.append(poly([(x, top + 20), (x + step / 2, top), (x + step, top + 20)], roof if i % 2 == 0 else "#fff3e0"))
    goods = ["#ff8fa3", "#ffd34d", "#7fc4d8", "#9ad36a"]
    for i in range(stage + 1):
        parts.append(circle(100 - w / 2 + 16 + i * (w - 32) / max(stage, 1), 146, 6, goods[i % 4]))
    if stage == 3:
        parts += flag(100, top - 34, accent)
    return parts


def shape_dock(stage, pal, detail):
    wall, roof, accent = pal
    w = [90, 120, 150][stage - 1]
    parts = [ellipse(100, 172, w / 2 + 12, 16, "#7fc4d8")]
    parts.append(rect(100 - w / 2, 150, w, 10, "#c98f5a"))
    parts += [line(x, 160, x, 176) for x in (100 - w / 2 + 8, 100, 100 + w / 2 - 8)]
    if detail == "house":
        hw = 40 + 8 * stage
        parts += [rect(100 - hw / 2, 150 - hw * 0.8, hw, hw * 0.8, wall),
                  poly([(100 - hw / 2 - 6, 152 - hw * 0.8), (100, 150 - hw * 1.35), (100 + hw / 2 + 6, 152 - hw * 0.8)],
                       roof)]
        parts += windows([100 - 7], 150 - hw * 0.6, 14)
    elif detail == "basket":
        for i in range(stage + 1):
            parts.append(rect(100 - w / 2 + 10 + i * 26, 130, 20, 20, "#d9a55a", 6))
        parts.append(rect(100 + w / 2 - 44, 112, 36, 38, wall))
        parts.append(poly([(100 + w / 2 - 48, 114), (100 + w / 2 - 26, 94), (100 + w / 2 - 4, 114)], roof))
    else:
        parts.append(path(f"M{fmt(100 - 30 - 6 * stage)},{fmt(176)} Q100,{fmt(192)} {fmt(100 + 30 + 6 * stage)},{fmt(176)} "
                          f"L{fmt(100 + 22 + 6 * stage)},{fmt(168)} L{fmt(100 - 22 - 6 * stage)},{fmt(168)} Z", roof))
        parts.append(line(100, 168, 100, 110 - 6 * stage))
        parts.append(poly([(100, 112 - 6 * stage), (100 + 28 + 4 * stage, 160), (100, 160)], "#fff3e0"))
    if stage == 3:
        parts += flag(100 - w / 2 + 4, 100, accent)
    return parts


def shape_mill(stage, pal, detail):
    wall, roof, accent = pal
    w = [40, 48, 56][stage - 1]
    h = [62, 80, 96][stage - 1]
    top = 176 - h - (8 if stage == 3 else 0)
    parts = [poly([(100 - w / 2 - 8, top + h), (100 - w / 2 + 4, top), (100 + w / 2 - 4, top), (100 + w / 2 + 8, top + h)],
                  wall)]
    parts.append(poly([(100 - w / 2, top + 2), (100, top - 22), (100 + w / 2, top + 2)], roof))
    parts.append(rect(100 - 8, top + h - 24, 16, 24, "#6b4228", 8))
    if detail == "wheel":
        parts.append(circle(100 + w / 2 + 18, top + h - 16, 18 + 2 * stage, "#c98f5a"))
        parts.append(circle(100 + w / 2 + 18, top + h - 16, 6, "#9c6a3f"))
    else:
        hub = (100, top + 6)
        blade = 36 + 8 * stage
        for angle in (45, 135, 225, 315):
            dx = math.cos(math.radians(angle)) * blade
            dy = math.sin(math.radians(angle)) * blade
            parts.append(line(hub[0], hub[1], hub[0] + dx, hub[1] + dy))
            parts.append(poly([(hub[0] + dx * 0.35, hub[1] + dy * 0.35), (hub[0] + dx, hub[1] + dy),
                               (hub[0] + dx - dy * 0.25, hub[1] + dy + dx * 0.25)], "#fff3e0"))
        parts.append(circle(hub[0], hub[1], 6, "#9c6a3f"))
    if stage >= 2:
        parts += windows([100 - 6], top + 26, 12)
    if stage == 3:
        parts += flag(100 - w / 2 - 26, top + 20, accent)
    return parts


def shape_pit(stage, pal, detail):
    wall, roof, accent = pal
    colours = {"stone": "#c9c2b6", "obsidian": "#2f2a33", "ruby": "#e2374c"}
    rx = 44 + 10 * stage
    parts = [ellipse(100, 160, rx, 20, "#8a6f5f"), ellipse(100, 162, rx - 16, 12, "#4a3a30")]
    for i in range(stage + 2):
        x = 100 - rx + 14 + i * (2 * rx - 28) / (stage + 1)
        parts.append(poly([(x - 9, 150), (x - 4, 136), (x + 6, 134), (x + 10, 150)], colours.get(detail, "#c9c2b6")))
    parts += [line(60, 150, 80, 96), line(100, 150, 80, 96), line(80, 96, 130, 104), line(130, 104, 130, 140)]
    if stage >= 2:
        parts.append(rect(118, 136, 24, 16, "#c98f5a", 3))
    if stage >= 2:
        parts += [rect(146, 116, 34, 34, wall), poly([(142, 118), (163, 98), (184, 118)], roof)]
    if stage == 3:
        parts += flag(80, 62, accent)
    return parts


def shape_pool(stage, pal, detail):
    wall, roof, accent = pal
    water = {"salt": "#e9f4f6", "steam": "#7fd0d8", "oyster": "#5fb8c9"}.get(detail, "#7fc4d8")
    parts = []
    for i in range(stage):
        cx = 100 + (i - (stage - 1) / 2) * 52
        parts.append(ellipse(cx, 160 - (i % 2) * 6, 28, 14, water))
        if detail == "oyster":
            parts.append(ellipse(cx - 8, 158, 7, 4, "#d8d0c0"))
            parts.append(ellipse(cx + 9, 161, 7, 4, "#d8d0c0"))
        if detail == "salt":
            parts.append(poly([(cx - 8, 158), (cx, 146), (cx + 8, 158)], "#ffffff"))
        if detail == "steam":
            parts.append(path(f"M{fmt(cx)},{fmt(146)} q-8,-10 0,-20 q8,-10 0,-20"))
    hut_x = 100 + (stage - 1) * 28 + 34
    parts += [rect(hut_x - 20, 120, 40, 32, wall), poly([(hut_x - 25, 122), (hut_x, 98), (hut_x + 25, 122)], roof)]
    if stage == 3:
        parts += flag(34, 104, accent)
    return parts


def shape_hall(stage, pal, detail):
    wall, roof, accent = pal
    w = [72, 100, 128][stage - 1]
    h = [44, 54, 64][stage - 1]
    top = 176 - h - (8 if stage == 3 else 0)
    parts = [rect(100 - w / 2 - 6, top + h - 8, w + 12, 8, "#d8d0c0", 2)]
    parts.append(rect(100 - w / 2, top, w, h - 8, wall))
    columns = 3 + stage
    for i in range(columns):
        x = 100 - w / 2 + 8 + i * (w - 16) / (columns - 1)
        parts.append(line(x, top + 6, x, top + h - 10))
    parts.append(poly([(100 - w / 2 - 8, top + 2), (100, top - 26 - 4 * stage), (100 + w / 2 + 8, top + 2)], roof))
    parts.append(rect(100 - 9, top + h - 34, 18, 26, "#6b4228", 8))
    if stage == 3:
        parts += flag(100, top - 72, accent)
    return parts


SHAPES = {"hut": shape_hut, "field": shape_field, "tower": shape_tower, "dome": shape_dome,
          "awning": shape_awning, "dock": shape_dock, "mill": shape_mill, "pit": shape_pit, "pool": shape_pool,
          "hall": shape_hall}


def building_svg(shape, stage, palette, detail):
    parts = [shadow([62, 72, 84][stage - 1])]
    if stage == 3 and shape not in ("dock", "pool", "field", "pit"):
        parts += deck()
    parts += SHAPES[shape](stage, palette, detail)
    body = "\n".join(parts)
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="200" height="200" viewBox="0 0 200 200">\n'
            f"{body}\n</svg>\n")


def recolour_ground(colours):
    text = (ROOT / "art/island/ground.svg").read_text()
    for old, new in zip(("#4fbfc9", "#e9f8f4", "#f3d9a0", "#63ad5a", "#7cc46a"), colours):
        text = text.replace(old, new)
    return text


DECOR_BODIES = {
    "coral": [path("M50,92 L50,50 M50,66 L32,44 M50,72 L70,46 M32,44 L26,34 M70,46 L78,36", "none"),
              '  <circle cx="26" cy="32" r="6" fill="#ff8fa3"/>', '  <circle cx="78" cy="34" r="6" fill="#ff8fa3"/>',
              '  <circle cx="50" cy="48" r="7" fill="#ff6f91"/>'],
    "shell": [path("M22,90 Q50,30 78,90 Z", "#fbe3d2"), path("M50,90 L50,50 M36,90 L44,56 M64,90 L56,56")],
    "boulder": [path("M10,92 Q6,52 40,42 Q70,30 88,56 Q98,76 92,92 Z", "#a9a196"),
                path("M30,58 Q44,50 56,56")],
    "pine": [line(50, 96, 50, 70), poly([(18, 78), (50, 20), (82, 78)], "#3f7f4f"),
             poly([(26, 56), (50, 8), (74, 56)], "#4f9a5c")],
    "turtle": [ellipse(50, 74, 30, 18, "#6f8f5a"), circle(86, 72, 8, "#9ab07a"),
               path("M32,72 L50,62 L68,72 L50,84 Z", "#8aa86a")],
    "mango_tree": [path("M46,96 Q48,70 50,56 L56,56 Q56,70 58,96 Z", "#8a5a3b"), circle(52, 40, 30, "#4e9e40"),
                   '  <circle cx="40" cy="46" r="6" fill="#ffb03b"/>', '  <circle cx="62" cy="36" r="6" fill="#ffb03b"/>',
                   '  <circle cx="56" cy="54" r="6" fill="#f08a2f"/>'],
    "banana": [line(50, 96, 50, 44), path("M50,46 Q20,30 12,54 Q32,42 50,46 Z", "#66b852"),
               path("M50,46 Q80,30 88,54 Q68,42 50,46 Z", "#5cb85c"), path("M50,46 Q46,14 64,10 Q56,28 50,46 Z", "#4e9e40"),
               ellipse(58, 58, 6, 9, "#f5d03b")],
    "driftwood": [path("M10,84 Q50,70 90,80 L88,90 Q50,82 12,94 Z", "#b8a58c"), path("M30,80 L22,66")],
    "dune_grass": [path("M30,94 Q26,60 16,44 M44,94 Q44,56 40,30 M58,94 Q60,60 70,40 M70,94 Q76,70 86,58")],
    "lily": [ellipse(50, 80, 34, 12, "#4fb3bf"), ellipse(40, 78, 12, 5, "#5cb85c"), circle(60, 74, 7, "#ffb3c7")],
    "lava_rock": [path("M12,92 Q10,58 42,48 Q70,40 86,62 Q94,80 90,92 Z", "#3b3333"),
                  path("M34,66 L46,74 L58,62", "none"),
                  '  <path d="M36,66 L46,73 L57,63" fill="none" stroke="#ff7a2f" stroke-width="3"/>'],
    "fern": [path("M50,96 Q30,60 8,52 M50,96 Q48,54 40,20 M50,96 Q64,56 86,40 M50,96 Q70,76 94,74"),
             path("M50,96 Q40,80 24,76", "none")],
}


def decor_svg(name):
    body = "\n".join(DECOR_BODIES[name])
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100" viewBox="0 0 100 100">\n'
            f'  <ellipse cx="50" cy="94" rx="36" ry="6" fill="#3b2a1a" fill-opacity="0.2"/>\n{body}\n</svg>\n')


# ---------------------------------------------------------------- layouts
# World units from the island's centre, y up. The rectangles a building takes on the map: its model and plot,
# the price label under an unbought plot, the claim bubble over a built one.

def model_rect(x, y):
    return (x - 0.85, y - 0.3, x + 0.85, y + 1.8)


def label_rect(x, y):
    return (x - 1.05, y - 1.45, x + 1.05, y - 0.45)


def bubble_rect(x, y):
    return (x - 0.65, y + 1.6, x + 0.65, y + 2.95)


def overlaps(a, b, margin=0.0):
    return a[0] < b[2] + margin and b[0] < a[2] + margin and a[1] < b[3] + margin and b[1] < a[3] + margin


def inside(x, y, rx, ry, cy=0.15):
    return (x / rx) ** 2 + ((y - cy) / ry) ** 2 <= 1


def plot_rect(x, y):
    return (x - 0.85, y - 0.3, x + 0.85, y + 0.6)


def on_ground(x, y):
    return (inside(x - 0.85, y - 0.3, 3.9, 5.3) and inside(x + 0.85, y - 0.3, 3.9, 5.3)
            and inside(x, y + 1.8, 3.7, 5.1) and inside(x - 1.05, y - 1.45, 4.8, 6.0)
            and inside(x + 1.05, y - 1.45, 4.8, 6.0))


def fits(earlier, x, y):
    """Whether a building bought after every one of `earlier` can stand at (x, y): no two models meet, its price
    label stays clear of what the earlier ones show (model, label, claim bubble), their labels stay clear of its
    plot, and no two claim bubbles meet. A later building's bubble may float over an earlier model."""
    if not on_ground(x, y):
        return False
    for px, py in earlier:
        pairs = [(model_rect(x, y), model_rect(px, py)), (label_rect(x, y), model_rect(px, py)),
                 (label_rect(x, y), label_rect(px, py)), (label_rect(x, y), bubble_rect(px, py)),
                 (plot_rect(x, y), label_rect(px, py)), (bubble_rect(x, y), bubble_rect(px, py))]
        if any(overlaps(a, b) for a, b in pairs):
            return False
    return True


def place_buildings(rng):
    """The eight plots in buy order. Two plots less than 2.1 apart across stand in one of three columns, and
    there the later one stands lower, so a price label never meets an earlier building's model or bubble;
    the island's seed picks the free slot, the small shifts and the order in which the columns are visited."""
    while True:
        shift = rng.uniform(-0.05, 0.05)
        centre = [1.75 - rng.uniform(0, 0.1), -0.4 + rng.uniform(-0.1, 0.1), -2.5 - rng.uniform(0, 0.15)]
        side = [1.45, -0.65, -2.75]
        columns = [[(round(shift - 2.15, 2), round(y + rng.uniform(-0.05, 0.05), 2)) for y in side],
                   [(round(shift, 2), round(y, 2)) for y in centre],
                   [(round(shift + 2.15, 2), round(y + rng.uniform(-0.05, 0.05), 2)) for y in side]]
        if rng.random() < 0.5:
            columns.reverse()
        free = rng.randrange(3)
        del columns[free][rng.randrange(3)]
        order = []
        while any(columns):
            column = rng.choice([c for c in columns if c])
            order.append(column.pop(0))
        if all(fits(order[:i], *order[i]) for i in range(8)):
            return order


def walkway(order):
    """A point beside each building's door, so villagers walk past every building in buy order."""
    points = []
    for x, y in order:
        side = 1.2 if x < 0 else -1.2
        points.append((round(x + side, 2), round(y - 0.2, 2)))
    return points


def segment_distance(px, py, a, b):
    ax, ay = a
    bx, by = b
    dx, dy = bx - ax, by - ay
    length = dx * dx + dy * dy
    t = 0 if length == 0 else max(0, min(1, ((px - ax) * dx + (py - ay) * dy) / length))
    return math.hypot(px - (ax + t * dx), py - (ay + t * dy))


def decoration_rect(x, y, size):
    return (x - size * 0.4, y, x + size * 0.4, y + size * 0.8)


def rect_near_path(rect_, points, clearance):
    corners = [(rect_[0], rect_[1]), (rect_[2], rect_[1]), (rect_[0], rect_[3]), (rect_[2], rect_[3]),
               ((rect_[0] + rect_[2]) / 2, (rect_[1] + rect_[3]) / 2)]
    for a, b in zip(points, points[1:]):
        for cx, cy in corners:
            if segment_distance(cx, cy, a, b) < clearance:
                return True
        # A segment that passes through the rectangle between the corners.
        for t in (0.25, 0.5, 0.75):
            sx, sy = a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t
            if rect_[0] <= sx <= rect_[2] and rect_[1] <= sy <= rect_[3]:
                return True
    return False


def free_of_buildings(rect_, order):
    for x, y in order:
        for taken in (model_rect(x, y), label_rect(x, y), bubble_rect(x, y)):
            if overlaps(rect_, taken, 0.05):
                return False
    return True


def place_decorations(rng, kinds, order, points, spots):
    decorations = []
    taken = []
    for index in range(11):
        art, size, ground = kinds[index % len(kinds)]
        for _ in range(5000):
            if ground == "grass":
                x, y = rng.uniform(-3.2, 3.2), rng.uniform(-4.3, 4.3)
                ok = inside(x, y, 3.3, 4.5)
            else:
                angle = rng.uniform(0, 2 * math.pi)
                x, y = 3.85 * math.cos(angle), 0.15 + 4.95 * math.sin(angle)
                ok = not inside(x, y, 3.55, 4.75)
            r = decoration_rect(x, y, size)
            if not ok or not free_of_buildings(r, order) or rect_near_path(r, points, 0.3):
                continue
            if any(overlaps(r, other, 0.1) for other in taken):
                continue
            if any(overlaps(r, (sx - 0.45, sy - 0.2, sx + 0.45, sy + 0.7), 0.05) for sx, sy in spots):
                continue
            decorations.append({"art": art, "position": {"x": round(x, 2), "y": round(y, 2)}, "size": size})
            taken.append(r)
            break
    return decorations


def villager_spots(rng, order, points):
    spots = []
    for a, b in zip(points[::2], points[1::2]):
        spots.append((round((a[0] + b[0]) / 2, 2), round((a[1] + b[1]) / 2, 2)))
    return spots[:5]


# The start view (presentation/world/GameplayWorld.cpp) shows the map between the prestige tracker and the
# menu from y = 4.9 down to y = -5.1; the double-profits boat stands over the lower left beach and the
# mini-game offers over the right one.
VIEW_TOP, VIEW_BOTTOM = 4.9, -5.1
COVERED = [(-4.5, -5.5, -2.1, -2.9), (2.6, -0.6, 4.5, 5.2)]


def in_view(r):
    return r[1] >= VIEW_BOTTOM and r[3] <= VIEW_TOP and not any(overlaps(r, c) for c in COVERED)


def treasure_spots(rng, order):
    """Chests (type 0) and animals (type 1) on the beach, clear of every building's pieces and of the
    interface over the map."""
    spots = []
    for kind, weight in ((0, 2), (0, 1), (1, 2), (1, 1), (0, 1)):
        for _ in range(5000):
            angle = rng.uniform(0, 2 * math.pi)
            x, y = 3.9 * math.cos(angle), 0.1 + 5.0 * math.sin(angle)
            r = (x - 0.45, y - 0.2, x + 0.45, y + 0.7)
            if not in_view(r) or not free_of_buildings(r, order) or any(math.hypot(x - sx, y - sy) < 1.4 for _, _, sx, sy in spots):
                continue
            spots.append((kind, weight, round(x, 2), round(y, 2)))
            break
    return spots


# ---------------------------------------------------------------- content


def write_json(path_, configs):
    lines = ",\n".join("    " + json.dumps(config, ensure_ascii=False) for config in configs)
    path_.write_text('{\n  "configs": [\n' + lines + "\n  ]\n}\n")


def main():
    generators = json.loads((ROOT / "content/generators.json").read_text())["configs"][:8]
    balance = json.loads((ROOT / "content/balance.json").read_text())
    records = balance["configs"][0]["generators"][:8]
    research = [c for c in json.loads((ROOT / "content/research.json").read_text())["configs"]
                if c["id"] < 638400000000011201]
    minirewards = [c for c in json.loads((ROOT / "content/minirewards.json").read_text())["configs"]
                   if c["class"] != "MiniRewardSpotsConfig"]
    first_research = {c["mod"]["generator"]: c for c in research
                      if c["id"] <= 638400000000011016 and c["type"] == 0}
    decor_written = set()
    for index, island in enumerate(ISLANDS):
        level = index + 1
        rng = random.Random(level * 7919)
        for slot, (key, title, description, shape, detail) in enumerate(island["buildings"] or []):
            gid = generator_id(index, slot)
            generators.append({"class": "GeneratorConfig", "id": gid, "name": f"Generator {title.lower()}",
                               "title": title, "description": description, "icon": f"generators/{key}",
                               "buyOrder": slot + 1, "buyPriceConfig": COINS, "currency": COINS,
                               "producedItem": COINS})
            buy, per_cycle, cycle, upgrade, growth = SLOTS[slot]
            records.append({"id": gid, "buyPriceAmount": buy, "upgradePriceAmount": upgrade,
                            "upgradePriceMultiplier": growth,
                            "productionPerCycle": round(per_cycle * island["cycle"], 4),
                            "productionTime": round(cycle * island["cycle"], 4)})
            palette = (island["walls"][slot % 3], island["roofs"][(slot * 2) % 3], island["accent"])
            for stage in (1, 2, 3):
                (ROOT / f"art/buildings/{key}_{stage}.svg").write_text(building_svg(shape, stage, palette, detail))
            (ROOT / f"art/icons/generators/{key}.svg").write_text(building_svg(shape, 3, palette, detail))
            tools = first_research[generator_id(0, slot)]
            for kind in (0, 1):
                template = next(c for c in research if c["id"] == tools["id"] + kind)
                entry = json.loads(json.dumps(template))
                entry["id"] = research_id(index, slot, kind)
                suffix = "tools" if kind == 0 else "storehouse"
                entry["name"] = f"Research {title.lower()} {'production' if kind == 0 else 'storehouse'}"
                entry["title"] = f"{title} {suffix}"
                if kind == 0:
                    entry["mod"]["generator"] = gid
                else:
                    entry["generatorConfig"] = gid
                entry["displayRequirement"]["requirements"][0]["config"] = gid
                research.append(entry)
        order = place_buildings(rng)
        points = walkway(order)
        spots = villager_spots(rng, order, points)
        treasures = treasure_spots(rng, order)
        decorations = place_decorations(rng, island["decor"], order, points, [(s[2], s[3]) for s in treasures])
        ground = f"island/ground_{level}" if island["ground"] else "island/ground"
        layout = {"class": "IslandLayoutConfig", "id": 638400000000007011 + index, "name": f"Island {island['name']}",
                  "level": level, "ground": ground,
                  "buildings": [{"generator": generator_id(index, slot), "position": {"x": round(x, 2), "y": round(y, 2)}}
                                for slot, (x, y) in enumerate(order)],
                  "spots": [{"x": x, "y": y} for x, y in spots],
                  "pathPoints": [{"x": x, "y": y} for x, y in points],
                  "decorations": decorations}
        write_json(ROOT / f"content/islands/level_{level:02d}.json", [layout])
        if island["ground"]:
            (ROOT / f"art/island/ground_{level}.svg").write_text(recolour_ground(island["ground"]))
        for art, _, _ in island["decor"]:
            name = art.split("/")[1]
            if name in DECOR_BODIES and name not in decor_written:
                (ROOT / f"art/decor/{name}.svg").write_text(decor_svg(name))
                decor_written.add(name)
        minirewards.append({"class": "MiniRewardSpotsConfig", "id": 638400000000017011 + index,
                            "name": f"Mini reward spots {island['name']}", "level": level,
                            "spots": [{"type": k, "weight": w, "x": x, "y": y} for k, w, x, y in treasures]})
    write_json(ROOT / "content/generators.json", generators)
    text = (ROOT / "content/balance.json").read_text()
    start = text.index('"generators": [')
    end = text.index('"generatorThresholds"')
    rows = ",\n       ".join(json.dumps(record) for record in records)
    text = text[:start] + '"generators": [\n       ' + rows + "],\n     " + text[end:]
    (ROOT / "content/balance.json").write_text(text)
    write_json(ROOT / "content/research.json", research)
    write_json(ROOT / "content/minirewards.json", minirewards)


if __name__ == "__main__":
    main()
