// Plays panelflip.html, opened straight from disk, in Debian's Chromium as a
// person would: real mouse, key and touch events, the board read back from
// screenshots. Run by run_browser_tests.sh, inside a network namespace of its own.

import {after, before, test} from 'node:test';
import assert from 'node:assert/strict';
import {readFileSync} from 'node:fs';
import {createRequire} from 'node:module';
import {
    box, checkWinScreenCovers, clickPanel, gameUrl, look, newContext, newGameByKeys, open, panelCentre,
    patience, pixelAt, solveAndWin, startChromium, stopChromium, waitFor, waitForBoard,
} from './chromium_game.mjs';
import {cross, decodePng, side} from './screen.mjs';
import {serving, siteFiles} from './host.mjs';

// The main window's caption, which the About box begins with.
const caption = `Panelflip v${process.env.PANELFLIP_VERSION}`;
const axeScript = createRequire(import.meta.url).resolve('axe-core/axe.min.js');

before(startChromium);
after(stopChromium);

test('a game with the mouse: a click flips a cross, New Game, both Help boxes, two wins, Quit', async () => {
    // What follows the file's name does not change the game.
    const game = await open({}, {url: `${gameUrl()}?board=RRRRRRRRRRRRRRRRRRRRRRRRR#win`});
    const first = await look(game);
    await clickPanel(game, 7);
    await waitForBoard(game, first.red ^ cross(1, 2), 'a click did not flip its cross');

    for (const [item, title, words] of [['Instructions', 'Instructions', 'The objective of the game'],
                                        ['About', 'About', caption]]) {
        const before = await look(game);
        await game.page.getByRole('menuitem', {name: 'Help'}).click();
        await game.page.getByRole('menuitem', {name: item}).click();
        const dialog = game.page.getByRole('dialog', {name: title});
        await dialog.waitFor({timeout: patience});
        assert.match(await dialog.innerText(), new RegExp(words));
        // The box is modal: a click on the board does nothing (read once the box,
        // over the window, has gone).
        await clickPanel(game, 12);
        await dialog.getByRole('button', {name: 'OK'}).click();
        await dialog.waitFor({state: 'detached', timeout: patience});
        assert.equal((await look(game)).red, before.red, 'the board took a click while a box was open');
    }

    await solveAndWin(game, (cell) => clickPanel(game, cell));
    await checkWinScreenCovers(game);
    await game.page.locator('#Command1').click();
    await game.page.locator('#frmSplash').waitFor({state: 'detached', timeout: patience});
    const behind = await look(game);
    assert.ok(behind.red !== 0 && behind.red !== (1 << 25) - 1, 'the board behind the win screen is solved');

    // Moved by its title bar, the window is covered where it now is.
    const window = await box(game, '#Form1');
    await game.page.mouse.move(window.x + 160, window.y + 10);
    await game.page.mouse.down();
    await game.page.mouse.move(window.x + 200, window.y + 40, {steps: 5});
    await game.page.mouse.up();
    const moved = await box(game, '#Form1');
    assert.deepEqual([moved.x, moved.y], [window.x + 40, window.y + 30]);
    await solveAndWin(game, (cell) => clickPanel(game, cell));
    await checkWinScreenCovers(game);

    await game.page.locator('#Command2').click();
    await game.page.getByText('The game has ended.').waitFor({timeout: patience});
    assert.equal(await game.page.locator('#Form1').count(), 0, 'the window stayed after Quit');
    assert.deepEqual(game.requests, []);
    await game.context.close();
});

