// The suspending build: the game's wait (page_sleep) suspends the wasm stack until its promise
// settles, and main runs on that stack, handing back a promise at its first wait.
Module['instantiateWasm'] = function (imports, done) {
  imports.env.page_sleep = new WebAssembly.Suspending(imports.env.page_sleep);
  WebAssembly.instantiateStreaming(fetch(wasmBinaryFile, { credentials: 'same-origin' }), imports)
    .then(function (got) {
      var exports = Object.assign({}, got.instance.exports);
      exports.main = WebAssembly.promising(got.instance.exports.main);
      done({ exports: exports }, got.module);
    }, function (e) { abort('the game could not be loaded: ' + e); });
  return {};
};
