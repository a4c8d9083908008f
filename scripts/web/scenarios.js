// Plays scenarios of scripts/scenarios/ in the browser build with developer tools (`?scenario=NAME`), each on
// a new browser profile (a fresh data folder), and collects the shots the game takes. The scenario's fingers
// are real touches: the game asks the page for each stroke (web/scenario-pre.js) and this driver performs it
// through Chromium's touch input, so it reaches the game through the browser and SDL as a player's does.
// Usage: node scenarios.js <page address> <screen> <shots folder> <scenario>...
// where <screen> is WIDTHxHEIGHT@RATIO in the page's pixels.
const fs = require('fs');
const path = require('path');
const puppeteer = require('puppeteer-core');
const {launch, watchConsole, fail} = require('./browser');

const [address, screenText, shots, ...scenarios] = process.argv.slice(2);
const [, width, height, ratio] = screenText.match(/^(\d+)x(\d+)@(\d+)$/).map(Number);
const screen = {width, height, deviceScaleFactor: ratio, isMobile: true, hasTouch: true};
// A scenario's slowest run on two busy cores is well under this.
const scenarioSeconds = 900;

const pause = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
// A display frame's time: the touch's moves are sent at the display's pace without waiting for each to be
// handled (Chromium answers a touch event only once the page has taken it, a frame or more later), as a
// finger's moves come.
const frameMs = 1000 / 60;
// Resolves after the page's next display frame: the game reads its input once a frame.
const nextFrame = (page) => page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => resolve())));

// Where a finger stands `frame` frames into a path it takes `frames` frames over, at an even pace (as the
// desktop's scenario player moves it).
function pointAlong(points, frame, frames) {
    const legs = points.length - 1;
    if (legs === 0 || frames === 0) return points[legs];
    const along = (frame * legs) / frames;
    const leg = Math.min(Math.floor(along), legs - 1);
    const [from, to] = [points[leg], points[leg + 1]];
    const share = along - leg;
    return [from[0] + (to[0] - from[0]) * share, from[1] + (to[1] - from[1]) * share];
}

// Performs one touch the game asks for: every finger down on its path's first point, one move a frame along
// the paths for the touch's frames, every finger up.
async function touch(page, input, {fingers, frames}) {
    const box = await page.evaluate(() => {
        const rect = Module.canvas.getBoundingClientRect();
        return {x: rect.left, y: rect.top, width: rect.width, height: rect.height};
    });
    const at = (frame) => fingers.map((points, finger) => {
        const [x, y] = frame < 0 ? points[0] : pointAlong(points, frame, frames);
        return {x: box.x + x * box.width, y: box.y + y * box.height, id: finger + 1};
    });
    const sent = [input.send('Input.dispatchTouchEvent', {type: 'touchStart', touchPoints: at(-1)})];
    await pause(frameMs);
    for (let frame = 1; frame <= frames; ++frame) {
        sent.push(input.send('Input.dispatchTouchEvent', {type: 'touchMove', touchPoints: at(frame)}));
        await pause(frameMs);
    }
    sent.push(input.send('Input.dispatchTouchEvent', {type: 'touchEnd', touchPoints: []}));
    await Promise.all(sent);
    await nextFrame(page);
}

// The shots the game wrote into /shots, copied out of the page.
async function collectShots(page, folder) {
    const files = await page.evaluate(() =>
        Module.FS.readdir('/shots')
            .filter((name) => name.endsWith('.png'))
            .map((name) => {
                const bytes = Module.FS.readFile('/shots/' + name);
                let text = '';
                for (let at = 0; at < bytes.length; at += 0x8000)
                    text += String.fromCharCode.apply(null, bytes.subarray(at, at + 0x8000));
                return {name, data: btoa(text)};
            }));
    for (const file of files) fs.writeFileSync(path.join(folder, file.name), Buffer.from(file.data, 'base64'));
    return files.map((file) => file.name);
}

async function play(browser, name) {
    const context = await browser.createBrowserContext();
    try {
        const page = await context.newPage();
        await page.setViewport(screen);
        const input = await page.createCDPSession();
        await page.exposeFunction('pelloranTouch', (stroke) => touch(page, input, stroke));
        const pageLog = watchConsole(page, path.join(shots, name + '.log'));
        const done = new Promise((resolve) => pageLog.onLine(/\[Scenario\] Every step is done/, resolve));
        const begun = Date.now();
        await page.goto(address + '?scenario=' + encodeURIComponent(name));
        let timer;
        const late = new Promise((resolve, reject) => {
            timer = setTimeout(() => reject(new Error(`the scenario ${name} did not finish within ${scenarioSeconds} s`)),
                               scenarioSeconds * 1000);
        });
        await Promise.race([done, late]).finally(() => clearTimeout(timer));
        const written = await collectShots(page, shots);
        process.stdout.write(`web test: ${name} played in ${((Date.now() - begun) / 1000).toFixed(0)} s: ` +
                             `${written.join(', ') || 'no shot'}\n`);
        return pageLog.problems();
    } finally {
        await context.close();
    }
}

async function main() {
    fs.mkdirSync(shots, {recursive: true});
    const browser = await launch(puppeteer);
    const problems = [];
    try {
        for (const name of scenarios)
            for (const problem of await play(browser, name)) problems.push(name + ': ' + problem);
    } finally {
        await browser.close();
    }
    if (problems.length) fail('the page reported errors:\n' + problems.join('\n'));
}

main().catch((error) => fail(error.stack || String(error)));
