// The page as players meet it beyond a desktop's window: phones of every width,
// turned and turned back, zoom, device pixel ratios that change under a win
// screen, and the player's colour scheme, light, dark or forced. Judged from the
// page's layout and from its pixels, in Debian's Chromium.

import {after, before, test} from 'node:test';
import assert from 'node:assert/strict';
import {
    box, checkWinScreenCovers, clickPanel, look, open, patience, solveAndWin, startChromium, stopChromium, waitFor,
} from './chromium_game.mjs';
import {contrast, decodePng, side} from './screen.mjs';

before(startChromium);
after(stopChromium);

const touch = {isMobile: true, hasTouch: true};
const viewports = [
    {name: 'a 320-pixel phone', options: {viewport: {width: 320, height: 568}, deviceScaleFactor: 2, ...touch}},
    {name: 'a 390-pixel phone', options: {viewport: {width: 390, height: 844}, deviceScaleFactor: 3, ...touch}},
    {name: 'a phone on its side', options: {viewport: {width: 568, height: 320}, deviceScaleFactor: 2, ...touch}},
    // A 1280 x 1024 screen at 400 % zoom.
    {name: 'a desktop at 400 % zoom', options: {viewport: {width: 320, height: 256}, deviceScaleFactor: 4}},
];

// Where each of `selectors` is on the page, every match, and how far the page scrolls.
function layoutOf(game, selectors) {
    return game.page.evaluate((selectors) => {
        const root = document.documentElement;
        const boxes = selectors.flatMap((selector) => [...document.querySelectorAll(selector)].map((element) => {
            const {x, y, width, height} = element.getBoundingClientRect();
            return {selector, x, y, width, height};
        }));
        return {view: {width: root.clientWidth, height: root.clientHeight},
                scroll: {width: root.scrollWidth, height: root.scrollHeight}, boxes};
    }, selectors);
}

// What of `selectors` is missing or beyond an edge, or whether the page scrolls; empty if nothing.
async function outOfView(game, selectors) {
    const {view, scroll, boxes} = await layoutOf(game, selectors);
    if (scroll.width !== view.width || scroll.height !== view.height)
        return `the page scrolls to ${scroll.width}x${scroll.height} in a ${view.width}x${view.height} view`;
    const missing = selectors.find((selector) => !boxes.some((found) => found.selector === selector));
    if (missing)
        return `no ${missing}`;
    const out = boxes.find(({x, y, width, height}) =>
        x < 0 || y < 0 || x + width > view.width + 0.01 || y + height > view.height + 0.01);
    return out ? `${out.selector} at ${out.x},${out.y} ${out.width}x${out.height} is not wholly in the ` +
                 `${view.width}x${view.height} view` : '';
}

// Everything named is on screen, none of it beyond an edge, and the page does not
// scroll, once the page has drawn a frame or two after a change of size.
async function assertAllInView(game, selectors, what) {
    let fault = '';
    for (const deadline = Date.now() + patience; Date.now() < deadline;) {
        await game.screenshot();
        fault = await outOfView(game, selectors);
        if (!fault)
            return;
    }
    assert.fail(`${what}: ${fault}`);
}

const windowParts = ['#Form1 .caption', '#Form1 .close', '.menu-caption', '.grid'];

for (const {name, options} of viewports) {
    test(`on ${name} the whole window is in view, fingers have room, and a win shows its buttons`, async () => {
        const game = await open(options);
        await assertAllInView(game, windowParts, name);
        if (options.hasTouch) {
            const {boxes} = await layoutOf(game, ['#Form1 .close', '.menu-caption']);
            for (const {selector, width, height} of boxes)
                assert.ok(width >= 24 && height >= 24, `${selector} is ${width}x${height}, too small to touch`);
        }
        const {others} = await look(game);
        assert.equal(others.size, 1, 'some panel is neither red nor the button face');

        await solveAndWin(game, (cell) => clickPanel(game, cell));
        await checkWinScreenCovers(game);
        await assertAllInView(game, ['#frmSplash', '#Command1', '#Command2'], `${name}, won`);
        if (options.hasTouch) {
            // A button's press reaches 12 pixels above and below its middle, however small it is drawn.
            const reached = await game.page.evaluate(() => ['Command1', 'Command2'].every((id) => {
                const {x, y, width, height} = document.getElementById(id).getBoundingClientRect();
                return [-11.5, 11.5].every((off) =>
                    document.elementFromPoint(x + width / 2, y + height / 2 + off)?.closest('button')?.id === id);
            }));
            assert.ok(reached, 'a touch just beyond a win screen button misses it');
        }
        await game.context.close();
    });
}

