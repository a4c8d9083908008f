// Compares each shot the browser took with the desktop's shot of the same name, pixel by pixel, and writes
// a picture of the differences for each. Usage: node compare.js <browser shots> <desktop shots> <differences>
// <shot>...; fails when a shot is missing, is not the desktop's size, or differs beyond the tolerance.
const fs = require('fs');
const path = require('path');
const {PNG} = require('pngjs');
const {fail} = require('./browser');

// A pixel differs when a channel is this far from the desktop's (out of 255): font smoothing and the
// renderers' edges move a channel by less, mostly far less.
const channelTolerance = 48;
// The share of differing pixels a shot may have: the edges of text and shapes, about one pixel wide, and what
// moves with the real clock (runs measured up to 1.9 %).
const differingShare = 0.03;

const [browserShots, desktopShots, differences, ...names] = process.argv.slice(2);

function read(folder, name) {
    const file = path.join(folder, name + '.png');
    return fs.existsSync(file) ? PNG.sync.read(fs.readFileSync(file)) : null;
}

// Differing pixels are red on a faded copy of the desktop's shot.
function compare(browser, desktop) {
    const picture = new PNG({width: desktop.width, height: desktop.height});
    let differing = 0;
    let channelSum = 0;
    for (let at = 0; at < desktop.data.length; at += 4) {
        let largest = 0;
        for (let channel = 0; channel < 3; ++channel) {
            const difference = Math.abs(browser.data[at + channel] - desktop.data[at + channel]);
            channelSum += difference;
            largest = Math.max(largest, difference);
        }
        const grey = (desktop.data[at] + desktop.data[at + 1] + desktop.data[at + 2]) / 12 + 160;
        const differs = largest > channelTolerance;
        if (differs) ++differing;
        picture.data.set(differs ? [255, 0, 0, 255] : [grey, grey, grey, 255], at);
    }
    const pixels = desktop.width * desktop.height;
    return {picture, share: differing / pixels, mean: channelSum / (pixels * 3)};
}

fs.mkdirSync(differences, {recursive: true});
const faults = [];
for (const name of names) {
    const browser = read(browserShots, name);
    const desktop = read(desktopShots, name);
    if (!browser || !desktop) {
        faults.push(`${name}: no ${browser ? 'desktop' : 'browser'} shot`);
        continue;
    }
    if (browser.width !== desktop.width || browser.height !== desktop.height) {
        faults.push(`${name}: the browser's shot is ${browser.width} × ${browser.height}, the desktop's ` +
                    `${desktop.width} × ${desktop.height}`);
        continue;
    }
    const {picture, share, mean} = compare(browser, desktop);
    fs.writeFileSync(path.join(differences, name + '.png'), PNG.sync.write(picture));
    const verdict = share <= differingShare ? 'alike' : 'DIFFERENT';
    console.log(`web test: ${name}: ${(share * 100).toFixed(2)} % of the pixels differ, mean channel ` +
                `difference ${mean.toFixed(2)}/255: ${verdict}`);
    if (share > differingShare) faults.push(`${name} differs from the desktop's shot`);
}
if (faults.length) fail(faults.join('\n'));
