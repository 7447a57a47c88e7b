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
      keepForOffline();
      loadTheRest();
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
  // Registered once the title is up, so that what the worker keeps comes from the
  // browser's cache instead of the network a second time while the page loads.
  function keepForOffline() {
    if (!("serviceWorker" in navigator)) return;
    var hadOne = !!navigator.serviceWorker.controller;
    navigator.serviceWorker.addEventListener("controllerchange", function () {
      if (hadOne) say("A new version of the game is ready: reload the page to play it.");
      hadOne = true;
    });
    navigator.serviceWorker.register("sw.js").catch(function () {});
  }

  // The title is up: the rest of the assets come in batches behind it, the bar
  // showing how far, and each goes to the game as it lands (a picture still to
  // come shows once it is there, a sound plays once it is). Kept for an offline
  // visit once all are in.
  // The line says so too, unless it has something else to say (the sound's invitation, a problem).
  var rest = "Loading the game's pictures and sounds…";
  function sayRest(text) {
    if (!line.textContent || line.textContent.indexOf(rest) === 0) say(text);
  }
  function loadTheRest() {
    progress.style.width = "0";
    plumtikBatches.load(FS, function (bytes, total) {
      var share = 100 * bytes / Math.max(1, total);
      progress.style.width = share + "%";
      sayRest(rest + " " + Math.floor(share) + " %");
    }, function () {
      Module.ccall("plumtik_files_arrived", null, [], []);
    }).then(function () {
      progress.style.width = "0";
      sayRest("");
      Module.plumtikAllIn = true;
      Module.plumtikAllInAt = performance.now();
      return keepBatches();
    }).then(function (kept) {
      Module.plumtikKept = kept;
    }, function (e) {
      console.warn("the game's files: " + e);
      say("Some of the game's files did not load: check the network, then reload the page.");
    });
  }

  // Asks the service worker to keep every batch; resolves with whether it did.
  function keepBatches() {
    if (!("serviceWorker" in navigator)) return Promise.resolve(false);
    return navigator.serviceWorker.ready.then(function (registration) {
      return new Promise(function (resolve) {
        var channel = new MessageChannel();
        channel.port1.onmessage = function (event) { resolve(event.data === "kept"); };
        registration.active.postMessage("keep batches", [channel.port2]);
      });
    });
  }

  function load(src) {
    var s = document.createElement("script");
    s.src = src;
    s.async = false;
    document.body.appendChild(s);
  }
  load("batches.js");
  load("assets.js");
  load("plumtik.js");
})();
