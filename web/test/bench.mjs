// The browser build's figures (docs/web.md), reported, never asserted: the sizes of
// the module and its data (gzip too), the bytes fetched and the time before the
// first frame and until every batch of assets is in (on localhost and on an
// emulated phone's network), the frame time and main-thread load of a full table at
// a phone's size with each renderer, and "save as audio" in the worker against the
// desktop's own export. Run: web/test/run.sh BUILD DESKTOP_BUILD --bench
import { execFileSync } from "node:child_process";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import zlib from "node:zlib";

import { dump, firstFrameBytes, openBrowser, serve, start } from "./page.mjs";

const build = process.env.PLUMTIK_WEB_BUILD;
const site = path.join(build, "site");
const mb = (n) => (n / 1e6).toFixed(2) + " MB";

const batches = JSON.parse(fs.readFileSync(path.join(site, "batches.json"))).map((b) => b.data);
for (const name of ["plumtik.wasm", "plumtik.js", "assets.data", ...batches, "fonts/regular.otf"]) {
  const bytes = fs.readFileSync(path.join(site, name));
  console.log(`${name}: ${mb(bytes.length)}, gzip ${mb(zlib.gzipSync(bytes, { level: 9 }).length)}`);
}

const server = await serve();
const folder = fs.mkdtempSync(path.join(os.tmpdir(), "plumtik-bench-"));
let browser = await openBrowser(folder);
try {
  let page = browser.page;
  // A first visit on localhost, then on a phone's network as Chromium emulates it
  // (each in a profile of its own: nothing kept from before; without the service
  // worker, whose own fetches the emulation would not slow down).
  for (const [name, link] of [["localhost", null], ["10 Mbit/s, 40 ms", { latency: 40, bytesPerSecond: 10e6 / 8 }]]) {
    const other = fs.mkdtempSync(path.join(os.tmpdir(), "plumtik-bench-link-"));
    const b = await openBrowser(other, { serviceWorkers: "block" });
    try {
      if (link) {
        const cdp = await b.context.newCDPSession(b.page);
        await cdp.send("Network.enable");
        await cdp.send("Network.emulateNetworkConditions", { offline: false, latency: link.latency,
          downloadThroughput: link.bytesPerSecond, uploadThroughput: link.bytesPerSecond });
      }
      await start(b.page, server.address);
      const bytes = await firstFrameBytes(b.page);
      await b.page.waitForFunction(() => Module.plumtikAllIn, null, { timeout: 300000 });
      const t = await b.page.evaluate(() => [Module.plumtikStartedAt, Module.plumtikAllInAt]);
      const all = await b.page.evaluate(() => performance.getEntriesByType("navigation")
        .concat(performance.getEntriesByType("resource")).reduce((n, e) => n + (e.encodedBodySize || 0), 0));
      console.log(`${name}: first frame ${(t[0] / 1000).toFixed(2)} s after navigation, ${mb(bytes)} fetched before it; ` +
                  `everything in at ${(t[1] / 1000).toFixed(2)} s, ${mb(all)} fetched by then`);
    } finally {
      await b.context.close();
      fs.rmSync(other, { recursive: true, force: true });
    }
  }
  await start(page, server.address);

  // A full table: six figurines, a stage and a music, written as the save, then the page again.
  const record = (await dump(page)).record;
  Object.assign(record, { Tutorial: true, Tutorial2: true, Tutorial3: true, Language: "Eng",
                          Slot: ["", "D25", "D26", "D27", "D28", "D29", "D30", "B05", "C05"] });
  for (const d of [25, 26, 27, 28, 29, 30]) record.DGet[d] = 1;
  record.BGet[5] = record.CGet[5] = 1;
  await page.evaluate((text) => new Promise((done) => {
    FS.writeFile(Module.plumtikDataDir + "plumtikdata.json", text);
    FS.syncfs(false, done);
  }), JSON.stringify(record));
  for (const renderer of ["gpu", "software"]) {
    await start(page, `${server.address}?renderer=${renderer}`);
    await page.waitForTimeout(4000);  // the title goes, the table settles
    const at = async () => page.evaluate(() => [performance.now(), ...Module.ccall("plumtik_load", "string", [], []).split(" ").map(Number)]);
    const [t0, p0, b0] = await at();
    await page.waitForTimeout(10000);
    const [t1, p1, b1] = await at();
    const seconds = (t1 - t0) / 1000;
    console.log(`full table, ${renderer}: ${((p1 - p0) / seconds).toFixed(1)} passes/s, ` +
                `${((b1 - b0) / (p1 - p0) * 1000).toFixed(2)} ms a pass, main thread ${((b1 - b0) / seconds * 100).toFixed(1)} % busy`);
  }

  // Five minutes of the full table as audio: in the page's worker, and by the desktop.
  let t = Date.now();
  const downloading = page.waitForEvent("download", { timeout: 300000 });
  await page.evaluate(() => Module.plumtikPage.saveAudio(0, 5));
  await downloading;
  const worker = (Date.now() - t) / 1000;
  const data = fs.mkdtempSync(path.join(os.tmpdir(), "plumtik-bench-desk-"));
  fs.writeFileSync(path.join(data, "deskplumtikdata.json"), JSON.stringify(record));
  t = Date.now();
  execFileSync(process.env.PLUMTIK_DESKTOP, ["--export", path.join(data, "out.ogg"), "--minutes", "5",
                                              "--data-dir", path.join(data, "desk")], { stdio: "ignore" });
  const desktop = (Date.now() - t) / 1000;
  fs.rmSync(data, { recursive: true, force: true });
  console.log(`five minutes as audio: ${worker.toFixed(1)} s in the page's worker (assets loaded there included), ` +
              `${desktop.toFixed(1)} s by the desktop's export`);
} finally {
  await browser.context.close();
  server.stop();
  fs.rmSync(folder, { recursive: true, force: true });
}
