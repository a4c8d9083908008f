// The page's side of the program, built into pelloran.js: the player's data folder lives on IndexedDB.

Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
    ENV.PELLORAN_DATA_DIR = '/data';
    FS.mkdir('/data');
    FS.mount(IDBFS, {}, '/data');
    // The game starts once the saved files are back in the folder.
    addRunDependency('pelloran-data');
    FS.syncfs(true, function (error) {
        if (error) console.error('pelloran: the saved data could not be read', error);
        removeRunDependency('pelloran-data');
    });
});

// Copies the files the game has written to IndexedDB (each write calls it); a write during a copy is copied
// after it, so the last one always arrives.
var persisting = false;
var persistAgain = false;
Module.persistDataFolder = function () {
    if (persisting) {
        persistAgain = true;
        return;
    }
    persisting = true;
    FS.syncfs(false, function (error) {
        if (error) console.error('pelloran: the data could not be saved', error);
        persisting = false;
        if (persistAgain) {
            persistAgain = false;
            Module.persistDataFolder();
        } else {
            Module.persistedCount = (Module.persistedCount || 0) + 1;
        }
    });
};

// A hidden, frozen or closing page runs no more frames: the game hears of it at once, pauses and saves, and
// the save is on its way to IndexedDB before the page stops. A page shown again resumes the game.
function tellTheGameThePageIs(hidden) {
    if (!runtimeInitialized) return;
    if (hidden) {
        Module._PelloranPageHidden();
    } else if (document.visibilityState === 'visible') {
        Module._PelloranPageShown();
    }
}
document.addEventListener('visibilitychange', function () {
    tellTheGameThePageIs(document.visibilityState === 'hidden');
});
document.addEventListener('freeze', function () { tellTheGameThePageIs(true); });
document.addEventListener('resume', function () { tellTheGameThePageIs(false); });
window.addEventListener('pagehide', function () { tellTheGameThePageIs(true); });
window.addEventListener('pageshow', function () { tellTheGameThePageIs(false); });