test('a game with the keyboard alone: the grid has it at start, New Game from the menu, arrows and Space, Enter on Play Again', async () => {
    const game = await open();
    assert.equal(await game.page.evaluate(() => document.activeElement.id), 'Picture1', 'the grid has no keyboard at start');
    // New Game by keys first, whatever the board; the grid has the keyboard again after it.
    const first = await look(game);
    await newGameByKeys(game);
    await waitFor(async () => (await look(game)).red !== first.red, 'New Game from the keyboard dealt nothing');
    assert.equal(await game.page.evaluate(() => document.activeElement.id), 'Picture1', 'the grid lost the keyboard');
    let cursor = 0;
    await solveAndWin(game, async (cell) => {
        const steps = [[Math.floor(cell / side) - Math.floor(cursor / side), 'ArrowDown', 'ArrowUp'],
                       [cell % side - cursor % side, 'ArrowRight', 'ArrowLeft']];
        for (const [count, forward, back] of steps)
            for (let i = 0; i < Math.abs(count); ++i)
                await game.page.keyboard.press(count > 0 ? forward : back);
        await game.page.keyboard.press('Space');
        cursor = cell;
    }, newGameByKeys);
    await checkWinScreenCovers(game);
    assert.equal(await game.page.evaluate(() => document.activeElement.id), 'Command1', 'Play Again has no focus');
    await game.page.keyboard.press('Escape');
    assert.ok(await game.page.locator('#frmSplash').isVisible(), 'Escape closed the win screen');
    await game.page.keyboard.press('Enter');
    await game.page.locator('#frmSplash').waitFor({state: 'detached', timeout: patience});
    // Panels are numbered row by row in the first four columns, then down the fifth.
    const [row, column] = [Math.floor(cursor / side), cursor % side];
    const panel = column === side - 1 ? 4 * side + row + 1 : row * (side - 1) + column + 1;
    assert.equal(await game.page.evaluate(() => document.activeElement.id), `Picture${panel}`,
                 'the grid did not have the keyboard back on the panel where the game was won');
    assert.deepEqual(game.requests, []);
    await game.context.close();
});

test('taps on a phone at device pixel ratio 2: a tap flips a cross, the window fits the width', async () => {
    const game = await open({viewport: {width: 360, height: 640}, deviceScaleFactor: 2, isMobile: true, hasTouch: true});
    const first = await look(game);
    const centre = await panelCentre(game, 18);
    await game.page.touchscreen.tap(centre.x, centre.y);
    await waitForBoard(game, first.red ^ cross(3, 3), 'a tap did not flip its cross');
    const width = await game.page.evaluate(() => document.documentElement.scrollWidth);
    assert.ok(width <= 360, `the page is ${width} CSS pixels wide`);
    await game.context.close();
});

// A phone's own gestures stay off the game: a long press on a panel clicks it at
// most once, selects nothing and calls up no menu (nor does a right click); a
// pull down at the top neither reloads nor scrolls the page.
test('on a phone a long press clicks its panel at most once, with no menu and no selection; no pull to reload', async () => {
    const game = await open({viewport: {width: 390, height: 844}, deviceScaleFactor: 3, isMobile: true, hasTouch: true});
    await game.page.evaluate(() => {
        window.menusShown = 0;
        window.addEventListener('contextmenu', (event) => window.menusShown += event.defaultPrevented ? 0 : 1);
    });
    const first = await look(game);
    const centre = await panelCentre(game, 18);
    const session = await game.context.newCDPSession(game.page);
    await session.send('Input.synthesizeTapGesture', {x: centre.x, y: centre.y, duration: 1500, gestureSourceType: 'touch'});
    await new Promise((resolve) => setTimeout(resolve, 300));
    const pressed = (await look(game)).red;
    assert.ok(pressed === first.red || pressed === (first.red ^ cross(3, 3)), 'a long press flipped more than its cross');
    await game.page.mouse.click(centre.x, centre.y, {button: 'right'});
    assert.equal(await game.page.evaluate(() => window.menusShown), 0, 'a menu was called up over the window');
    assert.equal(await game.page.evaluate(() => getSelection().toString()), '', 'a long press selected words');
    assert.deepEqual(await game.page.evaluate(() => [document.documentElement, document.body].map(
        (element) => getComputedStyle(element).overscrollBehaviorY)), ['none', 'none'],
                     'a pull down may reload the page');
    await game.context.close();
});

for (const ratio of [1.5, 3]) {
    test(`a click flips a cross at device pixel ratio ${ratio}, the lines between panels sharp`, async () => {
        const plain = await open();
        const plainGrid = await box(plain, '.grid');
        const outline = (await pixelAt(plain, plainGrid.x + 64, plainGrid.y + 20)).join(',');
        await plain.context.close();

        const game = await open({deviceScaleFactor: ratio});
        const first = await look(game);
        await clickPanel(game, 6);
        await waitForBoard(game, first.red ^ cross(1, 1), 'a click did not flip its cross');
        // Across the line between the first two columns, only the two panels'
        // colours and the outline's: a line between device pixels would blur.
        const screen = decodePng(await game.screenshot());
        const grid = await box(game, '.grid');
        const y = (grid.y + 20) * ratio;
        const allowed = new Set([outline, screen.at((grid.x + 32) * ratio, y).join(','),
                                 screen.at((grid.x + 96) * ratio, y).join(',')]);
        for (let x = Math.round((grid.x + 56) * ratio); x < (grid.x + 72) * ratio; ++x)
            assert.ok(allowed.has(screen.at(x, y).join(',')), `a blurred line: ${screen.at(x, y)} at ${x}`);
        await game.context.close();
    });
}

