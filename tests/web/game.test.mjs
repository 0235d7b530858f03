// One whole game on panelflip.html, opened straight from disk and again from its
// worker's copy with the network cut, in the browser
// engine named by BROWSER_ENGINE (chromium, firefox or webkit): the same game in
// each, over a small driver per engine (engines/). The board and the win screen
// are read from screenshots, as a player sees them. Run by run_browser_tests.sh,
// inside a network namespace of its own.
//
// A driver's tab: screenshot() a PNG of the page; run(script, argument) in the
// page; click(x, y) with the mouse; press(key) by DOM key name (Space for the bar,
// NumpadEnter for the keypad's Enter), down(key) and up(key) to hold it and let it
// go, a second down before the up being its repeat;
// boxText(title) the text of the message box named so, as the engine tells
// assistive technology where that can be asked, else as it shows it; countByRoles
// ([[role, name]...]) the nodes of each that the engine's accessibility finds;
// errors() the console's errors, or those heard since the page loaded where the
// engine tells no more; reload(); goOffline() where the engine's driver can cut its
// network, else none; close(). A driver's launch({dark}) starts the engine with
// the player's scheme dark where asked.

import {after, before, test} from 'node:test';
import assert from 'node:assert/strict';
import {pathToFileURL} from 'node:url';
import {
    contrast, cross, decodePng, panelCentre, patience, readBoard, side, solveAndWin as solveToWin, waitUntil,
} from './screen.mjs';
import {host} from './host.mjs';

const engine = process.env.BROWSER_ENGINE;
const gameFile = process.env.PAGE_HTML;
let browser;

before(async () => {
    assert.ok(gameFile, 'set PAGE_HTML to the built panelflip.html');
    assert.ok(['chromium', 'firefox', 'webkit'].includes(engine), 'set BROWSER_ENGINE to chromium, firefox or webkit');
    browser = await (await import(`./engines/${engine}.mjs`)).launch();
});

after(async () => {
    await browser?.close();
});

function waitFor(condition, what) {
    return waitUntil(condition, what, patience);
}

const same = (pixel, rgb) => pixel.every((value, i) => value === rgb[i]);
const desktop = [0x3a, 0x6e, 0xa5];
// The window's border, in the scheme's colour as this engine resolves it and
// shows it over the window's own background, where it is translucent.
const windowBorder = (tab) => tab.run(() => {
    const style = getComputedStyle(document.getElementById('Form1'));
    const [red, green, blue, alpha = 1] = style.borderTopColor.match(/[\d.]+/g).map(Number);
    const under = style.backgroundColor.match(/\d+/g).map(Number);
    return [red, green, blue].map((channel, i) => Math.round(channel * alpha + under[i] * (1 - alpha)));
});
const isOrange = ([r, g, b]) => r > 200 && g > 100 && b < 190;

// The box of the first element of `selector` whose text is `text` (any, if not given), in CSS pixels.
function boxOf(tab, selector, text = null) {
    return tab.run(([selector, text]) => {
        const element = [...document.querySelectorAll(selector)].find((e) => text === null || e.textContent === text);
        if (!element)
            return null;
        const {x, y, width, height} = element.getBoundingClientRect();
        return {x, y, width, height};
    }, [selector, text]);
}

async function clickOn(tab, selector, text = null) {
    const box = await boxOf(tab, selector, text);
    assert.ok(box, `no ${text ?? selector} to click`);
    await tab.click(box.x + box.width / 2, box.y + box.height / 2);
}

async function look(tab) {
    const screen = decodePng(await tab.screenshot());
    return {screen, ...readBoard(screen, await boxOf(tab, '.grid'))};
}

const shows = (tab, selector) => tab.run((selector) => {
    const element = document.querySelector(selector);
    return element !== null && element.getClientRects().length > 0;
}, selector);

// What covers the page's desktop: the smallest rectangle holding every pixel not of its colour.
function covered(screen) {
    let [left, top, right, bottom] = [screen.width, screen.height, -1, -1];
    for (let y = 0; y < screen.height; ++y)
        for (let x = 0; x < screen.width; ++x)
            if (!same(screen.at(x, y), desktop))
                [left, top, right, bottom] = [Math.min(left, x), Math.min(top, y), Math.max(right, x), Math.max(bottom, y)];
    return {x: left, y: top, width: right - left + 1, height: bottom - top + 1};
}

