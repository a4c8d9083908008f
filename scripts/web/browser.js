// What the browser tests share: Debian's headless Chromium, the page's console kept in a file, and the
// errors it reported (the game's warnings and other log lines are no faults, as on the desktop).
const fs = require('fs');

// What Emscripten says of SDL's start-up, before the browser runs the frames: no fault of the page.
const startUpNotes = [/^emscripten_set_main_loop_timing: Cannot set timing/, /^Looks like you are rendering without/];

function fail(message) {
    console.error('web test: FAIL: ' + message);
    process.exit(1);
}

// options add to the launch's own (a profile folder: userDataDir).
function launch(puppeteer, options = {}) {
    return puppeteer.launch({executablePath: '/usr/bin/chromium', headless: true,
                             args: ['--no-sandbox', '--enable-unsafe-swiftshader'], ...options});
}

// The save the game has in its data folder now, or null.
function readSave(page) {
    return page.evaluate(() => {
        try {
            return new TextDecoder().decode(Module.FS.readFile('/data/sv.data'));
        } catch (error) {
            return null;
        }
    });
}

// Writes the page's console into `file`; onLine(pattern, action) runs the action on the first line that
// matches, problems() lists the errors the page reported, but for those a test expects (expected(message)).
function watchConsole(page, file, expected = () => false) {
    const log = fs.createWriteStream(file);
    const problems = [];
    const waiting = [];
    page.on('console', (message) => {
        const text = message.text();
        log.write(message.type() + ': ' + text + '\n');
        // The game's own log lines start with a tag: only its errors are faults.
        const gameNote = text.startsWith('[') && !text.startsWith('[error]');
        const note = gameNote || startUpNotes.some((pattern) => pattern.test(text)) || expected(message);
        if (message.type() === 'error' && !note) problems.push(text);
        for (const wait of waiting.filter((entry) => entry.pattern.test(text))) {
            waiting.splice(waiting.indexOf(wait), 1);
            wait.action(text);
        }
    });
    page.on('pageerror', (error) => problems.push(String(error)));
    return {
        onLine: (pattern, action) => waiting.push({pattern, action}),
        problems: () => problems,
    };
}

module.exports = {fail, launch, readSave, watchConsole};