// The menu bar's keys as the desktop's, in order: each key, then the menus open
// and the item or caption with the keyboard.
const menuKeys = [
    ['Enter', ['File'], 'New Game'],
    ['End', ['File'], 'Quit'],
    ['Home', ['File'], 'New Game'],
    ['ArrowRight', ['Help'], 'Instructions'],
    ['ArrowLeft', ['File'], 'New Game'],
    ['Escape', [], 'File'],
    ['ArrowRight', [], 'Help'],
    ['ArrowDown', ['Help'], 'Instructions'],
    ['ArrowUp', ['Help'], 'About'],
    ['Tab', [], null],
];

test('the menus answer the keys of a desktop menu bar, and close as the keyboard leaves them or on Escape', async () => {
    const game = await open();
    const state = () => game.page.evaluate(() => ({
        open: [...document.querySelectorAll('.menu-list:not([hidden])')].map((list) => list.getAttribute('aria-label')),
        focused: document.activeElement.closest('.menu-bar') ? document.activeElement.textContent : null,
    }));
    for (let tab = 0; tab < 5 && (await state()).focused !== 'File'; ++tab)
        await game.page.keyboard.press('Shift+Tab');
    for (const [key, open, focused] of menuKeys) {
        await game.page.keyboard.press(key);
        assert.deepEqual(await state(), {open, focused}, `after ${key}`);
    }
    // A menu opened by the mouse closes on Escape too, the keyboard on its caption.
    await game.page.getByRole('menuitem', {name: 'Help'}).click();
    await game.page.keyboard.press('Escape');
    assert.deepEqual(await state(), {open: [], focused: 'Help'}, 'Escape after a click');
    await game.context.close();
});

// The press that closes a menu is spent on closing it, by mouse or by finger.
test('a click or a tap that closes a menu does nothing else', async () => {
    for (const [name, options, press] of [
        ['mouse', {}, (game, x, y) => game.page.mouse.click(x, y)],
        ['touch', {viewport: {width: 390, height: 844}, deviceScaleFactor: 3, isMobile: true, hasTouch: true},
         (game, x, y) => game.page.touchscreen.tap(x, y)]]) {
        const game = await open(options);
        const first = await look(game);
        const file = await game.page.getByRole('menuitem', {name: 'File'}).boundingBox();
        await press(game, file.x + file.width / 2, file.y + file.height / 2);
        await game.page.locator('.menu-list:not([hidden])').waitFor({timeout: patience});
        const centre = await panelCentre(game, 12);
        await press(game, centre.x, centre.y);
        await game.page.locator('.menu-list:not([hidden])').waitFor({state: 'detached', timeout: patience})
            .catch(() => {});
        assert.equal(await game.page.locator('.menu-list:not([hidden])').count(), 0, `${name}: the menu stayed open`);
        await new Promise((resolve) => setTimeout(resolve, 200));
        assert.equal((await look(game)).red, first.red, `${name}: the press that closed the menu flipped panels`);
        await press(game, centre.x, centre.y);
        await waitForBoard(game, first.red ^ cross(2, 2), `${name}: the next press did not flip its cross`);
        await game.context.close();
    }
});

// Space clicks the panel that has the focus, whether a click or a screen reader put it there.
test('the panel with the focus is the one Space clicks, after a click and after a screen reader\'s move', async () => {
    const game = await open();
    const first = await look(game);
    const focusedName = () => game.page.evaluate(() => document.activeElement.getAttribute('aria-label'));
    await clickPanel(game, 18);
    await waitForBoard(game, first.red ^ cross(3, 3), 'a click did not flip its cross');
    assert.equal(await focusedName(), 'Row 4, column 4');
    await game.page.keyboard.press('Space');
    await waitForBoard(game, first.red, 'Space after the click did not click the clicked panel');

    // A screen reader moves the page's focus to an element of its own accord.
    await game.page.evaluate(() => document.querySelector('[aria-label="Row 1, column 5"]').focus());
    await game.page.keyboard.press('Space');
    await waitForBoard(game, first.red ^ cross(0, 4), 'Space did not click the panel a screen reader focused');
    await game.context.close();
});