// The pixels around a rectangle's edge.
function edgeOf(screen, {x, y, width, height}) {
    const pixels = [];
    for (let i = 0; i < width; ++i)
        pixels.push(screen.at(x + i, y), screen.at(x + i, y + height - 1));
    for (let i = 0; i < height; ++i)
        pixels.push(screen.at(x, y + i), screen.at(x + width - 1, y + i));
    return pixels;
}

async function clickPanel(tab, cell) {
    const centre = panelCentre(await boxOf(tab, '.grid'), cell);
    await tab.click(centre.x, centre.y);
}

async function waitForBoard(tab, red, what) {
    await waitFor(async () => (await look(tab)).red === red, what);
}

// The panel the keyboard's cursor is on, as a cell (row * 5 + column).
async function cursorCell(tab) {
    const name = await tab.run(() => document.querySelector('.grid [tabindex="0"]').getAttribute('aria-label'));
    const [row, column] = name.match(/\d+/g).map(Number);
    return (row - 1) * side + column - 1;
}

// Moves the cursor with the arrow keys from where it is to `cell`, and presses Space there unless told not to.
async function pressPanel(tab, cell, space = true) {
    const at = await cursorCell(tab);
    const steps = [[Math.floor(cell / side) - Math.floor(at / side), 'ArrowDown', 'ArrowUp'],
                   [cell % side - at % side, 'ArrowRight', 'ArrowLeft']];
    for (const [count, forward, back] of steps)
        for (let i = 0; i < Math.abs(count); ++i)
            await tab.press(count > 0 ? forward : back);
    if (space)
        await tab.press('Space');
}

async function newGame(tab) {
    await clickOn(tab, '.menu-caption', 'File');
    await clickOn(tab, '.menu-item', 'New Game');
}

// Plays the board to a win with `click(cell)`, dealing again until it can be solved.
function solveAndWin(tab, click) {
    return solveToWin({look: () => look(tab), click, newGame: () => newGame(tab), waitFor});
}

async function assertRoles(tab, asked, what) {
    const counts = await tab.countByRoles(asked);
    assert.deepEqual(asked.map(([role, name], i) => `${role} "${name}": ${counts[i]}`),
                     asked.map(([role, name]) => `${role} "${name}": 1`), what);
}

// The win screen covers the window's outer rectangle exactly, from the pixels:
// nothing else is drawn on the desktop, and the window's border shows nowhere on
// that rectangle's edge. Its picture shows as soon as it does (a picture decoded
// only then leaves its place empty a moment), and assistive technology hears an alert.
async function checkWinScreen(tab, window) {
    await waitFor(() => shows(tab, '#frmSplash'), 'no win screen');
    const {screen} = await look(tab);
    assert.ok(isOrange(screen.at(window.x + 4, window.y + 4)), 'the win screen showed without its picture');
    assert.deepEqual(covered(screen), window, 'the win screen is not over the window');
    const border = await windowBorder(tab);
    assert.ok(!edgeOf(screen, window).some((pixel) => same(pixel, border)), 'the window shows at the win screen\'s edge');
    await assertRoles(tab, [['alertdialog', 'A winner is you!'], ['button', 'Play Again'], ['button', 'Quit']],
                      'the win screen as assistive technology has it');
}

// Play Again: the win screen goes, and a fresh board is dealt behind it, the window whole again.
async function playAgain(tab, window) {
    const border = await windowBorder(tab);
    await clickOn(tab, '#Command1');
    await waitFor(async () => edgeOf((await look(tab)).screen, window).some((pixel) => same(pixel, border)),
                  'Play Again did not show the window again');
    const behind = await look(tab);
    assert.equal(behind.others.size, 1, 'the board is not all painted');
    assert.ok(behind.red !== 0 && behind.red !== (1 << 25) - 1, 'the board behind the win screen is solved');
}

// The window lies in the middle of the page, to the nearest pixel either way.
async function assertCentred(tab, window) {
    const view = await tab.run(() => [document.documentElement.clientWidth, document.documentElement.clientHeight]);
    const off = [window.x - (view[0] - window.width) / 2, window.y - (view[1] - window.height) / 2];
    assert.ok(off.every((by) => Math.abs(by) <= 1), `the window is ${off} off the middle of the ${view} page`);
}

