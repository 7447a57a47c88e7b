// Saves the table as audio away from the page's frames: the same module and its
// assets, run with --export (as the desktop runs its own program) on a copy of the
// page's saves; the finished file goes back to the page, which hands it over.
self.onmessage = function (event) {
  var files = event.data.files, out = "/cache/soundscape.ogg";
  self.Module = {
    plumtikWorker: true,
    arguments: ["--export", out, "--minutes", String(event.data.minutes), "--data-dir", event.data.dataDir,
                "--cache-dir", "/cache"],
    preRun: [function () {
      // The whole set, not only the first package: the table's sounds are in the batches.
      addRunDependency("batches");
      plumtikBatches.load(FS, function () {}, function () {}).then(function () {
        removeRunDependency("batches");
      }, function (e) {
        postMessage({ log: "the game's files did not load: " + e });
        postMessage({ bytes: null });
      });
      FS.mkdirTree("/cache");
      Object.keys(files).forEach(function (path) {
        FS.mkdirTree(path.substring(0, path.lastIndexOf("/")) || "/");
        FS.writeFile(path, files[path]);
      });
    }],
    print: function (text) { postMessage({ log: text }); },
    printErr: function (text) { postMessage({ log: text }); },
    postRun: [function () {
      var bytes = null;
      try { bytes = FS.readFile(out); } catch (e) {}
      postMessage({ bytes: bytes }, bytes ? [bytes.buffer] : []);
    }],
    onAbort: function () { postMessage({ bytes: null }); },
  };
  importScripts("batches.js", "assets.js", "plumtik.js");
};
