// The page's side of the module (linked in front of it): the saves in IndexedDB,
// the one line that tells the player what the page cannot do, the share sheet,
// the table saved as audio. page.js made Module before the module loaded.
Module.plumtikPage = (function () {
  var say = function (text) { if (Module.plumtikSay) Module.plumtikSay(text); };
  var saves = { mounted: false, syncing: false, again: false, broken: false };
  var loading = "Loading Plumtik Table…", invitation = "Touch the table to start the sound.";

  // Files written while a sync runs are in the next one, which starts as soon as it ends.
  function syncSaves() {
    if (!saves.mounted) return;
    if (saves.syncing) { saves.again = true; return; }
    saves.syncing = true;
    FS.syncfs(false, function (error) {
      saves.syncing = false;
      if (error) {
        saves.broken = true;
        say("The browser's storage refused the save (full?): playing on from memory; the last good save is kept.");
      } else if (saves.broken) {
        saves.broken = false;
        say("");
      }
      if (saves.again) { saves.again = false; syncSaves(); }
    });
  }

  function mountSaves() {
    FS.mkdir("/data");
    FS.mkdir("/cache");
    try {
      if (!window.indexedDB) throw new Error("no IndexedDB");
      FS.mount(IDBFS, {}, "/data");
    } catch (e) {
      say("This browser keeps no saves here (private mode?): playing from memory.");
      return;
    }
    addRunDependency("saves");
    FS.syncfs(true, function (error) {
      if (error) {
        say("This browser keeps no saves here (private mode?): playing from memory.");
      } else {
        saves.mounted = true;
      }
      removeRunDependency("saves");
    });
  }

  function bytesOf(path) {
    try { return FS.readFile(path); } catch (e) { return null; }
  }
  function baseName(path) { return path.split("/").pop(); }

  function download(bytes, name, type) {
    var url = URL.createObjectURL(new Blob([bytes], { type: type }));
    var a = document.createElement("a");
    a.href = url;
    a.download = name;
    document.body.appendChild(a);
    a.click();
    a.remove();
    setTimeout(function () { URL.revokeObjectURL(url); }, 10000);
  }

  // The Web Share API where the browser has it (a phone), else the picture as a download.
  function share(id, file, subject, text, link) {
    var ended = function (result, target) { Module._plumtikShareEnded(id, result, target); };
    var bytes = file ? bytesOf(file) : null;
    var data = { title: subject, text: text, url: link || undefined };
    if (bytes) data.files = [new File([bytes], baseName(file), { type: "image/png" })];
    if (navigator.share && (!navigator.canShare || navigator.canShare(data))) {
      navigator.share(data).then(function () { ended("Shared", "Web Share"); }, function (e) {
        ended(e && e.name === "AbortError" ? "Cancelled" : "Failed", "Web Share");
      });
    } else if (bytes) {
      download(bytes, baseName(file), "image/png");
      ended("Shared", "Download");
    } else {
      ended("Failed", "");
    }
  }

  // Every file under the saves' folder, by path: the export works on a copy of them.
  function savedFiles(dir, into) {
    FS.readdir(dir).forEach(function (name) {
      if (name === "." || name === "..") return;
      var path = dir + "/" + name;
      if (FS.isDir(FS.stat(path).mode)) savedFiles(path, into);
      else into[path] = FS.readFile(path);
    });
    return into;
  }

  // The table saved as audio in a worker of its own, then handed over as a download.
  // `record`, when the game hands one, is the table as it holds it now (the save
  // file's form), in place of the saved file.
  function saveAudio(id, minutes, record) {
    var name = "Plumtik Table.ogg";
    var ended = function (result) { ccall("plumtik_audio_saved", null, ["number", "string"], [id, result]); };
    var worker;
    try {
      worker = new Worker("export-worker.js");
    } catch (e) {
      ended("");
      return;
    }
    worker.onmessage = function (event) {
      if (event.data.log !== undefined) {
        console.log("export: " + event.data.log);
        return;
      }
      worker.terminate();
      if (event.data.bytes) {
        download(event.data.bytes, name, "audio/ogg");
        ended(name);
      } else {
        ended("");
      }
    };
    worker.onerror = function (event) {
      console.warn("the table could not be saved as audio: " + event.message);
      worker.terminate();
      ended("");
    };
    var files = savedFiles("/data", {});
    if (record) files[Module.plumtikDataDir + "plumtikdata.json"] = new TextEncoder().encode(record);
    worker.postMessage({ files: files, minutes: minutes, dataDir: Module.plumtikDataDir });
  }

  return {
    mountSaves: mountSaves,
    syncSaves: syncSaves,
    share: share,
    download: download,
    saveAudio: saveAudio,
    soundContext: null,
    started: function () {
      if (Module.plumtikStarted) Module.plumtikStarted();
      // A line about a problem stays; the loading line gives way to the invitation.
      if (Module.plumtikLine() !== loading) return;
      var context = Module.plumtikPage.soundContext;
      say(context && context.state !== "running" ? invitation : "");
    },
    soundStarted: function () {
      if (Module.plumtikLine() === invitation) say("");
    },
    failed: function (why) { say("The game could not start: " + why); },
  };
})();

// The page mounts the saves; the export worker (export-worker.js) brings its own copy.
if (!Module.plumtikWorker) {
  Module.preRun = (Module.preRun || []).concat([Module.plumtikPage.mountSaves]);
  // Leaving the page (closed, reloaded, sent to the background on a phone) syncs once more.
  window.addEventListener("pagehide", Module.plumtikPage.syncSaves);
  document.addEventListener("visibilitychange", function () {
    if (document.hidden) Module.plumtikPage.syncSaves();
  });
}
Module._plumtikShareEnded = function (id, result, target) {
  ccall("plumtik_share_ended", null, ["number", "string", "string"], [id, result, target]);
};

// SDL's sound calls back through this, which this emscripten leaves out.
var dynCall = function (signature, pointer, args) { return getWasmTableEntry(pointer).apply(null, args); };

// SDL's sound asks for this helper, which this emscripten does not have. Browsers
// let a page sound only after a touch, a click or a key: the first one starts it,
// and until then the page invites it.
var autoResumeAudioContext = function (context) {
  var events = ["pointerdown", "touchend", "mousedown", "keydown"];
  var resume = function () {
    if (context.state === "running") return;
    context.resume().then(function () {
      events.forEach(function (e) { document.removeEventListener(e, resume, true); });
      Module.plumtikPage.soundStarted();
    }, function () {});
  };
  events.forEach(function (e) { document.addEventListener(e, resume, true); });
  Module.plumtikPage.soundContext = context;
};
