// The page: the one status line, the download's progress bar, the module and its
// assets, the service worker that keeps them for an offline visit.
(function () {
  var line = document.getElementById("line");
  var progress = document.getElementById("progress");
  function say(text) { line.textContent = text; }

  // Only the seed (?seed=N: the same game again, as on the desktop) and the renderer
  // (?renderer=software|gpu) come from the address.
  var query = new URLSearchParams(location.search), args = [];
  if (/^\d+$/.test(query.get("seed") || "")) args.push("--seed", query.get("seed"));
  if (/^(software|gpu|auto)$/.test(query.get("renderer") || "")) args.push("--renderer", query.get("renderer"));
  window.Module = {
    canvas: document.getElementById("canvas"),
    arguments: args,
    plumtikSay: say,
    plumtikLine: function () { return line.textContent; },
    plumtikStarted: function () {
      started = true;
      Module.plumtikStartedAt = performance.now();
    },
    print: function (text) { console.log(text); },
    printErr: function (text) { console.warn(text); },
    setStatus: function (text) {
      var m = /\((\d+)\/(\d+)\)/.exec(text);
      if (m) progress.style.width = (100 * Number(m[1]) / Math.max(1, Number(m[2]))) + "%";
      if (!text) progress.style.width = "0";
    },
    onAbort: function (why) { say("The game stopped: " + why + ". Reload the page to play again."); },
  };
  // Before the game runs, anything that fails is a file that did not come.
  var started = false;
  window.addEventListener("error", function (e) {
    if (!started) say("The game's files did not load: check the network, then reload the page.");
  }, true);
  window.addEventListener("unhandledrejection", function () {
    if (!started) say("The game's files did not load: check the network, then reload the page.");
  });

  // Kept for an offline visit. A newer version, once kept whole, takes over and says so.
  if ("serviceWorker" in navigator) {
    var hadOne = !!navigator.serviceWorker.controller;
    navigator.serviceWorker.addEventListener("controllerchange", function () {
      if (hadOne) say("A new version of the game is ready: reload the page to play it.");
      hadOne = true;
    });
    navigator.serviceWorker.register("sw.js").catch(function () {});
  }

  function load(src) {
    var s = document.createElement("script");
    s.src = src;
    s.async = false;
    document.body.appendChild(s);
  }
  load("assets.js");
  load("plumtik.js");
})();
