// The web page's figures, as Markdown: its size, its first paint against a floor
// page from disk (in Chromium, Firefox and WebKit) and over a phone's network, click
// to repaint, and the first win screen's paint. Usage: node web.mjs PANELFLIP_HTML RUNS
// (run_web.sh runs it with no network but loopback).

import {mkdtempSync, readFileSync, rmSync, writeFileSync} from 'node:fs';
import {randomBytes} from 'node:crypto';
import {createServer} from 'node:http';
import {cpus, tmpdir} from 'node:os';
import {join} from 'node:path';
import {pathToFileURL} from 'node:url';
import {gzipSync} from 'node:zlib';

import {launchChromium} from '../tests/web/browser.mjs';
import {clickLatencies, firstPaints} from './engines.mjs';
import {startSteps, timedCopy} from './start_steps.mjs';
import {decodePng, panelCentre, readBoard, side, solve} from '../tests/web/screen.mjs';

const [gameFile, runsArgument] = process.argv.slice(2);
const runs = Number(runsArgument);
const clicks = 10 * runs;

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const range = (values) => `${Math.min(...values).toFixed(1)}–${Math.max(...values).toFixed(1)}`;
const row = (...cells) => console.log(`| ${cells.join(' | ')} |`);

const browser = await launchChromium();

// A phone's network as DevTools emulates it: 1.6 Mbit/s down, 750 kbit/s up, 150 ms round trip.
const phoneNetwork = {offline: false, latency: 150, downloadThroughput: 1.6e6 / 8, uploadThroughput: 750e3 / 8};

// Navigation to the first contentful paint: the game's window shows only once
// its grid is dealt and painted, so this is when the grid first shows. Over the
// phone's network when `network` is given, with nothing cached.
async function firstPaint(url, network = null) {
    const page = await browser.newPage();
    if (network) {
        const session = await page.context().newCDPSession(page);
        await session.send('Network.enable');
        await session.send('Network.setCacheDisabled', {cacheDisabled: true});
        await session.send('Network.emulateNetworkConditions', network);
    }
    await page.goto(url);
    const painted = await page.evaluate(() => new Promise((resolve) => {
        const found = () => performance.getEntriesByName('first-contentful-paint')[0];
        if (found())
            resolve(found().startTime);
        else
            new PerformanceObserver(() => found() && resolve(found().startTime)).observe({type: 'paint', buffered: true});
    }));
    await page.close();
    return painted;
}

// The floor: the game's page as it stands once shown, saved without its script;
// and the same floor padded with a comment to the game's size in bytes, which
// reading and parsing a file that size alone costs.
const folder = mkdtempSync(join(tmpdir(), 'panelflip-bench-'));
const floorFile = join(folder, 'floor.html'), paddedFloorFile = join(folder, 'floor-padded.html');
const gameSize = readFileSync(gameFile).length;
{
    const page = await browser.newPage();
    await page.goto(pathToFileURL(gameFile).href);
    await page.locator('.grid').waitFor();
    const html = await page.evaluate(() => {
        document.querySelectorAll('script').forEach((script) => script.remove());
        return '<!doctype html>\n' + document.documentElement.outerHTML;
    });
    writeFileSync(floorFile, html);
    const padding = Math.max(0, gameSize - Buffer.byteLength(html) - '<!---->'.length);
    writeFileSync(paddedFloorFile, html.replace('</body>', `<!--${' '.repeat(padding)}--></body>`));
    await page.close();
}

const game = [], floor = [], paddedFloor = [];
for (let run = 0; run < runs; ++run) {
    game.push(await firstPaint(pathToFileURL(gameFile).href));
    floor.push(await firstPaint(pathToFileURL(floorFile).href));
    paddedFloor.push(await firstPaint(pathToFileURL(paddedFloorFile).href));
}
// The same from disk in the other engines, by their own paint timing.
const otherEngines = {};
for (const name of ['firefox', 'webkit'])
    otherEngines[name] = await firstPaints(name, [gameFile, floorFile].map((file) => pathToFileURL(file).href), runs);
// Where the game's start spends its time, in each engine.
const engines = ['chromium', 'firefox', 'webkit'];
const timedGame = timedCopy(gameFile, folder);
const steps = {};
for (const name of engines)
    steps[name] = await startSteps(name, timedGame, runs);

// The game and the floor served from loopback as a host would send them, gzip -9;
// and the floor padded with a comment of random letters, which gzip cannot
// shrink, until it sends as many bytes as the game: what the bytes alone cost.
// The comment comes first in the page, as the game's script must arrive whole
// before its window shows; at the end, the floor would show before it arrived.
const gameSent = gzipSync(readFileSync(gameFile), {level: 9});
const floorHtml = readFileSync(floorFile, 'utf8');
const paddedToSend = (letters) => gzipSync(floorHtml.replace('<head>',
    `<head><!--${randomBytes(letters).toString('base64').slice(0, letters)}-->`), {level: 9});
let letters = gameSent.length;
for (let step = 0; step < 3; ++step)
    letters = Math.max(0, Math.round(letters + (gameSent.length - paddedToSend(letters).length) * 4 / 3));
