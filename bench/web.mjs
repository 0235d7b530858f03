// The web page's figures, as Markdown: its size, its first paint against a floor
// page, and click to repaint. Usage: node web.mjs PANELFLIP_HTML RUNS
// (run_web.sh runs it with no network).

import {mkdtempSync, readFileSync, rmSync, writeFileSync} from 'node:fs';
import {tmpdir} from 'node:os';
import {join} from 'node:path';
import {pathToFileURL} from 'node:url';
import {gzipSync} from 'node:zlib';

import {launchChromium} from '../tests/web/browser.mjs';
import {panelCentre} from '../tests/web/screen.mjs';

const [gameFile, runsArgument] = process.argv.slice(2);
const runs = Number(runsArgument);
const clicks = 10 * runs;

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const range = (values) => `${Math.min(...values).toFixed(1)}–${Math.max(...values).toFixed(1)}`;
const row = (...cells) => console.log(`| ${cells.join(' | ')} |`);

const browser = await launchChromium();

// Navigation to the first contentful paint: the game's window shows only once
// its grid is dealt and painted, so this is when the grid first shows.
async function firstPaint(url) {
    const page = await browser.newPage();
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
rmSync(folder, {recursive: true});

const bytes = readFileSync(gameFile);
const firstPaintRow = (name, floorTimes) => {
    const ratio = median(game) / median(floorTimes);
    row(name, `${median(game).toFixed(1)} ms (${range(game)})`, `${median(floorTimes).toFixed(1)} ms (${range(floorTimes)})`,
        '≤ 1.2 × floor', `${ratio <= 1.2 ? 'met' : '**not met**'} (${ratio.toFixed(2)} ×)`);
};
const raw = bytes.length / 1024, compressed = gzipSync(bytes, {level: 9}).length / 1024;
console.log('');
console.log('## The web page');
console.log('');
console.log(`\`panelflip.html\` in Debian's headless Chromium, opened from disk, with no network. The floor page`);
console.log('is the game\'s page as it stands once shown, saved without its script: the same window, menu bar and');
console.log(`25 panels, no WebAssembly; the padded floor is that page with a comment making it the game's size.`);
console.log(`Game and floors load in turn, ${runs} times each.`);
console.log('');
console.log('| figure | game | floor | target | met |');
console.log('|---|---|---|---|---|');
row('File size, raw and gzip -9', `${raw.toFixed(1)} KiB, ${compressed.toFixed(1)} KiB`, '—',
    '< 200 KB raw, < 100 KB compressed', raw * 1024 < 200000 && compressed * 1024 < 100000 ? 'met' : '**not met**');
firstPaintRow('Navigation to the first painted grid', floor);
firstPaintRow('… against the floor padded to the game\'s size', paddedFloor);
row(`Click to the next frame, ${clicks} clicks`, `median ${median(latencies).toFixed(1)} ms (${range(latencies)})`, '—',
    'median ≤ 16.7 ms', median(latencies) <= 1000 / 60 ? 'met' : '**not met**');