// Where the words of each element `selector` finds lie against the elements that
// must hold them (the element itself, or the nearest holder around it), line by
// written line (a message box's text breaks its own), as the engine lays out its
// text: each line's box, which reaches over the font's whole ascent and descent,
// so that every letter lies within it.
const wordsAndHolders = (tab, selector, holders) => tab.run(([selector, holders]) => {
    const boxOf = ({left, top, right, bottom}) => ({left, top, right, bottom});
    return [...document.querySelectorAll(selector)].flatMap((element) => {
        const held = holders.map((holder) => [holder, boxOf(element.closest(holder).getBoundingClientRect())]);
        const texts = document.createTreeWalker(element, NodeFilter.SHOW_TEXT);
        const written = [];
        while (texts.nextNode())
            if (texts.currentNode.data !== '')
                written.push(texts.currentNode);
        return written.map((text) => {
            const range = document.createRange();
            range.selectNodeContents(text);
            return {words: text.data, lines: [...range.getClientRects()].map(boxOf), held};
        });
    });
}, [selector, holders]);

// What of each check ([selector, ...holders]) is not held: a word beyond a
// holder, a written line wrapped, or no element found.
async function unheldWords(tab, checks) {
    const faults = [];
    for (const [selector, ...holders] of checks) {
        const found = await wordsAndHolders(tab, selector, holders);
        if (found.length === 0)
            faults.push(`no ${selector}`);
        for (const {words, lines, held} of found) {
            const tops = new Set(lines.map((line) => Math.round(line.top))).size;
            if (tops !== 1)
                faults.push(`"${words}" takes ${tops} lines, not one`);
            for (const line of lines)
                for (const [holder, box] of held)
                    if (!(line.left >= box.left - 0.5 && line.right <= box.right + 0.5 && line.top >= box.top - 0.5 &&
                          line.bottom <= box.bottom + 0.5))
                        faults.push(`"${words}" at ${JSON.stringify(line)} is not within ${holder} at ${JSON.stringify(box)}`);
        }
    }
    return faults;
}

// Each word of each check's selector comes to sit within its holders, on its
// written lines (half a pixel is the engines' rounding): the page lays itself
// out again as words change size, so it is given until the words hold.
async function assertWordsHeld(tab, ...checks) {
    let faults = [];
    try {
        await waitFor(async () => (faults = await unheldWords(tab, checks)).length === 0, 'words not held');
    } catch {
        assert.deepEqual(faults, [], 'words outside their controls');
    }
}

// The words of each window, and what must hold them.
const mainWindowWords = [['#Form1 .caption', '.title-bar'], ['#Form1 .close', '.close', '.title-bar'],
                         ['.menu-caption', '.menu-caption', '.menu-bar']];
const openMenuWords = [['.menu-list:not([hidden]) .menu-item', '.menu-item', '.menu-list']];
const boxWords = [['dialog .text', 'dialog'], ['dialog .ok', '.ok', 'dialog']];
const winScreenWords = ['#Label1', '#Command1', '#Command2'].map((control) => [control, control, '#frmSplash']);

// The lines of a Help box's text, blank ones aside.
const linesOf = (text) => text.split('\n').map((line) => line.trim()).filter((line) => line !== '');

