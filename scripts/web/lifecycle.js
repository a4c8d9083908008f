// The browser build through a phone's day: the page hidden (another tab in front) pauses the game and its save
// reaches IndexedDB at once, the page shown again plays on, a reload with no network finds the game and its
// save (the service worker), and a restarted browser with the same profile finds the save again.
// Usage: node lifecycle.js <page address> <shots folder>.
const fs = require('fs');
const path = require('path');
const puppeteer = require('puppeteer-core');
const {fail, launch, readSave, watchConsole} = require('./browser');

const [address, shots] = process.argv.slice(2);
const profile = path.join(shots, 'profile');
const phone = {width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true};
// The privacy window's Accept button, in the page's pixels at this screen size.
const acceptPrivacy = {x: 272, y: 518};
// A file the service worker does not keep: asking for it offline must fail.
const unkeptFile = 'not-kept-offline.txt';
// The console of every page opened, checked for errors at the end.
const pageLogs = [];

const pause = (seconds) => new Promise((resolve) => setTimeout(resolve, seconds * 1000));

async function openGame(browser, name) {
    const page = (await browser.pages())[0] || (await browser.newPage());
    await page.setViewport(phone);
    pageLogs.push(watchConsole(page, path.join(shots, name + '.console.log'),
                               (message) => (message.location().url || '').endsWith(unkeptFile)));
    return page;
}

// Opens the page and waits for the game's first frame; returns the seconds that took.
async function start(page, load) {
    const begun = Date.now();
    await load();
    await page.waitForFunction(() => window.Browser && Browser.mainLoop.currentFrameNumber > 0, {timeout: 120000});
    return (Date.now() - begun) / 1000;
}

const frameNumber = (page) => page.evaluate(() => Browser.mainLoop.currentFrameNumber);

// The save as IndexedDB holds it (the copy a reload or a new browser reads back): its text and when it was written.
function storedSave(page) {
    return page.evaluate(() => new Promise((resolve) => {
        const opening = indexedDB.open('/data');
        opening.onerror = () => resolve(null);
        opening.onsuccess = () => {
            const database = opening.result;
            if (!database.objectStoreNames.contains('FILE_DATA')) return resolve(null);
            const reading = database.transaction('FILE_DATA').objectStore('FILE_DATA').get('/data/sv.data');
            reading.onerror = () => resolve(null);
            reading.onsuccess = () => {
                const entry = reading.result;
                resolve(entry ? {text: new TextDecoder().decode(entry.contents), time: Number(entry.timestamp)} : null);
            };
        };
    }));
}

// The save IndexedDB holds once one newer than the given time arrives, or null after the seconds given.
async function waitForSaveAfter(page, time, seconds) {
    const deadline = Date.now() + seconds * 1000;
    while (Date.now() < deadline) {
        const stored = await storedSave(page);
        if (stored && stored.time > time) return stored;
        await pause(0.1);
    }
    return null;
}

// Another tab in front hides the page as a phone's app switch does.
async function hide(browser, page) {
    const other = await browser.newPage();
    await other.bringToFront();
    await page.waitForFunction(() => document.visibilityState === 'hidden', {timeout: 10000});
    return other;
}

async function show(page, other) {
    await page.bringToFront();
    await other.close();
    await page.waitForFunction(() => document.visibilityState === 'visible', {timeout: 10000});
}

// Takes the network from the page and from its service worker (whose own requests the page's setting misses).
async function setOffline(browser, page, offline) {
    await page.setOfflineMode(offline);
    for (const target of browser.targets().filter((target) => target.type() === 'service_worker')) {
        const session = await target.createCDPSession();
        await session.send('Network.enable');
        await session.send('Network.emulateNetworkConditions',
                           {offline, latency: 0, downloadThroughput: -1, uploadThroughput: -1});
    }
}

// Hides the page and checks that the game saved at once, that the save reached IndexedDB and that the game
// stood still while hidden; shows it again and checks that it plays on.
async function hideAndComeBack(browser, page, round) {
    const before = await storedSave(page);
    const other = await hide(browser, page);
    const stored = await waitForSaveAfter(page, before ? before.time : 0, 5);
    if (!stored) fail(`round ${round}: hiding the page wrote no save to IndexedDB`);
    if (stored.text !== (await readSave(page))) fail(`round ${round}: IndexedDB holds another save than the game's`);
    const hiddenFrame = await frameNumber(page);
    await pause(3);
    if ((await frameNumber(page)) !== hiddenFrame) fail(`round ${round}: the game ran frames while the page was hidden`);
    if ((await storedSave(page)).time !== stored.time) fail(`round ${round}: the game wrote while the page was hidden`);
    await show(page, other);
    await page.waitForFunction((frame) => Browser.mainLoop.currentFrameNumber > frame + 30, {timeout: 10000},
                               hiddenFrame).catch(() => fail(`round ${round}: the game did not play on when shown`));
    return stored;
}

async function main() {
    fs.rmSync(profile, {recursive: true, force: true});
    let browser = await launch(puppeteer, {userDataDir: profile});
    let page = await openGame(browser, 'lifecycle');
    const firstFrame = await start(page, () => page.goto(address));
    console.log(`web lifecycle: the first frame came ${firstFrame.toFixed(1)} s after the page was asked for`);
    await pause(3);
    await page.touchscreen.tap(acceptPrivacy.x, acceptPrivacy.y);
    await pause(6);

    // Twice within seconds, so that no autosave (every 30 s) can stand in for the save that hiding makes.
    await hideAndComeBack(browser, page, 1);
    let saved = await hideAndComeBack(browser, page, 2);
    await page.screenshot({path: path.join(shots, 'lifecycle_shown_again.png')});

    // Offline: the service worker serves the page and the game's files.
    await page.waitForFunction(() => navigator.serviceWorker && navigator.serviceWorker.controller, {timeout: 30000})
        .catch(() => fail('no service worker took the page'));
    await setOffline(browser, page, true);
    const offlineFrame = await start(page, () => page.reload());
    const network = await page.evaluate((file) => fetch(file).then(() => 'reached', () => 'none'), unkeptFile);
    if (network !== 'none') fail('the page still reached the network in offline mode');
    if ((await readSave(page)) !== saved.text) fail('the save did not come back with no network');
    await pause(10);
    const playing = await frameNumber(page);
    await pause(1);
    if ((await frameNumber(page)) <= playing) fail('the game does not run with no network');
    await page.screenshot({path: path.join(shots, 'lifecycle_offline.png')});
    console.log(`web lifecycle: with no network the first frame came ${offlineFrame.toFixed(1)} s after the reload`);
    await setOffline(browser, page, false);

    // A browser closed and started again with the same profile: the save is read back from IndexedDB.
    const other = await hide(browser, page);
    await pause(1);
    saved = await storedSave(page);
    await other.close();
    await browser.close();
    browser = await launch(puppeteer, {userDataDir: profile});
    try {
        page = await openGame(browser, 'lifecycle_restarted');
        await start(page, () => page.goto(address));
        if ((await readSave(page)) !== saved.text) fail('the save did not survive a restarted browser');
        await pause(10);
        await page.screenshot({path: path.join(shots, 'lifecycle_restarted.png')});
        const problems = pageLogs.flatMap((log) => log.problems());
        if (problems.length) fail('the page reported errors:\n' + problems.join('\n'));
        console.log('web lifecycle: PASS');
    } finally {
        await browser.close();
    }
}

main().catch((error) => fail(error.stack || String(error)));
