#pragma once
// What the page gives the game in place of the desktop's services: addresses
// opened in a new tab, the clipboard, the share sheet (the Web Share API where
// the browser has it, else a download), the table saved as audio (rendered in a
// Web Worker and handed over as a download), and the saves kept in IndexedDB,
// synced as soon as each is written (page/shell.js does the syncing).
namespace pt {
class Scene;
}

namespace web {

void installPageServices(pt::Scene& scene);

}  // namespace web