// A whole game on a page just opened: window, clicks, arrows and Space, both Help
// boxes, two wins, Play Again, Quit, and not one error.
async function playWholeGame(tab) {
    await waitFor(async () => (await look(tab)).others.size === 1, 'the grid was never painted');

    // The window shows where the page says it is, in the page's middle, with its caption.
    const window = await boxOf(tab, '#Form1');
    assert.deepEqual(covered((await look(tab)).screen), window, 'the window is not where the page has it');
    await assertCentred(tab, window);
    const caption = await tab.run(() => document.title);
    assert.match(caption, /^Panelflip v\d/);
    const panels = [...Array(side * side).keys()].map((cell) =>
        ['checkbox', `Row ${Math.floor(cell / side) + 1}, column ${cell % side + 1}`]);
    await assertRoles(tab, [['heading', caption], ['menuitem', 'File'], ['menuitem', 'Help'], ['button', 'Close'],
                            ...panels], 'the window as assistive technology has it');

    // A click flips its cross, a second click on the same panel flips it back.
    const first = await look(tab);
    await clickPanel(tab, 7);
    await waitForBoard(tab, first.red ^ cross(1, 2), 'a click did not flip its cross');
    await clickPanel(tab, 7);
    await waitForBoard(tab, first.red, 'a second click did not restore the board');

    // The arrows move the cursor, Space clicks the panel under it.
    assert.ok(await tab.run(() => document.activeElement.closest('.grid') !== null), 'the grid has no keyboard');
    await pressPanel(tab, 18);
    await waitForBoard(tab, first.red ^ cross(3, 3), 'arrows and Space did not flip the cross');
    assert.equal(await cursorCell(tab), 18);

    const boxes = [
        ['Instructions', ['The objective of the game is to turn all the panels to either the', "'on' or 'off' position.",
                          'When you click on a panel, that panel and all panels', 'surrounding it change their state.']],
        ['About', [caption, 'Twenty-five panels, one colour, any number of clicks.',
                   'Written by the Panelflip developers in C++.']],
    ];
    for (const [title, lines] of boxes) {
        const before = await look(tab);
        await clickOn(tab, '.menu-caption', 'Help');
        await clickOn(tab, '.menu-item', title);
        await waitFor(() => shows(tab, 'dialog'), `no ${title} box`);
        await assertRoles(tab, [['dialog', title], ['button', 'OK']], `the ${title} box as assistive technology has it`);
        assert.deepEqual(linesOf(await tab.boxText(title)), lines, `the ${title} box's lines`);
        // The box is modal: a click on the board does nothing (the board is
        // read once the box has gone, as the box may cover some of it).
        await clickPanel(tab, 12);
        await new Promise((resolve) => setTimeout(resolve, 200));
        await clickOn(tab, 'dialog .ok');
        await waitFor(async () => !(await shows(tab, 'dialog')), `OK did not close the ${title} box`);
        // Waited for: an engine's screenshot may still show the box a frame after it has gone.
        await waitForBoard(tab, before.red, `the board took a click while the ${title} box was open`);
    }

    await solveAndWin(tab, (cell) => clickPanel(tab, cell));
    await checkWinScreen(tab, window);
    await playAgain(tab, window);

    // The second game with the arrows and Space.
    await solveAndWin(tab, (cell) => pressPanel(tab, cell));
    await checkWinScreen(tab, window);

    await clickOn(tab, '#Command2');
    await waitFor(() => tab.run(() => document.body.textContent.includes('The game has ended.')), 'no ended page');
    assert.equal(await tab.run(() => document.getElementById('Form1')), null, 'the window stayed after Quit');
    await assertRoles(tab, [['button', 'Play again']], 'the ended page as assistive technology has it');

    const errors = await tab.errors();
    assert.deepEqual(errors, [], 'the console had errors');
}

// What the page has asked for and set up by the time it has loaded: the resources
// it fetched (its own data: pictures aside), its manifest and its workers.
const whatItAsked = (tab) => tab.run(async () => {
    await new Promise((loaded) => document.readyState === 'complete' ? loaded() : addEventListener('load', loaded));
    // A worker would be registered as the page loads.
    await new Promise((resolve) => setTimeout(resolve, 200));
    const workers = navigator.serviceWorker ? await navigator.serviceWorker.getRegistrations().catch(() => []) : [];
    return {
        fetched: performance.getEntriesByType('resource').map((entry) => entry.name)
            .filter((name) => !name.startsWith('data:')),
        manifest: document.querySelector('link[rel=manifest]') !== null,
        workers: workers.length,
    };
});

test(`a whole game in ${engine} from disk, which asks for nothing: no request, no manifest, no worker`, async () => {
    const tab = await browser.open(pathToFileURL(gameFile).href);
    assert.deepEqual(await whatItAsked(tab), {fetched: [], manifest: false, workers: 0});
    await playWholeGame(tab);
    await tab.close();
});

// Served by a host, the page is kept by its worker: once it has taken the page, a
// reload without the network plays the whole game from the worker's copy. The
// network is cut by the engine's own emulation where its driver can ask for it,
// else by stopping the host.
test(`served by a host in ${engine}, the worker takes the page, and a reload with the network cut plays a whole game`, async () => {
    const served = await host();
    try {
        const tab = await browser.open(served.url('/'));
        await waitFor(() => tab.run(() => navigator.serviceWorker?.controller !== null), 'no worker took the page');
        await waitFor(() => tab.run(async () => (await caches.keys()).length === 1), 'the worker kept no copy');
        if (tab.goOffline) {
            await tab.goOffline();
            assert.equal(await tab.run(() => navigator.onLine), false, 'the engine did not cut the network');
        } else {
            await served.stop();
        }
        const asked = served.asked.length;
        await tab.reload();
        await playWholeGame(tab);
        // Only the browser's own look for a new worker may reach the host: Chromium's
        // emulation leaves that alone; the page and its files came from the copy.
        assert.deepEqual(served.asked.slice(asked).filter((path) => path !== '/worker.js'), [],
                         'the host was asked for the page\'s files while the network was cut');
        await tab.close();
    } finally {
        await served.stop();
    }
});

