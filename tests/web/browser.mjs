// Debian's Chromium, headless, as the browser tests and the benchmarks start it.

import {chromium} from 'playwright-core';

const options = {
    executablePath: '/usr/bin/chromium',
    // Nothing of its own accord: no lookups, no updates, no reports.
    args: ['--disable-gpu', '--no-first-run', '--disable-background-networking', '--disable-component-update',
           '--disable-sync', '--disable-quic', '--host-resolver-rules=MAP * ~NOTFOUND , EXCLUDE 127.0.0.1'],
};

export function launchChromium() {
    return chromium.launch(options);
}

// Chromium with a profile of its own in `folder`, as a player's: unlike a fresh
// context's, it may install an app. One context, which `contextOptions` shape.
export function launchChromiumProfile(folder, contextOptions = {}) {
    return chromium.launchPersistentContext(folder, {...options, ...contextOptions});
}