test('a message box is described by its whole text, shown exactly, centred over the window on a desktop and a phone', async () => {
    for (const options of [{}, {viewport: {width: 320, height: 568}, deviceScaleFactor: 2, isMobile: true, hasTouch: true}]) {
        const game = await open(options);
        await game.page.getByRole('menuitem', {name: 'Help'}).click();
        await game.page.getByRole('menuitem', {name: 'Instructions'}).click();
        const dialog = game.page.getByRole('dialog', {name: 'Instructions'});
        await dialog.waitFor({timeout: patience});
        const text = await game.page.locator('dialog .text').innerText();
        assert.match(text.split('\n')[1], /^ 'on' or 'off' position\.$/, 'the second line lost its leading space');
        const session = await game.context.newCDPSession(game.page);
        const {nodes} = await session.send('Accessibility.getFullAXTree');
        const described = nodes.find((node) => node.role?.value === 'dialog')?.description?.value ?? '';
        assert.equal(described.replace(/\s+/g, ' ').trim(), text.replace(/\s+/g, ' ').trim(),
                     'the box is not described by its text');
        // Its middle on the window's, unless that would take it within 8 pixels of the page's edge.
        const [shown, window, view] = [await dialog.boundingBox(), await box(game, '#Form1'), game.page.viewportSize()];
        const expected = (start, length, size, room) => {
            const margin = Math.max(0, Math.min(8, (room - size) / 2));
            return Math.max(margin, Math.min(start + (length - size) / 2, room - size - margin));
        };
        const at = [expected(window.x, window.width, shown.width, view.width),
                    expected(window.y, window.height, shown.height, view.height)];
        assert.ok(Math.abs(shown.x - at[0]) <= 1 && Math.abs(shown.y - at[1]) <= 1,
                  `the box is at ${shown.x},${shown.y}, not ${at} over the window ${JSON.stringify(window)}`);
        await session.detach();
        await game.context.close();
    }
});

test('two tabs of the same file play on their own', async () => {
    const one = await open();
    const two = await open();
    const before = await look(two);
    await clickPanel(one, 0);
    await new Promise((resolve) => setTimeout(resolve, 200));
    assert.equal((await look(two)).red, before.red, 'a click in one tab changed the other');
    await one.context.close();
    await two.context.close();
});

test('from a static host the page plays, asking the host for nothing but the folder\'s files', async () => {
    await serving(async (host) => {
        const game = await open({}, {url: host.url('/')});
        const first = await look(game);
        await clickPanel(game, 0);
        await waitForBoard(game, first.red ^ cross(0, 0), 'a click did not flip its cross');
        await game.page.waitForLoadState('networkidle');
        assert.deepEqual(game.requests.filter((url) => !url.startsWith(host.url('/'))), [], 'asked elsewhere');
        const files = Object.keys(siteFiles());
        assert.deepEqual(host.asked.filter((path) => path !== '/' && !files.includes(path)), [],
                         'the host was asked for what the folder does not hold');
        assert.deepEqual(game.errors, []);
        await game.context.close();
    });
});

// A start that cannot go on says why in one line, however it fails.
test('a start that fails says so in one line: no JavaScript, no WebAssembly, WebAssembly refused by the host', async () => {
    const page = siteFiles()['/index.html'];
    const refusing = {'/refused.html': {'Content-Security-Policy': "script-src 'unsafe-inline'"}};
    const cases = [
        {name: 'no JavaScript', options: {javaScriptEnabled: false}, before: null, path: '/',
         words: 'Panelflip needs JavaScript, which this browser has turned off.'},
        {name: 'no WebAssembly', options: {}, before: () => { delete globalThis.WebAssembly; }, path: '/',
         words: 'Panelflip needs WebAssembly, which this browser does not have.'},
        {name: 'a policy without wasm-unsafe-eval', options: {}, before: null, path: '/refused.html',
         words: 'Panelflip needs WebAssembly, which this page\'s security policy does not allow.'},
    ];
    await serving(async ({url}) => {
        for (const {name, options, before, path, words} of cases) {
            const context = await newContext(options);
            if (before)
                await context.addInitScript(before);
            const page = await context.newPage();
            await page.goto(url(path));
            assert.equal((await page.locator('#desktop').innerText()).trim(), words, name);
            await context.close();
        }
    }, {headers: refusing, pages: {'/refused.html': page}});
});