test('a phone turned on its side and back: the window refits each time, the board as it was', async () => {
    const game = await open({viewport: {width: 390, height: 844}, deviceScaleFactor: 3, ...touch});
    const board = (await look(game)).red;
    for (const viewport of [{width: 844, height: 390}, {width: 390, height: 844}, {width: 320, height: 480},
                            {width: 480, height: 320}]) {
        await game.page.setViewportSize(viewport);
        const what = `turned to ${viewport.width}x${viewport.height}`;
        await waitFor(async () => (await look(game)).red === board, `${what}: the board changed or went unpainted`);
        await assertAllInView(game, windowParts, what);
    }
    await game.context.close();
});

test('a window dragged by its title bar stays within reach, and comes back when the page narrows', async () => {
    const game = await open({viewport: {width: 1000, height: 700}});
    const bar = await box(game, '#Form1 .title-bar');
    await game.page.mouse.move(bar.x + 60, bar.y + 10);
    await game.page.mouse.down();
    await game.page.mouse.move(bar.x + 2000, bar.y + 1500, {steps: 4});
    await game.page.mouse.up();
    await assertAllInView(game, windowParts, 'dragged past the corner');
    const dragged = await box(game, '#Form1');
    assert.ok(dragged.x > 600 && dragged.y > 300, 'the window did not follow the drag');

    await game.page.setViewportSize({width: 500, height: 450});
    await assertAllInView(game, windowParts, 'the page made narrower');
    const board = (await look(game)).others.size;
    assert.equal(board, 1, 'the grid is not wholly painted after the page narrowed');
    await game.context.close();
});

// Big screens at a device pixel ratio of 1: the window is drawn at the size the
// desktop would draw it, so it opens where the player looks, in the middle. It
// stays there as the page changes size until the player moves it; then it stays
// where it was put.
test('on 2560 x 1440 and 3840 x 2160 the window opens sharp in the page\'s middle, and stays where dragged', async () => {
    const centred = async (game, what) => {
        const window = await box(game, '#Form1');
        const {width, height} = game.page.viewportSize();
        const off = [window.x - (width - window.width) / 2, window.y - (height - window.height) / 2];
        assert.ok(off.every((by) => Math.abs(by) <= 1), `${what}: the window is ${off} off the middle`);
    };
    for (const viewport of [{width: 2560, height: 1440}, {width: 3840, height: 2160}]) {
        const game = await open({viewport});
        await centred(game, `${viewport.width}x${viewport.height}`);
        await assertLinesSharp(game, `${viewport.width}x${viewport.height}`);
        await game.context.close();
    }

    const game = await open({viewport: {width: 2560, height: 1440}});
    await game.page.setViewportSize({width: 1920, height: 1080});
    await waitFor(async () => (await game.screenshot()) && (await box(game, '#Form1')).x < 900, 'no refit');
    await centred(game, 'the page made smaller');
    const bar = await box(game, '#Form1 .title-bar');
    await game.page.mouse.move(bar.x + 60, bar.y + 10);
    await game.page.mouse.down();
    await game.page.mouse.move(bar.x - 240, bar.y - 190, {steps: 4});
    await game.page.mouse.up();
    const dragged = await box(game, '#Form1');
    await game.page.setViewportSize({width: 2560, height: 1440});
    await game.screenshot();
    assert.deepEqual(await box(game, '#Form1'), dragged, 'the dragged window moved as the page grew');
    await game.context.close();
});

// The device pixel ratio changed as Chromium changes it for a screen of another
// scale: without a resize event.
// The session stays, as its emulation would end with it, and takes the
// screenshots: the driver's own would put the ratio back.
async function setRatio(game, ratio) {
    if (!game.session) {
        game.session = await game.context.newCDPSession(game.page);
        game.screenshot = async () =>
            Buffer.from((await game.session.send('Page.captureScreenshot', {format: 'png'})).data, 'base64');
    }
    const {width, height} = game.page.viewportSize();
    await game.session.send('Emulation.setDeviceMetricsOverride', {width, height, deviceScaleFactor: ratio, mobile: false});
    game.scale = ratio;
    await waitFor(() => game.page.evaluate((ratio) => window.devicePixelRatio === ratio, ratio), 'no new ratio');
}

// The lines between two panels of a row, device pixel by device pixel: no colour but
// the two panels' and the outline's, where a line between device pixels would blur.
async function assertLinesSharp(game, what) {
    const screen = decodePng(await game.screenshot());
    const grid = await box(game, '.grid');
    const scale = game.scale;
    const y = (grid.y + 20) * scale;
    for (let column = 1; column < side; ++column) {
        const line = grid.x + 64 * column;
        const allowed = new Set([screen.at((line - 20) * scale, y).join(','), screen.at((line + 20) * scale, y).join(','),
                                 screen.at(line * scale, y).join(',')]);
        for (let x = Math.round((line - 8) * scale); x < (line + 8) * scale; ++x)
            assert.ok(allowed.has(screen.at(x, y).join(',')), `${what}: a blurred line, ${screen.at(x, y)} at ${x}`);
    }
}

