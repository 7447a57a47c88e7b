// The game in Debian's Chromium at a phone's size with touch, against the served
// build: a new player through the tutorial's first run, a pack bought and opened,
// the book showing it; the coins and the item kept across a reload and a browser
// restart; the screens close to the desktop's headless ones; no error in the
// console; the table saved as audio; a second visit without the network.
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import { after, before, test } from "node:test";

import { dump, firstFrameBytes, object, openBrowser, phone, serve, soundLevel, start, tap, until } from "./page.mjs";

const build = process.env.PLUMTIK_WEB_BUILD;
const shots = path.join(build, "web-test", "shots");
const profile = fs.mkdtempSync(path.join(os.tmpdir(), "plumtik-web-"));
let server, browser;

// One list of steps for the page and for the desktop's script driver: a tap, a wait,
// a screenshot. The same seed gives both the same draws.
const seed = 5;
const next = [["tap", "UI/Tutorial/Speech/next"], ["wait", 2.5]];
const firstRun = [
  ["wait", 3.5], ["shot", "title"],
  ["tap", "UI/Tutorial/Page1/Eng"], ["wait", 0.5], ["tap", "UI/Tutorial/Page1/Done"], ["wait", 1.5],
  ...next, ...next, ...next, ...next, ...next, ...next, ["wait", 0.5], ["shot", "table"],
];
const buy = [
  ["tap", "UI/Navigation/ShopButton"], ["wait", 0.5], ["tap", "Shop/Packs/Pack01"], ["wait", 0.5], ["shot", "shop"],
  ["tap", "Shop/BuyPage/BuyButton"], ["wait", 2.3], ["tap", "Shop/BuyPage/TouchA"], ["wait", 0.8],
  ["tap", "Shop/BuyPage/TouchB"], ["wait", 1.5], ["shot", "opening"],
  ["tap", "Shop/BuyPage/CheckPage/Window/OK"], ["wait", 1.3], ["tap", "Shop/BuyPage/BackButton"], ["wait", 0.5],
  ["tap", "Shop/shopBack"], ["wait", 2.5],
];
// Leaving the shop opens the tutorial's table run: four lines to its end.
const tableRun = [...next, ...next, ...next, ...next];

async function play(page, steps, name) {
  for (const [kind, what] of steps) {
    if (kind === "tap") await tap(page, what);
    else if (kind === "wait") await page.waitForTimeout(what * 1000);
    else await page.locator("#canvas").screenshot({ path: path.join(shots, `${name}-${what}.png`) });
  }
}

function desktopScript(steps, name) {
  return steps.map(([kind, what]) => kind === "shot" ? `shot ${path.join(shots, `${name}-${what}-desktop.png`)}`
                                                     : `${kind} ${what}`).join("\n") + "\n";
}

// The items of each kind that the record holds at least one copy of.
function held(record) {
  const out = [];
  for (const kind of ["B", "C", "D"]) record[kind + "Get"].forEach((n, i) => { if (n > 0) out.push(kind + String(i).padStart(2, "0")); });
  return out;
}

before(async () => {
  fs.rmSync(shots, { recursive: true, force: true });
  fs.mkdirSync(shots, { recursive: true });
  server = await serve();
  browser = await openBrowser(profile);
});

after(async () => {
  if (browser) await browser.context.close();
  if (server) server.stop();
  fs.rmSync(profile, { recursive: true, force: true });
});

let bought;  // the item that the pack brought, and the coins left

test("a new player goes through the tutorial's first run, buys and opens a pack, and the book shows it", async () => {
  const { page } = browser;
  await start(page, `${server.address}?seed=${seed}`);
  await play(page, firstRun, "web");
  let d = await dump(page);
  assert.equal(d.record.Language, "Eng");
  assert.equal(d.record.Tutorial, true, "the first run ends");
  assert.equal(d.record.Coin, 20, "the gift");
  assert.deepEqual(held(d.record), []);

  await play(page, buy, "web");
  d = await dump(page);
  assert.equal(d.record.Tutorial2, true, "the pack's opening");
  const items = held(d.record);
  assert.equal(items.length, 1, "one item from the pack: " + items);
  assert.ok(d.record.Coin < 20, "the pack was paid for");
  bought = { item: items[0], coins: d.record.Coin };
  await play(page, tableRun, "web");
  assert.equal((await dump(page)).record.Tutorial3, true, "the table run ends");

  await tap(page, "UI/Navigation/CollectButton");
  await page.waitForTimeout(800);
  await page.locator("#canvas").screenshot({ path: path.join(shots, "web-book.png") });
  d = await dump(page);
  // A stage's tile sits on the book's first page, a music's and a figurine's on their pack's.
  const tile = bought.item[0] === "B" ? `Collection/Book/collector/${bought.item}`
                                      : `Collection/Book/collector/B01/${bought.item}`;
  const sprite = { B: "Col_" + bought.item.slice(1), C: bought.item, D: "Col_C" + bought.item }[bought.item[0]];
  assert.equal(object(d, tile)?.sprite, sprite, "the book shows " + bought.item);
});

