#pragma once
// Every picture of the game, by group. Each returns a finished canvas of the
// size its group has in the inventory.
#include <memory>
#include <string>

#include "tools/assetgen/Canvas.h"
#include "tools/assetgen/Inventory.h"

namespace assetgen {

using CanvasPtr = std::unique_ptr<Canvas>;
CanvasPtr newCanvas(PictureGroup group);

// Figurines: 0 is the empty place.
CanvasPtr figurine(int number, bool pop);
CanvasPtr figurineItem(int number);
CanvasPtr figurineTile(int number);
CanvasPtr characterCard(int number);

CanvasPtr stage(int number);
CanvasPtr stageItem(int number);
CanvasPtr stageTile(int number);

CanvasPtr cover(int number);  // 99: no music
CanvasPtr musicItem(int number);
CanvasPtr musicTile(int number);

CanvasPtr pack(int number);
CanvasPtr buyButton(bool canBuy, int price);  // "x price" beside a coin
CanvasPtr arrowLook(bool live);
CanvasPtr notGot();
CanvasPtr unlockButton(bool ready);                // not ready: the grey look before five copies
CanvasPtr advertButton(int language, bool ready);  // 0 Kor, 1 Eng, 2 Jpn
CanvasPtr guideFace(int expression);               // 1 or 2
CanvasPtr toyBubble(int toy, int state);           // 0 intact, 1 popped, 2 with a coin
CanvasPtr toySheet(int toy);                       // the board under toy 1 to 5's bubbles
CanvasPtr toyBackdrop();

CanvasPtr advertArt(int number);                // 1 to pt::kAdCreativeCount
CanvasPtr advertChip(const std::string& name);  // AdTag, AdRing, AdClose, AdCheck, AdBar

CanvasPtr shopBackdrop(bool purchase);
CanvasPtr packGlow();
CanvasPtr newSparkles();
CanvasPtr shopTile();
CanvasPtr pageBackground(int which);  // 0 the collection book, 1 the card page
CanvasPtr tileUnknown(int pack);
CanvasPtr cardBack(int pack);
CanvasPtr completeMark();
CanvasPtr speechBubble();

CanvasPtr titleBackground();
CanvasPtr logo();
CanvasPtr appIcon();
CanvasPtr interfacePart(const Asset& asset);

// Paints a canvas scaled into the box (x, y, w, h) of the target.
void paintScaled(cairo_t* target, const Canvas& source, double x, double y, double w, double h,
                 double alpha = 1.0);

}  // namespace assetgen