test('the device pixel ratio changes under the win screen: it stays over the window, the canvas follows', async () => {
    const game = await open({viewport: {width: 800, height: 600}});
    await solveAndWin(game, (cell) => clickPanel(game, cell));
    await checkWinScreenCovers(game);
    for (const ratio of [1.25, 2, 1.5]) {
        await setRatio(game, ratio);
        // Each look is a frame drawn, in which the page hears of the change.
        await waitFor(async () => (await game.screenshot()) && game.page.evaluate((ratio) => {
            const canvas = document.querySelector('.grid canvas');
            return canvas.width === Math.round(canvas.parentNode.clientWidth * ratio);
        }, ratio), `at ${ratio} the canvas kept its size`);
        const [splash, window] = [await box(game, '#frmSplash'), await box(game, '#Form1')];
        assert.deepEqual(splash, window, `at ${ratio} the win screen is off the window`);
    }
    const again = await box(game, '#Command1');
    await game.page.mouse.click(again.x + again.width / 2, again.y + again.height / 2);
    await waitFor(async () => (await look(game)).others.size === 1, 'after Play Again the grid does not read');
    await assertLinesSharp(game, 'after Play Again at 1.5');
    await game.context.close();
});

// A colour as the page resolves it now, kept from forced colours, as 0xRRGGBB parts.
function resolved(game, colour) {
    return game.page.evaluate((colour) => {
        const probe = document.body.appendChild(document.createElement('span'));
        probe.style.forcedColorAdjust = 'none';
        probe.style.color = colour;
        const parts = getComputedStyle(probe).color.match(/\d+/g).slice(0, 3).map(Number);
        probe.remove();
        return parts;
    }, colour);
}

// The colour of a panel that is not red, from the screen.
async function greyPanel(game) {
    const {red, others} = await look(game);
    assert.equal(others.size, 1, 'the panels that are not red differ');
    assert.notEqual(red, (1 << 25) - 1, 'no panel is grey to look at');
    return [...others][0].split(',').map(Number);
}

// The separator's line in the File menu, and the menu's own background beside it.
async function separatorShows(game) {
    await game.page.getByRole('menuitem', {name: 'File'}).click();
    const line = await box(game, '.menu-list:not([hidden]) .separator');
    const screen = decodePng(await game.screenshot());
    const [on, beside] = [screen.at(line.x + line.width / 2, line.y), screen.at(line.x + line.width / 2, line.y - 2)];
    await game.page.keyboard.press('Escape');
    return on.join(',') !== beside.join(',');
}

const schemes = [
    {name: 'light', media: {colorScheme: 'light', forcedColors: 'none'}},
    {name: 'dark', media: {colorScheme: 'dark', forcedColors: 'none'}},
    {name: 'forced colours', media: {colorScheme: 'light', forcedColors: 'active'}},
    {name: 'forced colours, dark', media: {colorScheme: 'dark', forcedColors: 'active'}},
];

test('the panels take the player\'s colour scheme as it changes; the menu\'s separator shows in each', async () => {
    const game = await open({viewport: {width: 800, height: 600}});
    for (const {name, media} of schemes) {
        await game.page.emulateMedia(media);
        const face = await resolved(game, 'ButtonFace');
        await waitFor(async () => (await greyPanel(game)).join(',') === face.join(','),
                      `${name}: the panels are not the scheme's button face ${face}`);
        assert.ok(await separatorShows(game), `${name}: the File menu's separator does not show`);
    }
    await game.context.close();
});

test('the cursor\'s ring stands out at 3 to 1 from a red panel and from a grey one, light or dark', async () => {
    for (const {name, media} of schemes.slice(0, 2)) {
        const game = await open({viewport: {width: 800, height: 600}, colorScheme: media.colorScheme});
        const {red} = await look(game);
        const grid = await box(game, '.grid');
        await game.page.keyboard.press('Shift+Tab');
        await game.page.keyboard.press('Tab');
        const seen = new Set();
        for (let cell = 0; cell < side * side && seen.size < 2; ++cell) {
            if (cell > 0)
                await game.page.keyboard.press(cell % side ? 'ArrowRight' : 'ArrowDown');
            if (cell > 0 && cell % side === 0)
                for (let back = 1; back < side; ++back)
                    await game.page.keyboard.press('ArrowLeft');
            const colour = red & (1 << cell) ? 'red' : 'grey';
            if (seen.has(colour))
                continue;
            seen.add(colour);
            const screen = decodePng(await game.screenshot());
            const [x, top] = [grid.x + 64 * (cell % side) + 32, grid.y + 56 * Math.floor(cell / side)];
            const fill = screen.at(x, top + 28);
            const best = Math.max(...[2, 4].map((inset) => contrast(screen.at(x, top + inset), fill)));
            assert.ok(best >= 3, `${name}: the ring on a ${colour} panel stands out only ${best.toFixed(2)} to 1`);
        }
        assert.equal(seen.size, 2, `${name}: the board has panels of one colour only`);
        await game.context.close();
    }
});