// Hosts that allow WebAssembly but guard the page otherwise: it plays under them,
// and framed in another page it leaves that page's keyboard where it was. Under
// Trusted Types its worker still takes the page; a policy that names scripts but
// no worker refuses the worker, as the browser reports, and the page plays without it.
test('the page plays under Trusted Types and a policy that allows WebAssembly, and framed takes no focus', async () => {
    const outer = '<!doctype html><title>Host</title><input id="typing" autofocus>' +
                  '<iframe src="/" width="400" height="400"></iframe>';
    const page = siteFiles()['/index.html'];
    const policies = [
        ['/trusted.html', "require-trusted-types-for 'script'", []],
        ['/allowed.html', "script-src 'unsafe-inline' 'wasm-unsafe-eval'", [/^Creating a worker from '[^']*\/worker\.js' violates/]],
    ];
    const headers = Object.fromEntries(policies.map(([path, policy]) => [path, {'Content-Security-Policy': policy}]));
    await serving(async ({url}) => {
        for (const [path, , refusals] of policies) {
            const game = await open({}, {url: url(path)});
            const first = await look(game);
            await clickPanel(game, 6);
            await waitForBoard(game, first.red ^ cross(1, 1), `${path}: a click did not flip its cross`);
            if (refusals.length === 0)
                await game.page.waitForFunction(() => navigator.serviceWorker.controller !== null, null,
                                                {timeout: patience});
            else
                await game.page.waitForLoadState('networkidle');
            assert.equal(game.errors.length, refusals.length, `${path}: the page had errors: ${game.errors}`);
            refusals.forEach((refusal, i) => assert.match(game.errors[i], refusal, path));
            await game.context.close();
        }
        const context = await newContext();
        const page = await context.newPage();
        await page.goto(url('/host.html'));
        const frame = page.frameLocator('iframe');
        await frame.locator('#Form1').waitFor({timeout: patience});
        await page.waitForTimeout(200);
        assert.equal(await page.evaluate(() => document.activeElement.id), 'typing', 'the frame took the keyboard');
        await context.close();
    }, {headers, pages: {'/host.html': outer, ...Object.fromEntries(policies.map(([path]) => [path, page]))}});
});

// The poll runs only from a change of the board until it has looked at it.
test('idle, the page does no work: its timer runs only while the board may change', async () => {
    const game = await open();
    const aWhile = () => new Promise((resolve) => setTimeout(resolve, 300));
    const ticks = () => game.page.evaluate(() => window.Module.ticks ?? 0);
    const idle = await ticks();
    await aWhile();
    assert.equal(await ticks(), idle, 'the timer ran with nothing to poll');
    await clickPanel(game, 12);
    await waitFor(async () => (await ticks()) > idle, 'a click was never polled');
    const polled = await ticks();
    await aWhile();
    assert.equal(await ticks(), polled, 'the timer went on after the poll');
    await game.context.close();
});

// What a screen reader is told, from the browser's accessibility tree.
async function accessibilityTree(game) {
    const session = await game.context.newCDPSession(game.page);
    const {nodes} = await session.send('Accessibility.getFullAXTree');
    await session.detach();
    const property = (node, name) => node.properties?.find((p) => p.name === name)?.value.value;
    return nodes.filter((node) => !node.ignored).map((node) => ({
        role: node.role?.value, name: node.name?.value, checked: property(node, 'checked'),
    }));
}

async function audit(game) {
    // Evaluated rather than added as a script, which the page's own policy refuses.
    await game.page.evaluate(readFileSync(axeScript, 'utf8'));
    const result = await game.page.evaluate(() => window.axe.run(document));
    return result.violations.map((violation) => `${violation.id}: ${violation.nodes.map((n) => n.target).join(' ')}`);
}

test('a screen reader reads check boxes by place in reading order, checked when red, and the win screen as an alert; axe finds nothing', async () => {
    const game = await open();
    const board = await look(game);
    const tree = await accessibilityTree(game);
    assert.ok(!tree.some((node) => node.role === 'Canvas'), 'the panels\' picture is read besides the panels');
    const boxes = tree.filter((node) => node.role === 'checkbox');
    const expected = [];
    for (let cell = 0; cell < side * side; ++cell) {
        const [row, column] = [Math.floor(cell / side), cell % side];
        expected.push({role: 'checkbox', name: `Row ${row + 1}, column ${column + 1}`,
                       checked: board.red & (1 << cell) ? 'true' : 'false'});
    }
    // In reading order, row by row, as a screen reader goes through them.
    assert.deepEqual(boxes, expected);
    assert.deepEqual(await audit(game), []);

    await solveAndWin(game, (cell) => clickPanel(game, cell));
    await checkWinScreenCovers(game);
    const alert = (await accessibilityTree(game)).find((node) => node.role === 'alertdialog');
    assert.equal(alert?.name, 'A winner is you!');
    assert.deepEqual(await audit(game), []);
    await game.context.close();
});