test("the title comes after at most 5 MB, the rest behind it, and every batch is kept", async () => {
  const { page } = browser;
  const bytes = await firstFrameBytes(page);
  assert.ok(bytes <= 5e6, `${(bytes / 1e6).toFixed(2)} MB before the first frame`);
  await page.waitForFunction(() => Module.plumtikAllIn, null, { timeout: 60000 });
  assert.equal(await page.evaluate(() => Module.ccall("plumtik_still_coming", "number", [], [])), 0);
  await page.waitForFunction(() => Module.plumtikKept !== undefined, null, { timeout: 60000 });
  assert.equal(await page.evaluate(() => Module.plumtikKept), true, "the service worker kept every batch");
});

test("a reload and a browser restart keep the coins and the item", async () => {
  assert.ok(bought, "needs the purchase");
  await browser.page.reload();
  await start(browser.page, server.address);
  let d = await dump(browser.page);
  assert.equal(d.record.Coin, bought.coins);
  assert.deepEqual(held(d.record), [bought.item]);

  await browser.context.close();
  browser = await openBrowser(profile);
  await start(browser.page, server.address);
  d = await dump(browser.page);
  assert.equal(d.record.Coin, bought.coins);
  assert.deepEqual(held(d.record), [bought.item]);
  assert.deepEqual(browser.problems, [], "the console is without errors");
});

test("the table saved as audio comes as a download, made in a worker", async () => {
  const { page } = browser;
  const panel = "Main/Volume/VolumePanel/Window/";
  await page.waitForTimeout(3500);  // the title goes
  await tap(page, "Main/VolumeButton");
  await page.waitForTimeout(300);
  const downloading = page.waitForEvent("download", { timeout: 120000 });
  await tap(page, panel + "SaveAudio");
  const file = await downloading.catch((e) => {
    throw new Error(e.message + "\n" + browser.lines.filter((l) => l.startsWith("export")).slice(-10).join("\n"));
  });
  assert.equal(file.suggestedFilename(), "Plumtik Table.ogg");
  const bytes = fs.readFileSync(await file.path());
  assert.equal(bytes.subarray(0, 4).toString(), "OggS");
  const head = bytes.indexOf("OpusHead");
  assert.ok(head > 0, "Ogg Opus");
  // The last page's granule position is the count of frames after the encoder's
  // pre-skip: five minutes at 48 kHz.
  const last = bytes.lastIndexOf("OggS");
  const preSkip = bytes.readUInt16LE(head + 10);
  assert.equal(Number(bytes.readBigInt64LE(last + 6)) - preSkip, 300 * 48000, "five minutes");
  await page.waitForTimeout(300);
  assert.notEqual(object(await dump(page), panel + "SaveAudioStatus").label, "Saving…");
  await tap(page, panel + "Close");
});

test("a second visit starts without the network", async () => {
  const { context, page } = browser;
  await page.evaluate(() => navigator.serviceWorker.ready);
  await context.setOffline(true);
  try {
    const line = await start(page, server.address);
    assert.ok(!/did not load/.test(line), line);
    assert.equal((await dump(page)).record.Coin, bought.coins);
    await page.waitForFunction(() => Module.plumtikAllIn, null, { timeout: 30000 });  // the batches too
    assert.ok(!/did not load/.test(await page.textContent("#line")));
  } finally {
    await context.setOffline(false);
  }
});

// The fraction of pixels that differ by more than a little in any channel, measured in the page.
async function difference(page, a, b) {
  const url = (file) => "data:image/png;base64," + fs.readFileSync(file).toString("base64");
  return page.evaluate(async ([a, b]) => {
    const pixels = async (src) => {
      const image = await createImageBitmap(await (await fetch(src)).blob());
      const canvas = new OffscreenCanvas(image.width, image.height);
      const g = canvas.getContext("2d");
      g.drawImage(image, 0, 0);
      return g.getImageData(0, 0, image.width, image.height);
    };
    const [x, y] = [await pixels(a), await pixels(b)];
    if (x.width !== y.width || x.height !== y.height) return 1;
    let off = 0;
    for (let i = 0; i < x.data.length; i += 4)
      if (Math.max(Math.abs(x.data[i] - y.data[i]), Math.abs(x.data[i + 1] - y.data[i + 1]),
                   Math.abs(x.data[i + 2] - y.data[i + 2])) > 48) off++;
    return off / (x.width * x.height);
  }, [url(a), url(b)]);
}

test("the page's screens match the desktop's headless ones", async () => {
  const data = fs.mkdtempSync(path.join(os.tmpdir(), "plumtik-desk-"));
  try {
    execFileSync(process.env.PLUMTIK_DESKTOP, ["--headless", "--size", `${phone.width * phone.scale}x${phone.height * phone.scale}`,
                                               "--seed", String(seed), "--data-dir", data, "--cache-dir", data,
                                               "--script", "-"],
                 { input: desktopScript([...firstRun, ...buy], "web"), stdio: ["pipe", "ignore", "inherit"] });
  } finally {
    fs.rmSync(data, { recursive: true, force: true });
  }
  for (const name of ["title", "table", "shop", "opening"]) {
    const off = await difference(browser.page, path.join(shots, `web-${name}.png`), path.join(shots, `web-${name}-desktop.png`));
    assert.ok(off < 0.02, `${name}: ${(off * 100).toFixed(2)} % of the pixels differ`);
  }
});

