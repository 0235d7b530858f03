// Served by a web host, the page is an app that a phone can put on its home
// screen and play offline: it names its manifest (beside it on the host) and has
// its worker keep a copy of it. Opened from disk it asks for neither, and plays
// as the one file it is.
(function () {
    if (!/^https?:$/.test(location.protocol))
        return;
    var manifest = document.createElement('link');
    manifest.rel = 'manifest';
    manifest.href = 'manifest.webmanifest';
    document.head.appendChild(manifest);
    // The worker's script is a script's URL to Trusted Types, which a host may require.
    var workerUrl = function () {
        var url = 'worker.js';
        if (!window.trustedTypes)
            return url;
        return trustedTypes.createPolicy('panelflip-worker', {
            createScriptURL: function () { return url; },
        }).createScriptURL(url);
    };
    // Registered once the game has shown, so that its start waits on nothing. A
    // browser or host that refuses the worker leaves the page to play as it is.
    if ('serviceWorker' in navigator)
        addEventListener('load', function () {
            try {
                navigator.serviceWorker.register(workerUrl()).catch(function () {});
            } catch (refused) {
                // A host's Trusted Types that allow no policy of ours.
            }
        });
})();
