// The development build's scenario player in the page: `?scenario=NAME` plays scripts/scenarios/NAME.txt
// (packaged at /game/scenarios) and writes its shots into /shots. The scenario's fingers are real touches:
// each touch goes to the driver the page is given as window.pelloranTouch (scripts/web/scenarios.js), which
// touches the screen and answers once the fingers are lifted.

Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
    var scenario = new URLSearchParams(location.search).get('scenario');
    if (!scenario) return;
    ENV.PELLORAN_SCENARIO = '/game/scenarios/' + scenario + '.txt';
    ENV.PELLORAN_SCREENSHOT = '/shots';
    FS.mkdir('/shots');
});

var scenarioTouches = {asked: 0, done: new Set()};
// A touch is each finger's path of points, as shares of the screen, and its length in the game's frames;
// returns the touch's number.
Module.scenarioTouch = function (fingers, frames) {
    var touch = ++scenarioTouches.asked;
    var finish = function () {
        scenarioTouches.done.add(touch);
    };
    if (typeof window.pelloranTouch !== 'function') {
        console.error('pelloran: no touch driver plays the scenario\'s fingers');
        finish();
    } else {
        window.pelloranTouch({fingers: fingers, frames: frames}).then(finish, function (error) {
            console.error('pelloran: the touch driver failed', error);
            finish();
        });
    }
    return touch;
};
Module.scenarioTouchDone = function (touch) {
    return scenarioTouches.done.has(touch) ? 1 : 0;
};