const served = {'/panelflip.html': gameSent, '/floor.html': gzipSync(floorHtml, {level: 9}),
                '/floor-padded.html': paddedToSend(letters)};
const server = createServer((request, response) => {
    const body = served[new URL(request.url, 'http://127.0.0.1').pathname];
    if (!body) {
        response.writeHead(404).end();
        return;
    }
    response.writeHead(200, {'Content-Type': 'text/html; charset=utf-8', 'Content-Encoding': 'gzip',
                             'Cache-Control': 'no-store'}).end(body);
});
await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
const origin = `http://127.0.0.1:${server.address().port}`;
const gameOnPhone = [], floorOnPhone = [], paddedFloorOnPhone = [];
for (let run = 0; run < runs; ++run) {
    gameOnPhone.push(await firstPaint(`${origin}/panelflip.html`, phoneNetwork));
    floorOnPhone.push(await firstPaint(`${origin}/floor.html`, phoneNetwork));
    paddedFloorOnPhone.push(await firstPaint(`${origin}/floor-padded.html`, phoneNetwork));
}
server.close();

// The first win screen: a fresh page, played to one click from a win after a
// player's pause, then from the winning click to the first frame the compositor
// makes with the win picture's orange corner showing, from the DevTools
// protocol's screencast of every frame.
const isOrange = ([r, g, b]) => r > 200 && g > 100 && b < 190;
async function firstWin() {
    const page = await browser.newPage({viewport: {width: 480, height: 480}});
    await page.goto(pathToFileURL(gameFile).href);
    const grid = await page.locator('.grid').boundingBox();
    const form1Box = await page.locator('#Form1').boundingBox();
    await page.waitForTimeout(1000);
    let clicks = null;
    for (let deal = 0; deal < 40 && !clicks; ++deal) {
        clicks = solve(readBoard(decodePng(await page.screenshot()), grid).red);
        if (!clicks) {
            await page.getByRole('menuitem', {name: 'File'}).click();
            await page.getByRole('menuitem', {name: 'New Game'}).click();
            await page.waitForTimeout(100);
        }
    }
    const cells = [...Array(side * side).keys()].filter((cell) => clicks & (1 << cell));
    for (const cell of cells.slice(0, -1)) {
        const centre = panelCentre(grid, cell);
        await page.mouse.click(centre.x, centre.y);
    }
    await page.waitForTimeout(300);
    await page.evaluate(() => document.addEventListener('click', (event) => {
        window.winningClick = performance.timeOrigin + event.timeStamp;
    }, {capture: true, once: true}));
    const session = await page.context().newCDPSession(page);
    const frames = [];
    session.on('Page.screencastFrame', (frame) => {
        frames.push(frame);
        session.send('Page.screencastFrameAck', {sessionId: frame.sessionId}).catch(() => {});
    });
    await session.send('Page.startScreencast', {format: 'png'});
    await page.waitForTimeout(200);
    const last = panelCentre(grid, cells.at(-1));
    await page.mouse.click(last.x, last.y);
    await page.locator('#frmSplash').waitFor();
    await page.waitForTimeout(1500);
    await session.send('Page.stopScreencast');
    const clicked = await page.evaluate(() => window.winningClick);
    await page.close();
    const shown = frames.find((frame) => frame.metadata.timestamp * 1000 > clicked &&
        isOrange(decodePng(Buffer.from(frame.data, 'base64')).at(form1Box.x + 4, form1Box.y + 4)));
    if (!shown)
        throw new Error('no frame showed the win picture');
    return shown.metadata.timestamp * 1000 - clicked;
}
const winPaints = [];
for (let run = 0; run < Math.min(runs, 10); ++run)
    winPaints.push(await firstWin());

// Click to repaint: from the click event to the start of the next frame, the
// game's handler and the panels' new colours in between.
const page = await browser.newPage();
await page.goto(pathToFileURL(gameFile).href);
await page.locator('.grid').waitFor();
await page.evaluate(() => {
    window.latencies = [];
    document.addEventListener('click', (event) => {
        const clicked = event.timeStamp;
        requestAnimationFrame(() => window.latencies.push(performance.now() - clicked));
    }, true);
});
const grid = await page.locator('.grid').boundingBox();
for (let click = 0; click < clicks; ++click) {
    const centre = panelCentre(grid, click % 25);
    await page.mouse.click(centre.x, centre.y);
    await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve))));
}
const latencies = await page.evaluate(() => window.latencies);
await browser.close();
for (const name of ['firefox', 'webkit'])
    otherEngines[name].latencies = await clickLatencies(name, pathToFileURL(gameFile).href, clicks);
rmSync(folder, {recursive: true});

