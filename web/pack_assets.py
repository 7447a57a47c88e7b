#!/usr/bin/env python3
# Splits the asset set for the page: a first package with what the title shows
# (its two pictures, the fonts and the set's index, preloaded by emscripten's
# file packager before the game starts), and the rest in batches that the page
# fetches one after the other once the title is up (page/batches.js): the pages'
# own pictures and sounds first, then the items' pictures, then the items' sounds.
# Usage: pack_assets.py ASSETS INDEX FONTS SITE
import json
import os
import re
import subprocess
import sys

assets, index, fonts, site = sys.argv[1:5]
title = {"TitleBG.webp", "Logo.webp"}
item = re.compile(r"^([BCD]\d\d|Col_)")

names = sorted(n for n in os.listdir(assets) if os.path.isfile(os.path.join(assets, n)) and n != "index.txt")
picture = lambda n: n.endswith((".webp", ".png"))
rest = [n for n in names if n not in title]
batches = [
    ("pages", [n for n in rest if not item.match(n)]),
    ("items", [n for n in rest if item.match(n) and picture(n)]),
    ("sounds", [n for n in rest if item.match(n) and not picture(n)]),
]
assert sum(len(files) for _, files in batches) == len(rest)

described = []
for name, files in batches:
    data, listing = bytearray(), []
    for n in files:
        with open(os.path.join(assets, n), "rb") as f:
            body = f.read()
        listing.append([n, len(data), len(data) + len(body)])
        data += body
    with open(os.path.join(site, name + ".data"), "wb") as f:
        f.write(data)
    described.append({"data": name + ".data", "bytes": len(data), "files": listing})
with open(os.path.join(site, "batches.json"), "w") as f:
    json.dump(described, f, separators=(",", ":"))

preload = [f"{os.path.join(assets, n)}@/assets/{n}" for n in sorted(title)]
preload += [f"{index}@/assets/index.txt", f"{fonts}@/fonts"]
subprocess.run(["/usr/share/emscripten/tools/file_packager", os.path.join(site, "assets.data"), "--preload", *preload,
                "--js-output=" + os.path.join(site, "assets.js")], check=True, stdout=subprocess.DEVNULL)
