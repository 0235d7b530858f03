// The game in Debian's Chromium, for the tests that Chromium alone runs: a fresh
// page in a context of any size and setting, and the board read back from its
// screenshots. Run inside a network namespace of its own (run_browser_tests.sh).

import assert from 'node:assert/strict';
import {pathToFileURL} from 'node:url';
import {launchChromium} from './browser.mjs';
import {
    decodePng, panelCentre as centreIn, patience, readBoard, solveAndWin as solveToWin, waitUntil,
} from './screen.mjs';

export {patience};
export const gameFile = process.env.PAGE_HTML;
let browser;

export async function startChromium() {
    assert.ok(gameFile, 'set PAGE_HTML to the built panelflip.html');
    browser = await launchChromium();
}

export const stopChromium = () => browser?.close();

// A context of its own, for a page the test opens itself.
export const newContext = (options) => browser.newContext(options);

export const gameUrl = () => pathToFileURL(gameFile).href;

// A fresh page with the game, at `url` (the file itself unless given), and every
// request it makes beyond that page and every error it reports; `before` runs in the page ahead of its own script;
// in `context` if given, else in a fresh one of `options`.
export async function open(options = {}, {url = gameUrl(), before = null, context = null} = {}) {
    context ??= await browser.newContext(options);
    if (before)
        await context.addInitScript(before);
    const page = await context.newPage();
    const requests = [], errors = [];
    page.on('console', (message) => message.type() === 'error' && errors.push(message.text()));
    page.on('pageerror', (error) => errors.push(error.message));
    const itself = url.replace(/#.*/, '');
    page.on('request', (request) => {
        if (request.url() !== itself && !request.url().startsWith('data:'))
            requests.push(request.url());
    });
    await page.goto(url);
    const game = {page, context, requests, errors, scale: options.deviceScaleFactor ?? 1,
                  screenshot: () => page.screenshot()};
    await waitFor(async () => (await look(game)).others.size === 1, 'the grid was never painted');
    return game;
}

export function waitFor(condition, what) {
    return waitUntil(condition, what, patience);
}

export async function box(game, selector) {
    return game.page.locator(selector).boundingBox();
}

// The board as the screen shows it.
export async function look(game) {
    const screen = decodePng(await game.screenshot());
    return readBoard(screen, await box(game, '.grid'), game.scale);
}

export async function pixelAt(game, x, y) {
    return decodePng(await game.screenshot()).at(x * game.scale, y * game.scale);
}

export async function panelCentre(game, cell) {
    return centreIn(await box(game, '.grid'), cell);
}

export async function clickPanel(game, cell) {
    const centre = await panelCentre(game, cell);
    await game.page.mouse.click(centre.x, centre.y);
}

export async function waitForBoard(game, red, what) {
    await waitFor(async () => (await look(game)).red === red, what);
}

export const isOrange = ([r, g, b]) => r > 200 && g > 100 && b < 190;

// New Game from the menu bar with the mouse.
export async function newGameByMouse(game) {
    await game.page.getByRole('menuitem', {name: 'File'}).click();
    await game.page.getByRole('menuitem', {name: 'New Game'}).click();
}

// New Game with the keyboard alone: back from the grid to File, Enter opens it on New Game, Enter chooses.
export async function newGameByKeys(game) {
    for (let tab = 0; tab < 5 && (await game.page.evaluate(() => document.activeElement.textContent)) !== 'File'; ++tab)
        await game.page.keyboard.press('Shift+Tab');
    await game.page.keyboard.press('Enter');
    assert.equal(await game.page.evaluate(() => document.activeElement.textContent), 'New Game');
    await game.page.keyboard.press('Enter');
}

// Plays the board to a win with `click(cell)`, dealing again with `newGame` until it can be solved.
export function solveAndWin(game, click, newGame = newGameByMouse) {
    return solveToWin({look: () => look(game), click, newGame: () => newGame(game), waitFor});
}

// The win screen covers the window's outer rectangle exactly, its picture at the top left.
export async function checkWinScreenCovers(game) {
    const splash = game.page.locator('#frmSplash');
    await splash.waitFor({state: 'visible', timeout: patience});
    const window = await box(game, '#Form1');
    assert.deepEqual(await splash.boundingBox(), window);
    await waitFor(async () => isOrange(await pixelAt(game, window.x + 4, window.y + 4)), 'the picture never showed');
}
