# Writes the page's service worker into the game's folder (cmake -DSOURCE=<web> -DGAME=<game folder> -P
# ServiceWorker.cmake), its cache named from the contents of the worker and of every file it keeps, so that
# each changed build replaces the cache.
file(SHA256 ${SOURCE}/service-worker.js contents)
foreach(file index.html pelloran.js pelloran.wasm pelloran.data)
    file(SHA256 ${GAME}/${file} hash)
    string(APPEND contents ${hash})
endforeach()
string(SHA256 version ${contents})
string(SUBSTRING ${version} 0 16 PELLORAN_WEB_VERSION)
configure_file(${SOURCE}/service-worker.js ${GAME}/service-worker.js @ONLY)