const bytes = readFileSync(gameFile);
const firstPaintRow = (name, target, floorTimes, gameTimes = game) => {
    const ratio = median(gameTimes) / median(floorTimes);
    row(name, `${median(gameTimes).toFixed(1)} ms (${range(gameTimes)})`,
        `${median(floorTimes).toFixed(1)} ms (${range(floorTimes)})`,
        target ? `≤ ${target} × floor` : '—',
        target ? `${ratio <= target ? 'met' : '**not met**'} (${ratio.toFixed(2)} ×)` : `${ratio.toFixed(2)} ×`);
};
const raw = bytes.length / 1024, compressed = gzipSync(bytes, {level: 9}).length / 1024;
console.log('');
console.log('## The web page');
console.log('');
// Dated by itself: the page's figures may be made again apart from the desktop's.
const made = new Date().toISOString().replace('T', ' ').slice(0, 16);
console.log(`Made by \`bench/run_web.sh\` on ${made} UTC, on ${cpus().length} cores.`);
console.log('');
console.log(`\`panelflip.html\` in Debian's headless Chromium, opened from disk, with no network. The floor page`);
console.log('is the game\'s page as it stands once shown, saved without its script: the same window, menu bar and');
console.log(`25 panels, no WebAssembly; the padded floor is that page with a comment making it the game's size.`);
console.log('Over a phone\'s network, game and floor are served gzip -9 from loopback, through DevTools\'');
console.log('network emulation: 1.6 Mbit/s down, 750 kbit/s up, 150 ms round trip, no cache; there the padded');
console.log('floor is padded with random letters, which do not compress, to send as many bytes as the game.');
console.log('Firefox (headless firefox-esr) and WebKit (WebKitGTK\'s MiniBrowser) load game and floor from disk');
console.log('through the browser tests\' drivers and report their own paint timing, the first contentful paint.');
console.log(`Game and floors load in turn, ${runs} times each. The first win screen is timed from the`);
console.log('winning click to the first frame showing the picture, in the screencast of every frame.');
console.log('');
console.log('| figure | game | floor | target | met |');
console.log('|---|---|---|---|---|');
row('File size, raw and gzip -9', `${raw.toFixed(1)} KiB, ${compressed.toFixed(1)} KiB`, '—',
    '≤ 80 KB raw, ≤ 30 KB compressed', raw * 1024 <= 80000 && compressed * 1024 <= 30000 ? 'met' : '**not met**');
firstPaintRow('Navigation to the first painted grid', 1.1, floor);
firstPaintRow('… against the floor padded to the game\'s size', null, paddedFloor);
firstPaintRow('… in Firefox', 1.1, otherEngines.firefox[1], otherEngines.firefox[0]);
firstPaintRow('… in WebKit', 1.1, otherEngines.webkit[1], otherEngines.webkit[0]);
firstPaintRow('… over a phone\'s network', 1.2, floorOnPhone, gameOnPhone);
firstPaintRow('… … against the floor padded to send as many bytes', null, paddedFloorOnPhone, gameOnPhone);
row(`First win screen painted after the winning click, ${winPaints.length} runs`,
    `${median(winPaints).toFixed(1)} ms (${range(winPaints)})`, '—', '—', '—');
const latencyRow = (name, times) => row(name, `median ${median(times).toFixed(1)} ms (${range(times)})`, '—',
                                        'median ≤ 16.7 ms', median(times) <= 1000 / 60 ? 'met' : '**not met**');
latencyRow(`Click to the next frame, ${clicks} clicks`, latencies);
latencyRow('… in Firefox', otherEngines.firefox.latencies);
latencyRow('… in WebKit', otherEngines.webkit.latencies);

console.log('');
console.log(`Where the game's start spends its time, in milliseconds, each the median of ${runs} loads from disk`);
console.log('of a copy of the page with its script timed in place (`bench/start_steps.mjs`): the module\'s');
console.log('compile, `main()`, and the page\'s functions that `main()` calls, by the engine\'s own clock');
console.log('(Firefox and WebKit give whole milliseconds). The copy runs its timers besides.');
console.log('');
const engineNames = {chromium: 'Chromium', firefox: 'Firefox', webkit: 'WebKit'};
console.log(`| step | ${engines.map((name) => engineNames[name]).join(' | ')} |`);
console.log(`|---|${engines.map(() => '---|').join('')}`);
const stepRow = (name, time) => row(name, ...engines.map((engine) => time(steps[engine]).toFixed(1)));
stepRow('The script starts, from navigation', (at) => at.start);
stepRow('Emscripten\'s runtime set up', (at) => at.runtime);
stepRow('The module decoded from base64, compiled and instantiated', (at) => at.compile);
stepRow('`main()`: the words measured for the page\'s resolution, the page\'s first style and layout',
        (at) => at['Resolution.measure']);
stepRow('… the window found in the markup, its events wired, its colours resolved', (at) => at._pfFindMainWindow);
stepRow('… the window shown: fitted to the page', (at) => at['Layout.fit']);
stepRow('… the keyboard to its grid, and the panels painted', (at) => at['PF.focusGrid']);
stepRow('… the module\'s own work: the seed, the deal, the rest',
        (at) => at.main - at._pfDotsPerInch - at._pfFindMainWindow - at._pfShowMainWindow);
stepRow('`main()` in all', (at) => at.main);
stepRow('The script ends, from navigation', (at) => at.end);
stepRow('The first contentful paint, from navigation', (at) => at.paint);
stepRow('… after the script', (at) => at.paint - at.end);
