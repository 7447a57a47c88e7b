#!/usr/bin/env python3
# The page's fonts: Noto Sans CJK KR, regular and bold, cut down to the characters
# that the game's sources write (its texts in three languages) and printable ASCII,
# about 365 KB a face instead of 20 MB.
# Usage: subset_fonts.py SOURCE_DIR OUT_DIR REGULAR.ttc:INDEX BOLD.ttc:INDEX
import pathlib
import sys

from fontTools import subset

source, out = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2])
chars = {chr(c) for c in range(0x20, 0x7F)}
chars |= {"\u2026", "\u00d7", "\u2022", "\u00b7"}
# The probe that the font must cover (platform/sdl/Fonts.h).
chars |= {"\uAC00", "\uD55C", "\u3042", "\u30A2", "\u6F22"}
for path in sorted(source.glob("game/**/*")):
    if path.suffix in (".cpp", ".h"):
        chars |= set(path.read_text(encoding="utf-8"))
chars = "".join(sorted(c for c in chars if c >= " "))
out.mkdir(parents=True, exist_ok=True)
for face, spec in (("regular", sys.argv[3]), ("bold", sys.argv[4])):
    file, index = spec.rsplit(":", 1)
    options = subset.Options()
    options.font_number = int(index)
    options.layout_features = ["*"]
    options.name_IDs = ["*"]
    options.notdef_outline = True
    font = subset.load_font(file, options)
    subsetter = subset.Subsetter(options)
    subsetter.populate(text=chars)
    subsetter.subset(font)
    subset.save_font(font, str(out / f"{face}.otf"), options)