// The colour of each selector's words and of what they are written on, as the
// engine shows them: a translucent colour over what lies beneath it.
const wordsAndGround = (tab, selectors) => tab.run((selectors) => selectors.map((selector) => {
    const parts = (colour) => colour.match(/[\d.]+/g).map(Number);
    const over = (top, under) => [0, 1, 2].map((i) => top[i] * (top[3] ?? 1) + under[i] * (1 - (top[3] ?? 1)));
    const element = document.querySelector(selector);
    const grounds = [];
    for (let at = element; at; at = at.parentElement)
        grounds.unshift(parts(getComputedStyle(at).backgroundColor));
    const ground = grounds.reduce((under, top) => over(top, under), [255, 255, 255]);
    return {selector, words: over(parts(getComputedStyle(element).color), ground), ground};
}), selectors);

// A dark scheme: the words of the menus and the boxes read at 4.5 to 1 or more, whatever
// the engine pairs with its dark button face, and the panels take that face.
test(`in a dark scheme in ${engine} the menus' and boxes' words read, and the panels are the button face`, async () => {
    const dark = await (await import(`./engines/${engine}.mjs`)).launch({dark: true});
    try {
        const tab = await dark.open(pathToFileURL(gameFile).href);
        await waitFor(async () => (await look(tab)).others.size === 1, 'the grid was never painted');
        const face = (await wordsAndGround(tab, ['.menu-bar']))[0].ground.map(Math.round);
        assert.deepEqual([...(await look(tab)).others][0].split(',').map(Number), face,
                         'the panels are not the button face');
        await clickOn(tab, '.menu-caption', 'Help');
        await clickOn(tab, '.menu-item', 'Instructions');
        await waitFor(() => shows(tab, 'dialog'), 'no Instructions box');
        for (const {selector, words, ground} of await wordsAndGround(tab, ['.menu-caption', '.menu-item', 'dialog .text']))
            assert.ok(contrast(words, ground) >= 4.5, `${selector}: ${words} on ${ground} reads at ${contrast(words, ground)}`);
        await tab.close();
    } finally {
        await dark.close();
    }
});

const focusedText = (tab) => tab.run(() => document.activeElement.textContent);
const gridHasKeyboard = (tab) => tab.run(() => document.activeElement.closest('.grid') !== null);

// The win screen's buttons answer the keyboard as a desktop's do: Escape presses
// neither; Enter, the keypad's too, presses the focused one; Space held down on
// the panel whose press wins goes on to Play Again as the win screen takes the
// keyboard, and its repeats and release press nothing there.
test(`in ${engine} Enter presses the focused win screen button, and a key held from the board presses none`, async () => {
    const tab = await browser.open(pathToFileURL(gameFile).href);
    await waitFor(async () => (await look(tab)).others.size === 1, 'the grid was never painted');
    const pressHolding = async (cell) => {
        await pressPanel(tab, cell, false);
        await tab.down('Space');
        // The win shows at the next tick; it shows or not well within this.
        await new Promise((resolve) => setTimeout(resolve, 150));
        if (await shows(tab, '#frmSplash'))
            for (let repeat = 0; repeat < 3; ++repeat)
                await tab.down('Space');
        await tab.up('Space');
    };
    await solveAndWin(tab, pressHolding);
    await waitFor(() => shows(tab, '#frmSplash'), 'no win screen');
    await new Promise((resolve) => setTimeout(resolve, 200));
    assert.ok(await shows(tab, '#frmSplash'), 'Space held from the board pressed Play Again');
    assert.equal(await focusedText(tab), 'Play Again');

    await tab.press('Escape');
    await new Promise((resolve) => setTimeout(resolve, 200));
    assert.ok(await shows(tab, '#frmSplash'), 'Escape closed the win screen');
    await tab.press('Enter');
    await waitFor(async () => !(await shows(tab, '#frmSplash')), 'Enter did not press Play Again');
    await waitFor(() => gridHasKeyboard(tab), 'the grid did not get the keyboard back');

    await solveAndWin(tab, (cell) => clickPanel(tab, cell));
    await waitFor(() => shows(tab, '#frmSplash'), 'no second win screen');
    await tab.press('Tab');
    await waitFor(async () => await focusedText(tab) === 'Quit', 'Tab did not reach Quit');
    await tab.press('NumpadEnter');
    await waitFor(() => tab.run(() => document.body.textContent.includes('The game has ended.')),
                  'the keypad\'s Enter did not press Quit');
    await tab.close();
});

