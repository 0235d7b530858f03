// The game's driver in WebKit: Debian's WebKitGTK MiniBrowser, driven by
// selenium-webdriver over classic WebDriver through WebKitWebDriver. WebKitGTK
// has no headless mode, so the browser shows on an Xvfb of its own, and it
// tells assistive technology what it shows over AT-SPI on a session bus of its own.

import {execFile, spawn} from 'node:child_process';
import {promisify} from 'node:util';
import {createServer} from 'node:net';
import {Builder, By, Key, Origin} from 'selenium-webdriver';

const boxTextScript = new URL('box_text.py', import.meta.url).pathname;
const miniBrowser = '/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser';
// Without a display the session hangs rather than fails.
const sessionPatience = 30000;

// Starts a process of its own group, so that it is ended with whatever it started.
function start(command, args, options) {
    const child = spawn(command, args, {detached: true, ...options});
    child.end = () => {
        try {
            process.kill(-child.pid, 'SIGKILL');
        } catch {
            // It has ended already.
        }
    };
    return child;
}

// Xvfb picks its own display number and tells it on a pipe.
async function startXvfb() {
    const xvfb = start('Xvfb', ['-displayfd', '3', '-noreset', '-nolisten', 'tcp', '-screen', '0', '1024x768x24'],
                       {stdio: ['ignore', 'ignore', 'pipe', 'pipe']});
    const display = await new Promise((resolve, reject) => {
        let said = '';
        xvfb.stdio[3].on('data', (data) => {
            said += data;
            if (said.includes('\n'))
                resolve(`:${said.trim()}`);
        });
        xvfb.on('exit', (code) => reject(new Error(`Xvfb ended (${code}) before it had a display`)));
    });
    return {xvfb, display};
}

// A session bus: the browser's accessibility bus is found through it.
async function startSessionBus() {
    const bus = start('dbus-daemon', ['--session', '--nofork', '--print-address=1'], {stdio: ['ignore', 'pipe', 'ignore']});
    const address = await new Promise((resolve, reject) => {
        let said = '';
        bus.stdout.on('data', (data) => {
            said += data;
            if (said.includes('\n'))
                resolve(said.trim());
        });
        bus.on('exit', (code) => reject(new Error(`dbus-daemon ended (${code}) before it had an address`)));
    });
    return {bus, address};
}

async function freePort() {
    const server = createServer();
    await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
    const {port} = server.address();
    await new Promise((resolve) => server.close(resolve));
    return port;
}

// Until the driver answers on its port: it takes a moment to listen.
async function driverReady(url) {
    for (const deadline = Date.now() + sessionPatience; Date.now() < deadline;) {
        try {
            if ((await fetch(`${url}/status`)).ok)
                return;
        } catch {
            // Not listening yet.
        }
        await new Promise((resolve) => setTimeout(resolve, 50));
    }
    throw new Error(`WebKitWebDriver did not answer in ${sessionPatience / 1000} s`);
}

function timeLimit(promise, what) {
    let timer;
    const expiry = new Promise((resolve, reject) => {
        timer = setTimeout(() => reject(new Error(`${what} took over ${sessionPatience / 1000} s`)), sessionPatience);
    });
    return Promise.race([promise, expiry]).finally(() => clearTimeout(timer));
}

// WebDriver's Return is the main keyboard's Enter, its Enter the keypad's.
const keys = {ArrowLeft: Key.ARROW_LEFT, ArrowRight: Key.ARROW_RIGHT, ArrowUp: Key.ARROW_UP,
              ArrowDown: Key.ARROW_DOWN, Space: Key.SPACE, Enter: Key.RETURN, NumpadEnter: Key.ENTER,
              Escape: Key.ESCAPE, Tab: Key.TAB, Alt: Key.ALT, F10: Key.F10};

// `dark`: the player's scheme is dark, WebKitGTK's from the GTK theme.
export async function launch({dark = false} = {}) {
    // What was started, ended last first.
    const started = [];
    const end = () => started.reverse().forEach((child) => child.end());
    let driver, environment;
    try {
        const {xvfb, display} = await startXvfb();
        started.push(xvfb);
        const {bus, address} = await startSessionBus();
        started.push(bus);
        environment = {...process.env, DISPLAY: display, DBUS_SESSION_BUS_ADDRESS: address,
                       ...(dark ? {GTK_THEME: 'Adwaita:dark'} : {})};
        const port = await freePort();
        const url = `http://127.0.0.1:${port}`;
        started.push(start('WebKitWebDriver', [`--port=${port}`], {stdio: 'ignore', env: environment}));
        await driverReady(url);
        // The driver's own address: selenium's bundled manager, which would download drivers, is never asked.
        driver = await timeLimit(new Builder().disableEnvironmentOverrides().usingServer(url)
            .withCapabilities({browserName: 'MiniBrowser',
                               'webkitgtk:browserOptions': {binary: miniBrowser, args: ['--automation']}})
            .build(), 'opening a WebKit session');
    } catch (error) {
        end();
        throw error;
    }
    // Classic WebDriver runs nothing ahead of the page's own script and reads no
    // console: errors are heard from when this runs, once the page has loaded.
    const hearErrors = () => driver.executeScript(() => {
        window.pageErrors = [];
        window.addEventListener('error', (event) => window.pageErrors.push(event.message));
        window.addEventListener('unhandledrejection', (event) => window.pageErrors.push(String(event.reason)));
        const error = console.error;
        console.error = (...words) => {
            window.pageErrors.push(words.join(' '));
            error(...words);
        };
    });
    return {
        async open(url) {
            await driver.get(url);
            await hearErrors();
            return {
                screenshot: async () => Buffer.from(await driver.takeScreenshot(), 'base64'),
                run: (script, argument) => driver.executeScript(script, argument),
                click: (x, y) => driver.actions().move({x: Math.round(x), y: Math.round(y), origin: Origin.VIEWPORT})
                    .press().release().perform(),
                press: (key) => driver.actions().keyDown(keys[key]).keyUp(keys[key]).perform(),
                down: (key) => driver.actions().keyDown(keys[key]).perform(),
                up: (key) => driver.actions().keyUp(keys[key]).perform(),
                // The text of the paragraph in the box named `title`, as the browser tells it over AT-SPI.
                async boxText(title) {
                    const {stdout} = await promisify(execFile)('/usr/bin/python3', [boxTextScript, title],
                                                               {env: environment, timeout: 30000});
                    return JSON.parse(stdout);
                },
                // WebKit's computed role of every element, and the name of those in a
                // role asked for: WebDriver finds elements by neither.
                async countByRoles(asked) {
                    const found = [];
                    for (const element of await driver.findElements(By.css('body *'))) {
                        // An element that is not shown has no role to compute, and the driver says so with an error.
                        const role = await element.getAriaRole().catch(() => '');
                        if (asked.some(([wanted]) => wanted === role))
                            found.push([role, await element.getAccessibleName()]);
                    }
                    return asked.map(([role, name]) => found.filter(([r, n]) => r === role && n === name).length);
                },
                errors: () => driver.executeScript(() => window.pageErrors),
                async reload() {
                    await driver.navigate().refresh();
                    await hearErrors();
                },
                close: async () => {},
            };
        },
        async close() {
            await timeLimit(driver.quit(), 'closing the WebKit session').catch(() => {});
            end();
        },
    };
}