// What the page cannot do, said in one line while the game plays on from memory
// (or, without its files, instead of a blank page).
test("no network, blocked or full storage: one line on the page, never a blank one", async () => {
  const cases = [
    { name: "the network gone after the page came", lost: "**/assets.data", line: /did not load/, plays: false },
    // Without the service worker, whose own fetches the page's route would not see.
    { name: "the network gone after the title came", lost: "**/items.data", line: /Some of the game's files did not load/,
      plays: true, worker: "block" },
    { name: "IndexedDB blocked (private mode)", script: () => { delete window.indexedDB; },
      line: /keeps no saves/, plays: true },
    { name: "the storage full", line: /refused the save/, plays: true,
      script: () => {
        IDBObjectStore.prototype.put = function () { throw new DOMException("full", "QuotaExceededError"); };
      } },
  ];
  for (const c of cases) {
    const folder = fs.mkdtempSync(path.join(os.tmpdir(), "plumtik-bad-"));
    const b = await openBrowser(folder, { script: c.script, serviceWorkers: c.worker || "allow" });
    if (c.lost) await b.page.route(c.lost, (route) => route.abort("internetdisconnected"));
    try {
      if (c.plays) {
        await start(b.page, server.address);
        await b.page.waitForTimeout(3500);
        await tap(b.page, "UI/Tutorial/Page1/Eng");  // a save
        await tap(b.page, "UI/Tutorial/Page1/Done");
        await b.page.waitForTimeout(1000);
        assert.equal((await dump(b.page)).record.Language, "Eng", c.name + ": plays on from memory");
      } else {
        await b.page.goto(server.address);
        await b.page.waitForTimeout(2000);
      }
      assert.match(await b.page.textContent("#line"), c.line, c.name);
    } finally {
      await b.context.close();
      fs.rmSync(folder, { recursive: true, force: true });
    }
  }
});

// A player faster than the network: the rest of the set held back while a table of
// figurines plays behind the title and the shop opens right after it. Nothing
// breaks meanwhile; once the batches land the pictures show and the table sounds.
test("play goes on while the files still come, and what comes late shows and sounds", async () => {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), "plumtik-late-"));
  const b = await openBrowser(folder, { serviceWorkers: "block" });
  try {
    const { page } = b;
    await start(page, server.address);
    await page.waitForFunction(() => Module.plumtikAllIn, null, { timeout: 60000 });
    const record = (await dump(page)).record;
    Object.assign(record, { Tutorial: true, Tutorial2: true, Tutorial3: true, Language: "Eng",
                            Slot: ["", "D25", "D26", "", "", "", "", "B05", "C05"] });
    record.DGet[25] = record.DGet[26] = record.BGet[5] = record.CGet[5] = 1;
    await page.evaluate((text) => new Promise((done) => {
      FS.writeFile(Module.plumtikDataDir + "plumtikdata.json", text);
      FS.syncfs(false, done);
    }), JSON.stringify(record));

    // Each batch waits until they are let through (they are fetched one after the other).
    let letThrough;
    const through = new Promise((resolve) => { letThrough = resolve; });
    await page.route(/\/(pages|items|sounds)\.data$/, (route) => through.then(() => route.continue()));
    await start(page, server.address);
    await page.waitForTimeout(3500);  // the title goes
    await tap(page, "UI/Navigation/ShopButton");
    assert.ok(await until(page, "Shop/Packs/Pack01"), "the shop opens");
    const coming = await page.evaluate(() => Module.ccall("plumtik_still_coming", "number", [], []));
    assert.ok(coming > 0, "pictures and sounds still to come: " + coming);
    const quiet = await soundLevel(page, 1000);  // the first tap started the sound: none of it has come
    const pack = await until(page, "Shop/Packs/Pack01");
    const before = await page.screenshot({ clip: pack });
    await page.locator("#canvas").screenshot({ path: path.join(shots, "web-shop-held.png") });
    assert.ok(!(await page.evaluate(() => Module.plumtikAllIn)));

    letThrough();
    await page.waitForFunction(() => Module.plumtikAllIn, null, { timeout: 60000 });
    assert.equal(await page.evaluate(() => Module.ccall("plumtik_still_coming", "number", [], [])), 0);
    await page.waitForTimeout(500);
    await page.locator("#canvas").screenshot({ path: path.join(shots, "web-shop-late.png") });
    assert.ok(!before.equals(await page.screenshot({ clip: pack })), "the pack's picture shows once it lands");
    await tap(page, "Shop/shopBack");
    await page.waitForTimeout(1000);
    const level = await soundLevel(page, 1500);
    assert.ok(quiet < 0.001 && level > 10 * Math.max(quiet, 0.001),
              `the table sounds once its files land: ${quiet.toFixed(4)} before, ${level.toFixed(4)} after`);
    assert.deepEqual(b.problems, [], "the console is without errors");
  } finally {
    await b.context.close();
    fs.rmSync(folder, { recursive: true, force: true });
  }
});
