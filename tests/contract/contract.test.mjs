// Runs the runtime contract (test_web_runtime.html, GoogleTest in WebAssembly) in
// Debian's Chromium, opened straight from disk. The page asks for its input
// through pfDrive, and gets it from here as a person's: mouse and key events
// through the DevTools protocol. Run by run_browser_tests.sh.

import {test} from 'node:test';
import assert from 'node:assert/strict';
import {pathToFileURL} from 'node:url';
import {launchChromium} from '../web/browser.mjs';

const pageFile = process.env.PAGE_HTML;
// How long the whole suite may run in the page: long enough that only a hung page
// misses it on a busy machine, and within ctest's own limit for the test, so that
// what the page printed is shown when it is missed.
const suiteLimit = 540000;

// DOM key names as the keyboard sends them; Space and Enter type a character too.
// The keypad's Enter goes by its code, as its event is named Enter.
const keys = {
    ArrowLeft: {code: 'ArrowLeft', vk: 37}, ArrowUp: {code: 'ArrowUp', vk: 38},
    ArrowRight: {code: 'ArrowRight', vk: 39}, ArrowDown: {code: 'ArrowDown', vk: 40},
    Tab: {code: 'Tab', vk: 9}, Escape: {code: 'Escape', vk: 27},
    ' ': {code: 'Space', vk: 32, text: ' '}, Enter: {code: 'Enter', vk: 13, text: '\r'},
    NumpadEnter: {key: 'Enter', code: 'NumpadEnter', vk: 13, text: '\r', location: 3},
    a: {code: 'KeyA', vk: 65, text: 'a'},
};

test('the runtime contract holds on the page', {timeout: suiteLimit + 20000}, async () => {
    assert.ok(pageFile, 'set PAGE_HTML to the built test_web_runtime.html');
    const browser = await launchChromium();
    const page = await browser.newPage();
    const session = await page.context().newCDPSession(page);
    const output = [];
    page.on('console', (message) => output.push(message.text()));
    page.on('pageerror', (error) => output.push(`page error: ${error.message}`));

    // A key goes down, held with modifiers (Alt 1, Ctrl 2, Meta 4), or repeats as it is held; and comes up.
    const keyEvent = (name, modifiers) => {
        const {key = name, code, vk, location} = keys[name];
        return {key, code, windowsVirtualKeyCode: vk, nativeVirtualKeyCode: vk, modifiers, location};
    };
    const keyDown = async (name, modifiers, repeat) => {
        const typed = modifiers ? undefined : keys[name].text;
        await session.send('Input.dispatchKeyEvent', {...keyEvent(name, modifiers),
                                                      type: typed ? 'keyDown' : 'rawKeyDown', text: typed,
                                                      autoRepeat: repeat});
    };
    const keyUp = (name, modifiers) =>
        session.send('Input.dispatchKeyEvent', {...keyEvent(name, modifiers), type: 'keyUp'});
    const key = async (name, modifiers, repeat) => {
        await keyDown(name, modifiers, repeat);
        await keyUp(name, modifiers);
    };
    await page.exposeFunction('pfDrive', async (action, ...values) => {
        if (action === 'click') {
            await page.mouse.click(values[0], values[1]);
        } else if (action === 'drag') {
            await page.mouse.move(values[0], values[1]);
            await page.mouse.down();
            await page.mouse.move(values[2], values[3], {steps: 4});
            await page.mouse.up();
        } else if (action === 'keyDown') {
            await keyDown(values[0], 0, values[1]);
        } else if (action === 'keyUp') {
            await keyUp(values[0], 0);
        } else {
            await key(...values);
        }
    });

    await page.goto(pathToFileURL(pageFile).href);
    await page.waitForFunction(() => window.testsFailed !== undefined, null, {timeout: suiteLimit}).catch(() => {});
    const failed = await page.evaluate(() => window.testsFailed);
    await browser.close();
    console.log(output.join('\n'));
    assert.equal(failed, 0, failed === undefined ? 'the tests never finished' : `${failed} failed`);
});
