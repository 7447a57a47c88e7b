// The served page in Debian's Chromium, as a phone shows it (390 x 844 CSS pixels at
// three pixels each, touch), and the game inside it: where its objects are, its state.
import { spawn } from "node:child_process";
import { createRequire } from "node:module";
import path from "node:path";
import { fileURLToPath } from "node:url";

const here = path.dirname(fileURLToPath(import.meta.url));
const build = process.env.PLUMTIK_WEB_BUILD;
const require = createRequire(path.join(build, "web-test") + "/");
const { chromium } = require("playwright-core");

export const phone = { width: 390, height: 844, scale: 3 };

// The site on a free port of localhost; resolves with its address once it listens.
export function serve() {
  const server = spawn("/usr/bin/python3", [path.join(here, "..", "serve.py"), path.join(build, "site"), "0"],
                       { env: { ...process.env, QUIET: "1" }, stdio: ["ignore", "pipe", "ignore"] });
  process.on("exit", () => server.kill());
  return new Promise((resolve, reject) => {
    server.stdout.on("data", (chunk) => {
      const m = /(http:\/\/127\.0\.0\.1:\d+\/)/.exec(String(chunk));
      if (m) resolve({ address: m[1], stop: () => server.kill() });
    });
    server.on("exit", (code) => reject(new Error("the server stopped: " + code)));
  });
}

// A browser with its own profile folder: closing it and opening the same folder
// again is a browser restart (IndexedDB and the service worker stay).
// `serviceWorkers: "block"` keeps every request within reach of page.route.
export async function openBrowser(profile, { script = null, serviceWorkers = "allow" } = {}) {
  const context = await chromium.launchPersistentContext(profile, {
    serviceWorkers,
    executablePath: "/usr/bin/chromium",
    args: [...(process.getuid() === 0 ? ["--no-sandbox"] : []), "--use-angle=swiftshader", "--enable-unsafe-swiftshader",
           "--autoplay-policy=user-gesture-required"],
    viewport: { width: phone.width, height: phone.height },
    deviceScaleFactor: phone.scale,
    hasTouch: true,
    isMobile: true,
  });
  if (script) await context.addInitScript(script);
  const page = context.pages()[0] || (await context.newPage());
  const problems = [], lines = [];
  page.on("console", (m) => {
    lines.push(m.text());
    if (m.type() === "error") problems.push(m.text());
  });
  page.on("pageerror", (e) => problems.push(e.message));
  return { context, page, problems, lines };
}

// Opens the game and waits for its first frame; resolves with the page's line then.
export async function start(page, address) {
  await page.goto(address);
  await page.waitForFunction(() => window.Module && Module.calledRun && typeof Module._plumtik_dump === "function",
                             null, { timeout: 60000 });
  await until(page, "UI");
  return page.textContent("#line");
}

export async function dump(page) {
  return JSON.parse(await page.evaluate(() => Module.ccall("plumtik_dump", "string", [], [])));
}

// The object's box in CSS pixels, once it is shown (null when it does not come within `ms`).
export async function until(page, objectPath, ms = 15000) {
  const end = Date.now() + ms;
  for (;;) {
    const box = await page.evaluate((p) => Module.ccall("plumtik_locate", "string", ["string"], [p]), objectPath);
    if (box) {
      const [x, y, width, height] = box.split(" ").map(Number);
      return { x, y, width, height };
    }
    if (Date.now() > end) return null;
    await page.waitForTimeout(100);
  }
}

// A finger on the object's middle, as a player taps it.
export async function tap(page, objectPath) {
  const box = await until(page, objectPath);
  if (!box) throw new Error(objectPath + " is not shown");
  await page.touchscreen.tap(box.x + box.width / 2, box.y + box.height / 2);
}

export function record(d) { return d.record; }
export function object(d, objectPath) { return d.objects.find((o) => o.path === objectPath); }

// The bytes that the page fetched before its first frame, by the browser's resource timing.
export async function firstFrameBytes(page) {
  return page.evaluate(() => performance.getEntriesByType("navigation").concat(performance.getEntriesByType("resource"))
    .filter((e) => e.startTime < Module.plumtikStartedAt).reduce((n, e) => n + (e.encodedBodySize || 0), 0));
}

// The loudest of the game's sound over `ms`, as RMS of what SDL hands the browser
// (0 while nothing sounds, or before the first touch started the sound).
export async function soundLevel(page, ms) {
  return page.evaluate(async (ms) => {
    const sdl = Module.SDL2;
    if (!sdl || !sdl.audio || !sdl.audio.scriptProcessorNode) return 0;
    if (!window.plumtikAnalyser) {
      window.plumtikAnalyser = sdl.audioContext.createAnalyser();
      window.plumtikAnalyser.fftSize = 2048;
      sdl.audio.scriptProcessorNode.connect(window.plumtikAnalyser);
    }
    const samples = new Float32Array(window.plumtikAnalyser.fftSize);
    let loudest = 0;
    for (const end = performance.now() + ms; performance.now() < end;) {
      window.plumtikAnalyser.getFloatTimeDomainData(samples);
      loudest = Math.max(loudest, Math.sqrt(samples.reduce((n, v) => n + v * v, 0) / samples.length));
      await new Promise((done) => setTimeout(done, 50));
    }
    return loudest;
  }, ms);
}
