// The asset set's later batches (batches.json, written by the build): fetched one
// after the other, each written into the module's files as it lands. The page
// loads them once the title is up; the export worker before it starts.
var plumtikBatches = (function () {
  // The whole body, telling `progress` the bytes so far as they come.
  function fetchBytes(url, progress) {
    return fetch(url).then(function (response) {
      if (!response.ok) throw new Error(url + ": " + response.status);
      if (!response.body || !response.body.getReader)
        return response.arrayBuffer().then(function (b) { return new Uint8Array(b); });
      var reader = response.body.getReader(), parts = [], got = 0;
      function pump() {
        return reader.read().then(function (part) {
          if (part.done) {
            var whole = new Uint8Array(got), at = 0;
            parts.forEach(function (p) { whole.set(p, at); at += p.length; });
            return whole;
          }
          parts.push(part.value);
          got += part.value.length;
          progress(got);
          return pump();
        });
      }
      return pump();
    });
  }

  // Resolves once every batch is in FS's /assets; `progress(bytes, total)` as they
  // come, `landed()` after each batch. A batch that does not come whole rejects.
  function load(FS, progress, landed) {
    return fetchBytes("batches.json", function () {}).then(function (bytes) {
      var batches = JSON.parse(new TextDecoder().decode(bytes));
      var total = batches.reduce(function (n, b) { return n + b.bytes; }, 0), done = 0;
      progress(0, total);
      return batches.reduce(function (previous, batch) {
        return previous.then(function () {
          return fetchBytes(batch.data, function (n) { progress(done + n, total); });
        }).then(function (data) {
          if (data.length !== batch.bytes) throw new Error(batch.data + " came cut short");
          batch.files.forEach(function (f) { FS.writeFile("/assets/" + f[0], data.subarray(f[1], f[2])); });
          done += batch.bytes;
          landed();
        });
      }, Promise.resolve());
    });
  }
  return { load: load };
})();
