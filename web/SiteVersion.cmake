# Writes the service worker with a version made of the site's files, so that a
# new build reaches players who have the old one kept (cmake -P, with SITE and TEMPLATE).
# The first visit keeps what starts the game; the batches of assets are kept as
# they come (sw.js), the names of them all from batches.json.
set(PLUMTIK_SITE_FILES index.html page.js batches.js export-worker.js plumtik.js plumtik.wasm assets.js assets.data
    batches.json manifest.webmanifest icon.png)
file(READ ${SITE}/batches.json batches)
string(JSON count LENGTH "${batches}")
math(EXPR last "${count} - 1")
set(PLUMTIK_SITE_BATCHES "")
foreach(i RANGE ${last})
  string(JSON data GET "${batches}" ${i} data)
  list(APPEND PLUMTIK_SITE_BATCHES ${data})
endforeach()
set(parts "")
foreach(name ${PLUMTIK_SITE_FILES} ${PLUMTIK_SITE_BATCHES})
  file(MD5 ${SITE}/${name} hash)
  string(APPEND parts ${hash})
endforeach()
list(TRANSFORM PLUMTIK_SITE_FILES REPLACE "(.+)" "\"\\1\"")
list(TRANSFORM PLUMTIK_SITE_BATCHES REPLACE "(.+)" "\"\\1\"")
list(JOIN PLUMTIK_SITE_FILES ", " PLUMTIK_SITE_FILES)
list(JOIN PLUMTIK_SITE_BATCHES ", " PLUMTIK_SITE_BATCHES)
string(MD5 PLUMTIK_SITE_VERSION "${parts}")
string(SUBSTRING ${PLUMTIK_SITE_VERSION} 0 12 PLUMTIK_SITE_VERSION)
configure_file(${TEMPLATE} ${SITE}/sw.js @ONLY)
