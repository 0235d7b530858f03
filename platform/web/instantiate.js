// Compiles the module in the page's first script run, so that the game deals and
// paints its grid before the browser's first frame rather than a task or two
// after. The module is small; a browser that refuses to compile it on the main
// thread (older Chromium refuses anything over 4 KB) compiles it in the background.
Module['instantiateWasm'] = function (imports, receiveInstance) {
    var binary = getBinary(wasmBinaryFile);
    try {
        var instance = new WebAssembly.Instance(new WebAssembly.Module(binary), imports);
        receiveInstance(instance);
        return instance.exports;
    } catch (refused) {
        WebAssembly.instantiate(binary, imports).then(function (result) {
            receiveInstance(result.instance);
        });
        return {};
    }
};
