// The wasm is compiled while it downloads, from the page's first script on (game_module in
// index.html); this instantiates it. In the suspending build the game's wait (page_sleep)
// suspends the wasm stack until its promise settles, and main runs on that stack, handing
// back a promise at its first wait.
Module['instantiateWasm'] = function (imports, done) {
  var env = imports.env; // under its plain name in the suspending build only
  var suspending = !!env && typeof env.page_sleep === 'function';
  if (suspending) env.page_sleep = new WebAssembly.Suspending(env.page_sleep);
  game_module.then(function (module) {
    return WebAssembly.instantiate(module, imports).then(function (instance) {
      var exports = instance.exports;
      if (suspending) {
        exports = Object.assign({}, exports);
        exports.main = WebAssembly.promising(instance.exports.main);
      }
      done({ exports: exports }, module);
    });
  }).catch(function (e) {
    var loading = document.getElementById('loading');
    if (loading) loading.textContent = 'ゲームを読み込めませんでした（' + e + '）。ページを読み込み直してください。';
    abort('the game could not be loaded: ' + e);
  });
  return {};
};