// F10, or Alt pressed and let go alone, takes the keyboard to the menu bar, as on a
// desktop; pressed again there, or Escape, gives it back to the grid.
test(`in ${engine} F10 and a lone Alt take the keyboard to the menu bar and back`, async () => {
    const tab = await browser.open(pathToFileURL(gameFile).href);
    await waitFor(async () => (await look(tab)).others.size === 1, 'the grid was never painted');
    for (const key of ['F10', 'Alt']) {
        assert.ok(await gridHasKeyboard(tab), 'the grid has no keyboard');
        await tab.press(key);
        await waitFor(async () => await focusedText(tab) === 'File', `${key} did not take the keyboard to File`);
        await tab.press('ArrowRight');
        assert.equal(await focusedText(tab), 'Help');
        await tab.press(key === 'F10' ? 'F10' : 'Escape');
        await waitFor(() => gridHasKeyboard(tab), `${key === 'F10' ? 'F10' : 'Escape'} did not give the grid the keyboard`);
    }
    await tab.close();
});

// A player's smallest font of 24 pixels, twice the windows' own: the windows are
// laid out twice as large, as at 192 dots per inch, so that every word sits in its
// control, the grid still reads sharp and whole, and the win screen still covers
// the window exactly. MiniBrowser, WebKit's driver here, sets no smallest font.
test(`with the player's smallest font at 24 pixels in ${engine} each word sits in its control`,
     {skip: engine === 'webkit' && 'WebKitGTK\'s MiniBrowser takes no smallest font size'}, async () => {
    const least = 24;
    const large = await (await import(`./engines/${engine}.mjs`)).launch(
        {minimumFontSize: least, viewport: {width: 1280, height: 720}});
    try {
        const tab = await large.open(pathToFileURL(gameFile).href);
        await waitFor(async () => (await look(tab)).others.size === 1, 'the grid was never painted');
        const inForce = await tab.run((least) => {
            const widthAt = (size) => {
                const probe = document.body.appendChild(document.createElement('span'));
                probe.style.fontSize = size;
                probe.textContent = 'Panelflip';
                const width = probe.getBoundingClientRect().width;
                probe.remove();
                return width;
            };
            return widthAt('1px') === widthAt(least + 'px');
        }, least);
        assert.ok(inForce, 'the smallest font size is not in force');

        const window = await boxOf(tab, '#Form1');
        assert.deepEqual(covered((await look(tab)).screen), window, 'the window is not where the page has it');
        const grid = await boxOf(tab, '.grid');
        assert.ok(Object.values(grid).every(Number.isInteger), `the grid lies between pixels: ${JSON.stringify(grid)}`);
        await assertWordsHeld(tab, ...mainWindowWords);
        await clickOn(tab, '.menu-caption', 'File');
        await assertWordsHeld(tab, ...openMenuWords);
        await clickOn(tab, '.menu-item', 'New Game');

        await solveAndWin(tab, (cell) => clickPanel(tab, cell));
        await checkWinScreen(tab, window);
        await assertWordsHeld(tab, ...winScreenWords);
        await tab.close();
    } finally {
        await large.close();
    }
});

// A style of the player's own, applied after the page has loaded as a reading
// extension or a bookmarklet applies one: rules marked !important over the
// page's own, in a sheet of their own (which the page's security policy, being
// about markup, leaves alone). Applied again, the new rules replace the old.
// Done once the page has shown two frames with it: whatever the page does as its
// words change size, it does in the first.
const playerStyle = (tab, rules) => tab.run(async (rules) => {
    if (!window.playerSheet) {
        window.playerSheet = new CSSStyleSheet();
        document.adoptedStyleSheets = [...document.adoptedStyleSheets, window.playerSheet];
    }
    window.playerSheet.replaceSync(rules);
    await new Promise((shown) => requestAnimationFrame(() => requestAnimationFrame(shown)));
}, rules);

