# Writes the service worker with a version made of the site's files, so that a
# new build reaches players who have the old one kept (cmake -P, with SITE and TEMPLATE).
set(parts "")
foreach(name index.html page.js export-worker.js plumtik.js plumtik.wasm assets.js assets.data manifest.webmanifest icon.png)
  file(MD5 ${SITE}/${name} hash)
  string(APPEND parts ${hash})
endforeach()
string(MD5 PLUMTIK_SITE_VERSION "${parts}")
string(SUBSTRING ${PLUMTIK_SITE_VERSION} 0 12 PLUMTIK_SITE_VERSION)
configure_file(${TEMPLATE} ${SITE}/sw.js @ONLY)
