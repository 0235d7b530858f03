// The first painted grid and click to repaint in Firefox and WebKit, which the
// DevTools protocol does not reach, through the browser tests' drivers. The first
// paint is each engine's own paint timing, its first contentful paint (the game
// shows nothing contentful before its grid).

import {panelCentre} from '../tests/web/screen.mjs';

// Times of the first contentful paint of each of `urls`, loaded in turn `runs` times
// in the engine `name` (tests/web/engines), after one load of each not counted,
// which warms the engine's caches as a player's browser has them.
export async function firstPaints(name, urls, runs) {
    const engine = await (await import(`../tests/web/engines/${name}.mjs`)).launch();
    const times = urls.map(() => []);
    try {
        for (const url of urls)
            await firstPaint(engine, url);
        for (let run = 0; run < runs; ++run) {
            for (const [at, url] of urls.entries())
                times[at].push(await firstPaint(engine, url));
        }
    } finally {
        await engine.close();
    }
    return times;
}

// Asked for until the engine has it: classic WebDriver waits for no promise the page makes.
async function firstPaint(engine, url) {
    const page = await engine.open(url);
    let painted = null;
    for (let ask = 0; painted === null && ask < 200; ++ask) {
        painted = await page.run(() => {
            const entry = performance.getEntriesByName('first-contentful-paint')[0];
            return entry ? entry.startTime : null;
        });
        if (painted === null)
            await new Promise((resolve) => setTimeout(resolve, 25));
    }
    await page.close();
    if (painted === null)
        throw new Error(`no first contentful paint in ${url}`);
    return painted;
}

// Click to repaint in the engine `name`: from each of `clicks` clicks on the panels
// of the page at `url` to the start of the next frame, the game's handler and the
// panels' new colours in between, as Chromium's is timed.
export async function clickLatencies(name, url, clicks) {
    const engine = await (await import(`../tests/web/engines/${name}.mjs`)).launch();
    try {
        const page = await engine.open(url);
        const grid = await page.run(() => {
            window.latencies = [];
            document.addEventListener('click', (event) => {
                const clicked = event.timeStamp;
                requestAnimationFrame(() => window.latencies.push(performance.now() - clicked));
            }, true);
            const box = document.querySelector('.grid').getBoundingClientRect();
            return {x: box.x, y: box.y, width: box.width, height: box.height};
        });
        for (let click = 0; click < clicks; ++click) {
            const centre = panelCentre(grid, click % 25);
            await page.click(centre.x, centre.y);
        }
        await new Promise((resolve) => setTimeout(resolve, 100));
        return await page.run(() => window.latencies);
    } finally {
        await engine.close();
    }
}
