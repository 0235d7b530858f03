// Debian's Chromium, headless, as the browser tests and the benchmarks start it.

import {chromium} from 'playwright-core';

export function launchChromium() {
    return chromium.launch({
        executablePath: '/usr/bin/chromium',
        // Nothing of its own accord: no lookups, no updates, no reports.
        args: ['--disable-gpu', '--no-first-run', '--disable-background-networking', '--disable-component-update',
               '--disable-sync', '--disable-quic', '--host-resolver-rules=MAP * ~NOTFOUND , EXCLUDE 127.0.0.1'],
    });
}