// WCAG 2.2's text spacing (success criterion 1.4.12), as its usual bookmarklet applies it.
const textSpacing = `* { line-height: 1.5 !important; letter-spacing: 0.12em !important;
                         word-spacing: 0.16em !important; }
                     p { margin-bottom: 2em !important; }`;
// Every element's font larger, as a bigger-text extension sets it.
const largerText = (pixels) => `* { font-size: ${pixels}px !important; }`;

// The text spacing a reader sets after the page has loaded loses no words:
// each lies whole in its control, on one line, in the main window, an open menu,
// a Help box and the win screen, which still covers the window exactly.
test(`with WCAG's text spacing applied after load in ${engine} each word sits in its control`, async () => {
    const tab = await browser.open(pathToFileURL(gameFile).href);
    await waitFor(async () => (await look(tab)).others.size === 1, 'the grid was never painted');
    await playerStyle(tab, textSpacing);
    await assertWordsHeld(tab, ...mainWindowWords);
    await clickOn(tab, '.menu-caption', 'File');
    await assertWordsHeld(tab, ...openMenuWords);
    await tab.press('Escape');
    await clickOn(tab, '.menu-caption', 'Help');
    await clickOn(tab, '.menu-item', 'Instructions');
    await waitFor(() => shows(tab, 'dialog'), 'no Instructions box');
    await assertWordsHeld(tab, ...boxWords);
    await clickOn(tab, 'dialog .ok');
    await waitFor(async () => !(await shows(tab, 'dialog')), 'OK did not close the box');

    await solveAndWin(tab, (cell) => clickPanel(tab, cell));
    await checkWinScreen(tab, await boxOf(tab, '#Form1'));
    await assertWordsHeld(tab, ...winScreenWords);
    assert.deepEqual(await tab.errors(), [], 'the console had errors');
    await tab.close();
});

// The text made larger in the middle of a game, step by step: with the keyboard
// on the board, with a menu open, with a Help box open and with the win screen
// up. Each time the page lays itself out again around the larger words, and keeps
// the board, where the keyboard was and what was open.
test(`with the text made larger in the middle of a game in ${engine} the page keeps the game and holds the words`,
     async () => {
    const large = await (await import(`./engines/${engine}.mjs`)).launch({viewport: {width: 1280, height: 720}});
    try {
        const tab = await large.open(pathToFileURL(gameFile).href);
        await waitFor(async () => (await look(tab)).others.size === 1, 'the grid was never painted');
        await clickPanel(tab, 7);
        await pressPanel(tab, 13, false);
        const board = (await look(tab)).red;

        await playerStyle(tab, largerText(16));
        await assertWordsHeld(tab, ...mainWindowWords);
        assert.equal((await look(tab)).red, board, 'the board changed as the text grew');
        assert.ok(await gridHasKeyboard(tab), 'the grid lost the keyboard as the text grew');
        assert.equal(await cursorCell(tab), 13, 'the cursor moved as the text grew');
        const grid = await boxOf(tab, '.grid');
        assert.ok(Object.values(grid).every(Number.isInteger), `the grid lies between pixels: ${JSON.stringify(grid)}`);

        await clickOn(tab, '.menu-caption', 'File');
        await playerStyle(tab, largerText(20));
        await assertWordsHeld(tab, ...mainWindowWords, ...openMenuWords);
        await tab.press('Escape');

        await clickOn(tab, '.menu-caption', 'Help');
        await clickOn(tab, '.menu-item', 'About');
        await waitFor(() => shows(tab, 'dialog'), 'no About box');
        await playerStyle(tab, largerText(22));
        await assertWordsHeld(tab, ...mainWindowWords, ...boxWords);
        await clickOn(tab, 'dialog .ok');
        await waitFor(async () => !(await shows(tab, 'dialog')), 'OK did not close the box');
        await waitForBoard(tab, board, 'the board changed while the box was open');

        await solveAndWin(tab, (cell) => clickPanel(tab, cell));
        await checkWinScreen(tab, await boxOf(tab, '#Form1'));
        await playerStyle(tab, largerText(24));
        await assertWordsHeld(tab, ...winScreenWords);
        await checkWinScreen(tab, await boxOf(tab, '#Form1'));
        assert.equal(await focusedText(tab), 'Play Again', 'the win screen lost the keyboard as the text grew');
        assert.deepEqual(await tab.errors(), [], 'the console had errors');
        await tab.close();
    } finally {
        await large.close();
    }
});
