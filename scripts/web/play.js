// The browser build as a phone's player meets it: the privacy window, the first island, a tap that buys a
// building, and a reload that finds the save. Usage: node play.js <page address> <shots folder>.
const fs = require('fs');
const path = require('path');
const puppeteer = require('puppeteer-core');
const {fail, launch, readSave, watchConsole} = require('./browser');

const [address, shots] = process.argv.slice(2);
const phone = {width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true};
// In the page's pixels at this screen size: the privacy window's Accept button, and the first building's buy
// marker on a new island.
const acceptPrivacy = {x: 272, y: 518};
const firstBuyMarker = {x: 303, y: 478};
const pause = (seconds) => new Promise((resolve) => setTimeout(resolve, seconds * 1000));

async function shoot(page, name) {
    const file = path.join(shots, name + '.png');
    await page.screenshot({path: file});
    return fs.readFileSync(file);
}

// How many buildings the save has bought.
function boughtBuildings(saveText) {
    if (!saveText) return 0;
    const generators = JSON.parse(saveText).generators;
    return Object.values((generators && generators.data) || {}).filter((building) => building.isBought).length;
}

async function start(page) {
    const begun = Date.now();
    await page.waitForFunction(() => window.Module && Module.started, {timeout: 120000});
    return (Date.now() - begun) / 1000;
}

async function main() {
    const browser = await launch(puppeteer);
    try {
        const page = await browser.newPage();
        await page.setViewport(phone);
        const pageLog = watchConsole(page, path.join(shots, 'console.log'));

        await page.goto(address);
        console.log(`web test: the game runs ${(await start(page)).toFixed(1)} s after the page opened`);
        await pause(3);
        await shoot(page, 'privacy');
        await page.touchscreen.tap(acceptPrivacy.x, acceptPrivacy.y);
        await pause(12);
        await shoot(page, 'first_island');
        const newSave = await readSave(page);

        await page.touchscreen.tap(firstBuyMarker.x, firstBuyMarker.y);
        await pause(3);
        await shoot(page, 'bought');

        // The autosave writes within its interval; each write reaches IndexedDB.
        const persisted = await page.evaluate(() => Module.persistedCount || 0);
        await page.waitForFunction((before) => (Module.persistedCount || 0) > before, {timeout: 60000}, persisted);
        const saved = await readSave(page);
        if (boughtBuildings(saved) <= boughtBuildings(newSave)) fail('the save holds no building the tap bought');

        await page.reload();
        await start(page);
        const reloaded = await readSave(page);
        if (reloaded !== saved) fail('the save did not survive the reload');
        await pause(8);
        await shoot(page, 'reloaded');
        if (pageLog.problems().length) fail('the page reported errors:\n' + pageLog.problems().join('\n'));
        console.log('web test: PASS (shots in ' + shots + ')');
    } finally {
        await browser.close();
    }
}

main().catch((error) => fail(error.stack || String(error)));
